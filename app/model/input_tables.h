#pragma once

#include "app/table/grid_table.h"
#include "app/table/grid_table_chart.h"
#include "app/table/table_registry.h"

#include <memory>
#include <vector>

// The input tables of the program, defined once with their captions, columns, limits, defaults,
// choices, units patterns and comments. They live as long as the main window; each new model
// resets their rows. The two families have registries of their own, so the template identifiers
// of soil parameter tables and curve point tables resolve to these tables only.
namespace korvel::app {

class TInputTables {
  public:
    TInputTables();
    ~TInputTables();
    TInputTables(const TInputTables&) = delete;
    TInputTables& operator=(const TInputTables&) = delete;

    TGridTableRegistry& PlainRegistry() { return plain_; }
    TGridTableRegistry& ChartRegistry() { return chart_; }

    TGridTable& PileSect() const { return *pileSect_; }
    TGridTable& SoilLayer() const { return *soilLayer_; }
    TGridTable& BoundCond() const { return *boundCond_; }
    TGridTable& SoilStrength() const { return *soilStrength_; }
    TGridTable& TiebackTable1() const { return *tiebackTable1_; }
    TGridTable& PYMod() const { return *pyMod_; }
    TGridTable& DistLoad() const { return *distLoad_; }
    TGridTable& LongDist() const { return *longDist_; }
    TGridTable& SurchargeTable() const { return *surchargeTable_; }
    TGridTable& NewSoil() const { return *newSoil_; }
    TGridTable& LongSoil() const { return *longSoil_; }
    TGridTable& TblClay1() const { return *tblClay1_; }
    TGridTable& TblSand1() const { return *tblSand1_; }
    TGridTable& TblSilt1() const { return *tblSilt1_; }
    TGridTable& TblRock1() const { return *tblRock1_; }
    TGridTable& TblRock2() const { return *tblRock2_; }
    TGridTableChart& PYCurves2() const { return *pyCurves2_; }
    TGridTableChart& PYCurve2() const { return *pyCurve2_; }
    TGridTableChart& MEICurves2() const { return *meiCurves2_; }
    TGridTableChart& Rows2() const { return *rows2_; }

    // Every table of the plain family and of the chart family.
    std::vector<TGridTable*> PlainTables() const;
    std::vector<TGridTable*> ChartTables() const;
    std::vector<TGridTable*> AllTables() const;

    // Empties every table, then gives each its minimum number of rows (cells at defaults).
    void Reset();
    // Grows every table below its minimum row count to that count.
    void GrowToMinimum();
    void SetUnits(int units);

  private:
    TGridTableRegistry plain_;
    TGridTableRegistry chart_;
    std::unique_ptr<TGridTable> tblClay1_, tblSand1_, tblSilt1_, tblRock1_, tblRock2_;
    std::unique_ptr<TGridTableChart> pyCurve2_, rows2_;
    std::unique_ptr<TGridTable> pileSect_, soilLayer_, boundCond_, soilStrength_, tiebackTable1_,
        pyMod_, distLoad_, longDist_, surchargeTable_, newSoil_, longSoil_;
    std::unique_ptr<TGridTableChart> pyCurves2_, meiCurves2_;
};

} // namespace korvel::app
