/*
 * Tests of InputReader, which reads the values of a data file in groups, title lines of fixed
 * width, integers, counts and reals, and stops with an ErrorStop whose text names the line, the
 * value and what was found. Each test wraps a string in an istringstream labelled "INPUT DATA
 * FILE"; value reads follow a beginGroup call, while readLine takes a whole line. Stop messages
 * are caught and compared character for character, so any change in their wording must be matched
 * here.
 */
#include "engine/common/error_stop.h"
#include "engine/driver/input_reader.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace korvel::engine {
namespace {

// Runs one read sequence on a fresh reader and returns the stop's text, or "no error stop", so a
// missing stop shows as a plain mismatch rather than an uncaught exception.
std::string stopMessage(const std::string& text, void (*read)(InputReader&)) {
    std::istringstream in(text);
    InputReader reader(in, "INPUT DATA FILE");
    try {
        read(reader);
    } catch (const ErrorStop& stop) {
        return stop.what();
    }
    return "no error stop";
}

// Tab, comma and space all separate values, and a group reads on across line ends and blank lines;
// a new beginGroup drops whatever is left on the line that held the group's last value.
TEST(InputReader, GroupsCrossLineEndsAndDropTheRestOfTheirLastLine) {
    std::istringstream in("1\t2,3\r\n\r\n 4.5 ignored words\r\n6 7\n8");
    InputReader reader(in, "INPUT DATA FILE");
    reader.beginGroup();
    EXPECT_EQ(reader.readInt("A"), 1);
    EXPECT_EQ(reader.readInt("B"), 2);
    EXPECT_EQ(reader.readInt("C"), 3);
    EXPECT_DOUBLE_EQ(reader.readReal("D"), 4.5); // across a blank line
    EXPECT_EQ(reader.line(), 3);
    reader.beginGroup(); // "ignored words" are dropped
    EXPECT_EQ(reader.readInt("E"), 6);
    reader.beginGroup();
    // E ends its group on the line "6 7", so the next group drops 7 with that line and starts at
    // 8.
    EXPECT_EQ(reader.readInt("F"), 8); // the line of 7 was consumed, not the next one
}

// The group's last value ends its line exactly; the next beginGroup must not treat the line end as
// a line to drop and so skip "3".
TEST(InputReader, GroupEndingAtALineEndDoesNotSkipTheNextLine) {
    std::istringstream in("1 2\n3\n");
    InputReader reader(in, "INPUT DATA FILE");
    reader.beginGroup();
    reader.readInt("A");
    reader.readInt("B");
    reader.beginGroup();
    EXPECT_EQ(reader.readInt("C"), 3);
}

TEST(InputReader, RealFormsAreReadWithoutTheLocale) {
    // Covers an exponent, a leading and a trailing point, a plus sign and the D exponent, where
    // 1.5D2 reads as 150.
    std::istringstream in("2.9E11 1E-5 -.5 +3 7. 1.5D2 12.345679\n");
    InputReader reader(in, "INPUT DATA FILE");
    reader.beginGroup();
    const double expected[] = {2.9e11, 1e-5, -0.5, 3, 7, 150, 12.345679};
    for (double e : expected)
        EXPECT_DOUBLE_EQ(reader.readReal("X"), e);
}

TEST(InputReader, TitleIsTheFirst70CharactersOfItsLine) {
    const std::string longTitle(75, 'T');
    std::istringstream in(longTitle + "\r\nShort title\r\n5\r\n");
    InputReader reader(in, "INPUT DATA FILE");
    EXPECT_EQ(reader.readLine(70, "TITLE"), std::string(70, 'T'));
    EXPECT_EQ(reader.readLine(70, "TITLE"), "Short title"); // CR removed
    reader.beginGroup();
    EXPECT_EQ(reader.readInt("N"), 5);
}

TEST(InputReader, FailedReadsNameTheLineTheValueAndWhatWasFound) {
    struct Case {
        const char* text;
        void (*read)(InputReader&);
        const char* message;
    };
    // Each case gives the input, its read sequence and the exact message; a count below zero has
    // its own message, while a count above its maximum of 10 gives the storage message with no
    // line number.
    const Case cases[] = {
        {"1\n1.5\n",
         [](InputReader& r) {
             r.beginGroup();
             r.readInt("A");
             r.beginGroup();
             r.readInt("NUMBER OF CONCENTRATED LOADS");
         },
         "     ERROR STOP -- INPUT DATA FILE LINE 2: EXPECTED AN INTEGER (NUMBER OF CONCENTRATED "
         "LOADS), FOUND \"1.5\""},
        {"0 40 1 abc\n",
         [](InputReader& r) {
             r.beginGroup("WALL STIFFNESS RECORD 2");
             r.readInt("FROM");
             r.readInt("TO");
             r.readInt("CONTD");
             r.readReal("EI");
         },
         "     ERROR STOP -- INPUT DATA FILE LINE 1: EXPECTED A NUMBER (EI, WALL STIFFNESS RECORD "
         "2), FOUND \"abc\""},
        {"1 2\r\n\r\n",
         [](InputReader& r) {
             r.beginGroup();
             r.readInt("A");
             r.readInt("B");
             r.readInt("C");
         },
         "     ERROR STOP -- INPUT DATA FILE LINE 2: EXPECTED AN INTEGER (C), FOUND THE END OF THE "
         "FILE"},
        {"", [](InputReader& r) { r.readLine(70, "TITLE LINE"); },
         "     ERROR STOP -- INPUT DATA FILE LINE 1: EXPECTED TITLE LINE, FOUND THE END OF THE "
         "FILE"},
        {"1E999\n",
         [](InputReader& r) {
             r.beginGroup();
             r.readReal("H");
         },
         "     ERROR STOP -- INPUT DATA FILE LINE 1: EXPECTED A FINITE NUMBER (H), FOUND "
         "\"1E999\""},
        {"nan\n",
         [](InputReader& r) {
             r.beginGroup();
             r.readReal("H");
         },
         "     ERROR STOP -- INPUT DATA FILE LINE 1: EXPECTED A NUMBER (H), FOUND \"nan\""},
        {"inf\n",
         [](InputReader& r) {
             r.beginGroup();
             r.readReal("H");
         },
         "     ERROR STOP -- INPUT DATA FILE LINE 1: EXPECTED A NUMBER (H), FOUND \"inf\""},
        {"99999999999\n",
         [](InputReader& r) {
             r.beginGroup();
             r.readInt("N");
         },
         "     ERROR STOP -- INPUT DATA FILE LINE 1: EXPECTED AN INTEGER OF AT MOST 9 DIGITS (N), "
         "FOUND \"99999999999\""},
        {"-1\n",
         [](InputReader& r) {
             r.beginGroup();
             r.readCount("NUMBER OF SPRINGS", 10);
         },
         "     ERROR STOP -- INPUT DATA FILE LINE 1: NUMBER OF SPRINGS MUST NOT BE NEGATIVE, "
         "FOUND -1"},
        {"11\n",
         [](InputReader& r) {
             r.beginGroup();
             r.readCount("NUMBER OF SOIL LAYERS", 10);
         },
         "     TOO MUCH DATA FOR AVAILABLE STORAGE"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(stopMessage(c.text, c.read), c.message) << c.text;
}

TEST(InputReader, LongOrBinaryTokensAreShortenedInTheMessage) {
    // A token of 100000 characters ending in a control byte is quoted as its first 40 characters
    // followed by "...".
    const std::string message =
        stopMessage(std::string(100000, 'x') + "\x01\n", [](InputReader& r) {
            r.beginGroup();
            r.readReal("H");
        });
    EXPECT_EQ(message,
              "     ERROR STOP -- INPUT DATA FILE LINE 1: EXPECTED A NUMBER (H), FOUND \"" +
                  std::string(40, 'x') + "...\"");
}

// Every real must read as the library's conversion reads its text, bit for bit, whatever its
// digits, point and exponent.
TEST(InputReader, RealsReadExactlyAsTheLibraryConvertsThem) {
    // The fixed seed makes the 20000 random tokens, and any failing one, the same on every run.
    std::mt19937_64 random(11);
    std::vector<std::string> tokens = {
        "0",     "-0",        "0.0",   "-0.0E+00", "7.",      ".5",       "-.25",
        "1e22",  "1e23",      "1e-22", "1e-23",    "123e-25", "4.9e-324", "1.7976931348623157e308",
        "0e999", "00012.5000"};
    for (int k = 0; k < 20000; ++k) {
        const int digits = static_cast<int>(random() % 18) + 1;
        std::string mantissa;
        for (int d = 0; d < digits; ++d)
            mantissa += static_cast<char>('0' + random() % 10);
        // The point goes at any place in the mantissa, or is left out when point is
        // mantissa.size() + 1.
        const size_t point = random() % (mantissa.size() + 2);
        if (point <= mantissa.size()) mantissa.insert(point, ".");
        std::string token = (random() % 2 ? "-" : "") + mantissa;
        if (random() % 2)
            token +=
                (random() % 2 ? "E" : "e") + std::to_string(static_cast<int>(random() % 61) - 30);
        tokens.push_back(token);
    }
    std::string text;
    for (const std::string& token : tokens)
        text += token + "\n";
    std::istringstream in(text);
    InputReader reader(in, "INPUT DATA FILE");
    for (const std::string& token : tokens) {
        double expected = 0;
        // The expected value comes from std::from_chars on the same token.
        std::from_chars(token.data(), token.data() + token.size(), expected);
        reader.beginGroup();
        const double value = reader.readReal("X");
        // Comparing bit patterns separates -0 from 0 and catches a difference in the last bit of
        // rounding.
        ASSERT_EQ(std::bit_cast<std::uint64_t>(value), std::bit_cast<std::uint64_t>(expected))
            << token;
    }
}

TEST(InputReader, MalformedRealsStopTheRun) {
    // Each malformed token gives the plain NUMBER message quoting the token whole.
    for (const char* token : {"1e", "1e+", "5-3", ".", "-", "1.2.3", "++5", "1e+-5", "--1", "e5"}) {
        const std::string message = stopMessage(std::string(token) + "\n", [](InputReader& r) {
            r.beginGroup();
            r.readReal("H");
        });
        EXPECT_EQ(message,
                  "     ERROR STOP -- INPUT DATA FILE LINE 1: EXPECTED A NUMBER (H), FOUND \"" +
                      std::string(token) + "\"");
    }
}

// Files are read in large chunks: values and line numbers must not change where a token or a
// line end falls on a chunk boundary.
TEST(InputReader, TokensAcrossChunkBoundariesReadWhole) {
    std::string text;
    int count = 0;
    while (text.size() < 200000) {
        text += std::to_string(count) + ".25" + (count % 7 == 6 ? "\r\n" : " ");
        ++count;
    }
    std::istringstream in(text + "\n");
    InputReader reader(in, "INPUT DATA FILE");
    reader.beginGroup();
    for (int k = 0; k < count; ++k) {
        // An exact comparison holds because k + 0.25 is exactly representable at these sizes.
        ASSERT_EQ(reader.readReal("X"), k + 0.25) << k;
        ASSERT_EQ(reader.line(), k / 7 + 1) << k;
    }
}

} // namespace
} // namespace korvel::engine
