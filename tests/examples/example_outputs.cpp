/*
 * Finds the bundled example models, runs them through the engine and reads numbers back from the
 * report and the plot output. tablesAfter collects report tables by their marker line, taking as
 * rows only the lines that numbersOf finds made of numbers alone; resultTables and tiebackTables
 * fix the marker and the row width. pressureResultant integrates the plot's pressure rows down to
 * a depth. isWriterNumber rebuilds a token in the data-file writer's number format and checks
 * whether it comes out unchanged.
 */
#include "tests/examples/example_outputs.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace korvel::test {
namespace {

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

// The numbers of a line when it holds exactly `n` of them and nothing else.
template <size_t N> bool numbersOf(const std::string& line, std::array<double, N>& values) {
    // Each word must parse to its very end, so a word like "1.5," fails the line. A line with more
    // or fewer than N words is not a row either.
    const auto w = words(line);
    if (w.size() != N) return false;
    for (size_t k = 0; k < N; ++k) {
        const char* end = w[k].data() + w[k].size();
        const auto [ptr, ec] = std::from_chars(w[k].data(), end, values[k]);
        if (ec != std::errc() || ptr != end) return false;
    }
    return true;
}

// Rows of N numbers that follow the line starting with `marker`, up to the first other line.
template <size_t N>
std::vector<std::vector<std::array<double, N>>> tablesAfter(const std::vector<std::string>& report,
                                                            const std::string& marker) {
    std::vector<std::vector<std::array<double, N>>> tables;
    bool inTable = false;
    for (const auto& line : report) {
        // rfind at position 0 tests for a prefix. Every marker line opens a new table, even one
        // that stays empty, so the tables stay in step with the marker lines.
        if (line.rfind(marker, 0) == 0) {
            tables.emplace_back();
            inTable = true;
            continue;
        }
        if (!inTable) continue;
        // Headers and blank lines before the first row are passed over. The first non-row line
        // after a row closes the table, and later numeric lines are ignored until the next marker.
        std::array<double, N> row{};
        if (numbersOf(line, row))
            tables.back().push_back(row);
        else if (!tables.back().empty())
            inTable = false;
    }
    return tables;
}

} // namespace

std::vector<std::string> exampleFiles() {
    std::vector<std::string> files;
    const auto folder = std::filesystem::path(KORVEL_SOURCE_DIR) / "examples";
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".kv5d") files.push_back(entry.path().filename().string());
    // directory_iterator gives entries in no set order, so sorting fixes the order of the
    // parameterised tests.
    std::sort(files.begin(), files.end());
    return files;
}

EngineRun runExample(const std::string& file) {
    return runEngineOnText(sourceFile("examples/" + file));
}

std::vector<std::vector<ResultRow>> resultTables(const std::vector<std::string>& report) {
    return tablesAfter<8>(report, "     RESULTS -- ITERATION");
}

std::vector<std::vector<TiebackRow>> tiebackTables(const std::vector<std::string>& report) {
    return tablesAfter<6>(report, "     TIE BACK RESULTS");
}

std::vector<int> iterationCounts(const std::vector<std::string>& report) {
    const std::string marker = "     RESULTS -- ITERATION";
    std::vector<int> counts;
    // stoi skips the blanks after the marker and stops at the first character after the iteration
    // number.
    for (const auto& line : linesStartingWith(report, marker))
        counts.push_back(std::stoi(line.substr(marker.size())));
    return counts;
}

LoadResultant pressureResultant(const PlotBlock& block, double to) {
    LoadResultant r;
    for (size_t k = 1; k < block.pressure.size(); ++k) {
        const double z0 = block.pressure[k - 1][0];
        // Rows at or below `to` end the sum, and the segment crossing `to` is cut there. With rows
        // (0, 0) and (10, 2) and to = 5, this gives p1 = 1, a force of 2.5 and a moment of 2.5 ×
        // 5/3 ≈ 4.17.
        if (z0 >= to) break;
        const double z1 = std::min(block.pressure[k][0], to);
        const double p0 = block.pressure[k - 1][1];
        // the load at z1 on the straight line between the two rows
        const double p1 =
            p0 + (block.pressure[k][1] - p0) * (z1 - z0) / (block.pressure[k][0] - z0);
        const double dz = z1 - z0;
        r.force += (p0 + p1) / 2 * dz;
        // moment about `to` of the trapezoid: its two triangles at their centroids
        r.momentAbout += p0 * dz / 2 * (to - z0 - dz / 3) + p1 * dz / 2 * (to - z0 - 2 * dz / 3);
    }
    return r;
}

bool isWriterNumber(const std::string& token) {
    double v = 0;
    const char* end = token.data() + token.size();
    const auto [ptr, ec] = std::from_chars(token.data(), end, v);
    if (ec != std::errc() || ptr != end || !std::isfinite(v)) return false;
    // Zero passes only as the plain "0", so "0.0" and "-0" fail.
    if (v == 0) return token == "0";
    // Round to 8 significant digits, then fixed notation for 1e-4 <= |v| < 1e8, else E form;
    // no trailing zeros, no trailing point, no "+" or leading zeros in the exponent.
    char buf[64];
    // Seven decimals in scientific form round to eight significant digits; for example 0.1 becomes
    // 1.0000000e-01, with exponent -1.
    const std::string s(
        buf, std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 7).ptr);
    const auto e = s.find('e');
    const int exponent = std::stoi(s.substr(e + 1));
    double rounded = 0;
    std::from_chars(s.data(), s.data() + s.size(), rounded);
    std::string text;
    if (std::fabs(rounded) >= 1e-4 && std::fabs(rounded) < 1e8) {
        // Using 7 - exponent decimals keeps the same eight digits. 0.1 prints as 0.10000000 and
        // trims to 0.1, while 100 gets five decimals and trims to 100.
        text.assign(buf, std::to_chars(buf, buf + sizeof buf, rounded, std::chars_format::fixed,
                                       std::max(0, 7 - exponent))
                             .ptr);
        if (text.find('.') != std::string::npos) {
            text.erase(text.find_last_not_of('0') + 1);
            if (text.back() == '.') text.pop_back();
        }
    } else {
        // For 1e8 the mantissa 1.0000000 trims to 1 and the text becomes 1E8, and 1e-5 gives 1E-5.
        std::string mantissa = s.substr(0, e);
        mantissa.erase(mantissa.find_last_not_of('0') + 1);
        if (mantissa.back() == '.') mantissa.pop_back();
        text = mantissa + "E" + std::to_string(std::stoi(s.substr(e + 1)));
    }
    return text == token;
}

} // namespace korvel::test
