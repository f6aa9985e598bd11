#pragma once

#include "engine/checks/equilibrium.h"
#include "engine/common/problem.h"

#include <filesystem>
#include <optional>
#include <string>

// The limit-equilibrium check of the embedment of a solved problem: the classical design of
// the same wall with the same soil, water and loads, beside the p-y analysis, which it never
// changes. Lengths from the excavation level or the top of the wall in the units of the file,
// forces and moments per WA.
namespace korvel::engine::checks {

inline constexpr double kLargestFactor = 10;   // F above it is reported as "> 10"
inline constexpr double kSmallestFactor = 0.1; // F below it is reported as "< 0.1"

struct EmbedmentCheck {
    int unitsCode = 1;
    bool made = false;
    std::string reason; // why the check was not made
    Supports supports;
    int supportLevels = 0;
    bool soldierPiles = false;
    double embedment = 0; // below the excavation level
    double targetFactor = 1.5;
    std::optional<double> required;         // at F = 1
    std::optional<double> requiredAtTarget; // at the target factor
    std::string noEmbedment;                // why none holds at F = 1
    std::string noEmbedmentAtTarget;        // why none holds at the target
    double factor = 0;                      // F of the wall as built, within the bounds
    bool factorAbove = false;               // F > 10
    bool factorBelow = false;               // F < 0.1
    double classicalMoment = 0;             // at F = 1 with its embedment
    std::optional<double> supportForce;     // one support level
    std::vector<std::string> warnings;      // the report's words after "***** WARNING -- "
};

// Checks `problem` after its solution. sigmaExc is what the p-y curves were generated with;
// workDir a folder of the run where the soldier-pile variant may generate its curves. Never
// throws: what stops the check becomes its reason.
EmbedmentCheck checkEmbedment(const Problem& problem, double sigmaExc,
                              const std::filesystem::path& workDir);

} // namespace korvel::engine::checks
