#include "tests/app/model/model_fixture.h"

#include "app/table/word_reader.h"
#include "tests/support/engine_run.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace korvel::app::test {
namespace {

// Writes the lines as a data file and opens it.
struct OpenedFile {
    korvel::test::TempDir dir;
    ModelFixture f;
    TReadResult result;

    OpenedFile(const QStringList& lines, const char* name = "wall.kv5d", int generation = 0) {
        const QString path = QString::fromStdString((dir / name).string());
        korvel::test::writeFile(dir / name, Text(lines).toStdString());
        result = OpenDataFile(f.model, path, generation ? generation : GenerationOfPath(path));
    }
    TProgramData& model() { return f.model; }
    const TInputTables& tables() const { return f.tables; }
};

const QStringList kSandLayer = {"1", "4 480 ", "0.0694 0.0  30 0.0  90 0 ",
                                "0.0694 0.0  30 0.0  90 0 "};

TEST(DataFileRead, EarlierCurrentFilesRepairTheWaterWeightAndShortTiebackLines) {
    OpenedFile file(QStringList{"Repair", "1 0\t1\t0\t2\t2 0 1 0 1", "40 12\t100\t1E-5\t120\t12",
                                "0\t40\t1\t5E9", "0", "0", "5\t1.5\t29000000\t15\t15\t8",
                                "120\t12\t12\t0\t0\t0.036\t1\t0", "0\t0\t0\t0\t0\t0", "0"} +
                    kSandLayer + QStringList{"0"});
    ASSERT_TRUE(file.result.Complete()) << file.result.error.toStdString();
    auto& m = file.model();
    EXPECT_EQ(m.ActivePressureFactor, 1.0);
    EXPECT_TRUE(m.ApplyTiebacks);
    EXPECT_EQ(RowValues(file.tables().TiebackTable1(), 0),
              (std::vector<double>{5, 1.5, 29e6, 15, 15, 8, 0}));
    EXPECT_EQ(m.EarthPressureOption, 2);
    EXPECT_TRUE(m.GeneratedPressure && m.GeneratePYCurves);
    EXPECT_FALSE(m.IsModified());
    EXPECT_EQ(file.tables().NewSoil().Column(1).GetFloat(0), 40);
    const auto* sand = file.tables().NewSoil().Column(2).GetTable(0);
    EXPECT_EQ(sand->Caption(), QStringLiteral("Sand"));
    EXPECT_DOUBLE_EQ(sand->Column(0).GetFloat(1), 0.0694 * 1728);
    EXPECT_EQ(sand->Column(1).GetFloat(1), 30);
}

TEST(DataFileRead, OldestLayoutSumsLayerThicknessesAndTakesOverTheLegacySurcharge) {
    OpenedFile file({"Oldest", "1 0\t1\t0\t2\t2 0", "40 12\t100\t1E-5\t120", "0\t40\t1\t5E9", "0",
                     "0", "120\t12\t12\t0\t0\t1\t1\t0", "0\t24\t1000\t50\t0\t0", "2", "4 120 ",
                     "0.0694 0.0  30 0.0  90 0 ", "0.0694 0.0  30 0.0  90 0 ", "1 240 ",
                     "0.0694 6.9444444 0.0  0.01 0 0 ", "0.0694 6.9444444 0.0  0.01 0 0 "},
                    "old.kvd", 4);
    ASSERT_TRUE(file.result.Complete()) << file.result.error.toStdString();
    const auto& soil = file.tables().NewSoil();
    ASSERT_EQ(soil.RowCount(), 2);
    EXPECT_EQ(soil.Column(1).GetFloat(0), 10);
    EXPECT_EQ(soil.Column(1).GetFloat(1), 30);
    EXPECT_NEAR(soil.Column(2).GetTable(1)->Column(1).GetFloat(0), 1000, 1e-5);

    const auto& s = file.tables().SurchargeTable();
    ASSERT_EQ(s.RowCount(), 3);
    EXPECT_EQ(RowValues(s, 0), (std::vector<double>{1, 1000, 24, 0}));
    EXPECT_EQ(RowValues(s, 1), (std::vector<double>{2, 50, 24, 0}));
    EXPECT_EQ(RowValues(s, 2), (std::vector<double>{3, 0, 24, 0}));
    EXPECT_TRUE(file.model().ApplySurcharge);
    EXPECT_FALSE(file.model().HasTiebackCount);
}

TEST(DataFileRead, SILegacySurchargeDistancesBecomeMillimetres) {
    OpenedFile file(QStringList{"SI", "2 0\t1\t0\t2\t2 0 1", "40 0.3\t2.5\t1E-5\t3",
                                "0\t40\t1\t40000", "0", "0", "3\t1\t1\t0\t0\t1\t1\t0",
                                "0\t0.5\t10\t0\t0\t0.2"} +
                        kSandLayer + QStringList{"0"},
                    "si.kvd");
    ASSERT_TRUE(file.result.Complete()) << file.result.error.toStdString();
    const auto& s = file.tables().SurchargeTable();
    ASSERT_EQ(s.RowCount(), 3);
    EXPECT_EQ(RowValues(s, 0), (std::vector<double>{1, 10, 500, 200}));
    EXPECT_EQ(file.model().UnitSystem, 2);
}

// No generation drops its single legacy surcharge: a ".kv4d" file adds it to the rows of its
// own surcharge table, and a load right at the wall (distance 0) is a load too.
TEST(DataFileRead, EveryOlderGenerationCarriesItsLegacySurchargeIntoTheTable) {
    // ".kv4d" headers have the moment-EI count, ".kvd" headers have not.
    const QStringList rest{"40 12\t100\t1E-5\t120", "0\t40\t1\t5E9", "0", "0",
                           "120\t12\t12\t0\t0\t1\t1\t0"};
    const struct {
        const char* name;
        QStringList records; // record 12 and, for ".kv4d", record 13
        std::vector<std::vector<double>> rows;
    } cases[] = {
        {"a.kv4d",
         {"0\t24\t1000\t0\t0\t0", "1", "2\t300\t36\t0"},
         {{2, 300, 36, 0}, {1, 1000, 24, 0}, {2, 0, 24, 0}, {3, 0, 24, 0}}},
        {"b.kv4d", {"0\t0\t0\t0\t0\t0", "1", "2\t300\t36\t0"}, {{2, 300, 36, 0}}},
        {"c.kvd", {"0\t0\t0\t50\t0\t0"}, {{1, 0, 0, 0}, {2, 50, 0, 0}, {3, 0, 0, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const bool kv4d = QString::fromLatin1(c.name).endsWith(QLatin1String(".kv4d"));
        const QStringList header{"Legacy", kv4d ? "1 0\t1\t0\t2\t2 0 1 0" : "1 0\t1\t0\t2\t2 0 1"};
        OpenedFile file(header + rest + c.records + kSandLayer + QStringList{"0"}, c.name);
        ASSERT_TRUE(file.result.Complete()) << file.result.error.toStdString();
        const auto& s = file.tables().SurchargeTable();
        ASSERT_EQ(s.RowCount(), static_cast<int>(c.rows.size()));
        for (int row = 0; row < s.RowCount(); ++row)
            EXPECT_EQ(RowValues(s, row), c.rows[static_cast<size_t>(row)]) << row;
        EXPECT_TRUE(file.model().ApplySurcharge);
    }
}

TEST(DataFileRead, AStageCountBeyondFiveIsAnErrorNotFiveStages) {
    OpenedFile file({"Seven", "1 0\t1\t0\t0\t0 0 7 0 0", "40 12\t100\t1E-5\t0\t0"});
    EXPECT_EQ(file.result.error, QStringLiteral("Error on Line 2 Item 8\nThe number of stages "
                                                "must be 1 to 5, but the file gives 7."));
}

TEST(DataFileRead, ReadErrorNamesLineAndItemAndKeepsWhatWasRead) {
    OpenedFile file({"Broken", "1 1\t2\t0\t0\t0 0 1 0 0", "40 12\t100\t1E-5\t0\t0", "1\t20\t0.5\t0",
                     "0\t20\t1\t5E9", "20\t40\tx\t6E9", "0", "0", "0"});
    EXPECT_EQ(file.result.error,
              QStringLiteral("Error on Line 6 Item 3\nAn integer was expected but not found."));
    const auto& sections = file.tables().PileSect();
    ASSERT_EQ(sections.RowCount(), 2);
    EXPECT_EQ(RowValues(sections, 0), (std::vector<double>{0, 20, 1, 5e9}));
    EXPECT_EQ(RowValues(sections, 1), (std::vector<double>{20, 40, 1, 0}));
    EXPECT_EQ(RowValues(file.tables().SoilLayer(), 0), (std::vector<double>{1, 20, 0.5, 0}));
    // Tables the file never reached have their minimum rows.
    EXPECT_EQ(file.tables().BoundCond().RowCount(), 1);
    EXPECT_EQ(file.tables().TblClay1().RowCount(), 2);

    // A file cut short says where its data ended: after the last item read.
    OpenedFile truncated({"Short", "1 0\t1\t0\t0\t0 0 1 0 0"});
    EXPECT_EQ(truncated.result.error,
              QStringLiteral("Error on Line 2 Item 11\n") + TWordReader::IncompleteMessage);
    OpenedFile titleOnly({"Title only"});
    EXPECT_EQ(titleOnly.result.error,
              QStringLiteral("Error on Line 2 Item 1\n") + TWordReader::IncompleteMessage);

    // A damaged count takes only the rows the file holds.
    OpenedFile huge(
        {"Huge", "1 2000000000\t1\t0\t0\t0 0 1 0 0", "40 12\t100\t1E-5\t0\t0", "1\t20\t0.5\t0"});
    EXPECT_EQ(huge.result.error,
              QStringLiteral("Error on Line 4 Item 5\n") + TWordReader::IncompleteMessage);
    EXPECT_EQ(huge.tables().SoilLayer().RowCount(), 1);
}

TEST(DataFileRead, HandMadeTablesBelowTheirMinimumRowsStayAsRead) {
    // One p-y modification factor, one pressure row and one external curve: added default
    // rows would change the analysis.
    const QStringList lines = {"Hand made",
                               "1 0\t1\t1\t1\t1 1 1 0 0",
                               "40 12\t100\t1E-5\t120\t12",
                               "0\t40\t1\t5E9",
                               "0",
                               "0",
                               "240\t0.5\t1",
                               "1",
                               "240\t100",
                               "20\t1\t1\t1",
                               "-1\t500",
                               "0"};
    OpenedFile file(lines);
    ASSERT_TRUE(file.result.Complete()) << file.result.error.toStdString();
    EXPECT_EQ(file.tables().PYMod().RowCount(), 1);
    EXPECT_EQ(file.tables().DistLoad().RowCount(), 1);
    EXPECT_EQ(file.tables().PYCurves2().RowCount(), 1);
    EXPECT_EQ(file.tables().PYCurves2().Column(1).GetTable(0)->RowCount(), 1);
    EXPECT_EQ(DataFileLines(file.model()), lines);
}

TEST(DataFileRead, GeneratedCurvesWithoutEarthPressureKeepTheirSoilRecords) {
    const QStringList lines = QStringList{"Curves only",
                                          "1 0\t1\t0\t0\t2 0 1 0 0",
                                          "40 12\t100\t1E-5\t120\t12",
                                          "0\t40\t1\t5E9",
                                          "0",
                                          "0",
                                          "120\t12\t12\t0\t0\t1\t1\t0",
                                          "0\t0\t0\t0\t0\t0",
                                          "0"} +
                              kSandLayer + QStringList{"0"};
    OpenedFile file(lines);
    ASSERT_TRUE(file.result.Complete()) << file.result.error.toStdString();
    EXPECT_EQ(DataFileLines(file.model()), lines);
}

TEST(DataFileRead, LongTermSetRoundTripsWithoutTouchingShortTermOptions) {
    korvel::test::TempDir dir;
    ModelFixture f;
    BuildAnchoredWall(f.model);
    AddLongTermSet(f.model);
    const QStringList written = DataFileLines(f.model);
    ASSERT_TRUE(written.contains(QStringLiteral("9")));
    const auto longHeader =
        written.lastIndexOf(QStringLiteral("Anchored sheet pile, sand over clay")) + 1;
    EXPECT_EQ(written[longHeader], QStringLiteral("1 0\t1\t2\t2\t2 0 1 0 1"));
    EXPECT_TRUE(written.contains(QStringLiteral("0.069444444 1.3888889 26 0.007 100 0.0  ")));

    f.model.DataFileName = QString::fromStdString((dir / "long.kv5d").string());
    WriteDataFile(f.model);
    ModelFixture back;
    const auto result = OpenDataFile(back.model, f.model.DataFileName, 1);
    ASSERT_TRUE(result.Complete()) << result.error.toStdString();
    EXPECT_TRUE(result.warnings.isEmpty());
    EXPECT_TRUE(back.model.LongTermAnalysis);
    EXPECT_EQ(back.model.EarthPressureOption, 3);
    ASSERT_EQ(back.tables.LongSoil().RowCount(), 2);
    const auto* silt = back.tables.LongSoil().Column(2).GetTable(1);
    EXPECT_EQ(silt->Caption(), QStringLiteral("Silt"));
    EXPECT_EQ(silt->Column(5).GetFloat(0), 0) << "no optional coefficient in the long-term set";
    EXPECT_EQ(back.tables.NewSoil().Column(2).GetTable(1)->Caption(), QStringLiteral("Clay"));
    EXPECT_EQ(DataFileLines(back.model), written);
}

TEST(DataFileRead, LongTermSetWithOtherSharedRecordsKeepsShortTermAndWarns) {
    korvel::test::TempDir dir;
    const QString path = QString::fromStdString((dir / "x.kv5d").string());
    korvel::test::writeFile(dir / "x.kv5d",
                            korvel::test::sourceFile("tests/data/driver/short-and-long-term.kv5d"));
    ModelFixture f;
    const auto result = OpenDataFile(f.model, path, 1);
    ASSERT_TRUE(result.Complete()) << result.error.toStdString();
    ASSERT_EQ(result.warnings.size(), 1);
    EXPECT_TRUE(result.warnings[0].contains(QStringLiteral("concentrated loads")));
    EXPECT_EQ(f.tables.BoundCond().Column(3).GetFloat(0), 1000);
    EXPECT_TRUE(f.model.LongTermAnalysis);
}

TEST(DataFileRead, GenerationsFromExtensionAndFilter) {
    EXPECT_EQ(GenerationOfPath("a/wall.kv5d"), 1);
    EXPECT_EQ(GenerationOfPath("a/wall.KV4D"), 2);
    EXPECT_EQ(GenerationOfPath("a/wall.kvd"), 3);
    EXPECT_EQ(GenerationOfPath("a.kvd/wall"), 1);
    EXPECT_EQ(GenerationOfFilter(3), 3);
    EXPECT_EQ(GenerationOfFilter(5), 4);
}

} // namespace
} // namespace korvel::app::test

namespace korvel::app::test {
namespace {

// Every cut of a valid file ends the reading with a message and leaves a model that saves.
TEST(DataFileRead, EveryTruncationOfAFileEndsWithAMessageAndASavableModel) {
    ModelFixture source;
    BuildAnchoredWall(source.model);
    AddLongTermSet(source.model);
    const std::string text = Text(DataFileLines(source.model)).toStdString();
    korvel::test::TempDir dir;
    const QString path = QString::fromStdString((dir / "cut.kv5d").string());
    ModelFixture f;
    // Cuts that keep the final key "0" complete the reading.
    for (std::size_t length = 0; length + 3 <= text.size(); length += 7) {
        korvel::test::writeFile(dir / "cut.kv5d", text.substr(0, length));
        const auto result = OpenDataFile(f.model, path, 1);
        EXPECT_FALSE(result.Complete()) << length;
        EXPECT_FALSE(DataFileLines(f.model).isEmpty());
    }
}

} // namespace
} // namespace korvel::app::test
