// The stage commands and the number of stages, with the stage files beside the data file.
#include "app/main/stage_commands.h"
#include "app/model/data_file.h"
#include "tests/main/main_form_fixture.h"

#include <QFile>

namespace korvel::test {
namespace {

using app::StagePath;

// An unreadable file gives an empty array, so a missing stage file reads as empty.
QByteArray bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The stage file without its title and end key, which name the stage.
QStringList body(const QString& path) {
    QStringList lines = fileLines(path);
    if (lines.size() > 2) lines = lines.mid(1, lines.size() - 3);
    return lines;
}

class Stages : public MainFormTest {};

// Going from 1 to 3 stages writes three stage files, 2 and 3 copies of 1; from 5 to 2 deletes
// files 3 to 5 and resets the current stage to 1 even though 4 was selected; back to 1 removes
// every stage file.
TEST_F(Stages, OneStageBecomesThreeIdenticalStagesAndFiveBecomeTwo) {
    const QString wall = openExample("cantilever-sheet-pile-sand.kv5d");
    form().SetNumberOfStages(3);
    EXPECT_EQ(model().StageCount, 3);
    EXPECT_EQ(model().CurrentStage, 1);
    EXPECT_TRUE(model().IsModified());
    for (int k = 1; k <= 3; ++k)
        ASSERT_TRUE(QFile::exists(StagePath(wall, k))) << k;
    EXPECT_EQ(body(StagePath(wall, 2)), body(StagePath(wall, 1)));
    EXPECT_EQ(body(StagePath(wall, 3)), body(StagePath(wall, 1)));
    EXPECT_EQ(fileLines(StagePath(wall, 3)).first(), QStringLiteral(" Stage No : 3"));

    form().SetNumberOfStages(5);
    form().SelectStage(4);
    form().SetNumberOfStages(2);
    EXPECT_EQ(model().CurrentStage, 1);
    EXPECT_TRUE(QFile::exists(StagePath(wall, 2)));
    for (int k = 3; k <= 5; ++k)
        EXPECT_FALSE(QFile::exists(StagePath(wall, k))) << k;

    form().SetNumberOfStages(1);
    for (int k = 1; k <= 5; ++k)
        EXPECT_FALSE(QFile::exists(StagePath(wall, k))) << k;
    EXPECT_EQ(model().StageCount, 1);
}

// Selecting a stage whose file is gone keeps the loaded data and leaves the model unmodified; an
// edit made there is written to stage 3's file on the next switch.
TEST_F(Stages, SwitchingToAStageWithoutAFileKeepsTheDataAndTheModifiedMark) {
    const QString file = openExample("three-stage-excavation.kv5d");
    form().SelectStage(2);
    const double freeHeight = model().FreeHeight;
    QFile::remove(StagePath(file, 3));
    form().SelectStage(3);
    EXPECT_EQ(model().CurrentStage, 3);
    EXPECT_DOUBLE_EQ(model().FreeHeight, freeHeight);
    EXPECT_FALSE(model().IsModified());

    model().FreeHeight = 9.5;
    model().SetModified();
    form().SelectStage(1);
    EXPECT_TRUE(model().IsModified()) << "switching keeps the mark";
    form().SelectStage(3);
    EXPECT_DOUBLE_EQ(model().FreeHeight, 9.5) << "the edit went to stage 3's file";
}

// The scripted no leaves stage 2 untouched; the yes replaces it with stage 1 both in the model and
// in its file, and stays on stage 2.
TEST_F(Stages, CopyPreviousStageAsksAndReplacesTheCurrentStage) {
    const QString file = openExample("three-stage-excavation.kv5d");
    form().SelectStage(1);
    const double stage1 = model().FreeHeight;
    form().SelectStage(2);
    ASSERT_NE(model().FreeHeight, stage1);
    prompts().yesNo = {false};
    trigger("actCopyPreviousStage");
    EXPECT_EQ(prompts().questions.last(),
              QStringLiteral("Do you want to copy all information from Stage 1 to Stage 2"));
    EXPECT_NE(model().FreeHeight, stage1);
    prompts().yesNo = {true};
    trigger("actCopyPreviousStage");
    EXPECT_DOUBLE_EQ(model().FreeHeight, stage1);
    EXPECT_EQ(model().CurrentStage, 2);
    EXPECT_EQ(body(StagePath(file, 2)), body(StagePath(file, 1)));
}

TEST_F(Stages, ChangingTheNumberOfStagesKeepsTheCurrentStagesEdits) {
    const QString file = openExample("three-stage-excavation.kv5d");
    form().SelectStage(2);
    model().FreeHeight = 4.25;
    model().SetModified();
    form().SetNumberOfStages(4);
    EXPECT_EQ(model().CurrentStage, 2);
    EXPECT_DOUBLE_EQ(model().FreeHeight, 4.25);
    form().SelectStage(4); // a new stage starts as a copy of the one before it
    form().SelectStage(3);
    form().SelectStage(2);
    EXPECT_DOUBLE_EQ(model().FreeHeight, 4.25);
    EXPECT_TRUE(QFile::exists(StagePath(file, 4)));
}

// Save As must write the unsaved stage 3 edit into the new file, so reopening the copy and
// selecting stage 3 gives 7.75.
TEST_F(Stages, SaveAsOfAStagedModelTakesTheCurrentStagesEdits) {
    openExample("three-stage-excavation.kv5d");
    form().SelectStage(3);
    model().FreeHeight = 7.75;
    model().SetModified();
    const QString copy = path(QStringLiteral("copy.kv5d"));
    prompts().saveNames = {copy};
    trigger("actFileSaveAs");
    EXPECT_FALSE(model().IsModified());
    EXPECT_EQ(model().DataFileName, copy);

    prompts().openNames = {copy};
    trigger("actFileOpen");
    ASSERT_EQ(model().StageCount, 3);
    form().SelectStage(3);
    EXPECT_DOUBLE_EQ(model().FreeHeight, 7.75);
}

// Saving an unchanged staged model must reproduce the file byte for byte; after an edit to stage 2
// the joined file carries it into a reopen.
TEST_F(Stages, SavingAStagedModelJoinsItsStagesIntoTheDataFile) {
    const QString file = openExample("three-stage-excavation.kv5d");
    const QByteArray original = bytes(file);
    trigger("actFileSave");
    EXPECT_EQ(bytes(file), original) << "an unchanged staged model saves to the same bytes";
    form().SelectStage(2);
    model().FreeHeight = 5.5;
    model().SetModified();
    trigger("actFileSave");
    prompts().openNames = {file};
    trigger("actFileOpen");
    form().SelectStage(2);
    EXPECT_DOUBLE_EQ(model().FreeHeight, 5.5);
}

} // namespace
} // namespace korvel::test
