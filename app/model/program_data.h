#pragma once

#include "app/model/input_tables.h"
#include "engine/common/model_options.h"

#include <QString>

// The program's model of one wall problem: the scalar data of the dialogs, the analysis
// options, the unit system and the construction-stage bookkeeping. The tabular data lives in
// the input tables, which outlive models; a new model resets them. Lengths are held in the
// internal units of the unit system (English inches and pounds, SI metres and kN).
namespace korvel::app {

inline const QString kNewDataFileName = QStringLiteral("NewWall.kv5d");

// The model options a model made in the program starts with (File > New, the first empty
// model): curves at every station. A model read from a file keeps the file's.
engine::ModelOptions NewModelOptions();

class TProgramData {
  public:
    // A new model with defaults: every table emptied, then given its minimum rows, in English
    // units; not modified.
    explicit TProgramData(TInputTables& tables);

    TInputTables& Tables() const { return *tables_; }

    int UnitSystem = 1; // 1 English, 2 SI, 3 other
    QString DataFileName = kNewDataFileName;
    QString Title = QStringLiteral("New Wall");
    int IncrementCount = 0;
    double IncrementLength = 0;
    double MaxDeflection = 100;
    double ClosureTolerance = 0.00001;
    double FreeHeight = 0;
    double WidthActive = 0;
    double WidthPY = 0;
    double WaterDepthBackfill = 0;
    double WaterDepthExcavation = 0;
    double ActivePressureFactor = 1.0;
    double BackfillSlope = 0;
    double UniformSurcharge = 0;
    int ConfigCode = 1;
    // The single surcharge of older files; no dialog edits them.
    double SurchargeDistance = 0;
    double PointSurcharge = 0;
    double LineSurcharge = 0;
    double StripSurcharge = 0;
    double StripWidth = 0;

    int EarthPressureOption = 2; // 1 user-specified, 2 triangular, 3 trapezoidal
    bool UserEarthPressure = false;
    bool GeneratedPressure = false;
    bool GeneratePYCurves = true;
    bool ApplyExternalPY = false;
    bool ApplyPYModification = false;
    bool ApplyRestraints = false;
    bool ApplyConcentratedLoads = false;
    bool ApplySprings = false;
    bool ApplyTiebacks = false;
    bool ApplySurcharge = false;
    bool ApplyEICurves = false;
    bool LongTermAnalysis = false;
    int StageCount = 1;
    int CurrentStage = 1;
    // The options beyond the records of a data set, for the whole model (every stage); written
    // after the last data set. A model read from a file without them has the defaults.
    engine::ModelOptions Options;
    // Layout generation of the data being read; both on after every save.
    bool HasSurchargeTable = true;
    bool HasTiebackCount = true;

    // The unsaved model still has the default file name.
    bool IsUnnamed() const { return DataFileName == kNewDataFileName; }

    // Changes the unit system, converting the scalars, every table and the surcharge
    // magnitudes (English <-> SI only; system 3 converts nothing).
    void SetUnitSystem(int units);

    // Option commands, keeping the options consistent with each other.
    void SetGeneratePYCurves(bool on);
    // 1 "Earth-Pressure Specified by User", 2 triangular, 3 trapezoidal. A generated choice is
    // refused (false) while p-y curves are not generated.
    bool SelectEarthPressure(int option);
    bool CanSelectGeneratedPressure() const { return GeneratePYCurves; }
    bool CanApplySurcharge() const { return EarthPressureOption > 1; }
    bool CanSwitchTiebacks() const { return GeneratePYCurves; }
    bool CanSwitchLongTerm() const { return StageCount == 1; }
    bool CanSetUpStages() const { return !LongTermAnalysis; }
    // Each returns false (and changes nothing) when the option cannot be switched now.
    bool SetLongTermAnalysis(bool on);
    bool SetApplyTiebacks(bool on);
    bool SetApplySurcharge(bool on);
    void SetApplyRestraints(bool on);
    void SetApplyConcentratedLoads(bool on);
    void SetApplySprings(bool on);
    void SetApplyExternalPY(bool on);
    void SetApplyEICurves(bool on);
    void SetApplyPYModification(bool on);
    // The earth-pressure choice as the Options menu shows it.
    void RefreshUserEarthPressure() { UserEarthPressure = EarthPressureOption == 1; }

    // Modified: the model's own mark or a change in any input table (sub-tables included).
    bool IsModified() const;
    void SetModified() { modified_ = true; }
    // Clears the model's mark and every table's change mark.
    void ClearModified();

    // The model's data (every field but the file bookkeeping: the data file's name, the stages,
    // the version flags, and the modified mark) is that of `other`. Its tables are not
    // compared or copied.
    bool SameDataAs(const TProgramData& other) const;
    void TakeDataFrom(const TProgramData& other);

  private:
    bool operator==(const TProgramData&) const = default;
    // Gives `copy` this model's file bookkeeping, tables and modified mark.
    void KeepBookkeeping(TProgramData& copy) const;

    TInputTables* tables_;
    bool modified_ = false;
};

} // namespace korvel::app
