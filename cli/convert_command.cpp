#include "cli/convert_command.h"

#include "cli/commands.h"

#ifdef KORVEL_WITH_APP
#include "app/model/data_file.h"
#include "app/model/data_file_convert.h"
#include "app/model/input_tables.h"
#include "app/table/user_error.h"
#include "cli/engine_reading.h"
#include "engine/common/file_replacement.h"
#endif

#include <string_view>

namespace korvel::cli {
namespace {

const char* convertHelp() {
    return "Usage: korvel convert [OPTIONS] OLD NEW\n"
           "\n"
           "Reads the data file OLD, of the current or an earlier program generation, and\n"
           "writes it as NEW in the current layout (.kv5d), exactly as the program saves it.\n"
           "A staged file converts all its stages; a short-term file with a long-term set\n"
           "keeps both sets. NEW may name OLD itself: it is replaced only once the whole file\n"
           "was written, read back and found to hold what was read. For a file of the current\n"
           "layout, the engine must also read the same values from NEW as from OLD; the\n"
           "engine's warnings about values it leaves unread in OLD are printed.\n"
           "\n"
           "Options:\n"
           "  -g, --generation N  the layout of OLD: 1 current (.kv5d), 2 Korvel 2013 (.kv4d),\n"
           "                      3 Korvel 3.0 (.kvd), 4 Korvel 2.0 (.kvd); by default taken\n"
           "                      from the extension (.kv4d 2, .kvd 3, any other 1)\n"
           "  -h, --help          show this help\n"
           "\n"
           "Exit status: 0 when NEW was written; 1 when OLD could not be read completely (the\n"
           "message names the line and item), holds data the current layout cannot carry\n"
           "unchanged, or NEW could not be written; 2 for a usage error.\n";
}

struct ConvertOptions {
    bool help = false;
    int generation = 0; // 0: from the extension
    std::vector<std::string> files;
    std::string error;
};

ConvertOptions parseOptions(const std::vector<std::string>& args) {
    ConvertOptions o;
    bool filesOnly = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (filesOnly || a.empty() || a[0] != '-' || a == "-") {
            o.files.push_back(a);
        } else if (a == "--") {
            filesOnly = true;
        } else if (a == "-h" || a == "--help") {
            o.help = true;
        } else if (a == "-g" || a == "--generation") {
            if (i + 1 >= args.size()) {
                o.error = "option " + a + " needs a value";
                return o;
            }
            const std::string& v = args[++i];
            if (v.size() != 1 || v[0] < '1' || v[0] > '4') {
                o.error = "the generation must be 1, 2, 3 or 4, not '" + v + "'";
                return o;
            }
            o.generation = v[0] - '0';
        } else {
            o.error = "unknown option '" + a + "'";
            return o;
        }
    }
    if (!o.help && o.files.size() != 2)
        o.error = "two file names are needed, the old file and the new one";
    return o;
}

#ifdef KORVEL_WITH_APP
QByteArray dataFileBytes(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toLatin1() + "\r\n";
    return bytes;
}

// Writes NEW whole and replaces it only once the file as written reads back as `lines` and,
// for a file of the current layout, the engine reads from it what it reads from OLD. Returns
// why NEW was not written (OLD and any earlier NEW then stay as they were); empty on success.
std::string writeChecked(const std::string& oldFile, const std::string& newFile, int generation,
                         const QStringList& lines, std::ostream& err) {
    engine::FileReplacement file;
    const QByteArray bytes = dataFileBytes(lines);
    // A data file is synced before it replaces the old one.
    if (!file.open(newFile) || !file.write(std::string_view(bytes.data(), bytes.size())) ||
        !file.finish(true))
        return "cannot write " + newFile + ": " + file.error() + "; nothing was replaced";
    const QString written = QString::fromStdString(file.temporaryPath().string());
    const QString readBack = app::ReadBackDifference(written, lines);
    if (!readBack.isEmpty())
        return newFile + " was not replaced: the converted file does not read back as written: " +
               readBack.toStdString();
    if (generation == 1) {
        const EngineReading original = engineReading(oldFile);
        const EngineReading converted = engineReading(file.temporaryPath());
        for (const std::string& warning : original.warnings)
            err << "korvel convert: " << oldFile << ": warning: " << warning << '\n';
        const std::string difference = firstDifference(original, converted);
        if (!difference.empty())
            return newFile + " was not replaced: " + oldFile +
                   " holds data the current layout cannot carry unchanged: " + difference;
    }
    if (!file.rename()) return "cannot write " + newFile + ": " + file.error();
    return {};
}
#endif

} // namespace

int convertCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const ConvertOptions o = parseOptions(args);
    if (!o.error.empty()) {
        err << "korvel convert: " << o.error << "\n\n" << convertHelp();
        return kExitUsage;
    }
    if (o.help) {
        out << convertHelp();
        return kExitOk;
    }
#ifdef KORVEL_WITH_APP
    const QString oldPath = QString::fromLocal8Bit(o.files[0].c_str());
    const int generation = o.generation ? o.generation : app::GenerationOfPath(oldPath);
    QStringList lines;
    try {
        app::TInputTables tables;
        lines = app::ConvertedDataFileLines(tables, oldPath, generation);
    } catch (const app::UserError& e) {
        err << "korvel convert: " << o.files[0] << ": " << e.message().toStdString() << '\n';
        return kExitFailed;
    }
    const std::string problem = writeChecked(o.files[0], o.files[1], generation, lines, err);
    if (!problem.empty()) {
        err << "korvel convert: " << problem << '\n';
        return kExitFailed;
    }
    out << o.files[0] << " -> " << o.files[1] << '\n';
    return kExitOk;
#else
    err << "korvel convert: this build has no data-file reader (configure with "
           "-DKORVEL_APP=ON)\n";
    return kExitFailed;
#endif
}

} // namespace korvel::cli
