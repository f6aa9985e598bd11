#pragma once

#include <sstream>
#include <string>
#include <vector>

// Small input models and a reader of the plot data file's block structure for the driver tests.
namespace korvel::test {

// One data set of a wall of 40 increments of 12 in (English units) with one stiffness record,
// no loads, and the given header counts; `middle` holds the records between the springs and
// the continuation key (pressure table, site records, curves, sections).
inline std::string dataSet(const std::string& title, const std::string& header,
                           const std::vector<std::string>& beforeLoads,
                           const std::vector<std::string>& middle, int key) {
    std::string text = title + "\r\n" + header + "\r\n" + "40 12\t10\t1E-5\t120\t12\r\n";
    for (const auto& line : beforeLoads)
        text += line + "\r\n";
    for (const auto& line : middle)
        text += line + "\r\n";
    text += std::to_string(key) + "\r\n";
    return text;
}

// The plain wall: header with stage count `stages`, stiffness 0..40, no loads or springs.
inline std::string plainSet(const std::string& title, int stages, int key) {
    return dataSet(title, "1 0\t1\t0\t0\t0 0 " + std::to_string(stages) + " 0 0",
                   {"0\t40\t1\t2.9E11", "0", "0"}, {}, key);
}

struct PlotBlock {
    int pressureRows = 0;
    std::vector<std::vector<double>> pressure; // depth, total, soil, surcharge
    int units = 0;
    std::vector<std::pair<double, std::vector<double>>> curves; // header value, y p y p ...
    int blockCount = 0;
    int resultRows = 0;
    int tailUnits = 0;
    std::vector<std::vector<double>> results;
};

// Splits the plot data file into blocks, reading it as the program's graph reader does (tokens
// separated by blanks and line ends). Stops at the first record that is missing.
inline std::vector<PlotBlock> readPlotBlocks(const std::string& plot) {
    std::istringstream in(plot);
    std::vector<PlotBlock> blocks;
    auto next = [&in](double& v) { return static_cast<bool>(in >> v); };
    double v = 0;
    while (next(v)) {
        PlotBlock b;
        b.pressureRows = static_cast<int>(v);
        for (int r = 0; r < b.pressureRows; ++r) {
            std::vector<double> row(4);
            for (double& x : row)
                if (!next(x)) return blocks;
            b.pressure.push_back(row);
        }
        double units = 0, curves = 0;
        if (!next(units) || !next(curves)) return blocks;
        b.units = static_cast<int>(units);
        for (int c = 0; c < static_cast<int>(curves); ++c) {
            double header = 0, points = 0;
            if (!next(header) || !next(points)) return blocks;
            std::vector<double> values(static_cast<size_t>(2 * points));
            for (double& x : values)
                if (!next(x)) return blocks;
            b.curves.emplace_back(header, values);
        }
        double count = 0, np = 0, tailUnits = 0;
        if (!next(count) || !next(np) || !next(tailUnits)) return blocks;
        b.blockCount = static_cast<int>(count);
        b.resultRows = static_cast<int>(np);
        b.tailUnits = static_cast<int>(tailUnits);
        for (int r = 0; r < b.resultRows; ++r) {
            std::vector<double> row(5);
            for (double& x : row)
                if (!next(x)) return blocks;
            b.results.push_back(row);
        }
        blocks.push_back(b);
    }
    return blocks;
}

// The report without its sections "LIMIT-EQUILIBRIUM CHECK OF THE EMBEDMENT": each from the
// two empty lines before its box up to the next problem's banner (after its two separating
// empty lines) or the run's last three empty lines and "END OF ANALYSIS". What is left is the
// report as it was before the check existed.
inline std::vector<std::string> withoutEmbedmentChecks(const std::vector<std::string>& lines) {
    std::vector<std::string> kept;
    size_t k = 0;
    while (k < lines.size()) {
        const size_t title = [&] {
            for (size_t j = k; j < lines.size(); ++j)
                if (lines[j].find("LIMIT-EQUILIBRIUM CHECK OF THE EMBEDMENT") != std::string::npos)
                    return j;
            return lines.size();
        }();
        const size_t first = title < lines.size() && title >= k + 3 ? title - 3 : lines.size();
        kept.insert(kept.end(), lines.begin() + static_cast<long>(k),
                    lines.begin() + static_cast<long>(first));
        if (first == lines.size()) break;
        size_t next = title;
        while (next < lines.size() && lines[next].find("KORVEL for Windows") == std::string::npos &&
               lines[next].rfind("     END OF ANALYSIS", 0) != 0)
            ++next;
        if (next == lines.size()) break;
        k = lines[next].rfind("     END OF ANALYSIS", 0) == 0 ? next - 3 : next - 4;
    }
    return kept;
}

// Lines of `lines` that start with `prefix`.
inline std::vector<std::string> linesStartingWith(const std::vector<std::string>& lines,
                                                  const std::string& prefix) {
    std::vector<std::string> found;
    for (const auto& l : lines)
        if (l.rfind(prefix, 0) == 0) found.push_back(l);
    return found;
}

} // namespace korvel::test
