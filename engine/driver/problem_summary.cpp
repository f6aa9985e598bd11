#include "engine/driver/problem_summary.h"

#include "engine/common/problem.h"
#include "engine/solver/tieback.h"
#include "engine/solver/wall_solver.h"

#include <algorithm>
#include <cmath>

namespace korvel::engine {
namespace {

std::string withoutTrailingBlanks(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\r'))
        s.pop_back();
    return s;
}

template <typename Field>
Extreme extremeOf(const std::vector<ResultRow>& rows, size_t count, Field field) {
    Extreme e;
    for (size_t i = 0; i < count && i < rows.size(); ++i) {
        const double v = rows[i].*field;
        if (i == 0 || std::fabs(v) > std::fabs(e.value))
            e = {v, rows[i].depth, static_cast<int>(i)};
    }
    return e;
}

} // namespace

ProblemSummary summarizeProblem(const Problem& problem, const SolveOutcome& outcome,
                                const WallState& state, int problemNumber,
                                const std::string& mainTitle) {
    ProblemSummary s;
    const int stages = problem.header.stages;
    // The same choice as the report heading.
    if (stages > 1)
        s.kind = ProblemKind::Stage;
    else if (problemNumber == 1)
        s.kind = ProblemKind::Single;
    else
        s.kind = ProblemKind::LongTerm;
    s.title = withoutTrailingBlanks(s.kind == ProblemKind::Single ? problem.title : mainTitle);
    s.number = problemNumber;
    s.stages = stages;
    s.unitsCode = problem.header.unitsCode;
    s.iterations = outcome.iterations;
    s.offCurve = outcome.offCurve;
    s.exceedingStations = outcome.exceedingStations;
    s.notClosedStations = outcome.notClosedStations;

    // The rows run to NI+1, one increment below the tip; the wall ends at NI.
    const size_t onWall = static_cast<size_t>(std::max(problem.control.increments, 0)) + 1;
    s.deflection = extremeOf(outcome.rows, onWall, &ResultRow::deflection);
    s.moment = extremeOf(outcome.rows, onWall, &ResultRow::moment);
    s.shear = extremeOf(outcome.rows, onWall, &ResultRow::shear);
    s.wallLength = problem.control.wallLength();
    s.excavationDepth = problem.control.freeHeight;
    if (!outcome.rows.empty()) {
        s.topDeflection = outcome.rows.front().deflection;
        s.tipDeflection = outcome.rows[std::min(onWall, outcome.rows.size()) - 1].deflection;
    }

    const double wa = problem.control.widthForPressure;
    for (const Tieback& t : problem.tiebackList) {
        const TiebackForces f = tiebackForces(t, state.w[t.station], wa);
        s.tiebacks.push_back(
            {t.station, t.depth, f.horizontalPerStation, f.perStation, f.perTieback});
    }
    return s;
}

} // namespace korvel::engine
