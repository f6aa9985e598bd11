#pragma once

#include <optional>
#include <string>
#include <vector>

// The key figures of a run, handed to a caller that wants numbers rather than the report text
// (the command line's summaries). Filled by the run driver when RunRequest::summary is set.
namespace korvel::engine {

// The largest magnitude of one result over the stations of the wall (0..NI): the signed value
// there, its depth and its station. The first station wins a tie.
struct Extreme {
    double value = 0;
    double depth = 0;
    int station = 0;
};

// One row of the "TIE BACK RESULTS" table.
struct TiebackSummary {
    int station = 0;
    double depth = 0;
    double horizontalPerStation = 0;
    double perStation = 0;
    double perTieback = 0;
};

// The limit-equilibrium check of the embedment of one problem, as the report's section gives it.
// Lengths in the length unit of the file (in or m), forces and moments per WA in its units.
struct LimitEquilibriumSummary {
    bool made = false;
    std::string reason;   // why the check was not made; empty when it was
    std::string method;   // "cantilever", "single support" or "multiple supports"
    double embedment = 0; // of the wall as built, below the excavation level
    std::optional<double> requiredEmbedment; // at F = 1; none when no embedment holds
    double targetFactor = 1.5;
    std::optional<double> requiredEmbedmentAtTarget; // none when no embedment holds
    double strengthFactor = 0;                       // F of the wall as built; 10 stands for "> 10"
    double classicalMaxMoment = 0;                   // at F = 1 with its required embedment
    std::optional<double> classicalSupportForce;     // one support level only
    std::vector<std::string> warnings;               // as the report words them
};

// What the report heading calls the problem; ShortTerm is a first problem followed by a
// long-term set.
enum class ProblemKind { Single, Stage, ShortTerm, LongTerm };

struct ProblemSummary {
    std::string title; // the title of the heading: the main title for stages and long term
    ProblemKind kind = ProblemKind::Single;
    int number = 0; // problem counter: the stage number of a stage
    int stages = 0; // stage count of the problem header
    int unitsCode = 1;
    int iterations = 0;
    bool offCurve = false;
    int exceedingStations = 0;
    int notClosedStations = 0;
    double wallLength = 0;      // NI times the increment length
    double excavationDepth = 0; // the free height: the excavation level below the top
    double topDeflection = 0;   // at station 0
    double tipDeflection = 0;   // at station NI
    Extreme deflection;
    Extreme moment;
    Extreme shear;
    std::vector<TiebackSummary> tiebacks;
    LimitEquilibriumSummary limitEquilibrium;
    bool earthPressureSprings = false; // solved with the earth-pressure springs, not p-y curves

    bool converged() const { return exceedingStations == 0 && notClosedStations == 0; }
};

struct RunSummary {
    std::vector<ProblemSummary> problems; // every problem solved, in order
    std::string errorStop; // the report's error-stop line; empty when the run had none
    std::string notRun;    // why the run ended without analysis and report; empty otherwise
    // Why the new outputs were not written (the file and the system's reason); the old ones
    // stay as they were. Empty when they were written.
    std::string notWritten;
    bool cancelled = false; // the run was cancelled; the old outputs stay as they were
    // The report's warnings about the input data file (values left unread), in order.
    std::vector<std::string> inputWarnings;
};

} // namespace korvel::engine
