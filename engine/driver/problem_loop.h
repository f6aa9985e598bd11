#pragma once

namespace korvel::engine {

struct RunContext;

// Reads, echoes and solves the analysis problems of the input file one after the other
// (stages, or the short-term and long-term sets) until a continuation key ends the run; writes
// each finished block's plot tail. Throws ErrorStop at the first error stop.
void runProblems(RunContext& run);

} // namespace korvel::engine
