#pragma once

#include "engine/checks/embedment_check.h"
#include "engine/common/run_summary.h"

namespace korvel::engine {
class OutputChannel;
struct RunOutputs;
} // namespace korvel::engine

// How the check of the embedment shows: its report section and its summary for `korvel`.
namespace korvel::engine::checks {

// The lead of every warning line of the section, as the engine's other warnings are written.
inline constexpr const char* kWarningLead = "     ***** WARNING -- ";

// The section "LIMIT-EQUILIBRIUM CHECK OF THE EMBEDMENT" after a problem's results.
void writeEmbedmentSection(OutputChannel& report, const EmbedmentCheck& check);

LimitEquilibriumSummary summaryOf(const EmbedmentCheck& check);

// The check of a solved problem with its section in outputs.report; returns its summary.
LimitEquilibriumSummary runEmbedmentCheck(const Problem& problem, double sigmaExc,
                                          const RunOutputs& outputs);

} // namespace korvel::engine::checks
