#pragma once

#include "app/model/data_file.h"
#include "app/model/input_tables.h"
#include "app/model/program_data.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <clocale>
#include <string>

namespace korvel::app::test {

// A model on its own set of input tables.
struct ModelFixture {
    TInputTables tables;
    TProgramData model{tables};
};

inline void SetRow(TGridTable& table, int row, std::initializer_list<double> values) {
    if (table.RowCount() <= row) table.SetRowCount(row + 1);
    int column = 0;
    for (double value : values) {
        TColumn& c = table.Column(column++);
        if (c.ClassId() == ColumnClass::Float)
            c.SetFloat(row, value);
        else
            c.SetInteger(row, static_cast<int>(value));
    }
}

// The cell values of a row (integers as doubles).
inline std::vector<double> RowValues(const TGridTable& table, int row) {
    std::vector<double> values;
    for (int c = 0; c < table.ColumnCount(); ++c) {
        const TColumn& column = table.Column(c);
        if (column.ClassId() == ColumnClass::Float)
            values.push_back(column.GetFloat(row));
        else if (column.ClassId() != ColumnClass::Table)
            values.push_back(column.GetInteger(row));
    }
    return values;
}

inline QString Text(const QStringList& lines) {
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// Switches the C library and Qt's default locale to German (comma separator) while alive.
class GermanLocale {
  public:
    GermanLocale() : previous_(std::setlocale(LC_ALL, nullptr)) {
        std::setlocale(LC_ALL, "de_DE.UTF-8");
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    ~GermanLocale() {
        QLocale::setDefault(QLocale::c());
        std::setlocale(LC_ALL, previous_.c_str());
    }
    bool Active() const { return std::string(std::localeconv()->decimal_point) == ","; }

  private:
    std::string previous_;
};

} // namespace korvel::app::test

namespace korvel::app::test {

// An anchored sheet-pile wall in English units: generated trapezoidal pressure and generated
// curves, sand over clay, a tieback, a strip surcharge, p-y modification and a load at the top.
inline void BuildAnchoredWall(TProgramData& m) {
    auto& t = m.Tables();
    m.Title = QStringLiteral("Anchored sheet pile, sand over clay");
    m.IncrementCount = 60;
    m.IncrementLength = 6;
    m.FreeHeight = 180;
    m.WidthActive = 12;
    m.WidthPY = 12;
    m.WaterDepthBackfill = 240;
    m.WaterDepthExcavation = 180;
    m.UniformSurcharge = 250.0 / 144;
    m.SelectEarthPressure(3);
    SetRow(t.PileSect(), 0, {0, 60, 1, 5.3e9});
    m.SetApplyTiebacks(true);
    SetRow(t.TiebackTable1(), 0, {5, 1.5, 29e6, 15, 15, 8, 20000});
    m.SetApplySurcharge(true);
    SetRow(t.SurchargeTable(), 0, {3, 1.5, 60, 48});
    m.SetApplyPYModification(true);
    SetRow(t.PYMod(), 0, {0, 1, 1});
    SetRow(t.PYMod(), 1, {30, 0.8, 1});
    m.SetApplyConcentratedLoads(true);
    SetRow(t.BoundCond(), 0, {1, 0, 0, 500, 0, 0});
    auto& soil = t.NewSoil();
    SetRow(soil, 0, {4, 20});
    SetRow(*soil.Column(2).GetTable(0), 0, {115, 32, 90, 0});
    SetRow(*soil.Column(2).GetTable(0), 1, {115, 32, 90, 0});
    SetRow(soil, 1, {2, 40});
    SetRow(*soil.Column(2).GetTable(1), 0, {120, 1000, 0.007, 500, 0});
    SetRow(*soil.Column(2).GetTable(1), 1, {125, 1400, 0.005, 500, 0});
}

// A long-term set on top: drained clay below the sand.
inline void AddLongTermSet(TProgramData& m) {
    auto& soil = m.Tables().LongSoil();
    m.SetLongTermAnalysis(true);
    SetRow(soil, 0, {4, 20});
    SetRow(*soil.Column(2).GetTable(0), 0, {115, 32, 90, 0});
    SetRow(*soil.Column(2).GetTable(0), 1, {115, 32, 90, 0});
    SetRow(soil, 1, {5, 40});
    SetRow(*soil.Column(2).GetTable(1), 0, {120, 26, 200, 0.007, 100, 0.45});
    SetRow(*soil.Column(2).GetTable(1), 1, {125, 28, 250, 0.005, 100, 0.45});
}

// A soldier-pile wall in SI units with a user-specified pressure table and external curves,
// restraints, springs, concentrated loads and moment-EI sections.
inline void BuildUserCurvesWall(TProgramData& m) {
    auto& t = m.Tables();
    m.SetUnitSystem(2);
    m.Title = QStringLiteral("Soldier pile, user pressure and curves");
    m.IncrementCount = 40;
    m.IncrementLength = 0.2;
    m.MaxDeflection = 2.5;
    m.ClosureTolerance = 0.0001;
    m.FreeHeight = 3;
    m.WidthActive = 2;
    m.SetGeneratePYCurves(false); // user pressure, external curves
    SetRow(t.PileSect(), 0, {0, 20, 2, 40000});
    SetRow(t.PileSect(), 1, {20, 40, 1, 60000});
    SetRow(t.DistLoad(), 0, {0, 0});
    SetRow(t.DistLoad(), 1, {3, 12.5});
    m.UserEarthPressure = true;
    m.SetApplyRestraints(true);
    SetRow(t.SoilLayer(), 0, {1, 40, 0, 0});
    m.SetApplySprings(true);
    SetRow(t.SoilStrength(), 0, {1, 0, 0, 5000, 0});
    m.SetApplyConcentratedLoads(true);
    SetRow(t.BoundCond(), 0, {1, 0, 0, 10, 0, 5});
    auto& curves = t.PYCurves2();
    for (int row = 0; row < 2; ++row) {
        SetRow(curves, row, {static_cast<double>(20 + 20 * row)});
        auto& points = *curves.Column(1).GetTable(row);
        SetRow(points, 0, {-0.05, 150});
        SetRow(points, 1, {0, 0});
        SetRow(points, 2, {0.05, -150});
    }
    curves.Column(2).SetFloat(1, 0.9);
    m.SetApplyEICurves(true);
    SetRow(t.MEICurves2(), 0, {0, 40});
    auto& mei = *t.MEICurves2().Column(2).GetTable(0);
    SetRow(mei, 0, {0, 60000});
    SetRow(mei, 1, {500, 45000});
}

} // namespace korvel::app::test
