#include "engine/checks/py_resistance.h"

#include "engine/checks/factored_strength.h"
#include "engine/common/channel.h"
#include "engine/common/error_stop.h"
#include "engine/pycurves/py_generation.h"

#include <algorithm>
#include <fstream>
#include <ostream>
#include <streambuf>

namespace korvel::engine::checks {
namespace {

constexpr int kSidePoints = 17;

// A stream that drops what it is given: the generation's diagnostics are not the run's.
class NullBuffer : public std::streambuf {
  protected:
    int overflow(int c) override { return c; }
};

// Carries the last layer down to `depth`, its bottom values on the straight line through its
// top and bottom values, so the generation's profiles reach every depth the check tries.
void extendLastLayer(std::vector<SoilLayer>& layers, double depth) {
    if (layers.empty()) return;
    SoilLayer& last = layers.back();
    const double top = layers.size() > 1 ? layers[layers.size() - 2].bottom : 0.0;
    if (!(depth > last.bottom) || !(last.bottom > top)) return;
    const double stretch = (depth - top) / (last.bottom - top);
    for (size_t k = 0; k < last.base.size(); ++k)
        last.base[k] = last.top[k] + (last.base[k] - last.top[k]) * stretch;
    last.bottom = depth;
}

void reduceStrength(SoilLayer& layer, double factor) {
    for (auto* line : {&layer.top, &layer.base}) {
        (*line)[1] /= factor;
        (*line)[2] = factoredPhi((*line)[2], factor);
    }
}

[[noreturn]] void unreadable(const std::string& why) {
    stopWithMessage("ERROR STOP -- THE P-Y CURVES OF THE LIMIT-EQUILIBRIUM CHECK CANNOT BE READ: " +
                    why);
}

} // namespace

UltimateResistance PyResistance::at(double z) const {
    if (rows_.empty()) return {};
    if (z <= rows_.front().depth) return rows_.front().resistance;
    if (z >= rows_.back().depth) return rows_.back().resistance;
    const auto next = std::upper_bound(rows_.begin(), rows_.end(), z,
                                       [](double d, const Row& r) { return d < r.depth; });
    const Row& b = *next;
    const Row& a = *(next - 1);
    const double t = b.depth > a.depth ? (z - a.depth) / (b.depth - a.depth) : 0.0;
    return {a.resistance.excavationSide +
                t * (b.resistance.excavationSide - a.resistance.excavationSide),
            a.resistance.backfillSide +
                t * (b.resistance.backfillSide - a.resistance.backfillSide)};
}

std::vector<PyResistance::Row> readCurveResistances(const std::filesystem::path& file,
                                                    int userCurves) {
    std::ifstream in(file);
    if (!in) unreadable(file.string());
    int count = 0;
    if (!(in >> count) || count < userCurves) unreadable("NO CURVE COUNT");
    double n = 0, p = 0, y = 0;
    for (int k = 0; k < userCurves; ++k) {
        int points = 0;
        if (!(in >> n >> points)) unreadable("A USER CURVE ENDS EARLY");
        for (int j = 0; j < points; ++j)
            if (!(in >> n >> p >> y)) unreadable("A USER CURVE ENDS EARLY");
    }
    std::vector<PyResistance::Row> rows;
    for (int k = userCurves; k < count; ++k) {
        PyResistance::Row row;
        int points = 0;
        if (!(in >> row.depth >> points) || points != 2 * kSidePoints)
            unreadable("A GENERATED CURVE HAS NO DEPTH RECORD");
        row.resistance.excavationSide = row.resistance.backfillSide = -1e300;
        for (int j = 0; j < points; ++j) {
            if (!(in >> n >> p >> y)) unreadable("A GENERATED CURVE ENDS EARLY");
            double& side =
                j < kSidePoints ? row.resistance.excavationSide : row.resistance.backfillSide;
            side = std::max(side, p);
        }
        rows.push_back(row);
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.depth < b.depth; });
    return rows;
}

PyResistance pyResistance(const Problem& problem, double sigmaExc, double factor, double depth,
                          const std::filesystem::path& folder) {
    auto reduced = std::make_unique<Problem>(problem);
    Problem& q = *reduced;
    q.userCurves.clear();
    q.header.userCurves = 0;
    for (SoilLayer& layer : q.layers)
        reduceStrength(layer, factor);
    extendLastLayer(q.layers, depth + 2 * q.control.h);
    // The curves reach two increments below the tip: a longer increment carries them down.
    const int n = q.control.increments;
    if (n > 0 && (n + 2) * q.control.h < depth) q.control.h = depth / n;
    extendLastLayer(q.layers, (n + 3) * q.control.h);

    OutputChannel report, notes;
    report.openMemory();
    notes.openMemory();
    NullBuffer nothing;
    std::ostream diagnostics(&nothing);
    std::filesystem::create_directories(folder);
    const RunOutputs outputs{report, notes, diagnostics, folder};
    generatePyCurves(q, sigmaExc, outputs);
    return PyResistance(readCurveResistances(folder / kCurveFileName, 0));
}

} // namespace korvel::engine::checks
