/*
 * Unit tests for the command line's text helpers: figure for the summary numbers, jsonNumber and
 * jsonString for the JSON document, printable for text sent to a terminal, and parseRunOptions for
 * the run command's arguments. Most tests run a table of inputs through one function and compare
 * the exact text. Each loop streams the input into the failure message, so a failing row names
 * itself. The figure test switches the process locale to one that writes decimal commas before
 * formatting.
 */
#include "cli/json_summary.h"
#include "cli/number_format.h"
#include "cli/run_options.h"
#include "cli/text_encoding.h"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>

namespace korvel::cli {
namespace {

// Five significant digits: 0.512344 keeps 0.51234 and -2422.41 keeps -2422.4, while 1.23456e-5
// takes the exponent form with four digits after the point. NaN and both infinities print as
// words, not numbers. When the German locale is not installed, setlocale returns null and the
// cases run under the unchanged locale.
TEST(Figure, FiveSignificantDigitsWithAPointUnderACommaLocale) {
    // The summaries must not follow the user's locale.
    const char* previous = std::setlocale(LC_ALL, "de_DE.UTF-8");
    const std::string saved = previous ? previous : "C";
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {0.512344, "0.51234"},
        {146.4, "146.4"},
        {-2422.41, "-2422.4"},
        {99999.7, "100000"}, // rounding up to six digits still reads without an exponent
        {-123456.7, "-123457"},
        {0.0001, "0.0001"},
        {1.23456e-5, "1.2346e-05"},
        {2.5e10, "2.5000e+10"},
        {std::numeric_limits<double>::quiet_NaN(), "not finite"},
        {-std::numeric_limits<double>::infinity(), "not finite"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(figure(c.value), c.text) << c.value;
    std::setlocale(LC_ALL, saved.c_str());
}

// The shortest text that reads back to the same double, so 0.1 stays "0.1" and not seventeen
// digits. Negative zero is written as plain 0, and NaN and infinity become null because JSON has
// no form for them.
TEST(JsonNumber, RoundTripsAndStaysValidJson) {
    EXPECT_EQ(jsonNumber(0.1), "0.1");
    EXPECT_EQ(jsonNumber(-209955.25), "-209955.25");
    EXPECT_EQ(jsonNumber(1e-300), "1e-300");
    EXPECT_EQ(jsonNumber(-0.0), "0");
    EXPECT_EQ(jsonNumber(std::numeric_limits<double>::quiet_NaN()), "null");
    EXPECT_EQ(jsonNumber(std::numeric_limits<double>::infinity()), "null");
}

TEST(JsonString, EscapesAndConvertsLatin1) {
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"Wall A", "\"Wall A\""},
        {"say \"hi\" \\ now", "\"say \\\"hi\\\" \\\\ now\""},
        {"a\tb\r\n", "\"a\\tb\\r\\n\""},
        {std::string("x\x01y\x7f", 4), "\"x\\u0001y\\u007f\""},
        {"Caf\xe9", "\"Caf\xc3\xa9\""},     // Latin-1, as the program writes data files
        {"Caf\xc3\xa9", "\"Caf\xc3\xa9\""}, // already UTF-8: kept
        {"\xc3\x28", "\"\xc3\x83(\""},      // broken UTF-8: read as Latin-1
        {"\xed\xa0\x80", "\"\xc3\xad\xc2\xa0\xc2\x80\""}, // a surrogate is not UTF-8
    };
    for (const auto& c : cases)
        EXPECT_EQ(jsonString(c.in), c.out) << c.in;
}

// ESC and the one-byte CSI both become '?', whether the CSI arrives as a two-byte UTF-8 sequence
// or as a single Latin-1 byte. The last case shows that a string which is not valid UTF-8 as a
// whole is read entirely as Latin-1, so even its valid pair is re-encoded into four bytes.
TEST(Printable, ControlCharactersCannotReachTheTerminal) {
    EXPECT_EQ(printable("a\x1b[2Jb"), "a?[2Jb");
    EXPECT_EQ(printable("a\xc2\x9b"
                        "1mb"),
              "a?1mb");                // the one-byte CSI, U+009B
    EXPECT_EQ(printable("\x9b"), "?"); // the same as a Latin-1 byte
    EXPECT_EQ(printable("Caf\xe9 \xc3\xa9"), "Caf\xc3\xa9 \xc3\x83\xc2\xa9");
}

// Options may come before or after the files. -j takes its number as the next argument or attached
// (-j4), and --jobs takes it after '='. jobs stays 0 when it is not given. --quiet wins over
// --json in either order, and "--" makes every later argument a file, even one that looks like an
// option.
TEST(RunOptions, ParsesJobsModesAndFiles) {
    const struct {
        std::vector<std::string> args;
        std::vector<std::string> files;
        unsigned jobs;
        OutputMode mode;
    } cases[] = {
        {{"a.kv5d", "b.kv5d"}, {"a.kv5d", "b.kv5d"}, 0, OutputMode::Text},
        {{"-j", "3", "a"}, {"a"}, 3, OutputMode::Text},
        {{"a", "-j4", "--json"}, {"a"}, 4, OutputMode::Json},
        {{"--jobs=2", "--quiet", "--json", "a"}, {"a"}, 2, OutputMode::Quiet},
        {{"--json", "-q", "a"}, {"a"}, 0, OutputMode::Quiet},
        {{"--", "-j", "--json"}, {"-j", "--json"}, 0, OutputMode::Text},
    };
    for (const auto& c : cases) {
        const auto parsed = parseRunOptions(c.args);
        EXPECT_EQ(parsed.error, "") << c.args[0];
        EXPECT_EQ(parsed.options.files, c.files) << c.args[0];
        EXPECT_EQ(parsed.options.jobs, c.jobs) << c.args[0];
        EXPECT_EQ(parsed.options.mode, c.mode) << c.args[0];
    }
}

// The jobs text must be a whole number from 1 to 1024. Zero, a trailing letter, a minus sign and a
// value too large for the type are all refused, with the offending text quoted back.
TEST(RunOptions, RejectsWhatItCannotUse) {
    const struct {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{}, "no data file given"},
        {{"--json"}, "no data file given"},
        {{"--frobnicate", "a"}, "unknown option '--frobnicate'"},
        {{"a", "-x"}, "unknown option '-x'"},
        {{"a", "-j"}, "option '-j' needs a number of jobs"},
        {{"-j", "0", "a"}, "the number of jobs must be a whole number from 1 to 1024, not '0'"},
        {{"-j2x", "a"}, "the number of jobs must be a whole number from 1 to 1024, not '2x'"},
        {{"--jobs=-1", "a"}, "the number of jobs must be a whole number from 1 to 1024, not '-1'"},
        {{"-j", "99999999999", "a"},
         "the number of jobs must be a whole number from 1 to 1024, not '99999999999'"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseRunOptions(c.args).error, c.error);
    // --help alone passes without a data file, unlike the empty list above.
    EXPECT_EQ(parseRunOptions({"--help"}).error, ""); // help needs no file
}

} // namespace
} // namespace korvel::cli
