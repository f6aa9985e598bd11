#pragma once

#include "engine/checks/net_profile.h"

#include <string>

// Limit equilibrium of the wall under the net pressures of a profile: the depth of the tip that
// the method needs, and the classical moment and support force there.
namespace korvel::engine::checks {

enum class Method {
    Cantilever,      // full method: both equilibrium equations, the pressures reversed near the toe
    SingleSupport,   // free earth support: moments about the support
    MultipleSupports // moments about the lowest support of the pressures below it
};

struct Supports {
    Method method = Method::Cantilever;
    double depth = 0; // the support (one level) or the lowest support (two or more)
};

struct TipSolution {
    bool holds = false; // some tip within the profile holds
    double tip = 0;     // the shallowest tip that holds, from the top of the wall
    // Cantilever: the depth where the net pressure starts to turn from the forward pressure to
    // the backward pressure at the tip (linearly down to the tip).
    double turn = 0;
    double supportForce = 0; // one support level: the horizontal support force (per WA)
};

// The shallowest tip at or below the excavation level (and below the support) that is in
// limit equilibrium.
TipSolution requiredTip(const NetProfile& profile, const Supports& supports);

// The largest bending moment (magnitude, per WA) of the wall with the tip of `solution`: the
// whole wall for a cantilever and one support level, the part below the lowest support (hinged
// there) for two or more.
double classicalMaxMoment(const NetProfile& profile, const Supports& supports,
                          const TipSolution& solution);

} // namespace korvel::engine::checks
