#include "tests/engine/driver/driver_models.h"
#include "tests/engine/driver/stand_in_parts.h"
#include "tests/support/engine_run.h"

#include <gtest/gtest.h>

namespace korvel::test {
namespace {

const std::string kEnd = "     END OF ANALYSIS                             ";

TEST(ProblemLoop, EachStageWritesABlockWhoseTailCarriesTheStageCount) {
    StandInParts stand;
    const std::string model = plainSet("Three stages", 3, 1) + plainSet(" Stage No : 2", 3, 2) +
                              plainSet(" Stage No : 3", 3, 3);
    const EngineRun run = runEngineOnText(model, stand.parts());

    ASSERT_EQ(stand.solved.size(), 3u);
    const auto blocks = readPlotBlocks(run.plot);
    ASSERT_EQ(blocks.size(), 3u);
    for (size_t k = 0; k < blocks.size(); ++k) {
        EXPECT_EQ(blocks[k].blockCount, 3);
        EXPECT_EQ(blocks[k].resultRows, 42); // NI + 2
        EXPECT_EQ(blocks[k].results[41][0], 41 * 12.0);
        EXPECT_EQ(blocks[k].results[0][1], double(k + 1)) << "rows of the block's own solution";
    }
    const auto lines = run.reportLines();
    const auto headings = linesStartingWith(lines, "      Stage No :");
    ASSERT_EQ(headings.size(), 6u); // before the echo and again before the results
    EXPECT_EQ(headings[0], "      Stage No : 1  Three stages" + std::string(58, ' '));
    EXPECT_EQ(headings[2].substr(0, 19), "      Stage No : 2 ");
    EXPECT_EQ(headings[4].substr(0, 19), "      Stage No : 3 ");
    EXPECT_EQ(linesStartingWith(lines, "     END OF ANALYSIS").size(), 1u);
    EXPECT_EQ(lines.back(), kEnd);
    EXPECT_EQ(linesStartingWith(run.notesLines(), "     ITERATION MONITOR DATA").size(), 3u);
    EXPECT_FALSE(run.endedAtErrorStop());
}

TEST(ProblemLoop, LongTermSetFollowsTheShortTermSetUnderItsTitle) {
    StandInParts stand;
    const std::string model = plainSet("Short and long", 1, 9) + plainSet("Short and long", 1, 0);
    const EngineRun run = runEngineOnText(model, stand.parts());

    ASSERT_EQ(stand.solved.size(), 2u);
    const auto blocks = readPlotBlocks(run.plot);
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[0].blockCount, 2);
    EXPECT_EQ(blocks[1].blockCount, 2);
    const auto lines = run.reportLines();
    EXPECT_EQ(linesStartingWith(lines, "      Short and long").size(), 2u);
    const auto longTerm = linesStartingWith(lines, "      Long Term :");
    ASSERT_EQ(longTerm.size(), 2u);
    EXPECT_EQ(longTerm[0], "      Long Term :  Short and long" + std::string(56, ' '));
    // The second problem's report repeats the whole header after two empty lines.
    const auto banners = linesStartingWith(lines, "                      KORVEL for Windows");
    EXPECT_EQ(banners.size(), 2u);
}

TEST(ProblemLoop, SingleProblemWithoutPressureOrCurvesWritesTheBareBlock) {
    StandInParts stand;
    const EngineRun run = runEngineOnText(plainSet("One problem", 1, 0), stand.parts());
    const auto lines = run.plotLines();
    ASSERT_EQ(lines.size(), 3u + 42u);
    EXPECT_EQ(lines[0], " 0");
    EXPECT_EQ(lines[1], " 1 0");
    EXPECT_EQ(lines[2], " 1 42 1");
    EXPECT_EQ(lines[3], "    0.0000E+00    0.1000E+01    0.0000E+00    0.0000E+00    0.0000E+00");
}

TEST(ProblemLoop, ErrorStopInTheSecondStageLeavesTheFirstCompleteAndSkipsTheRest) {
    StandInParts stand;
    const std::string badStage2 =
        dataSet(" Stage No : 2", "1 0\t1\t0\t0\t0 0 3 0 0", {"0\t40\t3\t2.9E11", "0", "0"}, {}, 2);
    const std::string model =
        plainSet("Three stages", 3, 1) + badStage2 + plainSet(" Stage No : 3", 3, 3);
    const EngineRun run = runEngineOnText(model, stand.parts());

    EXPECT_EQ(stand.solved.size(), 1u);
    const auto lines = run.reportLines();
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[lines.size() - 5],
              "     ERROR STOP -- INPUT DATA FILE LINE 11: CONTD OF WALL STIFFNESS RECORD 1 MUST "
              "BE 1 OR 2, FOUND 3");
    EXPECT_EQ(lines.back(), kEnd);
    EXPECT_EQ(linesStartingWith(lines, "      Stage No : 3").size(), 0u);
    // Stage 1's block is complete; after the stop the file still ends with a tail and the
    // rows of the last solution (the unfinished block has no records 1 to 4).
    const auto blocks = readPlotBlocks(run.plot);
    ASSERT_GE(blocks.size(), 1u);
    EXPECT_EQ(blocks[0].blockCount, 3);
    const auto plot = run.plotLines();
    ASSERT_EQ(plot.size(), (3u + 42u) + (1u + 42u));
    EXPECT_EQ(plot[45], " 3 42 1");
    EXPECT_EQ(plot.back(), plot[44]) << "the last solution's rows again";
}

TEST(ProblemLoop, MissingNextStageEndsAtTheTitleWithoutAnExtraBlock) {
    StandInParts stand;
    const EngineRun run = runEngineOnText(plainSet("Two stages", 2, 1), stand.parts());
    const auto lines = run.reportLines();
    EXPECT_EQ(lines[lines.size() - 5],
              "     ERROR STOP -- INPUT DATA FILE LINE 7: EXPECTED TITLE LINE OF THE NEXT PROBLEM, "
              "FOUND THE END OF THE FILE");
    EXPECT_EQ(readPlotBlocks(run.plot).size(), 1u);
}

} // namespace
} // namespace korvel::test
