#pragma once

#include "engine/common/problem.h"

#include <filesystem>
#include <vector>

// The ultimate resistance of soldier piles below the excavation level: the plateau of the p-y
// curves of the problem's criteria, generated again with the soil strength divided by the
// check's factor.
namespace korvel::engine::checks {

// Per pile (per WA), force per length of wall.
struct UltimateResistance {
    double excavationSide = 0; // the largest p of the excavation side, net of the active offset
    double backfillSide = 0;   // the largest p of the backfill side, with the active offset
};

class PyResistance {
  public:
    struct Row {
        double depth = 0; // from the top of the wall
        UltimateResistance resistance;
    };
    explicit PyResistance(std::vector<Row> rows) : rows_(std::move(rows)) {}
    // Linear between the curve depths; the nearest curve above the first and below the last.
    UltimateResistance at(double z) const;
    bool empty() const { return rows_.empty(); }

  private:
    std::vector<Row> rows_;
};

// Generates the problem's p-y curves (its p-y code is 2) with c, cu, qu and tan(phi) divided by
// `factor`, the last layer and the curve limit carried down to `depth`, in `folder` (the run's
// report never sees them), and returns their ultimate resistances. Throws ErrorStop when the
// curves cannot be made.
PyResistance pyResistance(const Problem& problem, double sigmaExc, double factor, double depth,
                          const std::filesystem::path& folder);

// The resistances of a curve file: per generated curve its depth record and the largest p of
// each side's 17 point records (user curves first, skipped).
std::vector<PyResistance::Row> readCurveResistances(const std::filesystem::path& file,
                                                    int userCurves);

} // namespace korvel::engine::checks
