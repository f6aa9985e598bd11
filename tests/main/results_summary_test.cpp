// Computation > Results Summary: a row per problem of the report, refreshed by every run,
// following the stage controls, copied as text.
#include "app/main/results_summary.h"
#include "tests/main/main_form_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QPointer>
#include <QTableWidget>

namespace korvel::test {
namespace {

class ResultsSummary : public MainFormTest {
  protected:
    // An ASSERT in this void helper ends only the helper on failure, not the test. The run is
    // expected to raise exactly one notice.
    void openAndRun(const char* example) {
        prompts().openNames = {copyExample(QString::fromLatin1(example))};
        trigger("actFileOpen");
        trigger("actRunAnalysis");
        ASSERT_EQ(prompts().notices.size(), 1u);
    }
    // The window is looked up by object name each time, so this returns null until it has been
    // opened.
    app::TResultsSummary* summary() {
        return form().findChild<app::TResultsSummary*>(QStringLiteral("ResultsSummary"));
    }
    // Every cell of row r must have an item, because item() is dereferenced directly.
    QStringList row(int r) {
        QStringList cells;
        const QTableWidget& t = summary()->Table();
        for (int c = 0; c < t.columnCount(); ++c)
            cells << t.item(r, c)->text();
        return cells;
    }
    QStringList headings() {
        QStringList h;
        const QTableWidget& t = summary()->Table();
        for (int c = 0; c < t.columnCount(); ++c)
            h << t.horizontalHeaderItem(c)->text();
        return h;
    }
    // Returns -1 when no row, or more than one row, is selected.
    int selectedRow() {
        const auto rows = summary()->Table().selectionModel()->selectedRows();
        return rows.size() == 1 ? rows.first().row() : -1;
    }
};

TEST_F(ResultsSummary, StagedExampleRowsFollowTheStagesAndEveryRun) {
    openAndRun("three-stage-excavation.kv5d");
    trigger("actResultsSummary");
    ASSERT_NE(summary(), nullptr);
    EXPECT_EQ(summary()->windowTitle(), QStringLiteral("Results Summary"));
    EXPECT_EQ(
        headings(),
        (QStringList{"Problem", "Iterations", "Converged", "Largest Deflection (m)", "at Depth (m)",
                     "Largest Moment (kN-m)", "at Depth (m)", "Largest Shear (kN)", "at Depth (m)",
                     "Tieback Forces (per tieback)", "Warnings"}));
    // The three-stage example gives one row per stage.
    ASSERT_EQ(summary()->Table().rowCount(), 3);
    // The figures as the report prints them (three digits), at the first station that has them.
    EXPECT_EQ(row(0), (QStringList{"Stage 1", "3", "yes", "0.0107", "0", "51.8", "4.4", "28", "3.2",
                                   "", ""}));
    EXPECT_EQ(row(1), (QStringList{"Stage 2", "3", "yes", "0.00425", "3.6", "-37.2", "4.2", "-61.2",
                                   "2.1", "1: -304.2 kN at 2 m", ""}));
    // Tieback entries list number, force and depth for each tieback, separated by "; ".
    EXPECT_EQ(row(2)[9], QStringLiteral("1: -287.4 kN at 2 m; 2: -388.8 kN at 5 m"));

    // The stage controls select the stage's row.
    EXPECT_EQ(selectedRow(), 0);
    trigger("actStage2");
    EXPECT_EQ(selectedRow(), 1);

    // The clipboard gets the table as text, tab-separated.
    summary()->CopyToClipboard();
    const QStringList text = QApplication::clipboard()->text().split(QLatin1Char('\n'));
    ASSERT_GE(text.size(), 5);
    EXPECT_EQ(text[0], QStringLiteral("Results Summary - Report: ") +
                           path(QStringLiteral("three-stage-excavation.kv5o")));
    EXPECT_EQ(text[1], headings().join(QLatin1Char('\t')));
    EXPECT_EQ(text[4], row(2).join(QLatin1Char('\t')));

    // A run refreshes the open window: stage 3 with a tiny allowable deflection fails.
    const QPointer<app::TResultsSummary> window = summary();
    trigger("actStage3");
    EXPECT_EQ(selectedRow(), 2);
    // Setting a tiny allowable deflection and marking the model modified makes the next run
    // produce a failing stage 3.
    model().MaxDeflection = 0.0001;
    model().SetModified();
    prompts().notices.clear();
    trigger("actRunAnalysis");
    ASSERT_TRUE(window);
    EXPECT_EQ(window, summary());
    EXPECT_EQ(row(2)[2], QStringLiteral("no"));
    EXPECT_TRUE(row(2)[10].contains(QStringLiteral("MAX ALLOWABLE DEFLECTION EXCEEDED")))
        << row(2)[10].toStdString();
    EXPECT_EQ(row(1)[2], QStringLiteral("yes"));
    // The selection stays on stage 3 through the refresh.
    EXPECT_EQ(selectedRow(), 2);
}

TEST_F(ResultsSummary, LongTermExampleShowsBothTermsInEnglishUnits) {
    openAndRun("short-and-long-term-clay.kv5d");
    trigger("actResultsSummary");
    ASSERT_NE(summary(), nullptr);
    // This example's unit system gives English unit headings.
    EXPECT_EQ(headings()[3], QStringLiteral("Largest Deflection (in)"));
    EXPECT_EQ(headings()[5], QStringLiteral("Largest Moment (lbs-in)"));
    EXPECT_EQ(headings()[7], QStringLiteral("Largest Shear (lbs)"));
    ASSERT_EQ(summary()->Table().rowCount(), 2);
    EXPECT_EQ(row(0), (QStringList{"Short-term analysis", "6", "yes", "0.119", "114", "-105000",
                                   "102", "-2040", "30", "", ""}));
    EXPECT_EQ(row(1), (QStringList{"Long-term analysis", "6", "yes", "0.101", "120", "-101000",
                                   "114", "1960", "168", "", ""}));
    // This example has no stage controls, so no row is selected.
    EXPECT_EQ(selectedRow(), -1) << "no stage to follow";

    // A data file not analysed yet: no rows, and the window says why.
    summary()->Load(path(QStringLiteral("none.kv5o")), 0);
    EXPECT_EQ(summary()->Table().rowCount(), 0);
    EXPECT_TRUE(summary()
                    ->findChild<QLabel*>(QStringLiteral("lblSource"))
                    ->text()
                    .startsWith(QStringLiteral("No results")));
}

} // namespace
} // namespace korvel::test
