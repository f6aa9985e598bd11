// Data files reach the disk whole and are checked by reading them back.
#include "app/model/data_file_convert.h"
#include "app/model/text_file.h"
#include "app/table/word_reader.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace korvel::app {
namespace {

QString Path(const korvel::test::TempDir& dir, const char* name) {
    return QString::fromStdString((dir / name).string());
}

// A save on a full disk fails with the system's message and leaves the old file as it was.
TEST(WrittenFiles, ASaveThatCannotBeWrittenKeepsTheOldFile) {
    korvel::test::TempDir dir;
    korvel::test::writeFile(dir / "wall.kv5d", "old\r\n");
    QStringList lines;
    for (int k = 0; k < 400; ++k)
        lines << QStringLiteral("0\t40\t1\t2.9E11 line %1").arg(k);
    const int status = korvel::test::runInChild(
        [&] {
            try {
                WriteTextLines(Path(dir, "wall.kv5d"), lines);
            } catch (const EInOutError& e) {
                return e.message().contains(QStringLiteral("Cannot write file")) ? 0 : 2;
            }
            return 1;
        },
        4000);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(korvel::test::readFile(dir / "wall.kv5d"), "old\r\n");
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path()))
        ++entries;
    EXPECT_EQ(entries, 1);
}

// The read-back check finds a file that does not hold what was meant to be written, and a
// text that the reader would not give back unchanged.
TEST(WrittenFiles, ReadingBackNamesTheFirstLineThatDiffers) {
    korvel::test::TempDir dir;
    const QStringList model{
        "Wall", "1 0\t1\t0\t0\t0 0 1 0 0", "40 12\t100\t1E-5\t0\t0", "0\t40\t1\t2.9E11", "0", "0",
        "0"};
    WriteTextLines(Path(dir, "good.kv5d"), model);
    EXPECT_EQ(ReadBackDifference(Path(dir, "good.kv5d"), model), QString());

    QStringList other = model;
    other[3] = QStringLiteral("0\t40\t1\t3E11");
    EXPECT_EQ(ReadBackDifference(Path(dir, "good.kv5d"), other),
              QStringLiteral("line 4 of the file as written reads \"0\t40\t1\t2.9E11\" instead of "
                             "\"0\t40\t1\t3E11\""));

    QStringList unwritten = model;
    unwritten[2] = QStringLiteral("40 12\t100\t1E-05\t0\t0");
    WriteTextLines(Path(dir, "odd.kv5d"), unwritten);
    EXPECT_EQ(
        ReadBackDifference(Path(dir, "odd.kv5d"), unwritten),
        QStringLiteral("line 3 of the model read back from it reads \"40 12\t100\t1E-5\t0\t0\" "
                       "instead of \"40 12\t100\t1E-05\t0\t0\""));

    EXPECT_TRUE(ReadBackDifference(Path(dir, "missing.kv5d"), model)
                    .startsWith(QStringLiteral("the file as written cannot be read back: ")));
}

} // namespace
} // namespace korvel::app
