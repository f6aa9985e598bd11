/*
 * Checks the side-view window: the pointer depth readout in its caption, the fixed caption when no
 * picture can be mapped, and a model error that is reported in a message box before the window
 * closes. The tests find the drawing widget by its object name and rebuild the window's mapping
 * from the widget's size, so a depth can be turned into the pixel row to move the mouse to.
 */
#include "app/views/side_view_window.h"
#include "tests/views/views_fixture.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace korvel::app::test {
namespace {

QWidget* Canvas(TDlgSideView& window) {
    // Returns null if no child carries this object name, which the tests check before using it.
    return window.findChild<QWidget*>(QStringLiteral("Profile"));
}

TEST(SideViewWindow, CaptionShowsTheDepthUnderThePointer) {
    ModelFixture f;
    BuildWall(f.model, 100, 0.1, 4, 1, 1, 12); // top at 1 m
    TDlgSideView window(f.model);
    // The window lives on the stack, so closing it must not delete it.
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Side View"));
    QWidget* canvas = Canvas(window);
    ASSERT_NE(canvas, nullptr);
    ASSERT_TRUE(window.View().has_value());
    const TSideViewMapping map(window.View()->world, canvas->width(), canvas->height());
    // Targets the pixel row for 3 m below the wall top at 1 m.
    const int y = map.Y(1 + 3.0);
    QTest::mouseMove(canvas, QPoint(canvas->width() / 3, y));
    EXPECT_EQ(window.windowTitle(),
              QStringLiteral("  Depth: ") + QString::number(map.WorldY(y) - 1, 'f', 1));
    // Index 9 skips the prefix "  Depth: " (two spaces, "Depth:", one space), leaving the number.
    EXPECT_NEAR(window.windowTitle().mid(9).toDouble(), 3, 0.1);
    QEvent leave(QEvent::Leave);
    // Leaving the drawing widget restores the plain caption.
    QApplication::sendEvent(canvas, &leave);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Side View"));
}

TEST(SideViewWindow, NoReadoutWithoutAWorldWindow) {
    ModelFixture f;
    // With no width the mapping is not drawable, so mouse moves leave the caption unchanged.
    BuildWall(f.model, 100, 0.1, 0, 1, 1, 12); // no free height: a wall without width
    TDlgSideView window(f.model);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::mouseMove(Canvas(window), QPoint(50, 50));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Side View"));
}

TEST(SideViewWindow, StiffnessTableProblemIsToldAndTheWindowCloses) {
    ModelFixture f;
    BuildWall(f.model, 100, 0.1, 4, 1, 1, 12);
    f.tables.PileSect().SetRowCount(0);
    QWidget host;
    // QPointer turns null once the window deletes itself, which is how the test sees the close.
    QPointer<TDlgSideView> window = new TDlgSideView(f.model, &host);
    host.show();
    window->show();
    // Polls with event processing until the window is gone or the wait times out.
    QTRY_VERIFY(window.isNull());
    // The message box is parented to the host, so it outlives the closed window.
    auto* box = host.findChild<QMessageBox*>(QStringLiteral("SideViewMessage"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QStringLiteral("One or more Pile Types does not have any sections"));
    box->close();
}

} // namespace
} // namespace korvel::app::test
