#pragma once

#include "app/main/dynamic_library.h"

#include <QDateTime>
#include <QString>

#include <memory>

// One analysis through the engine module: the run control file in a private working folder,
// the module loaded by absolute path, the call, and the check that the report is this run's.
namespace korvel::app {

// The files of one run, formed from the data file's name.
struct TRunFiles {
    QString data;
    QString report; // .kv5o
    QString plot;   // .kv5p
    QString notes;  // .kv5r
};
TRunFiles RunFilesOf(const QString& dataFileName);

enum class TRunResult {
    Completed,         // the engine ran and wrote a complete report
    Refused,           // the engine refused the handshake (result 1)
    ModuleFailed,      // the module could not be loaded or has no entry
    ControlFileFailed, // the working folder or the run control file could not be made
    ReportNotWritten,  // the report is missing, old, or does not end the analysis
    Busy,              // a run is already in progress
};

struct TRunOutcome {
    TRunResult result = TRunResult::Completed;
    // What the user is told ("\n" between lines) when the run did not complete; a completed
    // run is told from its report.
    QString message;
};

// The lines of the run control file "names.dat" for the files of a run. The file names are
// in the file system's encoding (UTF-8 on Linux), so the engine opens the very files the
// program names, whatever letters their names or folders hold.
QList<QByteArray> ControlFileLines(const TRunFiles& files);

// True when the report exists, was written after `before` (its time or identity changed), and
// ends with "END OF ANALYSIS".
struct TFileStamp {
    bool exists = false;
    QDateTime modified;
    qint64 size = -1;
    quint64 inode = 0;
    static TFileStamp Of(const QString& path);
    bool operator==(const TFileStamp&) const = default;
};
bool ReportIsComplete(const QString& report, const TFileStamp& before);

class TEngineRunner {
  public:
    // The module's absolute path (the program's own folder and "Korvel2015_DLL.so").
    explicit TEngineRunner(QString modulePath) : modulePath_(std::move(modulePath)) {}
    const QString& ModulePath() const { return modulePath_; }

    // Runs the engine once on the saved data file. The working folder is made, used as the
    // current folder for the call only, and removed afterwards.
    TRunOutcome Run(const TRunFiles& files);

  private:
    QString modulePath_;
    std::unique_ptr<TDynamicLibrary> library_;
};

// The engine module beside the running program.
QString DefaultModulePath();

} // namespace korvel::app
