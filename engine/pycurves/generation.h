#pragma once

#include "engine/common/channel.h"
#include "engine/common/problem.h"
#include "engine/common/run_outputs.h"
#include "engine/common/unit_labels.h"
#include "engine/pycurves/curve_points.h"
#include "engine/pycurves/curve_report.h"
#include "engine/pycurves/integration.h"
#include "engine/pycurves/property_profiles.h"
#include "engine/pycurves/py_generation.h"
#include "engine/pycurves/py_layers.h"
#include "engine/pycurves/sand_silt_criteria.h"
#include "engine/pycurves/station_depths.h"

#include <string>
#include <vector>

// The state of one curve generation: the p-y layers and profiles of the problem, the
// resistance sums, and the output of each curve to the report and the curve file, or, for the
// curves at every station, to the curve of a station.
namespace korvel::engine::py {

// Soil values of a curve depth, evaluated once on the excavation-side pass.
struct DepthSoil {
    double c = 0;
    double phi = 0; // radians
    double strain = 0;
    double fourth = 0;
    double gamma = 0; // average effective unit weight from the excavation level
};

inline constexpr Side kSides[] = {Side::Excavation, Side::Backfill};

class Generation {
  public:
    // Checks the data the curves need (WP > 0, the modification table, the layer thicknesses)
    // and builds the p-y layers and profiles. Throws ErrorStop.
    Generation(const Problem& problem, double sigmaExc, const RunOutputs& outputs);

    const std::vector<PyLayer>& layers() const { return layers_; }
    const UnitLabels& labels() const { return labels_; }
    double freeHeight() const { return H_; }
    double width() const { return b_; }
    bool continuousWall() const { return continuousWall_; }
    double sigmaExc() const { return sigmaExc_; }
    double delta() const { return delta_; }

    // The stations that take a curve of their own: none unless the problem's options ask for
    // curves at every station.
    const std::vector<StationDepth>& stations() const { return stations_; }

    // Writes "SOIL LAYERS AND STRENGTH DATA" through "P-Y CURVES DATA", and with curves at
    // every station the note that the curves listed are representative.
    void writeSoilSection();

    // Starts the curve file with its count record and the user curves of the combined path.
    void openCurveFile();
    // Writes the curve file (a scratch file of the run's own folder, written in place); an
    // error stop when it cannot be written.
    void closeCurveFile();

    // While `curve` is set, writeDepthRecord() and emit() fill it, with the values and the
    // rounding of the curve file, instead of writing the report and the file; null ends that.
    void collectInto(StationCurve* curve) { station_ = curve; }

    // c, phi, strain, fourth value and Gamma at z; an error stop beyond the profiles.
    DepthSoil soilAt(double z) const;
    // The same on the layer's own line, its top and bottom included (where soilAt gives the
    // mean of the two layers that meet).
    DepthSoil layerSoilAt(int layer, double z) const;
    // The strength profile at z (error stop beyond it).
    double strengthAt(double z) const;
    // C(z, layer), with the report warning when z lies below the strength profile.
    double layerAverageStrength(int layer, double z) const;

    // sandTerms(phi) or siltTerms(phi), worked out again only when they change: a layer's
    // friction angle is mostly constant, and its curves and integrals ask at every depth.
    FrictionTerms frictionTerms(bool silt, double phi) const;

    // x: z on the excavation side, H + z on the backfill side.
    double sideDepth(Side side, double z) const { return side == Side::Excavation ? z : H_ + z; }
    double pMultiplierAt(double z) const;

    void startLayer(int layer) { sums_[static_cast<size_t>(layer)] = 0; }
    // Adds to the layer's resistance sum the integral, over the whole layer, of the resistance
    // its criterion names at a depth z (excavation side).
    void addLayerResistance(int layer, const Integrand& resistanceAt);
    // T: the resistance sums of the layers above `layer`.
    double resistanceAbove(int layer) const;
    double resistanceSum(int layer) const { return sums_[static_cast<size_t>(layer)]; }

    void setEquivalentDepth(int layer, double X) { equivalent_[static_cast<size_t>(layer)] = X; }
    double equivalentDepth(int layer) const { return equivalent_[static_cast<size_t>(layer)]; }
    // x_eq: the side depth x itself in the first layer, below it x - t + X of the layer.
    double layeredDepth(int layer, double x) const;

    // The depth record that opens the 34 point records of curve depth z.
    void writeDepthRecord(double z);
    // Applies the multipliers and the active offset to one side's curve, then writes its
    // report block and its 17 point records. pmInside: the curve holds pm already.
    void emit(int layer, double z, Side side, const BlockStyle& style,
              const std::vector<ReportColumn>& columns, const CurvePoints& points,
              double activeOffset, bool pmInside);

    // An error stop naming the soil layer and the depth from the top of the wall.
    [[noreturn]] void stopAt(int layer, double z, const std::string& reason) const;
    // Lines for the diagnostic stream.
    void diagnose(const std::vector<std::string>& lines) const;

  private:
    void collectStationPoints(int layer, double z, Side side, const BlockPoints& out);
    [[noreturn]] void stopBeyond(double z, const std::string& curve,
                                 const std::string& extentLine) const;
    double valueAt(SoilValue which, double z, const char* curve) const;
    double gammaAt(double z) const;

    const Problem& problem_;
    const RunOutputs& outputs_;
    UnitLabels labels_;
    double H_ = 0;
    double b_ = 0;
    double WA_ = 0;
    bool continuousWall_ = false;
    double sigmaExc_ = 0;
    double delta_ = 0;
    std::vector<PyLayer> layers_;
    std::vector<StrengthPoint> strength_;
    std::vector<UnitWeightPoint> unitWeight_;
    std::vector<double> sums_;
    std::vector<double> equivalent_;
    std::vector<StationDepth> stations_;
    OutputChannel file_; // collects the curve file's text
    StationCurve* station_ = nullptr;
    mutable FrictionTerms terms_;
    mutable bool termsKnown_ = false;
    mutable bool termsOfSilt_ = false;
};

} // namespace korvel::engine::py
