/*
 * Plans and runs an embedment study. PlanStudy reads the data file's wall and turns a tip range
 * into whole increment counts, or a reason it cannot. RunStudy writes one data file per count into
 * a temporary folder and analyses them on worker threads. The threads share an atomic index, so
 * each row is written by one thread and rows keep the order of the range. The TStudyResult queries
 * then read each row's problem summaries; the required embedment comes from the longest length
 * that made the check.
 */
#include "app/study/embedment_study.h"

#include "app/model/data_file.h"
#include "app/model/text_file.h"
#include "app/table/word_reader.h"
#include "engine/common/limits.h"
#include "engine/common/model_options.h"
#include "engine/driver/run.h"

#include <QDir>
#include <QLocale>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <mutex>
#include <sstream>
#include <thread>

#include <unistd.h>

namespace korvel::app {
namespace {

namespace fs = std::filesystem;

// Uses the C locale so "." is the decimal mark whatever the user's locale, and rejects results
// that are not finite.
bool ParseNumber(const QString& text, double& value) {
    bool ok = false;
    value = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok && std::isfinite(value);
}

// Eight significant digits in the C locale, e.g. 12.5 shows as "12.5" and 1/3 as "0.33333333".
QString Shown(double value) {
    return QLocale::c().toString(value, 'g', 8);
}

QString Trimmed(const std::string& text) {
    return QString::fromStdString(text).trimmed();
}

// The length's data file, written into the private folder.
fs::path LengthFile(const QTemporaryDir& folder, int increments) {
    // The name depends only on the increment count, e.g. 40 increments give wall-40.kv5d.
    return fs::path(folder.path().toStdString()) / ("wall-" + std::to_string(increments) + ".kv5d");
}

// Runs the engine on one length file, with its outputs in a "-work" folder beside it. The row
// stays NotAnalysed, with a message, when the folder cannot be made, the engine did not run or
// write, or the study was cancelled. The problem summaries are kept even on an error stop.
TStudyRow Analyse(const TStudyPlan& plan, const fs::path& file, int increments,
                  const TStudyRunOptions& options) {
    TStudyRow row;
    row.increments = increments;
    row.wallLength = plan.ShownLength(increments);
    // For wall-40.kv5d this is wall-40-work in the same folder.
    const fs::path work = file.parent_path() / (file.stem().string() + "-work");
    std::error_code ec;
    fs::create_directory(work, ec);
    if (ec) {
        row.message = QStringLiteral("cannot make its working folder: ") +
                      QString::fromStdString(ec.message());
        return row;
    }
    engine::RunSummary summary;
    std::ostringstream diagnostics;
    engine::RunRequest request = engine::requestBeside(file, work);
    request.version = options.version;
    request.diagnostics = &diagnostics;
    request.summary = &summary;
    request.cancel = options.cancel;
    request.optionOverrides = options.modelOptions;
    engine::runAnalysis(request);
    row.problems = summary.problems;
    // Order matters: a cancelled or unwritten run stays NotAnalysed even if it also reported an
    // error stop; only a run that ran and wrote becomes ErrorStop or Completed.
    if (!summary.notRun.empty() || !summary.notWritten.empty() || summary.cancelled) {
        row.message = summary.cancelled ? QStringLiteral("not analysed: the study was stopped")
                                        : Trimmed(summary.notRun + summary.notWritten);
    } else if (!summary.errorStop.empty()) {
        row.status = TStudyRow::Status::ErrorStop;
        row.message = Trimmed(summary.errorStop);
    } else {
        row.status = TStudyRow::Status::Completed;
    }
    // The working folder is removed whatever the outcome; a failure to remove it is ignored.
    fs::remove_all(work, ec);
    return row;
}

} // namespace

// Splitting on ':' demands exactly three fields, e.g. "10:20:2.5". Fields parsed before a bad one
// are already stored in `range`. Order and sign are checked later by PlanStudy.
QString ParseTipRange(const QString& text, TTipRange& range) {
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() != 3 || !ParseNumber(parts[0], range.from) ||
        !ParseNumber(parts[1], range.to) || !ParseNumber(parts[2], range.step))
        return QStringLiteral("--tip takes FROM:TO:STEP, three numbers (wall lengths), not '%1'")
            .arg(text);
    return {};
}

QString TStudyPlan::LengthUnit() const {
    switch (wall.unitSystem) {
    case 1:
        return QStringLiteral("ft");
    case 2:
        return QStringLiteral("m");
    default:
        return QStringLiteral("L");
    }
}

double TStudyPlan::LengthScale() const {
    // English models keep lengths in inches, and 12 turns them into feet.
    return wall.unitSystem == 1 ? 12.0 : 1.0;
}

double TStudyPlan::ShownLength(int n) const {
    // E.g. 40 increments of 6 in with scale 12 give 20 ft.
    return n * wall.incrementLength / LengthScale();
}

double TStudyPlan::ShownEmbedment(int n, size_t problem) const {
    const std::vector<double>& e = wall.excavations;
    // Problems past the last entry use the last excavation, and no excavations measure from the
    // top. E.g. excavations {60, 120} in, 40 increments of 6 in: problem 0 gives (240 − 60) / 12 =
    // 15 ft, problem 5 gives 10 ft.
    const double excavation = e.empty() ? 0 : e[std::min(problem, e.size() - 1)];
    return (n * wall.incrementLength - excavation) / LengthScale();
}

TPlanned PlanStudy(const QString& dataFile, const TTipRange& range) {
    TPlanned planned;
    TStudyPlan& plan = planned.plan;
    plan.dataFile = dataFile;
    plan.generation = GenerationOfPath(dataFile);
    TInputTables tables;
    plan.wall = ReadWallOfFile(tables, dataFile, plan.generation);
    const QString unit = plan.LengthUnit();
    QString& error = planned.rangeError;
    const double h = plan.ShownIncrementLength();
    // Written as !(x > 0) so that a NaN increment length is caught as well as zero and negatives.
    if (!(plan.wall.incrementLength > 0)) {
        error = QStringLiteral("the data file's wall has no increment length");
    } else if (range.step <= 0) {
        error = QStringLiteral("the step of --tip must be above 0, not %1").arg(Shown(range.step));
    } else if (range.from > range.to) {
        error = QStringLiteral("--tip runs from %1 to %2 %3: FROM must not be above TO")
                    .arg(Shown(range.from), Shown(range.to), unit);
    } else if ((range.to - range.from) / range.step + 1 > kMaxStudyLengths + 1e-9) {
        error = QStringLiteral("--tip %1:%2:%3 gives %4 wall lengths; a study takes at most %5")
                    .arg(Shown(range.from), Shown(range.to), Shown(range.step))
                    .arg(static_cast<long long>(
                             std::floor((range.to - range.from) / range.step + 1e-9)) +
                         1)
                    .arg(kMaxStudyLengths);
    }
    if (!error.isEmpty()) return planned;

    // The 1e-9 keeps a quotient such as 9.9999999, caused by binary rounding, from losing the last
    // length.
    const int count = static_cast<int>(std::floor((range.to - range.from) / range.step + 1e-9)) + 1;
    const double excavation = plan.wall.deepestExcavation / plan.LengthScale();
    for (int k = 0; k < count; ++k) {
        const double length = range.from + k * range.step;
        const double n = length / h;
        const long long whole = std::llround(n);
        // The relative tolerance accepts whole increments up to decimal rounding. E.g. with h =
        // 0.5 ft, 20 ft gives n = 40 and passes, while 20.2 ft gives 40.4 and fails.
        if (std::fabs(n - static_cast<double>(whole)) > 1e-6 * std::max(1.0, n)) {
            error = QStringLiteral("a wall of %1 %2 is not a whole number of increments of %3 %2 "
                                   "(the data file's increment length); choose FROM and STEP in "
                                   "whole increments")
                        .arg(Shown(length), unit, Shown(h));
            break;
        }
        // Compared with the deepest excavation over all stages, so every problem of every length
        // has some embedment.
        if (length <= excavation + 1e-9 * std::max(1.0, excavation)) {
            error =
                QStringLiteral("a wall of %1 %2 ends at or above the excavation level, %3 %2 "
                               "below the top%4; FROM must be below it")
                    .arg(Shown(length), unit, Shown(excavation),
                         plan.wall.excavations.size() > 1 ? QStringLiteral(" in the deepest stage")
                                                          : QString());
            break;
        }
        if (whole > engine::kMaxIncrements) {
            error = QStringLiteral("a wall of %1 %2 needs %3 increments of %4 %2; the analysis "
                                   "takes at most %5")
                        .arg(Shown(length), unit)
                        .arg(whole)
                        .arg(Shown(h))
                        .arg(engine::kMaxIncrements);
            break;
        }
        plan.increments.push_back(static_cast<int>(whole));
    }
    // A failed length discards the lengths accepted before it, so a plan has all its increments or
    // none.
    if (!error.isEmpty()) plan.increments.clear();
    return planned;
}

size_t TStudyResult::ProblemCount() const {
    size_t count = 0;
    for (const TStudyRow& row : rows)
        count = std::max(count, row.problems.size());
    return count;
}

const engine::ProblemSummary* TStudyResult::Problem(size_t row, size_t k) const {
    if (row >= rows.size() || k >= rows[row].problems.size()) return nullptr;
    return &rows[row].problems[k];
}

QString ProblemLabelOf(const engine::ProblemSummary& p) {
    switch (p.kind) {
    case engine::ProblemKind::Stage:
        return QStringLiteral("Stage %1 of %2").arg(p.number).arg(p.stages);
    case engine::ProblemKind::ShortTerm:
        return QStringLiteral("Short term");
    case engine::ProblemKind::LongTerm:
        return QStringLiteral("Long term");
    case engine::ProblemKind::Single:
        break;
    }
    return QStringLiteral("Analysis");
}

QString TStudyResult::ProblemLabel(size_t k) const {
    // The label comes from the first row that reached problem k; if no row did, it falls back to
    // "Problem k+1".
    for (size_t r = 0; r < rows.size(); ++r)
        if (const auto* p = Problem(r, k)) return ProblemLabelOf(*p);
    return QStringLiteral("Problem %1").arg(k + 1);
}

std::optional<double> TStudyResult::RequiredEmbedment(size_t k, bool atTarget) const {
    // Rows run from short to long because FROM ≤ TO, so walking backwards tries the longest first.
    // The first row whose check was made decides: an absent value there gives none, even if
    // shorter rows had one.
    for (size_t r = rows.size(); r-- > 0;) {
        const auto* p = Problem(r, k);
        if (!p || !p->limitEquilibrium.made) continue;
        const auto& le = p->limitEquilibrium;
        const auto& value = atTarget ? le.requiredEmbedmentAtTarget : le.requiredEmbedment;
        if (!value) return std::nullopt;
        return *value / plan.LengthScale();
    }
    return std::nullopt;
}

bool TStudyResult::CheckMade(size_t k) const {
    for (size_t r = 0; r < rows.size(); ++r)
        if (const auto* p = Problem(r, k); p && p->limitEquilibrium.made) return true;
    return false;
}

TStudyResult RunStudy(const TStudyPlan& plan, const TStudyRunOptions& options) {
    TStudyResult result;
    result.plan = plan;
    // The target factor is taken after the run's overrides, and the same overrides go to every
    // request.
    engine::ModelOptions modelOptions = plan.wall.options;
    for (const std::string& assignment : options.modelOptions)
        engine::setOptionAssignment(modelOptions, assignment);
    result.targetFactor = modelOptions.targetFactor;

    // The name tells a later `korvel run` whose folder it is, so that one left by a killed
    // study is removed like any abandoned scratch folder.
    QTemporaryDir folder(
        QDir::tempPath() +
        QStringLiteral("/korvel-run-%1-XXXXXX").arg(static_cast<long long>(::getpid())));
    if (!folder.isValid())
        throw EInOutError(QStringLiteral("Cannot make a private folder for the study:\n%1")
                              .arg(folder.errorString()));
    // Every length file is written before any thread starts, one after another, with one shared
    // TInputTables.
    std::vector<fs::path> files;
    {
        TInputTables tables;
        for (const int n : plan.increments) {
            files.push_back(LengthFile(folder, n));
            WriteTextLines(QString::fromStdString(files.back().string()),
                           WallLengthDataFileLines(tables, plan.dataFile, plan.generation, n));
        }
    }

    // Sized before the threads start, so each thread assigns its own existing element and the
    // vector never reallocates during the run.
    result.rows.resize(plan.increments.size());
    std::atomic<size_t> next{0};
    std::atomic<int> done{0};
    std::mutex progressMutex;
    const auto work = [&] {
        // Each next++ hands out a distinct index; a thread stops once its index passes the last
        // file.
        for (size_t i = next++; i < files.size(); i = next++) {
            result.rows[i] = Analyse(plan, files[i], plan.increments[i], options);
            const int finished = ++done;
            if (options.progress) {
                // The lock keeps progress calls from overlapping, but `finished` is taken before
                // it, so calls may arrive out of count order.
                const std::lock_guard<std::mutex> lock(progressMutex);
                options.progress(finished);
            }
        }
    };
    // Clamped to 1 … number of files, e.g. jobs 0 runs on the calling thread alone, and jobs 8
    // with 3 lengths starts 2 extra threads.
    const unsigned jobs =
        std::max(1u, std::min<unsigned>(options.jobs, static_cast<unsigned>(files.size())));
    std::vector<std::thread> threads;
    for (unsigned j = 1; j < jobs; ++j)
        threads.emplace_back(work);
    // The calling thread works too, so `jobs` threads analyse in all.
    work();
    for (std::thread& t : threads)
        t.join();
    // Reflects the flag after all threads finished; rows analysed before it was set stay complete.
    result.cancelled = options.cancel && options.cancel->load();
    return result;
}

} // namespace korvel::app
