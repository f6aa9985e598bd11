#pragma once

#include "engine/common/fixed_format.h"
#include "engine/pressure/pressure_profile.h"
#include "engine/pressure/trapezoid.h"

#include <filesystem>

// The scratch file of the generated profile, which the run driver reads back.
namespace korvel::engine {

// The record of one profile point: 5X, then depth, total, soil and surcharge pressure as
// E10.3 separated by 4X.
Line profileRecord(const ProfilePoint& point);

// Writes the count N and the N layered records; with a trapezoid, the points above the
// excavation level carry the trapezoid's pressure instead and the layered records follow from
// the excavation point on (that point twice, so N + 1 records while the count stays N).
// Stops the run when the file cannot be written.
void writeProfileFile(const std::filesystem::path& path, const LayeredProfile& profile,
                      const Trapezoid* trapezoid);

} // namespace korvel::engine
