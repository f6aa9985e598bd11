#include "engine/checks/supports.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace korvel::engine::checks {

std::vector<double> supportDepths(const Problem& p) {
    const int tip = p.control.increments;
    // Per station its depth: a tieback's own depth, else the station's.
    std::map<int, double> stations;
    std::vector<double> tiebackStiffness(static_cast<size_t>(tip > 0 ? tip : 0), 0.0);
    for (const Tieback& t : p.tiebackList)
        if (t.station >= 0 && t.station < tip) {
            stations.emplace(t.station, t.depth);
            tiebackStiffness[static_cast<size_t>(t.station)] += t.stiffness;
        }
    for (int i = 0; i < tip; ++i) {
        // The stiffness of the spring records: the table holds the tiebacks' too.
        const double springs = p.S[i] - tiebackStiffness[static_cast<size_t>(i)];
        if (springs > 1e-9 * std::fabs(p.S[i])) stations.emplace(i, i * p.control.h);
    }
    for (const SpecifiedPoint& sp : p.specified) // case 2 holds the slope only
        if (sp.caseCode != 2 && sp.station >= 0 && sp.station < tip)
            stations.emplace(sp.station, sp.station * p.control.h);
    std::vector<double> depths;
    for (const auto& [station, depth] : stations)
        depths.push_back(depth);
    std::sort(depths.begin(), depths.end());
    return depths;
}

Supports supportsOf(const std::vector<double>& depths) {
    Supports s;
    if (depths.size() == 1) {
        s.method = Method::SingleSupport;
        s.depth = depths.front();
    } else if (depths.size() > 1) {
        s.method = Method::MultipleSupports;
        s.depth = depths.back();
    }
    return s;
}

} // namespace korvel::engine::checks
