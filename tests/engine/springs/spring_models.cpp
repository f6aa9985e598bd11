/*
 * Turns a WallModel into the text of an engine data file, runs the engine on it and reads back
 * what the run reported. modelFile builds the file line by line in the order the engine reads it,
 * ends every line with CR LF and adds the options block only when options are given. runModel
 * passes that text to runEngineOnText, sets each warning flag by searching the report for its
 * message, and keeps the result rows of the first plot block.
 */
#include "tests/engine/springs/spring_models.h"

#include "tests/engine/driver/driver_models.h"

#include <cmath>
#include <sstream>

namespace korvel::test::springs {
namespace {

// Ten significant digits keep inputs such as 0.069444444 whole in the file, where the stream's
// default of six would round them to 0.0694444.
std::string text(double v) {
    std::ostringstream out;
    out.precision(10);
    out << v;
    return out.str();
}

std::string soilLine(const SoilLine& s) {
    return text(s.gamma) + " " + text(s.strength) + " " + text(s.phi) + " " + text(s.e50) + " " +
           text(s.k) + " 0";
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

} // namespace

int WallModel::increments() const {
    // Rounds rather than truncates, so a length of 275 with h = 1 gives 275 increments, and a
    // length of 240 with h = 0.7 (342.857) gives 343.
    return static_cast<int>(std::lround(length / h));
}

std::string modelFile(const WallModel& m) {
    const int ni = m.increments();
    // A soilBottom of zero or less puts the layer's bottom 1000 below the tip, so the single layer
    // spans the whole wall.
    const double bottom = m.soilBottom > 0 ? m.soilBottom : m.length + 1000;
    std::vector<std::string> lines = {
        m.title, "1 0\t1\t0\t" + std::to_string(m.earthPressureCode) + "\t2 0 1 0 0",
        std::to_string(ni) + " " + text(m.h) + "\t" + text(m.maxDeflection) + "\t1E-5\t" +
            text(m.freeHeight) + "\t" + text(m.width),
        "0\t" + std::to_string(ni) + "\t1\t" + text(m.ei), std::to_string(m.loads.size())};
    lines.insert(lines.end(), m.loads.begin(), m.loads.end());
    lines.push_back(std::to_string(m.springs.size()));
    lines.insert(lines.end(), m.springs.begin(), m.springs.end());
    lines.push_back(text(m.freeHeight) + "\t" + text(m.width) + "\t" + text(m.width) + "\t" +
                    text(m.waterBackfill) + "\t" + text(m.waterExcavation) + "\t1\t1\t0");
    lines.push_back("0\t0\t0\t0\t0\t0");
    lines.push_back("0");
    lines.push_back("1");
    lines.push_back(std::to_string(m.soil.code) + " " + text(bottom));
    lines.push_back(soilLine(m.soil));
    lines.push_back(soilLine(m.soil));
    lines.push_back("0");
    if (!m.options.empty()) {
        lines.push_back("MODEL OPTIONS");
        lines.insert(lines.end(), m.options.begin(), m.options.end());
        lines.push_back("END MODEL OPTIONS");
    }
    std::string file;
    for (const std::string& line : lines)
        file += line + "\r\n";
    return file;
}

double Outcome::largestMoment() const {
    double largest = 0;
    // The last row lies one increment below the tip.
    for (size_t i = 0; i + 1 < rows.size(); ++i)
        largest = std::max(largest, std::fabs(rows[i][2]));
    return largest;
}

Outcome runModel(const WallModel& model) {
    Outcome o;
    o.run = runEngineOnText(modelFile(model));
    o.errorStop = o.run.endedAtErrorStop();
    o.exceeded = contains(o.run.report, "MAX ALLOWABLE DEFLECTION EXCEEDED");
    o.notClosed = contains(o.run.report, "SOLUTION NOT CLOSED");
    const auto blocks = readPlotBlocks(o.run.plot);
    // When the plot has no blocks, rows stays empty and topDeflection then returns 0.
    if (!blocks.empty()) o.rows = blocks.front().results;
    return o;
}

} // namespace korvel::test::springs
