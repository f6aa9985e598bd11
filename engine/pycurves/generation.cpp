/*
 * Generation holds the state of one curve run: the built layers, the strength and unit-weight
 * profiles, the per-layer resistance sums and equivalent depths, the station depths and an
 * in-memory curve file. The constructor validates the width, the factors and the layers, then
 * builds the profiles. The curve file must be opened before any depth record or point is written
 * to it, and it reaches disk only in closeCurveFile. Criteria read soil values through soilAt and
 * related calls, which end in an error stop when a depth lies beyond the input profiles. They pass
 * each side's points to emit, which applies the multipliers and the offset and writes the report
 * block and file records, or fills the current station instead.
 */
#include "engine/pycurves/generation.h"

#include "engine/common/error_stop.h"
#include "engine/common/fixed_format.h"
#include "engine/common/scratch_file.h"
#include "engine/pycurves/curve_file.h"
#include "engine/pycurves/message_text.h"
#include "engine/pycurves/multipliers.h"
#include "engine/pycurves/py_generation.h"

#include <cmath>

namespace korvel::engine::py {
namespace {

std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

} // namespace

Generation::Generation(const Problem& problem, double sigmaExc, const RunOutputs& outputs)
    : problem_(problem), outputs_(outputs), labels_(unitLabels(problem.header.unitsCode)),
      H_(problem.site.freeHeight), b_(problem.site.widthForResistance),
      WA_(problem.site.widthForPressure), sigmaExc_(sigmaExc),
      delta_(curveDepthOffset(problem.header.unitsCode)) {
    // !(b_ > 0) catches zero, negative and NaN widths before any profile is built.
    if (!(b_ > 0))
        stopWithMessage("ERROR STOP -- THE WIDTH FOR SOIL RESISTANCE, WP, IS " + messageNumber(b_) +
                        "; P-Y CURVES NEED A WIDTH GREATER THAN 0");
    checkModificationFactors(problem.pyFactors);
    // Whether the wall counts as continuous depends only on the ratio of the pressure width to the
    // resistance width.
    continuousWall_ = isContinuousWall(widthRatio(WA_, b_));

    const double limit = curveLimitDepth(problem.control, H_);
    layers_ = buildPyLayers(problem.layers, H_, limit);
    checkPyLayers(layers_, delta_, limit, trimmed(labels_.L2));
    strength_ = buildStrengthProfile(layers_);
    // The last strength depth bounds the unit-weight profile; with no strength points that bound
    // is 0.
    const double lastDepth = strength_.empty() ? 0.0 : strength_.back().depth;
    unitWeight_ = buildUnitWeightProfile(layers_, H_, problem.site.waterBackfill,
                                         unitWeightOfWater(problem.header.unitsCode), lastDepth);
    // One sum and one equivalent depth per layer, both 0 until the layer's routine, and the first
    // depth of the layer below it, fill them.
    sums_.assign(layers_.size(), 0.0);
    equivalent_.assign(layers_.size(), 0.0);
    // Station depths exist only when curves are placed at stations; elsewhere an empty stations_
    // marks the other mode.
    if (problem.options.curves == CurvePlacement::Stations)
        stations_ = stationDepths(layers_, delta_, H_, problem.control);
}

void Generation::writeSoilSection() {
    OutputChannel& report = outputs_.report;
    py::writeSoilSection(report, labels_, H_, layers_, strength_, unitWeight_, problem_.pyFactors);
    // Without stations the section ends with the soil echo. Otherwise two lines name the range of
    // stations whose curves the solution used.
    if (stations_.empty()) return;
    report.line(Line().x(8).text(
        "REPRESENTATIVE CURVES, FIVE PER LAYER: THE SOLUTION USED ONE CURVE AT EVERY"));
    report.line(Line()
                    .x(8)
                    .text("STATION, MADE AT THE STATION'S OWN DEPTH (STATIONS")
                    .i(stations_.front().station, 4)
                    .text(" TO")
                    .i(stations_.back().station, 4)
                    .text(")."));
}

void Generation::openCurveFile() {
    file_.openMemory();
    // The count is fixed before any curve is made: kDepthsPerLayer curve depths for every layer,
    // plus the user curves written ahead of them.
    const int generated = static_cast<int>(layers_.size()) * kDepthsPerLayer;
    file_.line(curveCountRecord(static_cast<int>(problem_.userCurves.size()) + generated));
    writeUserCurves(file_, problem_.userCurves);
}

void Generation::closeCurveFile() {
    const auto path = outputs_.workDir / kCurveFileName;
    // The file text is kept in memory until now. A non-empty reason from the write leads to the
    // write-failure stop.
    if (const std::string reason = writeScratchFile(path, file_.memoryText()); !reason.empty())
        stopOnWriteFailure("THE CURVE FILE", path.string(), reason);
    file_.close();
}

void Generation::diagnose(const std::vector<std::string>& lines) const {
    for (const std::string& line : lines)
        outputs_.diagnostics << line << '\n';
}

void Generation::stopBeyond(double z, const std::string& curve,
                            const std::string& extentLine) const {
    // The same four-line warning goes to the diagnostics twice before the error stop.
    const std::string value = formatE(z, 12, 4);
    for (int repeat = 0; repeat < 2; ++repeat)
        diagnose({"**** WARNING ****", "THE VALUE OF X =" + value, extentLine, curve});
    stopWithMessage("ERROR STOP -- THE VALUE OF X =" + value + " IS BEYOND THE EXTENT OF " + curve);
}

double Generation::valueAt(SoilValue which, double z, const char* curve) const {
    // When the profile has no value at z, the error stop of stopBeyond follows and no value is
    // returned. Only the friction curve's extent line starts with a blank.
    if (const auto value = profileValue(strength_, which, z)) return *value;
    stopBeyond(z, curve,
               which == SoilValue::Friction ? " IS BEYOND THE EXTENT OF"
                                            : "IS BEYOND THE EXTENT OF");
}

double Generation::strengthAt(double z) const {
    return valueAt(SoilValue::Strength, z, "THE INPUT STRENGTH CURVE");
}

DepthSoil Generation::soilAt(double z) const {
    DepthSoil soil;
    // All four profile values and gamma are read at the same z, so any one beyond its curve stops
    // the run.
    soil.c = strengthAt(z);
    soil.phi = valueAt(SoilValue::Friction, z, "THE INPUT PHI CURVE");
    soil.strain = valueAt(SoilValue::Strain, z, "THE INPUT STRAIN CURVE");
    soil.fourth = valueAt(SoilValue::Fourth, z, "THE INPUT RQD CURVE");
    soil.gamma = gammaAt(z);
    return soil;
}

double Generation::gammaAt(double z) const {
    const auto gamma = averageUnitWeight(unitWeight_, z);
    if (!gamma) stopBeyond(z, "THE INPUT UNIT WEIGHT CURVE", "IS BEYOND THE EXTENT OF");
    return *gamma;
}

// Unlike soilAt, the values come from the layer's own line at z, with no extent stop; only gamma
// can stop here.
DepthSoil Generation::layerSoilAt(int layer, double z) const {
    const StrengthPoint v = layerLineValues(strength_, layer, z);
    return {v.strength, v.friction, v.strain, v.fourth, gammaAt(z)};
}

double Generation::layerAverageStrength(int layer, double z) const {
    // Beyond the last strength point only a warning goes to the report; the average is still
    // computed and returned.
    if (!strength_.empty() && z > strength_.back().depth) {
        OutputChannel& report = outputs_.report;
        report.line(Line().x(10).text("**** WARNING ****"));
        report.line(Line().x(10).text("THE VALUE OF X =").e(z, 12, 4));
        report.line(Line().x(10).text("IS BEYOND THE EXTENT OF THE"));
        report.line(Line().x(10).text("INPUT CURVE FOR STRENGTH"));
    }
    return py::layerAverageStrength(strength_, layer, z);
}

FrictionTerms Generation::frictionTerms(bool silt, double phi) const {
    // One cached set is kept. It is recomputed when nothing is cached yet, when the soil kind
    // changes or when phi differs; since NaN never compares equal, a NaN phi recomputes every
    // time.
    if (!termsKnown_ || termsOfSilt_ != silt || !(terms_.phi == phi)) {
        terms_ = silt ? siltTerms(phi) : sandTerms(phi);
        termsKnown_ = true;
        termsOfSilt_ = silt;
    }
    return terms_;
}

double Generation::pMultiplierAt(double z) const {
    // The factors are looked up by depth from the wall top, H_ + z.
    return pMultiplier(problem_.pyFactors, H_ + z, H_, WA_, b_);
}

// Integrates the layer's resistance from its top to its bottom and adds it to its sum, so a second
// call for the same layer adds the integral again.
void Generation::addLayerResistance(int layer, const Integrand& resistanceAt) {
    const PyLayer& pyLayer = layers_[static_cast<size_t>(layer)];
    // Well within the 1e-5 the sums need, so that a layer split into identical layers carries
    // its equivalent depths to the real depths.
    sums_[static_cast<size_t>(layer)] +=
        integrate(resistanceAt, pyLayer.top, pyLayer.bottom, 1e-10);
}

double Generation::layeredDepth(int layer, double x) const {
    // The first layer uses the real depth. Below it, depth into the layer starts at the layer's
    // equivalent depth; for example, top 10, equivalent depth 4 and x = 12 give 6.
    if (layer == 0) return x;
    return x - layers_[static_cast<size_t>(layer)].top + equivalent_[static_cast<size_t>(layer)];
}

// Adds the sums of layers 0 to layer-1, so layer 0 gets 0.
double Generation::resistanceAbove(int layer) const {
    double total = 0;
    for (int i = 0; i < layer; ++i)
        total += sums_[static_cast<size_t>(i)];
    return total;
}

void Generation::writeDepthRecord(double z) {
    // In station mode no depth record is written, because the points go to the station.
    if (!station_) file_.line(curveDepthRecord(H_ + z));
}

void Generation::collectStationPoints(int layer, double z, Side side, const BlockPoints& out) {
    // Excavation points fill the first kCurvePoints slots of the station's arrays, backfill points
    // the next kCurvePoints.
    const size_t first = side == Side::Excavation ? 0 : static_cast<size_t>(kCurvePoints);
    for (size_t k = 0; k < static_cast<size_t>(kCurvePoints); ++k) {
        // Stores each value as a point record would give it to its reader, so station curves carry
        // the same four-digit rounding as file curves.
        const auto p = curvePointValue(out.p[k]);
        const auto y = curvePointValue(out.y[k]);
        if (!p || !y)
            stopAt(layer, z,
                   "THE P-Y CURVE OF STATION " + std::to_string(station_->station) +
                       " HAS A VALUE BEYOND THE FIELDS OF THE CURVE FILE");
        station_->p[first + k] = *p;
        station_->y[first + k] = *y;
    }
}

void Generation::stopAt(int layer, double z, const std::string& reason) const {
    stopWithMessage("ERROR STOP -- SOIL LAYER " +
                    std::to_string(layers_[static_cast<size_t>(layer)].inputLayer) + " AT DEPTH " +
                    messageNumber(H_ + z) + " " + trimmed(labels_.L2) + ": " + reason);
}

void Generation::emit(int layer, double z, Side side, const BlockStyle& style,
                      const std::vector<ReportColumn>& columns, const CurvePoints& points,
                      double activeOffset, bool pmInside) {
    const double pm = pMultiplierAt(z);
    const double ym = yMultiplier(problem_.pyFactors, H_ + z);
    // The active offset lowers the excavation side's p and raises the backfill side's.
    const double offset = side == Side::Excavation ? -activeOffset : activeOffset;
    BlockPoints out;
    out.modulus = points.modulus;
    bool finite = true;
    for (size_t k = 0; k < static_cast<size_t>(kCurvePoints); ++k) {
        const double y = points.y[k];
        double p = points.p[k];
        // A zero reference deflection: the criterion's initial modulus stands in for its shape.
        if (k > 0 && y < sp(1.0e-14f)) {
            out.tinyDeflection[k] = true;
            p = points.modulus * y;
        }
        out.y[k] = ym * y;
        // With pmInside (strong rock), p is taken as is, with neither the p-multiplier nor the
        // offset.
        out.p[k] = pmInside ? p : pm * p + offset;
        finite = finite && std::isfinite(out.y[k]) && std::isfinite(out.p[k]);
    }
    // Every point is checked before any output, so an infinite or NaN value stops the run with
    // nothing of this block written.
    if (!finite)
        stopAt(layer, z,
               std::string("THE SOIL DATA GIVE NO P-Y CURVE AT THE ") +
                   (side == Side::Excavation ? "EXCAVATION" : "BACKFILL") +
                   " SIDE (A VALUE IS INFINITE OR NOT A NUMBER)");

    // In station mode the points are only collected; no report block and no file records are
    // written.
    if (station_) return collectStationPoints(layer, z, side, out);
    writeCurveBlock(outputs_.report, labels_, side, style, columns, out, pm, ym);
    // Records are numbered 1 to kCurvePoints and carry the same values that the report block
    // shows.
    for (int k = 0; k < kCurvePoints; ++k)
        file_.line(curvePointRecord(k + 1, out.p[static_cast<size_t>(k)],
                                    out.y[static_cast<size_t>(k)], style.fileGap,
                                    style.gapBeforeY));
}

} // namespace korvel::engine::py
