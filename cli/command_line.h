#pragma once

#ifdef KORVEL_WITH_GRAPHS

#include <QCommandLineParser>
#include <QStringList>

#include <string>
#include <vector>

// Options of the drawing subcommands, parsed with Qt's parser from the words after the
// subcommand's name.
namespace korvel::cli {

// False with the parser's message on an unknown option or a missing value.
bool parseCommandLine(QCommandLineParser& parser, const std::vector<std::string>& args,
                      std::string& error);

} // namespace korvel::cli

#endif
