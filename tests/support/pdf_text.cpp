#include "tests/support/pdf_text.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <regex>

namespace korvel::test {
namespace {

// The output of a command line; the status in `status`.
std::string output(const std::string& command, int& status) {
    std::string text;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        status = -1;
        return text;
    }
    std::array<char, 4096> buffer{};
    for (size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        text.append(buffer.data(), n);
    status = pclose(pipe);
    return text;
}

// The path in single quotes for the shell.
std::string quoted(const std::filesystem::path& path) {
    std::string q = "'";
    for (char c : path.string())
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

} // namespace

std::string pdfText(const std::filesystem::path& pdf, int first, int last) {
    std::string command = "pdftotext -layout -enc UTF-8";
    if (first > 0) command += " -f " + std::to_string(first);
    if (last > 0) command += " -l " + std::to_string(last);
    int status = 0;
    const std::string text = output(command + " " + quoted(pdf) + " - 2>&1", status);
    EXPECT_EQ(status, 0) << "pdftotext failed on " << pdf << ":\n" << text;
    return text;
}

std::string pdfInfo(const std::filesystem::path& pdf) {
    int status = 0;
    const std::string info = output("pdfinfo " + quoted(pdf) + " 2>/dev/null", status);
    return status == 0 ? info : std::string();
}

int pdfPages(const std::filesystem::path& pdf) {
    const std::string info = pdfInfo(pdf);
    std::smatch m;
    if (!std::regex_search(info, m, std::regex("Pages:\\s+(\\d+)"))) return 0;
    return std::stoi(m[1]);
}

std::string pdfFonts(const std::filesystem::path& pdf) {
    int status = 0;
    const std::string fonts = output("pdffonts " + quoted(pdf) + " 2>&1", status);
    EXPECT_EQ(status, 0) << "pdffonts failed on " << pdf << ":\n" << fonts;
    return fonts;
}

} // namespace korvel::test
