#include "cli/convert_command.h"

#include "cli/commands.h"

#ifdef KORVEL_WITH_APP
#include "app/model/data_file.h"
#include "app/model/data_file_convert.h"
#include "app/model/input_tables.h"
#include "app/model/text_file.h"
#include "app/table/user_error.h"
#endif

namespace korvel::cli {
namespace {

const char* convertHelp() {
    return "Usage: korvel convert [OPTIONS] OLD NEW\n"
           "\n"
           "Reads the data file OLD, of the current or an earlier program generation, and\n"
           "writes it as NEW in the current layout (.kv5d), exactly as the program saves it.\n"
           "A staged file converts all its stages; a short-term file with a long-term set\n"
           "keeps both sets. NEW may name OLD itself; it is replaced only once the whole file\n"
           "was written.\n"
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
    const QString newPath = QString::fromLocal8Bit(o.files[1].c_str());
    const int generation = o.generation ? o.generation : app::GenerationOfPath(oldPath);
    QStringList lines;
    try {
        app::TInputTables tables;
        lines = app::ConvertedDataFileLines(tables, oldPath, generation);
    } catch (const app::UserError& e) {
        err << "korvel convert: " << o.files[0] << ": " << e.message().toStdString() << '\n';
        return kExitFailed;
    }
    try {
        app::WriteTextLines(newPath, lines);
    } catch (const app::UserError& e) {
        err << "korvel convert: " << e.message().toStdString() << '\n';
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
