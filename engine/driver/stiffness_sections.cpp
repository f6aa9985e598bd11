#include "engine/driver/stiffness_sections.h"

#include "engine/common/error_stop.h"
#include "engine/driver/run_context.h"
#include "engine/driver/station_check.h"

namespace korvel::engine {

void readStiffnessSections(RunContext& run, Problem& p) {
    InputReader& in = run.input;
    if (p.header.stiffnessSections > kMaxStiffnessSections)
        in.tooMuchData(run.headerLine, "THE NUMBER OF BENDING-STIFFNESS SECTIONS",
                       p.header.stiffnessSections, kMaxStiffnessSections);
    for (int k = 1; k <= p.header.stiffnessSections; ++k) {
        const std::string what = "BENDING-STIFFNESS SECTION " + std::to_string(k);
        in.beginGroup(what);
        StiffnessSection s;
        s.from = in.readInt("FROM");
        s.to = in.readInt("TO");
        const int points = in.readInt("NUMBER OF POINTS");
        if (points > kMaxStiffnessSectionPoints)
            in.tooMuchData(in.line(), "THE NUMBER OF POINTS OF " + what, points,
                           kMaxStiffnessSectionPoints);
        if (points < 2)
            in.fail("THE NUMBER OF POINTS OF " + what + " MUST BE AT LEAST 2, FOUND " +
                    std::to_string(points));
        checkStation(in, s.from, p.control.increments, what);
        checkStation(in, s.to, p.control.increments, what);
        for (int j = 1; j <= points; ++j) {
            in.beginGroup("POINT " + std::to_string(j) + " OF " + what);
            s.moment.push_back(in.readReal("MOMENT"));
            s.ei.push_back(in.readReal("EI"));
        }
        p.sections.push_back(std::move(s));
    }
}

} // namespace korvel::engine
