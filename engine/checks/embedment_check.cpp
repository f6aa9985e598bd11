#include "engine/checks/embedment_check.h"

#include "engine/checks/check_soil.h"
#include "engine/checks/check_text.h"
#include "engine/checks/net_profile.h"
#include "engine/checks/supports.h"
#include "engine/common/error_stop.h"
#include "engine/pressure/sublayers.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <system_error>

namespace korvel::engine::checks {
namespace {

// Grid of the net pressures: fine enough that the trapezoid sums stay well inside 0.1 % of the
// classical results, coarse enough for the bisections on F.
constexpr int kIntervals = 4000;
constexpr int kFactorBisections = 20;
// Lengths closer than this part of themselves are the same to the grid.
constexpr double kLengthResolution = 1e-3;

// One factor's pressures and the tip they need.
struct Evaluation {
    std::unique_ptr<NetProfile> profile;
    TipSolution tip;
};

class Checker {
  public:
    Checker(const Problem& p, double sigmaExc, std::filesystem::path folder)
        : problem_(p), soil_(checkSoil(p)), levels_(supportDepths(p)),
          supports_(supportsOf(levels_)), sigmaExc_(sigmaExc), folder_(std::move(folder)) {
        const double h = soil_.freeHeight;
        deepest_ = h + 4 * std::max(soil_.wallLength - h, h);
    }

    const CheckSoil& soil() const { return soil_; }
    const Supports& supports() const { return supports_; }
    int supportLevels() const { return static_cast<int>(levels_.size()); }
    double deepest() const { return deepest_; }

    const Evaluation& at(double factor) {
        auto found = cache_.find(factor);
        if (found != cache_.end()) return found->second;
        Evaluation e;
        // The model is used while the profile is made, within this call.
        const auto strength = factoredStrengths(soil_, factor);
        NetPressureModel model = [&](double z, bool front) {
            return rankineNetPressure(soil_, strength, z, front);
        };
        std::optional<PyResistance> resistance;
        if (soil_.soldierPiles()) {
            resistance = pyResistance(problem_, sigmaExc_, factor, deepest_, folder_);
            model = [&](double z, bool front) {
                return soldierPileNetPressure(soil_, strength, *resistance, z, front);
            };
        }
        e.profile = std::make_unique<NetProfile>(model, soil_.freeHeight, deepest_, kIntervals);
        e.tip = requiredTip(*e.profile, supports_);
        return cache_.emplace(factor, std::move(e)).first->second;
    }

    bool holds(double factor) {
        const TipSolution& t = at(factor).tip;
        return t.holds && t.tip <= soil_.wallLength * (1 + 1e-12);
    }

  private:
    const Problem& problem_;
    CheckSoil soil_;
    std::vector<double> levels_;
    Supports supports_;
    double sigmaExc_ = 0;
    std::filesystem::path folder_;
    double deepest_ = 0;
    std::map<double, Evaluation> cache_;
};

std::string reasonNotMade(const Problem& p) {
    if (p.header.pyCurveCode != 2)
        return p.header.userCurves > 0
                   ? "THE SOIL RESISTANCE IS GIVEN BY USER-SPECIFIED P-Y CURVES, NOT BY SOIL LAYERS"
                   : "THE MODEL HAS NO SOIL LAYERS (NO GENERATED P-Y CURVES)";
    if (p.header.earthPressureCode == 0)
        return "THE MODEL HAS NO EARTH PRESSURE (EARTH-PRESSURE CODE 0): IT RETAINS NO SOIL";
    const double h = p.site.freeHeight;
    const double site[] = {h,
                           p.control.wallLength(),
                           p.site.widthForPressure,
                           p.site.widthForResistance,
                           p.site.waterBackfill,
                           p.site.waterExcavation,
                           p.site.activeFactor,
                           p.site.backfillSlope,
                           p.surchargeRecord.uniformPressure};
    for (double v : site)
        if (!std::isfinite(v)) return "THE WALL OR SITE DATA HOLD A VALUE THAT IS NOT A NUMBER";
    for (size_t k = 0; k < p.layers.size(); ++k) {
        bool finite = std::isfinite(p.layers[k].bottom);
        for (double v : p.layers[k].top)
            finite = finite && std::isfinite(v);
        if (!finite)
            return "SOIL LAYER " + std::to_string(k + 1) + " HOLDS A VALUE THAT IS NOT A NUMBER";
    }
    if (h < 0) return "THE FREE HEIGHT OF THE WALL IS BELOW 0";
    if (p.layers.empty() || !(p.layers.back().bottom > h + kDepthTolerance))
        return "NO SOIL LAYER BELOW THE EXCAVATION LEVEL";
    if (!(p.control.wallLength() > h + kDepthTolerance))
        return "THE WALL TIP IS NOT BELOW THE EXCAVATION LEVEL";
    for (size_t k = 0; k < p.layers.size(); ++k) {
        const double phi = p.layers[k].top[2];
        if (!(phi >= 0 && phi < 90))
            return "THE FRICTION ANGLE OF SOIL LAYER " + std::to_string(k + 1) +
                   " IS NOT AT LEAST 0 AND LESS THAN 90 DEGREES";
    }
    if (!(p.site.widthForPressure > 0)) return "THE WIDTH FOR EARTH PRESSURE WA IS NOT ABOVE 0";
    return {};
}

// Why no tip holds: the net pressure pushes at every depth below the excavation level (with the
// clay's numbers when a clay lies there), or no tip within the depths tried.
std::string whyNoneHolds(const Checker& c, const NetProfile& profile, double factor, int units) {
    const CheckSoil& s = c.soil();
    bool pushes = true;
    for (size_t k = profile.frontNode(); k < profile.depths().size(); ++k)
        pushes = pushes && profile.forwardAt(k) >= 0;
    if (!pushes)
        return "NO TIP WITHIN " + lengthText(c.deepest() - s.freeHeight, units) +
               " BELOW THE EXCAVATION LEVEL IS IN EQUILIBRIUM";
    const double h = s.freeHeight;
    std::string text =
        "BELOW THE EXCAVATION LEVEL THE NET PRESSURE PUSHES THE WALL AT EVERY DEPTH (" +
        decimal(profile.forward(h) / s.widthActive, 3) + " " + pressureUnit(units) +
        " AT THE EXCAVATION LEVEL)";
    const CheckLayer& below = s.layers[s.layerAt(h)];
    if (!below.drained && below.phi == 0) {
        const double overburden = s.backTotal(h) - s.frontTotal(h);
        text += ": GAMMA H + Q = " + decimal(overburden, 3) + " " + pressureUnit(units) +
                (factor == 1 ? " EXCEEDS 4 CU = " : " EXCEEDS 4 CU / F = ") +
                decimal(4 * below.cohesion / factor, 3) + " " + pressureUnit(units);
    }
    return text;
}

// F of the wall as built: the factor at which its tip just holds.
void findFactor(Checker& c, EmbedmentCheck& out) {
    if (c.holds(kLargestFactor)) {
        out.factor = kLargestFactor;
        out.factorAbove = true;
        return;
    }
    if (!c.holds(kSmallestFactor)) {
        out.factor = kSmallestFactor;
        out.factorBelow = true;
        return;
    }
    double lo = kSmallestFactor, hi = kLargestFactor; // lo holds, hi does not
    for (double known : {1.0, out.targetFactor})
        if (known > lo && known < hi) (c.holds(known) ? lo : hi) = known;
    for (int k = 0; k < kFactorBisections; ++k) {
        const double mid = std::sqrt(lo * hi);
        (c.holds(mid) ? lo : hi) = mid;
    }
    out.factor = std::sqrt(lo * hi);
}

void addWarnings(EmbedmentCheck& out) {
    const int u = out.unitsCode;
    const std::string target = "THE TARGET FACTOR F = " + decimal(out.targetFactor, 2);
    if (!out.required) {
        out.warnings.push_back("NO EMBEDMENT HOLDS AT F = 1: " + out.noEmbedment);
    } else if (!out.requiredAtTarget) {
        out.warnings.push_back("NO EMBEDMENT HOLDS AT " + target + ": " + out.noEmbedmentAtTarget);
    } else if (out.embedment < *out.requiredAtTarget * (1 - kLengthResolution)) {
        out.warnings.push_back("THE EMBEDMENT OF " + lengthText(out.embedment, u) +
                               " IS SHORTER THAN THE " + lengthText(*out.requiredAtTarget, u) +
                               " THAT " + target + " REQUIRES");
    }
    if (out.factor < 1)
        out.warnings.push_back("F OF THE WALL AS BUILT IS " +
                               std::string(out.factorBelow ? "BELOW " : "") +
                               decimal(out.factor, 2) +
                               ", BELOW 1: BY LIMIT EQUILIBRIUM THE SOIL CANNOT HOLD THE WALL");
}

void runCheck(const Problem& p, double sigmaExc, const std::filesystem::path& folder,
              EmbedmentCheck& out) {
    Checker c(p, sigmaExc, folder);
    out.supports = c.supports();
    out.supportLevels = c.supportLevels();
    out.soldierPiles = c.soil().soldierPiles();
    const double h = c.soil().freeHeight;
    out.embedment = c.soil().wallLength - h;

    const Evaluation& one = c.at(1.0);
    if (one.tip.holds) {
        out.required = one.tip.tip - h;
        out.classicalMoment = classicalMaxMoment(*one.profile, out.supports, one.tip);
        if (out.supports.method == Method::SingleSupport) out.supportForce = one.tip.supportForce;
    } else {
        out.noEmbedment = whyNoneHolds(c, *one.profile, 1.0, out.unitsCode);
    }
    const Evaluation& target = c.at(out.targetFactor);
    if (target.tip.holds)
        out.requiredAtTarget = target.tip.tip - h;
    else
        out.noEmbedmentAtTarget = whyNoneHolds(c, *target.profile, out.targetFactor, out.unitsCode);
    findFactor(c, out);
    out.made = true;
    addWarnings(out);
}

// The message of an error stop without its blanks and "ERROR STOP -- ".
std::string stopReason(const std::string& message) {
    std::string text = message.substr(std::min(message.size(), message.find_first_not_of(' ')));
    const std::string prefix = "ERROR STOP -- ";
    if (text.rfind(prefix, 0) == 0) text.erase(0, prefix.size());
    return text;
}

} // namespace

EmbedmentCheck checkEmbedment(const Problem& p, double sigmaExc,
                              const std::filesystem::path& workDir) {
    EmbedmentCheck out;
    out.unitsCode = p.header.unitsCode;
    out.targetFactor = p.options.targetFactor;
    out.reason = reasonNotMade(p);
    if (!out.reason.empty()) return out;
    const std::filesystem::path folder = workDir / "embedment-check";
    auto notMade = [&](const std::string& reason) {
        EmbedmentCheck stopped;
        stopped.unitsCode = out.unitsCode;
        stopped.targetFactor = out.targetFactor;
        stopped.reason = reason;
        out = std::move(stopped);
    };
    try {
        runCheck(p, sigmaExc, folder, out);
    } catch (const ErrorStop& e) {
        notMade(stopReason(e.what()));
    } catch (const std::exception& e) {
        notMade(upperCase(e.what()));
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return out;
}

} // namespace korvel::engine::checks
