#pragma once

// The equivalent depth of a layer below another: the depth at which the layer's own
// ultimate-resistance formula, integrated from its surface, carries the resistance sum T of
// the layers above. Values (c, gamma, b, phi) are those at the layer's first curve depth.
namespace korvel::engine::py {

// Soft clay: closed form of the integral of c Np b (Np up to 9). 0 when c is not positive
// (the criterion then has no resistance to carry).
double softClayEquivalentDepth(double T, double c, double gamma, double b);

// Sand and silt: the depth X where the integral of A(x/b) min(pst, psd) from 0 to X reaches T,
// with pi as each criterion takes it; 0 when T is not positive, infinite when the soil has no
// resistance to carry T.
double sandEquivalentDepth(double T, double phi, double gamma, double b);
double siltEquivalentDepth(double T, double phi, double gamma, double b);

} // namespace korvel::engine::py
