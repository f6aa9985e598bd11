/*
 * Drives the 3-D view's deformed-shape dialog through its named child widgets and checks that the
 * view's switches follow. The fixture builds a wall, sets the factor to 5 and opens the dialog.
 * The tests then cover enabling the controls, the step buttons, live typing, rejecting invalid
 * text when the entry is left, and recreating the dialog after it closes.
 */
#include "app/views/deformed_shape_dialog.h"
#include "app/views/view3d_window.h"
#include "tests/views/views_fixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace korvel::app::test {
namespace {

// The 3-D view (never shown here, so no OpenGL is needed) with its deformed-shape dialog.
struct DeformedDialog : testing::Test {
    ModelFixture f;
    // The view gets a function that returns two fixed TDeflectionPoint values, so the dialog has
    // deflections to work with.
    TDlgBlock view{f.model, [] { return std::vector<TDeflectionPoint>{{0, 1}, {5, 0}}; }};
    TDlgDeformedShape* dialog = nullptr;

    void SetUp() override {
        BuildWall(f.model, 50, 0.1, 2, 1, 1, 8);
        // The factor is set before the dialog opens, so the entry starts at "5", as the first test
        // checks.
        view.SetFactor(5);
        view.ShowDeformedShape();
        dialog = view.DeformedShapeDialog();
        // An ASSERT in SetUp stops the test here, so no test body runs with a null dialog.
        ASSERT_NE(dialog, nullptr);
    }
    template <class W> W* Find(const char* name) {
        return dialog->findChild<W*>(QString::fromLatin1(name));
    }
    QLineEdit* Edit() { return Find<QLineEdit>("Factor"); }
};

TEST_F(DeformedDialog, ControlsFollowShowDeformedShape) {
    EXPECT_EQ(Edit()->text(), QStringLiteral("5"));
    auto* deformed = Find<QCheckBox>("ShowDeformed");
    // The deformed box starts unchecked, so the factor, step and undeformed controls start
    // disabled. Checking it enables them, and unchecking disables them again.
    EXPECT_FALSE(deformed->isChecked());
    for (const char* name : {"Factor", "StepUp", "StepDown", "ShowUndeformed"})
        EXPECT_FALSE(Find<QWidget>(name)->isEnabled()) << name;
    deformed->click();
    EXPECT_TRUE(view.Switches().deformed);
    for (const char* name : {"Factor", "StepUp", "StepDown", "ShowUndeformed"})
        EXPECT_TRUE(Find<QWidget>(name)->isEnabled()) << name;
    Find<QCheckBox>("ShowUndeformed")->click();
    EXPECT_TRUE(view.Switches().undeformed);
    deformed->click();
    EXPECT_FALSE(view.Switches().deformed);
    EXPECT_FALSE(Edit()->isEnabled());
}

TEST_F(DeformedDialog, StepButtonsWalkTheDigitsAndReachTheView) {
    Find<QCheckBox>("ShowDeformed")->click();
    Find<QToolButton>("StepUp")->click();
    EXPECT_EQ(Edit()->text(), QStringLiteral("6"));
    EXPECT_EQ(view.Switches().factor, 6);
    view.SetFactor(1);
    // Activate is called after SetFactor(1) so that the step starts from 1. Stepping down from 1
    // gives 0.9 rather than 0, because the step moves to a finer digit.
    dialog->Activate();
    Find<QToolButton>("StepDown")->click();
    EXPECT_EQ(Edit()->text(), QStringLiteral("0.9"));
    EXPECT_DOUBLE_EQ(view.Switches().factor, 0.9);
}

TEST_F(DeformedDialog, TypingAppliesOnlyWholeNumbersWithoutMessages) {
    Find<QCheckBox>("ShowDeformed")->click();
    Edit()->clear();
    QTest::keyClicks(Edit(), QStringLiteral("1e"));
    // Each keystroke applies only text that is a complete number. "1e2" then applies 100, and no
    // FactorMessage box appears while typing.
    EXPECT_EQ(view.Switches().factor, 1); // "1" applied, "1e" waits
    QTest::keyClicks(Edit(), QStringLiteral("2"));
    EXPECT_EQ(view.Switches().factor, 100);
    EXPECT_EQ(dialog->findChild<QMessageBox*>(QStringLiteral("FactorMessage")), nullptr);
}

TEST_F(DeformedDialog, InvalidTextIsToldWhenLeftAndTheFactorStays) {
    Find<QCheckBox>("ShowDeformed")->click();
    for (const char* text : {"inf", "nan", "abc"}) {
        SCOPED_TRACE(text);
        Edit()->selectAll();
        QTest::keyClicks(Edit(), QString::fromLatin1(text));
        // The invalid text is ignored while typing. Return puts "5" back and shows a FactorMessage
        // box naming the text, and the box is deleted so the next pass finds only its own.
        EXPECT_EQ(view.Switches().factor, 5);
        QTest::keyClick(Edit(), Qt::Key_Return); // leaving the entry
        EXPECT_EQ(Edit()->text(), QStringLiteral("5"));
        auto* box = dialog->findChild<QMessageBox*>(QStringLiteral("FactorMessage"));
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->text().contains(QString::fromLatin1(text)));
        delete box;
    }
    EXPECT_EQ(view.Switches().factor, 5);
}

TEST_F(DeformedDialog, ClosingDestroysItAndTheNextOpenMakesItAgain) {
    QPointer<TDlgDeformedShape> first = dialog;
    Find<QWidget>("Close")->setFocus();
    qobject_cast<QAbstractButton*>(Find<QWidget>("Close"))->click();
    // QTRY_VERIFY keeps processing events until the QPointer clears, so the dialog may be
    // destroyed after click() returns.
    QTRY_VERIFY(first.isNull());
    view.ShowDeformedShape();
    // The next ShowDeformedShape builds a fresh dialog.
    EXPECT_NE(view.DeformedShapeDialog(), nullptr);
}

} // namespace
} // namespace korvel::app::test
