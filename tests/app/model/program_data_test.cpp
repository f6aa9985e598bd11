#include "tests/app/model/model_fixture.h"

#include "app/model/text_file.h"
#include "app/table/enum_column.h"
#include "app/table/float_column.h"
#include "app/table/int_column.h"
#include "app/table/table_column.h"

#include <QDir>

#include <gtest/gtest.h>

namespace korvel::app::test {
namespace {

TEST(ProgramData, NewModelHasDefaultScalarsAndMinimumRowsAtColumnDefaults) {
    ModelFixture f;
    const auto& m = f.model;
    EXPECT_EQ(m.UnitSystem, 1);
    EXPECT_EQ(m.DataFileName, QStringLiteral("NewWall.kv5d"));
    EXPECT_TRUE(m.IsUnnamed());
    EXPECT_EQ(m.Title, QStringLiteral("New Wall"));
    EXPECT_EQ(m.MaxDeflection, 100);
    EXPECT_EQ(m.ClosureTolerance, 0.00001);
    EXPECT_EQ(m.ActivePressureFactor, 1.0);
    EXPECT_EQ(m.ConfigCode, 1);
    EXPECT_EQ(m.EarthPressureOption, 2);
    EXPECT_TRUE(m.GeneratePYCurves);
    EXPECT_FALSE(m.ApplyTiebacks || m.ApplyExternalPY || m.LongTermAnalysis || m.UserEarthPressure);
    EXPECT_EQ(m.StageCount, 1);
    EXPECT_TRUE(m.HasSurchargeTable && m.HasTiebackCount);
    EXPECT_FALSE(m.IsModified());

    const auto& t = f.tables;
    struct Expected {
        const TGridTable* table;
        std::vector<double> row;
        int rows;
    };
    const Expected expected[] = {{&t.PileSect(), {0, 1, 1, 0}, 1},
                                 {&t.SoilLayer(), {1, 0, 0, 0}, 1},
                                 {&t.BoundCond(), {1, 0, 1, 0, 0, 0}, 1},
                                 {&t.SoilStrength(), {1, 0, 0, 0, 0}, 1},
                                 {&t.TiebackTable1(), {0, 0, 0, 0, 0, 0, 0}, 1},
                                 {&t.PYMod(), {0, 1, 1}, 2},
                                 {&t.DistLoad(), {0, 0}, 2},
                                 {&t.LongDist(), {0, 0}, 1},
                                 {&t.SurchargeTable(), {1, 0, 0, 0}, 1},
                                 {&t.NewSoil(), {1, 0}, 1},
                                 {&t.LongSoil(), {1, 0}, 1},
                                 {&t.TblClay1(), {0, 0, 0, 0, 0}, 2},
                                 {&t.TblSand1(), {0, 0, 0, 0}, 2},
                                 {&t.TblSilt1(), {0, 0, 0, 0, 0, 0}, 2},
                                 {&t.TblRock1(), {0, 0}, 2},
                                 {&t.TblRock2(), {0, 0, 0, 0, 0}, 2},
                                 {&t.PYCurves2(), {0, 1, 1}, 2},
                                 {&t.PYCurve2(), {0, 0}, 2},
                                 {&t.MEICurves2(), {0, 0}, 1},
                                 {&t.Rows2(), {0, 0}, 1}};
    for (const auto& e : expected) {
        ASSERT_EQ(e.table->RowCount(), e.rows) << e.table->Caption().toStdString();
        for (int row = 0; row < e.rows; ++row)
            EXPECT_EQ(RowValues(*e.table, row), e.row) << e.table->Caption().toStdString();
    }
    // Each layer owns a clay parameter table of two rows; each curve a point table.
    const TGridTable* params = t.NewSoil().Column(2).GetTable(0);
    ASSERT_NE(params, nullptr);
    EXPECT_EQ(params->Caption(), QStringLiteral("Clay"));
    EXPECT_EQ(params->RowCount(), 2);
    const TGridTable* points = t.PYCurves2().Column(1).GetTable(1);
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(points->Caption(), QStringLiteral("External p-y Curve"));
    EXPECT_EQ(points->WindowCaption(), QStringLiteral("External p-y Curve 2"));
    EXPECT_NE(t.MEICurves2().Column(2).GetTable(0), nullptr);
}

TEST(ProgramData, SoilTypeChoosesParameterTableEvenWithTwoTableSetsAlive) {
    ModelFixture first;
    ModelFixture second; // identifiers of its templates must not disturb the first set
    const char* captions[] = {"Clay", "Clay", "Clay", "Sand", "Silt", "Strong Rock", "Weak Rock"};
    for (int type = 1; type <= 7; ++type) {
        for (auto* tables : {&first.tables, &second.tables}) {
            auto& soil = tables->NewSoil();
            soil.Column(0).SetInteger(0, type);
            const TGridTable* params = soil.Column(2).GetTable(0);
            ASSERT_NE(params, nullptr) << type;
            EXPECT_EQ(params->Caption(), QString::fromLatin1(captions[type - 1]));
            EXPECT_EQ(params->RowCount(), 2);
        }
    }
}

TEST(ProgramData, TablesCarryCaptionsUnitsAndLimits) {
    ModelFixture f;
    const auto& t = f.tables;
    EXPECT_EQ(t.PileSect().Caption(), QStringLiteral("Wall Stiffness"));
    EXPECT_EQ(t.PileSect().Identifier(), 15);
    EXPECT_EQ(t.PileSect().MaxRows(), 10);
    EXPECT_EQ(t.PYMod().MinRows(), 2);
    EXPECT_EQ(t.PYMod().MaxRows(), 30);
    EXPECT_EQ(t.LongDist().MaxRows(), 0);
    EXPECT_EQ(t.TblSilt1().Column(0).Captions(), (QStringList{"Total Unit ", "Weight,"}));
    EXPECT_EQ(static_cast<const TFloatColumn&>(t.TblClay1().Column(0)).UnitsLabel(),
              QStringLiteral("lbs/ft^3"));
    EXPECT_TRUE(t.TblClay1().Comments().startsWith("The user may optionally enter"));
    const auto& node = static_cast<const TIntColumn&>(t.PileSect().Column(0));
    EXPECT_EQ(node.Maximum(), 2147483600);
    EXPECT_EQ(static_cast<const TEnumColumn&>(t.NewSoil().Column(0)).Choices().size(), 7);
}

TEST(ProgramData, EveryExampleSwitchedToTheOtherUnitsAndBackWritesItsFileAgain) {
    // One factor per quantity, divided out on the way back: every value comes back to the
    // file's 8 significant digits (two different factors left 120 in as 120.0000648).
    const QDir examples(QStringLiteral(KORVEL_SOURCE_DIR "/examples"));
    for (const QString& name : examples.entryList({QStringLiteral("*.kv5d")})) {
        SCOPED_TRACE(name.toStdString());
        ModelFixture f;
        const QString file = examples.filePath(name);
        ASSERT_TRUE(OpenDataFile(f.model, file, 1).Complete());
        if (f.model.StageCount > 1) continue; // the file holds every stage, the model one
        const QStringList lines = ReadTextLines(file);
        const int units = f.model.UnitSystem;
        f.model.SetUnitSystem(3 - units);
        EXPECT_NE(DataFileLines(f.model), lines);
        f.model.SetUnitSystem(units);
        EXPECT_EQ(DataFileLines(f.model), lines);
    }
}

TEST(ProgramData, EnglishToSIUsesTheSpecifiedFactorsAndOtherUnitsConvertNothing) {
    ModelFixture f;
    auto& m = f.model;
    m.FreeHeight = 120;
    m.UniformSurcharge = 1;
    f.tables.PileSect().Column(3).SetFloat(0, 1e9);
    m.SetUnitSystem(2);
    EXPECT_DOUBLE_EQ(m.FreeHeight, 3.048);
    EXPECT_DOUBLE_EQ(m.UniformSurcharge, 0.004448222468060650624 / (0.0254 * 0.0254));
    EXPECT_EQ(f.tables.PileSect().Units(), 2);
    m.SetUnitSystem(1);
    EXPECT_DOUBLE_EQ(m.FreeHeight, 120);
    EXPECT_DOUBLE_EQ(m.UniformSurcharge, 1);

    m.FreeHeight = 120;
    m.SetUnitSystem(3);
    m.SetUnitSystem(1);
    EXPECT_EQ(m.FreeHeight, 120);
    m.SetUnitSystem(7); // clamped to 3
    EXPECT_EQ(m.UnitSystem, 3);
}

TEST(ProgramData, SurchargeMagnitudesFollowTheirLoadType) {
    ModelFixture f;
    auto& s = f.tables.SurchargeTable();
    SetRow(s, 0, {1, 1000, 10, 0});
    SetRow(s, 1, {2, 1000, 10, 0});
    SetRow(s, 2, {3, 1000, 10, 5});
    f.model.SetUnitSystem(2);
    EXPECT_DOUBLE_EQ(s.Column(1).GetFloat(0), 4.448222468060650624);
    EXPECT_DOUBLE_EQ(s.Column(1).GetFloat(1), 4.448222468060650624 / 0.0254);
    EXPECT_DOUBLE_EQ(s.Column(1).GetFloat(2), 4.448222468060650624 / (0.0254 * 0.0254));
    EXPECT_NEAR(s.Column(2).GetFloat(0), 254, 1e-6); // distance in mm
}

TEST(ProgramData, OptionCommandsKeepOptionsConsistent) {
    ModelFixture f;
    auto& m = f.model;
    m.SetApplyTiebacks(true);
    EXPECT_TRUE(m.SetApplySurcharge(true));
    m.SetGeneratePYCurves(false);
    EXPECT_EQ(m.EarthPressureOption, 1);
    EXPECT_FALSE(m.ApplySurcharge);
    EXPECT_FALSE(m.ApplyTiebacks);
    EXPECT_TRUE(m.ApplyExternalPY);
    EXPECT_FALSE(m.SelectEarthPressure(3));
    EXPECT_FALSE(m.SetApplyTiebacks(true));
    EXPECT_FALSE(m.SetApplySurcharge(true));
    EXPECT_TRUE(m.IsModified());

    m.SetGeneratePYCurves(true);
    EXPECT_TRUE(m.SelectEarthPressure(3));
    EXPECT_TRUE(m.SetApplySurcharge(true));
    EXPECT_TRUE(m.SelectEarthPressure(1));
    EXPECT_TRUE(m.UserEarthPressure);
    EXPECT_FALSE(m.ApplySurcharge);

    m.StageCount = 2;
    EXPECT_FALSE(m.SetLongTermAnalysis(true));
    m.StageCount = 1;
    EXPECT_TRUE(m.SetLongTermAnalysis(true));
    EXPECT_FALSE(m.CanSetUpStages());
}

TEST(ProgramData, ModifiedFollowsEveryInputTable) {
    ModelFixture f;
    // An edit in a table window marks its table; the curve sets are model data as well.
    for (TGridTable* table :
         std::initializer_list<TGridTable*>{&f.tables.PYCurves2(), &f.tables.PileSect()}) {
        table->SetChanged();
        EXPECT_TRUE(f.model.IsModified()) << table->Caption().toStdString();
        f.model.ClearModified();
        EXPECT_FALSE(f.model.IsModified());
        EXPECT_FALSE(table->IsChanged());
    }
    // A point table of a curve set, through its owner.
    f.tables.MEICurves2().Column(2).GetTable(0)->SetChanged();
    EXPECT_TRUE(f.model.IsModified());
    f.model.ClearModified();
    f.model.SetModified();
    EXPECT_TRUE(f.model.IsModified());
}

} // namespace
} // namespace korvel::app::test
