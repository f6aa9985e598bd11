/*
 * Runs the verification models through the engine and reads values out of the plot rows it
 * returns. Suite::run and Suite::runWithOptions turn a failed run into std::runtime_error, so no
 * case goes on to read a half-solved result. The free helpers then work on a PlotBlock's rows:
 * they drop the final row, find the largest value, find the first sign change and turn a column
 * into (value, depth) pairs for a chart.
 */
#include "tests/verification/suite.h"

#include "tests/support/temp_dir.h"

#include <cmath>
#include <stdexcept>

namespace korvel::verification {

ModelRun Suite::run(const std::string& file) const {
    ModelRun r = runModel(models_ / file);
    if (r.errorStop || r.blocks.empty())
        throw std::runtime_error(file + ": the engine ended at an error stop");
    if (!r.converged) throw std::runtime_error(file + ": the engine's solution did not close");
    return r;
}

ModelRun Suite::runWithOptions(const std::string& file,
                               const std::vector<std::string>& options) const {
    // The options block goes after the model's own text, with \r\n line ends. The edited copy is
    // written into a temporary folder, so the file in the models folder is never changed. dir
    // lives until the return, so the copy exists while runModel reads it.
    std::string text = test::readFile(models_ / file) + "MODEL OPTIONS\r\n";
    for (const std::string& line : options)
        text += line + "\r\n";
    text += "END MODEL OPTIONS\r\n";
    const test::TempDir dir;
    test::writeFile(dir.path() / file, text);
    ModelRun r = runModel(dir.path() / file);
    if (r.errorStop || r.blocks.empty())
        throw std::runtime_error(file + ": the engine ended at an error stop with options");
    return r;
}

std::vector<ResultRow> wallRows(const PlotBlock& block) {
    std::vector<ResultRow> rows = block.results;
    // Drops the last row, the one below the tip. An empty block gives an empty result.
    if (!rows.empty()) rows.pop_back();
    return rows;
}

const ResultRow& largest(const std::vector<ResultRow>& rows, Column column) {
    if (rows.empty()) throw std::runtime_error("no result rows");
    size_t best = 0;
    for (size_t k = 1; k < rows.size(); ++k)
        if (std::fabs(rows[k][column]) > std::fabs(rows[best][column])) best = k;
    return rows[best];
}

double firstZero(const std::vector<ResultRow>& rows, Column column) {
    for (size_t k = 1; k < rows.size(); ++k) {
        const double a = rows[k - 1][column], b = rows[k][column];
        // A zero earlier value is skipped, and a later zero counts as non-positive. Example: a = 2
        // at depth 4 and b = -6 at depth 6 give 4 + 2·2/8 = 4.5.
        if (a != 0 && (a > 0) != (b > 0)) {
            const double za = rows[k - 1][Depth], zb = rows[k][Depth];
            return za + (zb - za) * a / (a - b);
        }
    }
    throw std::runtime_error("the result column never changes sign");
}

std::vector<std::pair<double, double>> columnPoints(const std::vector<ResultRow>& rows,
                                                    Column column) {
    std::vector<std::pair<double, double>> points;
    for (const ResultRow& r : rows)
        points.emplace_back(r[column], r[Depth]);
    return points;
}

std::string caseLink(const std::string& id, const std::string& text) {
    return "<a href=\"#" + id + "\">" + text + "</a>";
}

} // namespace korvel::verification
