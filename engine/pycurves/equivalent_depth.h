#pragma once

// The equivalent depth of a layer below another: the depth at which the layer's own
// ultimate-resistance formula, integrated from its surface, carries the resistance sum T of
// the layers above. Values (c, gamma, b, phi) are those at the layer's first curve depth.
namespace korvel::engine::py {

// Soft clay: closed form of the integral of c Np b (Np up to 9). 0 when c is not positive
// (the criterion then has no resistance to carry).
double softClayEquivalentDepth(double T, double c, double gamma, double b);

// Sand: the A ps integral in 100 steps down to the wedge/flow transition, continued with the
// deep resistance at xFirst (the first curve depth below the excavation level).
double sandEquivalentDepth(double T, double phi, double gamma, double b, double xFirst);

// Silt: as sand in 50 steps, with the clay part 3cb + gamma b x + 0.5 c x added.
double siltEquivalentDepth(double T, double phi, double c, double gamma, double b, double xFirst);

} // namespace korvel::engine::py
