/*
 * Runs one analysis through the engine module. RunFilesOf forms the absolute data path and three
 * sibling output paths. Run checks that the names fit the engine's limit, writes names.dat into a
 * fresh temporary folder, loads the module and finds its entry. It then calls the entry with that
 * folder as current folder and unloads the module. Success is judged from the return value and
 * from whether the report was rewritten and ends with the end marker. library_ is set only while a
 * run is underway, and that is how an overlapping Run is refused.
 */
#include "app/main/engine_run.h"

#include "app/main/display_name.h"
#include "app/model/text_file.h"
#include "app/table/word_reader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdint>
#include <sys/stat.h>

namespace korvel::app {
namespace {

// The engine reads each name of the run control file into 255 characters.
constexpr int kEngineNameLength = 255;

// Shown when the entry returns 1.
const QString kRefused =
    QStringLiteral("Computations can not be performed. Executable files are not consistent.\n"
                   "You may need to reinstall the program.");
const QString kModuleFailed = QStringLiteral("Attempt to initialize DLL failed");

// Restores the current folder when the call is over, however it ends.
class TCurrentFolder {
  public:
    // ok_ records whether the folder change worked. The destructor restores the previous folder in
    // either case.
    explicit TCurrentFolder(const QString& folder) : previous_(QDir::currentPath()) {
        ok_ = QDir::setCurrent(folder);
    }
    ~TCurrentFolder() { QDir::setCurrent(previous_); }
    bool ok() const { return ok_; }

  private:
    QString previous_;
    bool ok_ = false;
};

// Measures encoded bytes, not characters, because a name with multi-byte letters can pass 255
// bytes with fewer characters. Returns the first name that is too long, or an empty string when
// all fit.
QString TooLongName(const TRunFiles& files) {
    for (const QString* path : {&files.data, &files.report, &files.plot, &files.notes})
        if (QFile::encodeName(*path).size() > kEngineNameLength) return *path;
    return {};
}

} // namespace

TRunFiles RunFilesOf(const QString& dataFileName) {
    // Paths are made absolute because the engine runs with the temporary folder as its current
    // folder.
    const QString data = QFileInfo(dataFileName).absoluteFilePath();
    return {data, WithExtension(data, QStringLiteral(".kv5o")),
            WithExtension(data, QStringLiteral(".kv5p")),
            WithExtension(data, QStringLiteral(".kv5r"))};
}

QList<QByteArray> ControlFileLines(const TRunFiles& files) {
    // The lines come in a fixed order: the version, two fixed text lines, "1", then the data,
    // report, plot and notes paths.
    return {kProgramVersion.toLatin1(),
            "KORVEL 2015",
            "Marnex, KORVEL",
            "1",
            QFile::encodeName(files.data),
            QFile::encodeName(files.report),
            QFile::encodeName(files.plot),
            QFile::encodeName(files.notes)};
}

TFileStamp TFileStamp::Of(const QString& path) {
    TFileStamp stamp;
    struct stat st {};
    // A missing or unreadable file gives exists false and size -1. Size and inode let a replaced
    // file with the same time be told apart.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return stamp;
    stamp.exists = true;
    stamp.modified = QFileInfo(path).lastModified();
    stamp.size = st.st_size;
    stamp.inode = st.st_ino;
    return stamp;
}

bool ReportIsComplete(const QString& report, const TFileStamp& before) {
    const TFileStamp after = TFileStamp::Of(report);
    // A missing report, or one whose stamp is unchanged, was not written by this run.
    if (!after.exists || after == before) return false;
    QFile file(report);
    if (!file.open(QIODevice::ReadOnly)) return false;
    constexpr qint64 kTail = 512;
    // Only the last 512 bytes are read, so a large report is not loaded whole. Trimming drops
    // trailing newlines before the marker test.
    if (file.size() > kTail) file.seek(file.size() - kTail);
    const QByteArray tail = file.readAll().trimmed();
    return tail.endsWith("END OF ANALYSIS");
}

QString DefaultModulePath() {
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QStringLiteral("Korvel2015_DLL.so"));
}

TRunOutcome TEngineRunner::Run(const TRunFiles& files) {
    if (library_) return {TRunResult::Busy, QStringLiteral("Attempt to reinitialize DLL")};
    if (const QString path = TooLongName(files); !path.isEmpty())
        return {
            TRunResult::ControlFileFailed,
            QStringLiteral("The analysis cannot take a file name longer than %1 characters:\n%2\n"
                           "Please save the data file in a folder with a shorter path.")
                .arg(kEngineNameLength)
                .arg(path)};

    // The XXXXXX becomes unique characters. The folder is removed when `folder` goes out of scope,
    // on every return below.
    QTemporaryDir folder(QDir::temp().filePath(QStringLiteral("korvel-run-XXXXXX")));
    if (!folder.isValid())
        return {TRunResult::ControlFileFailed,
                QStringLiteral("Cannot make a working folder for the analysis:\n%1")
                    .arg(folder.errorString())};
    try {
        WriteByteLines(folder.filePath(QStringLiteral("names.dat")), ControlFileLines(files));
    } catch (const EInOutError& e) {
        return {TRunResult::ControlFileFailed, e.message()};
    }

    // The module is loaded by absolute path for each run and is reset before every return that
    // follows.
    library_ = std::make_unique<TDynamicLibrary>(modulePath_);
    using Entry = int32_t (*)(int32_t);
    Entry entry = nullptr;
    try {
        library_->Open();
        entry = reinterpret_cast<Entry>(library_->GetEntry(QStringLiteral("_IKORVEL")));
    } catch (const EDLLError& e) {
        QString detail = e.message();
        // The loader's own text is added when it gave one.
        if (!library_->LastError().isEmpty())
            detail += QStringLiteral(": ") + library_->LastError();
        library_.reset();
        return {TRunResult::ModuleFailed,
                kModuleFailed + QStringLiteral("\n%1\n%2").arg(modulePath_, detail)};
    }
    if (!entry) {
        library_.reset();
        return {TRunResult::ModuleFailed,
                kModuleFailed +
                    QStringLiteral("\n%1\nThe module has no entry _IKORVEL.").arg(modulePath_)};
    }

    // The stamp is taken before the call, so the report check compares against the state before
    // this run.
    const TFileStamp before = TFileStamp::Of(files.report);
    int32_t result = 1;
    {
        // The inner scope limits the folder change to the call. The previous folder is back before
        // the module is unloaded.
        TCurrentFolder current(folder.path());
        if (!current.ok()) {
            library_.reset();
            return {TRunResult::ControlFileFailed,
                    QStringLiteral("Cannot enter the working folder %1.").arg(folder.path())};
        }
        result = entry(20);
    }
    library_.reset();

    // Any result other than 1 goes on to the report check.
    if (result == 1) return {TRunResult::Refused, kRefused};
    if (!ReportIsComplete(files.report, before))
        return {TRunResult::ReportNotWritten,
                QStringLiteral("The analysis could not write its results: ") + files.report};
    return {TRunResult::Completed, {}};
}

} // namespace korvel::app
