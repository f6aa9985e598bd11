#include "cli/commands.h"

#include "cli/convert_command.h"
#include "cli/export_command.h"
#include "cli/picture_command.h"
#include "cli/plot_command.h"
#include "cli/report_command.h"
#include "cli/run_command.h"
#include "cli/sweep_command.h"

#include <algorithm>

namespace korvel::cli {
namespace {

void printUsage(std::ostream& out) {
    out << "Usage: korvel COMMAND [OPTIONS] [ARGUMENTS]\n"
           "       korvel --help | --version\n"
           "\n"
           "The command-line companion of Korvel, the lateral analysis of flexible retaining\n"
           "walls.\n"
           "\n"
           "Commands:\n";
    for (const Command& c : commands()) {
        std::string name = c.name;
        name.resize(std::max<size_t>(name.size() + 2, 10), ' ');
        out << "  " << name << c.summary << '\n';
    }
    out << "\n"
           "Options:\n"
           "  -h, --help  show this help; `korvel COMMAND --help` shows a command's help\n"
           "  --version   print the version\n";
}

} // namespace

const std::vector<Command>& commands() {
    static const std::vector<Command> table = {
        {"run", "analyse data files and write the report, plot data and run notes beside each",
         runCommand},
        {"sweep", "rerun a data file at several wall lengths: the embedment study", sweepCommand},
        {"convert", "rewrite a data file of any program generation in the current layout",
         convertCommand},
        {"plot", "draw a result graph of an analysed data file as a picture", plotCommand},
        {"export", "write the result graphs of an analysed data file to a workbook (.xlsx)",
         exportCommand},
        {"picture", "draw a data file's side view or 3-D scene into a picture", pictureCommand},
        {"report", "write the calculation report of an analysed data file as one PDF",
         reportCommand},
    };
    return table;
}

const char* version() {
    return KORVEL_VERSION;
}

std::optional<int> answerUsageOrHelp(const char* name, const std::string& usage, bool help,
                                     const std::string& helpText, std::ostream& out,
                                     std::ostream& err) {
    if (!usage.empty()) {
        err << "korvel " << name << ": " << usage << "\n\n" << helpText;
        return kExitUsage;
    }
    if (help) {
        out << helpText;
        return kExitOk;
    }
    return std::nullopt;
}

int dispatch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        err << "korvel: no command given\n\n";
        printUsage(err);
        return kExitUsage;
    }
    const std::string& first = args.front();
    if (first == "--help" || first == "-h" || first == "help") {
        printUsage(out);
        return kExitOk;
    }
    if (first == "--version") {
        out << version() << '\n';
        return kExitOk;
    }
    for (const Command& c : commands())
        if (first == c.name) return c.run({args.begin() + 1, args.end()}, out, err);
    if (!first.empty() && first[0] == '-')
        err << "korvel: unknown option '" << first << "'\n\n";
    else
        err << "korvel: unknown command '" << first << "'\n\n";
    printUsage(err);
    return kExitUsage;
}

} // namespace korvel::cli
