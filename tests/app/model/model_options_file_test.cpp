// The model options in the program's data files: written after the last data set only when
// set, read back by the program, kept by staged models and by unit changes.
#include "tests/app/model/model_fixture.h"

#include "app/model/data_file_convert.h"
#include "app/model/text_file.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace korvel::app::test {
namespace {

QString Path(const korvel::test::TempDir& dir, const char* name) {
    return QString::fromStdString((dir / name).string());
}

engine::ModelOptions SomeOptions() {
    engine::ModelOptions o;
    for (const char* a : {"target-factor=2", "soil-model=springs", "layer-spring-modulus=1,5,8"})
        EXPECT_EQ(engine::setOptionAssignment(o, a), "");
    return o;
}

TEST(ModelOptionsFile, AModelWithoutOptionsIsWrittenAsBeforeAndOptionsRoundTrip) {
    korvel::test::TempDir dir;
    ModelFixture f;
    BuildAnchoredWall(f.model);
    const QStringList plain = DataFileLines(f.model);
    EXPECT_EQ(plain.last(), QStringLiteral("0"));

    f.model.Options = SomeOptions();
    f.model.DataFileName = Path(dir, "wall.kv5d");
    WriteDataFile(f.model);
    const QStringList written = ReadTextLines(f.model.DataFileName);
    EXPECT_EQ(written.mid(0, plain.size()), plain) << "the data sets changed";
    EXPECT_EQ(written.mid(plain.size()),
              (QStringList{"MODEL OPTIONS", "target-factor 2", "soil-model springs",
                           "layer-spring-modulus 1 5 8", "END MODEL OPTIONS"}));

    ModelFixture g;
    const TReadResult read = OpenDataFile(g.model, f.model.DataFileName, 1);
    ASSERT_TRUE(read.Complete()) << read.error.toStdString();
    EXPECT_EQ(g.model.Options, SomeOptions());
    EXPECT_FALSE(g.model.IsModified());
    // The conversion of a current file keeps them.
    EXPECT_EQ(ConvertedDataFileLines(g.tables, f.model.DataFileName, 1), written);
}

TEST(ModelOptionsFile, AStagedModelKeepsItsOptionsOutOfTheStageFiles) {
    korvel::test::TempDir dir;
    ModelFixture f;
    auto& m = f.model;
    BuildAnchoredWall(m);
    m.DataFileName = Path(dir, "staged.kv5d");
    m.StageCount = 2;
    for (int k = 1; k <= 2; ++k) {
        m.CurrentStage = k;
        WriteStageFile(m);
    }
    m.Options = SomeOptions();
    JoinStageFiles(m.DataFileName, m.DataFileName, 2, m.Options);

    ModelFixture g;
    ASSERT_TRUE(OpenDataFile(g.model, m.DataFileName, 1).Complete());
    EXPECT_EQ(g.model.Options, SomeOptions());
    SplitDataFile(m.DataFileName, 2);
    EXPECT_EQ(ReadTextLines(StagePath(m.DataFileName, 2)).last(), QStringLiteral("2"));
    EXPECT_EQ(ConvertedDataFileLines(g.tables, m.DataFileName, 1), ReadTextLines(m.DataFileName));
}

// A model made in the program starts with curves at every station and saves them; a file
// without the block opens with five curves per layer, as it always ran, whatever the model
// held before.
TEST(ModelOptionsFile, ANewModelTakesCurvesAtEveryStationAFileWithoutThemKeepsTheLayers) {
    korvel::test::TempDir dir;
    ModelFixture f;
    BuildAnchoredWall(f.model);
    const QStringList plain = DataFileLines(f.model);
    EXPECT_EQ(NewModelOptions().curves, engine::CurvePlacement::Stations);
    engine::ModelOptions others = NewModelOptions();
    others.curves = engine::CurvePlacement::Layers;
    EXPECT_EQ(others, engine::ModelOptions{}) << "every other option at its default";

    f.model.Options = NewModelOptions();
    f.model.DataFileName = Path(dir, "new.kv5d");
    WriteDataFile(f.model);
    EXPECT_EQ(ReadTextLines(f.model.DataFileName).mid(plain.size()),
              (QStringList{"MODEL OPTIONS", "curves stations", "END MODEL OPTIONS"}));

    korvel::test::writeFile(dir / "old.kv5d", Text(plain).toStdString());
    ModelFixture g;
    g.model.Options = NewModelOptions();
    ASSERT_TRUE(OpenDataFile(g.model, Path(dir, "old.kv5d"), 1).Complete());
    EXPECT_EQ(g.model.Options.curves, engine::CurvePlacement::Layers);
    ASSERT_TRUE(OpenDataFile(g.model, f.model.DataFileName, 1).Complete());
    EXPECT_EQ(g.model.Options.curves, engine::CurvePlacement::Stations);
}

TEST(ModelOptionsFile, AFaultyBlockIsAReadingErrorNamingFileAndLine) {
    korvel::test::TempDir dir;
    ModelFixture f;
    BuildAnchoredWall(f.model);
    const QStringList lines =
        DataFileLines(f.model) +
        QStringList{"MODEL OPTIONS", "target-factor 0.5", "END MODEL OPTIONS"};
    korvel::test::writeFile(dir / "bad.kv5d", Text(lines).toStdString());
    ModelFixture g;
    const TReadResult read = OpenDataFile(g.model, Path(dir, "bad.kv5d"), 1);
    EXPECT_TRUE(read.error.contains(QStringLiteral("bad.kv5d")));
    EXPECT_TRUE(read.error.contains(QStringLiteral("line %1").arg(lines.size() - 1)))
        << read.error.toStdString();
}

TEST(ModelOptionsFile, SpringModuliFollowTheUnitSystem) {
    ModelFixture f;
    f.model.Options = SomeOptions();
    f.model.Options.springModulus = 100; // lb/in^3
    f.model.SetUnitSystem(2);
    // 1 lb/in^3 = 0.004448222 kN / 0.0254^3 m^3 = 271.447 kN/m^3.
    EXPECT_NEAR(*f.model.Options.springModulus, 27144.7, 0.1);
    EXPECT_NEAR(f.model.Options.layerSpringModuli[0].top, 5 * 271.447, 0.01);
    EXPECT_EQ(f.model.Options.targetFactor, 2);
}

} // namespace
} // namespace korvel::app::test
