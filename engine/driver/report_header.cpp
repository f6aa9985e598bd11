#include "engine/driver/report_header.h"

#include "engine/common/channel.h"
#include "engine/common/fixed_format.h"

#include <array>
#include <system_error>

namespace korvel::engine {
namespace {

// Drive and folder of a file as the report shows them: the folder with its trailing separator
// (there are no drive letters here).
std::string folderOf(const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::path full = std::filesystem::absolute(file, ec);
    if (ec) full = file;
    std::string folder = full.parent_path().string();
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

void writeRule(OutputChannel& out, char c) {
    out.line(Line().x(5).text(std::string(73, c)));
}

} // namespace

void writeDateLine(OutputChannel& out, const std::tm& clock) {
    static constexpr std::array<const char*, 12> kMonths = {
        "January", "February", "March",     "April",   "May",      "June",
        "July",    "August",   "September", "October", "November", "December"};
    const int month = clock.tm_mon + 1;
    if (month < 1 || month > 12) return;
    out.line(Line()
                 .x(15)
                 .text("Date:  ")
                 .text(kMonths[static_cast<size_t>(month - 1)])
                 .text(" ")
                 .i(clock.tm_mday, 2, 2)
                 .text(", ")
                 .i(clock.tm_year + 1900, 4)
                 .x(5)
                 .text("Time:  ")
                 .i(clock.tm_hour, 2, 2)
                 .text(":")
                 .i(clock.tm_min, 2, 2)
                 .text(":")
                 .i(clock.tm_sec, 2, 2));
}

void writeBannerAndFiles(OutputChannel& out, const std::string& version, const ReportFiles& files,
                         const std::tm& clock) {
    writeRule(out, '=');
    out.blank();
    out.line(Line().x(20).text("  KORVEL for Windows, Version ").a(version, 12));
    out.blank();
    out.line(Line().x(20).text("   A Program for the Analysis of "));
    out.line(Line().x(20).text("   Flexible Retaining Walls "));
    out.blank();
    writeRule(out, '=');
    out.blank(2);

    out.line(Line().x(5).text("Path to file locations      : ").text(folderOf(files.input)));
    out.line(
        Line().x(5).text("Name of input data file     : ").text(files.input.filename().string()));
    out.line(
        Line().x(5).text("Name of output file         : ").text(files.report.filename().string()));
    out.line(
        Line().x(5).text("Name of plot output file    : ").text(files.plot.filename().string()));
    out.blank();

    writeRule(out, '-');
    out.line(Line().x(26).text("Time and Date of Analysis"));
    writeRule(out, '-');
    out.blank();
    writeDateLine(out, clock);
}

void writeProblemHeading(OutputChannel& out, int stages, int problemNumber,
                         const std::string& title, const std::string& mainTitle) {
    out.blank();
    if (stages > 1)
        out.line(Line().x(6).text("Stage No :").i(problemNumber, 2).x(2).a(mainTitle, 70));
    else if (problemNumber == 1)
        out.line(Line().x(6).a(title, 70));
    else
        out.line(Line().x(6).text("Long Term :").x(2).a(mainTitle, 70));
}

} // namespace korvel::engine
