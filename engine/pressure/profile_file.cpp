#include "engine/pressure/profile_file.h"

#include "engine/common/error_stop.h"
#include "engine/common/fixed_format.h"
#include "engine/common/free_format.h"
#include "engine/common/scratch_file.h"

namespace korvel::engine {

// Four significant digits (1P E10.3): the rounding the profile reaches the wall analysis with.
// Three would merge neighbouring depths of a deep wall (1001 and 1002 inches both "0.100E+04").
Line profileRecord(const ProfilePoint& point) {
    Line record;
    record.x(5)
        .pe(point.depth, 10, 3)
        .x(4)
        .pe(point.total, 10, 3)
        .x(4)
        .pe(point.soil, 10, 3)
        .x(4)
        .pe(point.surcharge, 10, 3);
    return record;
}

void writeProfileFile(const std::filesystem::path& path, const LayeredProfile& profile,
                      const Trapezoid* trapezoid) {
    // The whole file is built in memory and written at once.
    std::string text;
    const auto line = [&text](std::string_view record) {
        text += record;
        text += '\n';
    };
    const auto& points = profile.points;
    line(freeRecord(static_cast<long long>(points.size())));
    text.reserve((points.size() + 2) * 64);
    line(profileRecord(points.front()).view());
    size_t resume = 1;
    if (trapezoid) {
        for (size_t k = 1; k <= profile.excavationPoint; ++k) {
            ProfilePoint p = points[k];
            p.total = trapezoidPressure(*trapezoid, p.depth);
            line(profileRecord(p).view());
        }
        resume = profile.excavationPoint;
    }
    for (size_t k = resume; k < points.size(); ++k)
        line(profileRecord(points[k]).view());
    // The path keeps its letter case: file names are case-sensitive here.
    if (const std::string reason = writeScratchFile(path, text); !reason.empty())
        stopOnWriteFailure("THE EARTH-PRESSURE FILE", path.string(), reason);
}

} // namespace korvel::engine
