#include "engine/driver/names_file.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <sstream>

namespace korvel::engine {
namespace {

using test::TempDir;
using test::writeFile;

TEST(NamesFile, FieldsAreCutTrimmedAndTakenFromTheFolder) {
    TempDir dir;
    writeFile(dir / "NAMES.DAT", "2015.5.20.123456\r\nid one\r\nid two\r\n7\r\n"
                                 "model.kv5d   \r\n/abs/out.kv5o\r\nsub/plot.kv5p\r\nnotes.kv5r");
    std::ostringstream diagnostics;
    const auto request = readNamesFile(dir.path(), diagnostics);
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->version, "2015.5.20.12");
    EXPECT_EQ(request->input, dir / "model.kv5d");
    EXPECT_EQ(request->report, std::filesystem::path("/abs/out.kv5o"));
    EXPECT_EQ(request->plot, dir / "sub/plot.kv5p");
    EXPECT_EQ(request->notes, dir / "notes.kv5r"); // last line without a line end
    EXPECT_EQ(request->workDir, dir.path());
    EXPECT_EQ(diagnostics.str(), "");
}

// Lines ended by a lone CR are lines too.
TEST(NamesFile, CarriageReturnsAloneEndLines) {
    TempDir dir;
    writeFile(dir / "names.dat", "v\rid\rid\r1\rin.kv5d\rout.kv5o\rplot.kv5p\rnotes.kv5r\r");
    std::ostringstream diagnostics;
    const auto request = readNamesFile(dir.path(), diagnostics);
    ASSERT_TRUE(request.has_value()) << diagnostics.str();
    EXPECT_EQ(request->input, dir / "in.kv5d");
    EXPECT_EQ(request->notes, dir / "notes.kv5r");
}

TEST(NamesFile, LowerCaseSpellingIsPreferredWhenSeveralExist) {
    TempDir dir;
    writeFile(dir / "Names.Dat", "x");
    EXPECT_EQ(findNamesFile(dir.path()), dir / "Names.Dat");
    writeFile(dir / "names.dat", "x");
    EXPECT_EQ(findNamesFile(dir.path()), dir / "names.dat");
}

TEST(NamesFile, MissingFileOrNameLinesEndWithoutARun) {
    TempDir dir;
    std::ostringstream missingFile;
    EXPECT_FALSE(readNamesFile(dir.path(), missingFile).has_value());
    EXPECT_EQ(missingFile.str(), " PLEASE CREATE AN INPUT DATA FILE AND SAVE IT\n"
                                 " BEFORE COMPUTATION.  TRY IT AGAIN!\n"
                                 " THE RUN CONTROL FILE NAMES.DAT IS MISSING IN " +
                                     dir.path().string() + "\n");

    writeFile(dir / "names.dat", "v\nid\nid\n1\nin.kv5d\nout.kv5o\n");
    std::ostringstream missingLines;
    EXPECT_FALSE(readNamesFile(dir.path(), missingLines).has_value());
    EXPECT_NE(missingLines.str().find(" PLEASE CREATE AN INPUT DATA FILE AND SAVE IT\n"),
              std::string::npos);
    EXPECT_NE(missingLines.str().find("NAMES.DAT LINE 7 (PLOT DATA FILE) IS MISSING"),
              std::string::npos);
}

} // namespace
} // namespace korvel::engine
