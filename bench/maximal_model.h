#pragma once

#include <string>

namespace korvel::bench {

// The text of a data file as large as the engine takes: five construction stages of a 20.35 m
// wall cut to 2, 4, 6, 8 and 10 m, ten soil layers of every criterion, generated pressure
// (triangular in stage 1, trapezoidal after) and p-y curves, up to four tiebacks, a spring,
// point, line and strip surcharges and a moment–EI curve, divided into `increments`
// increments (at most 407).
std::string maximalModel(int increments);

} // namespace korvel::bench
