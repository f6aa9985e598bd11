// The wall of a model made longer or shorter at its tip, for the embedment study.
#include "app/model/wall_length.h"
#include "tests/app/model/model_fixture.h"

#include <gtest/gtest.h>

namespace korvel::app::test {
namespace {

// Three stiffness sections down to node 40, deflections specified at nodes 20 and 40.
struct Wall : ModelFixture {
    Wall() {
        model.IncrementCount = 40;
        model.IncrementLength = 6;
        SetRow(tables.PileSect(), 0, {0, 10, 1, 1e9});
        SetRow(tables.PileSect(), 1, {10, 30, 2, 2e9});
        SetRow(tables.PileSect(), 2, {30, 40, 1, 3e9});
        model.SetApplyRestraints(true);
        SetRow(tables.SoilLayer(), 0, {1, 20, 0.5, 0});
        SetRow(tables.SoilLayer(), 1, {2, 40, 0, 0.01});
    }
};

TEST(WallLength, ALongerWallExtendsTheLastSectionAndMovesTheTipCondition) {
    Wall w;
    SetWallIncrements(w.model, 50);
    EXPECT_EQ(w.model.IncrementCount, 50);
    ASSERT_EQ(w.tables.PileSect().RowCount(), 3);
    EXPECT_EQ(RowValues(w.tables.PileSect(), 2), (std::vector<double>{30, 50, 1, 3e9}));
    EXPECT_EQ(RowValues(w.tables.SoilLayer(), 0), (std::vector<double>{1, 20, 0.5, 0}));
    EXPECT_EQ(RowValues(w.tables.SoilLayer(), 1), (std::vector<double>{2, 50, 0, 0.01}));
}

TEST(WallLength, AShorterWallDropsTheSectionsBelowItsTip) {
    Wall w;
    SetWallIncrements(w.model, 25);
    ASSERT_EQ(w.tables.PileSect().RowCount(), 2);
    EXPECT_EQ(RowValues(w.tables.PileSect(), 1), (std::vector<double>{10, 25, 2, 2e9}));
    EXPECT_EQ(RowValues(w.tables.SoilLayer(), 1)[1], 25);
    // A section starting exactly at the new tip goes too; the first always stays.
    SetWallIncrements(w.model, 10);
    ASSERT_EQ(w.tables.PileSect().RowCount(), 1);
    EXPECT_EQ(RowValues(w.tables.PileSect(), 0), (std::vector<double>{0, 10, 1, 1e9}));
    SetWallIncrements(w.model, 4);
    EXPECT_EQ(RowValues(w.tables.PileSect(), 0), (std::vector<double>{0, 4, 1, 1e9}));
}

TEST(WallLength, EveryStageOfAStagedFileGetsTheNewWallAndTheFileStaysAsItWas) {
    const QString path = QStringLiteral(KORVEL_SOURCE_DIR "/examples/three-stage-excavation.kv5d");
    TInputTables tables;
    const TWallOfFile wall = ReadWallOfFile(tables, path, 1);
    EXPECT_EQ(wall.unitSystem, 2);
    EXPECT_EQ(wall.increments, 130);
    EXPECT_DOUBLE_EQ(wall.incrementLength, 0.1);
    EXPECT_EQ(wall.excavations, (std::vector<double>{3, 6, 8.5}));
    EXPECT_DOUBLE_EQ(wall.deepestExcavation, 8.5);

    const QStringList lines = WallLengthDataFileLines(tables, path, 1, 120);
    int controls = 0;
    for (const QString& line : lines) {
        EXPECT_FALSE(line.startsWith(QStringLiteral("130 "))) << line.toStdString();
        if (line.startsWith(QStringLiteral("120 0.1"))) ++controls;
    }
    EXPECT_EQ(controls, 3);
    EXPECT_EQ(lines.filter(QStringLiteral(" Stage No :")).size(), 2);
}

} // namespace
} // namespace korvel::app::test
