#pragma once

#include "app/model/wall_length.h"
#include "engine/common/run_summary.h"

#include <QString>

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The embedment study: the whole analysis of a data file rerun at several wall lengths, each in
// a private folder, with the key results of every problem at every length. The user's files are
// only read.
namespace korvel::app {

// Wall lengths FROM, FROM + STEP, ... up to TO, in the unit the program shows depths in (ft for
// English models, m for SI, L for other units).
struct TTipRange {
    double from = 0;
    double to = 0;
    double step = 0;
};

inline constexpr int kMaxStudyLengths = 100;

// Reads "FROM:TO:STEP" (numbers with "."); the reason it cannot be taken, or empty.
QString ParseTipRange(const QString& text, TTipRange& range);

// What the study analyses: the file's wall and the increments of each wall length.
struct TStudyPlan {
    QString dataFile;
    int generation = 1;
    TWallOfFile wall;
    std::vector<int> increments; // one per wall length, in the order of the range

    // The unit of wall lengths and embedments: "ft", "m" or "L".
    QString LengthUnit() const;
    // The file's length unit per shown unit: 12 in English models, else 1.
    double LengthScale() const;
    double ShownLength(int increments) const;
    double ShownIncrementLength() const { return wall.incrementLength / LengthScale(); }
    // The embedment below the excavation level of problem k (0-based) for a wall length.
    double ShownEmbedment(int increments, size_t problem) const;
};

// The plan of a range for a data file. Throws EInOutError when the file cannot be read; a range
// that does not fit the wall (FROM above TO, a step not above 0, lengths that are not whole
// increments, too many lengths or increments, a tip at or above the excavation level) leaves
// its reason in `rangeError` and no increments.
struct TPlanned {
    TStudyPlan plan;
    QString rangeError;
};
TPlanned PlanStudy(const QString& dataFile, const TTipRange& range);

// The outcome of one wall length.
struct TStudyRow {
    enum class Status { Completed, ErrorStop, NotAnalysed };
    int increments = 0;
    double wallLength = 0; // shown unit
    Status status = Status::NotAnalysed;
    QString message; // the error-stop line or why it was not analysed
    std::vector<engine::ProblemSummary> problems;
};

struct TStudyResult {
    TStudyPlan plan;
    std::vector<TStudyRow> rows; // in the order of the range
    double targetFactor = 1.5;   // of the model, with the options of the run
    bool cancelled = false;
    // The most problems any length solved; rows with fewer stopped early.
    size_t ProblemCount() const;
    // The summary of problem k at row r, or null when that length did not reach it.
    const engine::ProblemSummary* Problem(size_t row, size_t k) const;
    // "Analysis", "Stage 2 of 3", "Short term", "Long term" for problem k.
    QString ProblemLabel(size_t k) const;
    // The required embedment of problem k below the excavation level, shown unit, at F = 1 or
    // at the target factor, from the check of the longest length that made it; none when no
    // length made it or no embedment holds.
    std::optional<double> RequiredEmbedment(size_t k, bool atTarget) const;
    // Whether any length made the limit-equilibrium check of problem k; when it did and
    // RequiredEmbedment is none, no embedment holds.
    bool CheckMade(size_t k) const;
};

struct TStudyRunOptions {
    std::vector<std::string> modelOptions; // "NAME=VALUE" over the file's options
    unsigned jobs = 1;
    const std::atomic<bool>* cancel = nullptr;
    // Called after each length is done (from a worker thread), with the number done.
    std::function<void(int done)> progress;
    std::string version = "2015.5.20";
};

// Writes each length's data file into a private folder (removed afterwards), analyses them on
// up to `jobs` threads and collects the rows. Throws EInOutError when the file cannot be read
// or the private folder not made.
TStudyResult RunStudy(const TStudyPlan& plan, const TStudyRunOptions& options);

// The label of a problem as the command line's summaries name it.
QString ProblemLabelOf(const engine::ProblemSummary& problem);

} // namespace korvel::app
