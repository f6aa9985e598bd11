#include "engine/driver/names_file.h"

#include "engine/common/error_stop.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

namespace korvel::engine {
namespace {

// File names are kept in full up to this length; longer lines are not file names.
constexpr size_t kMaxPathLength = 4096;

// One line (ended by LF, CR LF or a lone CR), cut to `width` characters, trailing blanks
// removed; false at the end of the file. The rest of a long line is skipped without being
// stored.
bool readField(std::istream& in, size_t width, std::string& text) {
    text.clear();
    std::streambuf* buf = in.rdbuf();
    int c = buf ? buf->sbumpc() : EOF;
    if (c == EOF) return false;
    for (; c != EOF && c != '\n' && c != '\r'; c = buf->sbumpc())
        if (text.size() < width) text += static_cast<char>(c);
    if (c == '\r' && buf->sgetc() == '\n') buf->sbumpc();
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.pop_back();
    return true;
}

std::string lower(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

void writeMissing(std::ostream& diagnostics, const std::string& what) {
    diagnostics << " PLEASE CREATE AN INPUT DATA FILE AND SAVE IT\n"
                << " BEFORE COMPUTATION.  TRY IT AGAIN!\n"
                << " " << what << "\n";
}

} // namespace

std::filesystem::path findNamesFile(const std::filesystem::path& folder) {
    std::error_code ec;
    for (const char* name : {"names.dat", "NAMES.dat"})
        if (std::filesystem::is_regular_file(folder / name, ec)) return folder / name;
    std::vector<std::filesystem::path> matches;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec))
        if (lower(it->path().filename().string()) == "names.dat" && it->is_regular_file(ec))
            matches.push_back(it->path());
    std::sort(matches.begin(), matches.end());
    return matches.empty() ? std::filesystem::path() : matches.front();
}

std::optional<RunRequest> readNamesFile(const std::filesystem::path& folder,
                                        std::ostream& diagnostics) {
    const auto path = findNamesFile(folder);
    std::ifstream in;
    if (!path.empty()) in.open(path, std::ios::binary);
    if (path.empty()) {
        writeMissing(diagnostics,
                     "THE RUN CONTROL FILE NAMES.DAT IS MISSING IN " + folder.string());
        return std::nullopt;
    }
    if (!in.is_open()) {
        writeMissing(diagnostics, "THE RUN CONTROL FILE " + path.string() + " CANNOT BE READ: " +
                                      upperCase(std::generic_category().message(errno)));
        return std::nullopt;
    }

    RunRequest request;
    std::string text;
    if (readField(in, 12, text)) request.version = text;
    readField(in, 256, text); // identification, not used
    readField(in, 256, text); // identification, not used
    readField(in, 256, text); // identification number, not used

    static constexpr std::array<const char*, 4> kNames = {
        "LINE 5 (INPUT DATA FILE)", "LINE 6 (REPORT FILE)", "LINE 7 (PLOT DATA FILE)",
        "LINE 8 (RUN-NOTES FILE)"};
    std::array<std::filesystem::path*, 4> targets = {&request.input, &request.report, &request.plot,
                                                     &request.notes};
    for (size_t k = 0; k < targets.size(); ++k) {
        if (!readField(in, kMaxPathLength, text)) {
            writeMissing(diagnostics, std::string("NAMES.DAT ") + kNames[k] + " IS MISSING");
            return std::nullopt;
        }
        const std::filesystem::path name(text);
        *targets[k] = (text.empty() || name.is_absolute()) ? name : folder / name;
    }
    request.workDir = folder;
    return request;
}

} // namespace korvel::engine
