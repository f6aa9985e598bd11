#pragma once

#include "tests/verification/checks.h"
#include "tests/verification/model_run.h"

#include <filesystem>
#include <string>
#include <vector>

// The verification cases and what they share.
namespace korvel::verification {

// Where the verification models are, and the runs of them.
class Suite {
  public:
    explicit Suite(std::filesystem::path models) : models_(std::move(models)) {}
    // Runs the model and stops the verification when the engine did not solve it cleanly.
    ModelRun run(const std::string& file) const;
    // Runs the model with model options added to it (lines of its options block), converged
    // or not; stops the verification at an error stop.
    ModelRun runWithOptions(const std::string& file, const std::vector<std::string>& options) const;

  private:
    std::filesystem::path models_;
};

// One result row of the plot file: depth, deflection, moment, shear, net reaction.
using ResultRow = std::vector<double>;
enum Column { Depth = 0, Deflection = 1, Moment = 2, Shear = 3, Reaction = 4 };

// The rows of stations 0..NI (the plot file carries one more below the tip).
std::vector<ResultRow> wallRows(const PlotBlock& block);
// The row whose |column| is largest (the first of equals).
const ResultRow& largest(const std::vector<ResultRow>& rows, Column column);
// The depth where `column` first changes sign below the top, interpolated between stations.
double firstZero(const std::vector<ResultRow>& rows, Column column);
// (value, depth) pairs of one column, for a chart.
std::vector<std::pair<double, double>> columnPoints(const std::vector<ResultRow>& rows,
                                                    Column column);

// The case groups, each in its own file.
std::vector<Case> beamCases(const Suite& suite);
std::vector<Case> pressureCases(const Suite& suite);
std::vector<Case> curveCases(const Suite& suite);
std::vector<Case> modelCases(const Suite& suite);
// The earth-pressure springs; `models` is the folder of the verification models, whose walls
// the collapse cases cut to other lengths.
std::vector<Case> springCases(const Suite& suite, const std::filesystem::path& models);
std::vector<Case> embedmentCases(const Suite& suite);

// "<a href="#id">text</a>"
std::string caseLink(const std::string& id, const std::string& text);

} // namespace korvel::verification
