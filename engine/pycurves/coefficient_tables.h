#pragma once

// Empirical coefficient tables of the stiff-clay and sand criteria, piecewise linear in the
// ratio of depth to width; beyond the last abscissa the last (flat) segment is extended.
namespace korvel::engine::py {

// A_s of stiff clay below the water table, for r = x/b.
double stiffClayAs(double r);
// A (ultimate resistance) of sand and silt.
double sandA(double r);
// B (resistance at ym) of sand and silt.
double sandB(double r);

} // namespace korvel::engine::py
