/*
 * Feeds the subcommand's words to Qt's parser and returns its error text on failure.
 */
#include "cli/command_line.h"

#ifdef KORVEL_WITH_GRAPHS

namespace korvel::cli {

bool parseCommandLine(QCommandLineParser& parser, const std::vector<std::string>& args,
                      std::string& error) {
    // A program name goes first because Qt's parser skips the first word.
    QStringList words{QStringLiteral("korvel")};
    for (const std::string& a : args)
        words << QString::fromLocal8Bit(a.c_str());
    // Single-dash words are read as long options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    if (parser.parse(words)) return true;
    error = parser.errorText().toStdString();
    return false;
}

} // namespace korvel::cli

#endif
