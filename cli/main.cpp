#include "cli/commands.h"
#include "cli/stop_request.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    korvel::cli::installStopHandlers();
    std::vector<std::string> args(argv + 1, argv + argc);
    const int status = korvel::cli::dispatch(args, std::cout, std::cerr);
    std::cout.flush();
    // A batch stopped by a signal ends as that signal would have ended it, once wound up.
    if (const int signal = korvel::cli::stopSignal()) korvel::cli::endBySignal(signal);
    return status;
}
