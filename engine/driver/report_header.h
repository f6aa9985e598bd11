#pragma once

#include <ctime>
#include <filesystem>
#include <string>

// The header that opens every problem's report: banner, file block, date block, heading.
namespace korvel::engine {

class OutputChannel;

struct ReportFiles {
    std::filesystem::path input;
    std::filesystem::path report;
    std::filesystem::path plot;
};

// Banner with the version (first 12 characters), the file block and the date block.
void writeBannerAndFiles(OutputChannel& out, const std::string& version, const ReportFiles& files,
                         const std::tm& clock);

// "               Date:  March 05, 2018     Time:  09:04:07"; nothing for a month outside 1..12.
void writeDateLine(OutputChannel& out, const std::tm& clock);

// The problem heading (preceded by an empty line): "Stage No :" with the problem number and
// the main title when the model has stages, the problem's own title for the first problem,
// "Long Term :" with the main title otherwise.
void writeProblemHeading(OutputChannel& out, int stages, int problemNumber,
                         const std::string& title, const std::string& mainTitle);

} // namespace korvel::engine
