#include "tests/app/model/model_fixture.h"

#include "app/model/data_set_writer.h"
#include "app/table/word_reader.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace korvel::app::test {
namespace {

QString Tmp(const korvel::test::TempDir& dir, const char* name) {
    return QString::fromStdString((dir / name).string());
}

void SwitchAllOptionsOff(TProgramData& m) {
    m.GeneratePYCurves = false;
    m.ApplyExternalPY = false;
}

TEST(DataFileWrite, ModelWithoutOptionsWritesOnlyTheCoreRecords) {
    ModelFixture f;
    auto& m = f.model;
    SwitchAllOptionsOff(m);
    m.IncrementCount = 40;
    m.IncrementLength = 12;
    SetRow(f.tables.PileSect(), 0, {0, 40, 2, 2.9e11}); // the last row is written constant
    EXPECT_EQ(DataFileLines(m),
              (QStringList{"New Wall", "1 0\t1\t0\t0\t0 0 1 0 0", "40 12\t100\t1E-5\t0\t0",
                           "0\t40\t1\t2.9E11", "0", "0", "0"}));
}

TEST(DataFileWrite, NumbersUseEightSignificantDigits) {
    const std::pair<double, const char*> cases[] = {
        {0.00001, "1E-5"}, {0.0001, "0.0001"},        {2.9e11, "2.9E11"},   {100, "100"},
        {0.5, "0.5"},      {12.3456789, "12.345679"}, {-1.5e-7, "-1.5E-7"}, {0, "0"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(FileNumber(value), QString::fromLatin1(text)) << value;
}

TEST(DataFileWrite, EnglishFeetBasedCellsAreConvertedAndSoilSlotsFollowTheType) {
    ModelFixture f;
    auto& m = f.model;
    auto& t = f.tables;
    m.SetApplyPYModification(true);
    SetRow(t.PYMod(), 0, {10, 0.5, 1});
    auto& soil = t.NewSoil();
    SetRow(soil, 0, {1, 10});
    SetRow(*soil.Column(2).GetTable(0), 0, {120, 1000, 0.005, 0, 0.3});
    SetRow(soil, 1, {4, 20});
    SetRow(*soil.Column(2).GetTable(1), 0, {110, 30, 25, 0});
    SetRow(soil, 2, {6, 30});
    SetRow(*soil.Column(2).GetTable(2), 0, {150, 2000});
    const QStringList lines = DataFileLines(m);
    const auto at = [&](const QString& line) { return lines.indexOf(line); };
    EXPECT_GE(at("120\t0.5\t1"), 0);
    EXPECT_GE(at("1 120 "), 0);
    const auto clay = at("0.069444444 6.9444444 0.0  0.005 0 0.3 ");
    EXPECT_EQ(clay, at("1 120 ") + 1);
    EXPECT_EQ(lines[at("4 240 ") + 1], QStringLiteral("0.063657407 0.0  30 0.0  25 0 "));
    EXPECT_EQ(lines[at("6 360 ") + 1], QStringLiteral("0.086805556 2000 0.0  0.0  0.0  0.0  "));
    EXPECT_EQ(lines[at("6 360 ") + 2], QStringLiteral("0 0 0.0  0.0  0.0  0.0  "));
}

TEST(DataFileWrite, UserPressureTableAndSIConversions) {
    ModelFixture f;
    auto& m = f.model;
    BuildUserCurvesWall(m);
    SetRow(f.tables.TiebackTable1(), 0, {1, 1500, 2e8, 5, 15, 2, 100});
    const QStringList lines = DataFileLines(m);
    EXPECT_EQ(lines[1], QStringLiteral("2 1\t2\t0\t1\t1 2 1 1 0"));
    EXPECT_EQ(lines.mid(10, 3), (QStringList{"2", "0\t0", "3\t12.5"}));
    // Tiebacks need generated curves; in SI the steel area goes to the file in m².
    m.SetGeneratePYCurves(true);
    m.SetApplyTiebacks(true);
    EXPECT_TRUE(DataFileLines(m).contains(QStringLiteral("1\t0.0015\t2E8\t5\t15\t2\t100")));

    // English distributed loads: per foot entered, per inch written.
    ModelFixture e;
    e.model.SelectEarthPressure(1);
    SetRow(e.tables.DistLoad(), 1, {10, 1200});
    EXPECT_TRUE(DataFileLines(e.model).contains(QStringLiteral("120\t100")));
}

TEST(DataFileWrite, SaveChangesTheModelOnlyAfterTheFileWasWritten) {
    korvel::test::TempDir dir;
    ModelFixture f;
    auto& m = f.model;
    SetRow(f.tables.SoilStrength(), 0, {1, 3, 3, 100, 0}); // springs option off
    m.DataFileName = Tmp(dir, "missing-folder/wall.kv5d");
    m.SetModified();
    EXPECT_THROW(WriteDataFile(m), EInOutError);
    EXPECT_TRUE(m.IsModified());
    EXPECT_EQ(f.tables.SoilStrength().RowCount(), 1);

    m.DataFileName = Tmp(dir, "wall.kv5d");
    m.HasTiebackCount = false;
    WriteDataFile(m);
    EXPECT_FALSE(m.IsModified());
    EXPECT_TRUE(m.HasTiebackCount);
    EXPECT_EQ(f.tables.SoilStrength().RowCount(), 0); // the save empties unused tables
    const std::string bytes = korvel::test::readFile(dir / "wall.kv5d");
    EXPECT_EQ(bytes.substr(0, 10), "New Wall\r\n");
    EXPECT_EQ(bytes.find('\n', 10), bytes.find("\r\n", 10) + 1) << "every line ends CR LF";
}

TEST(DataFileWrite, TextIsTheSameUnderACommaLocale) {
    ModelFixture c;
    BuildAnchoredWall(c.model);
    const QStringList expected = DataFileLines(c.model);

    korvel::test::TempDir dir;
    GermanLocale german;
    ASSERT_TRUE(german.Active());
    ModelFixture f;
    BuildAnchoredWall(f.model);
    f.model.DataFileName = Tmp(dir, "wall.kv5d");
    WriteDataFile(f.model);
    EXPECT_EQ(korvel::test::readFile(dir / "wall.kv5d"), Text(expected).toStdString());
    ModelFixture back;
    ASSERT_TRUE(OpenDataFile(back.model, f.model.DataFileName, 1).Complete());
    EXPECT_EQ(DataFileLines(back.model), expected);
    EXPECT_NEAR(back.model.UniformSurcharge, f.model.UniformSurcharge, 1e-7);
}

} // namespace
} // namespace korvel::app::test
