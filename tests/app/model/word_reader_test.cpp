#include "app/table/word_reader.h"

#include "tests/support/temp_dir.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace korvel::app {
namespace {

QString MessageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const EInOutError& e) {
        return e.message();
    }
    return QStringLiteral("(no failure)");
}

TEST(WordReader, SplitsOnBlankRunsAndTabsAndReportsPositionOfBadWord) {
    auto reader = TWordReader::FromText(QStringLiteral("  12\t3.5  x"));
    EXPECT_EQ(reader.WordCount(), 3);
    EXPECT_EQ(reader.ReadInteger(), 12);
    EXPECT_DOUBLE_EQ(reader.ReadReal(), 3.5);
    EXPECT_EQ(MessageOf([&] { reader.ReadInteger(); }),
              QStringLiteral("Error on Line 1 Item 3\nAn integer was expected but not found."));
}

// LF, CR LF and a lone CR each end a line; a text of a stage names the lines of its file.
TEST(WordReader, EveryKindOfLineEndEndsALineAndLinesAreCountedInTheirFile) {
    for (const char* text : {"1 2\n3\nx\n", "1 2\r\n3\r\nx\r\n", "1 2\r3\rx\r", "1 2\r\n3\rx"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(SplitTextLines(QString::fromLatin1(text)), (QStringList{"1 2", "3", "x"}));
        auto reader = TWordReader::FromText(QString::fromLatin1(text), 28);
        EXPECT_EQ(reader.ReadInteger(), 1);
        EXPECT_EQ(reader.ReadLine(), QStringLiteral("1 2"));
        EXPECT_EQ(reader.ReadInteger(), 3);
        EXPECT_EQ(MessageOf([&] { reader.ReadReal(); }),
                  QStringLiteral("Error on Line 30 Item 1\nA floating point number was expected "
                                 "but not found."));
    }
    EXPECT_EQ(SplitTextLines(QStringLiteral("a\r\n\r\nb")), (QStringList{"a", "", "b"}));
}

TEST(WordReader, ReadsIntegersOnlyWhenWholeAndInRange) {
    struct Case {
        const char* word;
        bool accepted;
        int value;
    };
    const Case cases[] = {{"3", true, 3},
                          {"3E0", true, 3},
                          {"-2147483648", true, -2147483647 - 1},
                          {"2147483647", true, 2147483647},
                          {"2147483648", false, 0},
                          {"2.5", false, 0},
                          {"x", false, 0},
                          {"1,5", false, 0},
                          {"inf", false, 0},
                          {"nan", false, 0}};
    for (const auto& c : cases) {
        auto reader = TWordReader::FromText(QStringLiteral("7 %1").arg(QLatin1String(c.word)));
        reader.ReadInteger();
        if (c.accepted) {
            EXPECT_EQ(reader.ReadInteger(), c.value) << c.word;
        } else {
            EXPECT_EQ(
                MessageOf([&] { reader.ReadInteger(); }),
                QStringLiteral("Error on Line 1 Item 2\nAn integer was expected but not found."))
                << c.word;
        }
    }
}

TEST(WordReader, ReadsRealsWithPointOnlyEvenUnderCommaLocale) {
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);
    const QLocale previousDefault;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    auto reader = TWordReader::FromText(QStringLiteral("2.9E11 1E-5 -.5\n1,5"));
    EXPECT_DOUBLE_EQ(reader.ReadReal(), 2.9e11);
    EXPECT_DOUBLE_EQ(reader.ReadReal(), 1e-5);
    EXPECT_DOUBLE_EQ(reader.ReadReal(), -0.5);
    EXPECT_EQ(MessageOf([&] { reader.ReadReal(); }),
              QStringLiteral("Error on Line 2 Item 1\nA floating point number was expected but "
                             "not found."));
    // The process's separator is left as it was.
    EXPECT_STREQ(std::localeconv()->decimal_point, ",");

    QLocale::setDefault(previousDefault);
    std::setlocale(LC_ALL, previous.c_str());
}

TEST(WordReader, ReadLineReturnsWholeCurrentLineAfterWordsWereTaken) {
    auto reader = TWordReader::FromText(QStringLiteral("a\r\nb\r\nc\r\nd\r\n  5  \r\nsix six\r\n"));
    for (int i = 0; i < 4; ++i)
        reader.ReadLine();
    EXPECT_EQ(reader.ReadInteger(), 5);
    EXPECT_EQ(reader.ReadLine(), QStringLiteral("  5  "));
    EXPECT_EQ(reader.ReadLine(), QStringLiteral("six six"));
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(MessageOf([&] { reader.ReadLine(); }), TWordReader::IncompleteMessage);
}

TEST(WordReader, FailsPastLastWordAndOnBlankLineInsideData) {
    auto past = TWordReader::FromText(QStringLiteral("1 2\n"));
    past.ReadInteger();
    past.ReadInteger();
    EXPECT_EQ(MessageOf([&] { past.ReadInteger(); }),
              QStringLiteral("This file either invalid or incomplete."));

    auto blank = TWordReader::FromText(QStringLiteral("1\n \t \n2\n"));
    blank.ReadInteger();
    EXPECT_EQ(
        MessageOf([&] { blank.ReadInteger(); }),
        QStringLiteral("Error on Line 2 Item 1\nA value was expected but the line is empty."));
}

TEST(WordReader, EmptyFileHasOneLineWithoutWords) {
    auto reader = TWordReader::FromText(QString());
    EXPECT_FALSE(reader.AtEnd());
    EXPECT_EQ(reader.WordCount(), 0);
    EXPECT_EQ(reader.ReadLine(), QString());
    EXPECT_TRUE(reader.AtEnd());
}

TEST(WordReader, ReadsFilesAsLatin1AndReportsFilesThatCannotBeOpened) {
    korvel::test::TempDir dir;
    korvel::test::writeFile(dir / "t.kv5d", "Mauer \xe4\r\n1\r\n");
    TWordReader reader(QString::fromStdString((dir / "t.kv5d").string()));
    EXPECT_EQ(reader.ReadLine(), QStringLiteral("Mauer \u00e4"));
    EXPECT_EQ(reader.ReadInteger(), 1);

    const QString missing = QString::fromStdString((dir / "missing.kv5d").string());
    EXPECT_TRUE(
        MessageOf([&] { TWordReader r(missing); }).startsWith("Cannot open file " + missing));
}

} // namespace
} // namespace korvel::app
