// New, Open, Save, Save As and the question before a model is replaced.
#include "app/model/data_file.h"
#include "tests/main/main_form_fixture.h"

#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>

namespace korvel::test {
namespace {

using Answer = app::TPrompts::TAnswer;

// Checks New, Open, Save, Save As, closing the window, files dropped on it and starting the text
// editor, through MainFormTest and its scripted prompts. Each test queues the answers, the file
// names and the filter choices that the dialogs take in order, then reads back what was recorded:
// the questions asked, the titles of the save dialogs, the names they proposed and the messages
// shown. bytes reads a whole file, or gives an empty array when the file cannot be opened, so
// tests can compare what is on disk before and after a command.
QByteArray bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(MainFormTest, NewAsksOnlyForAModifiedModelAndFollowsTheAnswer) {
    form().Start({});
    trigger("actFileNew");
    // A model that has not changed is replaced without any question.
    EXPECT_TRUE(prompts().questions.isEmpty()) << "an unchanged model is replaced without asking";

    model().Title = QStringLiteral("Kept");
    model().SetModified();
    prompts().answers = {Answer::Cancel};
    trigger("actFileNew");
    EXPECT_EQ(model().Title, QStringLiteral("Kept"));
    EXPECT_EQ(prompts().questions.last(), QStringLiteral("Do you want to save any changes?"));

    // Yes on an unsaved model opens Save As; cancelling it stops the New.
    prompts().answers = {Answer::Yes};
    prompts().saveNames = {QString()};
    trigger("actFileNew");
    EXPECT_EQ(model().Title, QStringLiteral("Kept"));
    EXPECT_TRUE(model().IsModified());
    // The Save As title for the unnamed model is "Save NewWall As".
    EXPECT_EQ(prompts().saveTitles.last(), QStringLiteral("Save NewWall As"));

    // Yes with a name saves, then the new model replaces it.
    prompts().answers = {Answer::Yes};
    prompts().saveNames = {path(QStringLiteral("kept.kv5d"))};
    trigger("actFileNew");
    EXPECT_TRUE(model().IsUnnamed());
    EXPECT_FALSE(model().IsModified());
    // The saved file starts with the title followed by CR LF, so the title is its first record.
    EXPECT_TRUE(bytes(path(QStringLiteral("kept.kv5d"))).startsWith("Kept\r\n"));

    // No replaces the model without saving.
    model().Title = QStringLiteral("Dropped");
    model().SetModified();
    prompts().answers = {Answer::No};
    trigger("actFileNew");
    // The new model's title is "New Wall", so the dropped title was not kept.
    EXPECT_EQ(model().Title, QStringLiteral("New Wall"));
}

TEST_F(MainFormTest, SaveWritesTheFileAndSaveAsProposesTheCurrentLayoutForOlderFiles) {
    const QString wall =
        copyExample(QStringLiteral("cantilever-sheet-pile-sand.kv5d"), "wall.kv4d");
    // Opened through the first filter (the current layout) under its .kv4d name.
    prompts().openNames = {wall};
    // Filter 1 reads the .kv4d copy in the current layout, but Save does not write it in place: it
    // proposes the same name ending in .kv5d and asks for a name.
    prompts().openFilters = {1};
    trigger("actFileOpen");
    ASSERT_EQ(model().DataFileName, wall);
    model().Title = QStringLiteral("Changed");
    model().SetModified();
    prompts().saveNames = {path(QStringLiteral("wall.kv5d"))};
    trigger("actFileSave");
    EXPECT_EQ(prompts().saveProposals.last(), path(QStringLiteral("wall.kv5d")));
    EXPECT_EQ(prompts().saveTitles.last(), QStringLiteral("Save Wall.kv4d As"));
    EXPECT_EQ(model().DataFileName, path(QStringLiteral("wall.kv5d")));
    // The window title shows the new base name with a capital, "Wall", followed by the [*]
    // modified placeholder.
    EXPECT_EQ(form().windowTitle(), QStringLiteral("KORVEL 2015.5.20 - Wall[*]"));
    EXPECT_FALSE(model().IsModified());
    // The old file is compared with a fresh copy of the example, which shows that it was left
    // exactly as it was.
    EXPECT_EQ(bytes(wall), bytes(copyExample(QStringLiteral("cantilever-sheet-pile-sand.kv5d"),
                                             "original.kv5d")))
        << "the older file stays as it was";

    // Save of a current-layout file writes it in place, without a dialog.
    model().Title = QStringLiteral("Again");
    model().SetModified();
    trigger("actFileSave");
    EXPECT_TRUE(bytes(path(QStringLiteral("wall.kv5d"))).startsWith("Again\r\n"));
    // saveTitles still holds a single entry, so the second Save opened no dialog.
    EXPECT_EQ(prompts().saveTitles.size(), 1);
}

TEST_F(MainFormTest, AFailedSaveAsKeepsTheNameTheFileAndTheModifiedMark) {
    const QString wall =
        copyExample(QStringLiteral("cantilever-sheet-pile-sand.kv5d"), "wall.kv5d");
    prompts().openNames = {wall};
    trigger("actFileOpen");
    const QByteArray before = bytes(wall);
    model().Title = QStringLiteral("Unsaved");
    model().SetModified();
    // The folder does not exist, so the write fails; the data file name, the modified mark and the
    // old file's contents must all stay as they were.
    prompts().saveNames = {path(QStringLiteral("no/such/folder/wall.kv5d"))};
    trigger("actFileSaveAs");
    EXPECT_EQ(model().DataFileName, wall);
    EXPECT_TRUE(model().IsModified());
    EXPECT_EQ(bytes(wall), before);
    ASSERT_FALSE(prompts().informs.isEmpty());
    EXPECT_TRUE(prompts().informs.last().contains(QStringLiteral("no/such/folder/wall.kv5d")))
        << prompts().informs.last().toStdString();
}

TEST_F(MainFormTest, AFileReadOnlyInPartIsNeverOverwrittenBySave) {
    const QString wall =
        copyExample(QStringLiteral("cantilever-sheet-pile-sand.kv5d"), "wall.kv5d");
    QByteArray text = bytes(wall);
    // Cutting the file in half leaves its last record incomplete, so the file can be read only in
    // part.
    text.truncate(text.size() / 2); // the file ends inside its records
    {
        QFile file(wall);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    prompts().openNames = {wall};
    trigger("actFileOpen");
    // One message that names the file and where reading stopped; not "has been read", and the
    // file does not join the recent files.
    ASSERT_EQ(prompts().informs.size(), 1) << prompts().informs.join(u'\n').toStdString();
    const QString message = prompts().informs.first();
    EXPECT_TRUE(message.startsWith(QStringLiteral("The file %1 could not be read whole.\nError on "
                                                  "Line ")
                                       .arg(wall)))
        << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral(" Item "))) << message.toStdString();
    // Recent slot 0 stays empty, so a file that was read only in part never joins the recent
    // files.
    EXPECT_TRUE(form().Settings().recentFiles.Slot(0).isEmpty());
    EXPECT_TRUE(model().IsModified()) << "a partial model must not pass for the saved file";

    // Save asks for a name; cancelling it writes nothing.
    prompts().saveNames = {QString()};
    trigger("actFileSave");
    EXPECT_EQ(bytes(wall), text);
    // Save proposes the existing path through the dialog instead of writing it; when the dialog is
    // cancelled, the file keeps its truncated bytes.
    EXPECT_EQ(prompts().saveProposals.last(), wall);

    // Run saves first, so it stops too.
    prompts().saveNames = {QString()};
    trigger("actRunAnalysis");
    EXPECT_EQ(bytes(wall), text);
    // No file exists beside it under the .kv5o name, so the run stopped before it could write one.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("wall.kv5o"))));

    // Leaving it asks, and Yes with a cancelled dialog keeps the program open on the model.
    prompts().answers = {Answer::Yes};
    prompts().saveNames = {QString()};
    // close() returning false means the window refused to close and stays open on the model.
    EXPECT_FALSE(form().close());
}

TEST_F(MainFormTest, AFileThatIsNotADataFileIsToldOnceAndNoBinaryReachesTheTitle) {
    const QString picture = path(QStringLiteral("drawing.kv5d"));
    {
        QFile file(picture);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const char png[] = "\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR\x01\x7f\x9b";
        // Writing sizeof png - 1 bytes leaves out the null the literal ends with, while the null
        // bytes inside the literal are still written, because the length comes from the size
        // rather than from a search for a null.
        file.write(png, sizeof png - 1);
    }
    form().Start({picture});
    ASSERT_EQ(prompts().informs.size(), 1) << prompts().informs.join(u'\n').toStdString();
    EXPECT_TRUE(prompts().informs.first().contains(QStringLiteral("Error on Line 3 Item 1")))
        << prompts().informs.first().toStdString();
    for (const QChar c : model().Title)
        EXPECT_TRUE(c.isPrint()) << "U+" << std::hex << int{c.unicode()};
    EXPECT_TRUE(form().Settings().recentFiles.Slot(0).isEmpty());
}

TEST_F(MainFormTest, TheStageFilesOfAStagedModelClosedUnsavedGo) {
    const QString staged = copyExample(QStringLiteral("three-stage-excavation.kv5d"));
    prompts().openNames = {staged};
    trigger("actFileOpen");
    ASSERT_TRUE(QFile::exists(app::StagePath(staged, 3)));

    // Closed saved (or unchanged), the stage files stay beside their data file.
    trigger("actFileNew");
    EXPECT_TRUE(QFile::exists(app::StagePath(staged, 3)));

    prompts().openNames = {staged};
    trigger("actFileOpen");
    model().SetModified();
    prompts().answers = {Answer::No};
    trigger("actFileNew");
    // The loop checks five stage numbers, more than the example's three, so no stage file of any
    // number is left.
    for (int k = 1; k <= 5; ++k)
        EXPECT_FALSE(QFile::exists(app::StagePath(staged, k))) << k;
    // Only the stage files go; the data file itself stays.
    EXPECT_TRUE(QFile::exists(staged));

    prompts().openNames = {staged};
    trigger("actFileOpen");
    model().SetModified();
    prompts().answers = {Answer::No};
    form().show();
    // With No as the answer the window closes, and the close removes the stage files as File > New
    // did.
    EXPECT_TRUE(form().close());
    EXPECT_FALSE(QFile::exists(app::StagePath(staged, 1)));
}

TEST_F(MainFormTest, ClosingAsksToSave) {
    form().Start({});
    form().show();
    model().SetModified();
    // Cancel makes the close fail; No lets it go through without saving.
    prompts().answers = {Answer::Cancel};
    EXPECT_FALSE(form().close());
    prompts().answers = {Answer::No};
    EXPECT_TRUE(form().close());
}

TEST_F(MainFormTest, ADroppedFileOpensAfterTheQuestionAndByItsExtension) {
    form().Start({});
    const QString wall =
        copyExample(QStringLiteral("cantilever-sheet-pile-sand.kv5d"), "dropped.kv5d");
    model().SetModified();
    const auto drop = [this](const QString& file) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(file)});
        // A drop goes to the widget that accepted the drag's entry.
        QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(&form(), &enter);
        QDropEvent event(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&form(), &event);
    };
    prompts().answers = {Answer::Cancel};
    // With Cancel as the answer the question is asked once and the drop opens nothing, so the
    // model stays unnamed.
    drop(wall);
    EXPECT_EQ(prompts().questions, QStringList{"Do you want to save any changes?"});
    EXPECT_TRUE(model().IsUnnamed());
    prompts().answers = {Answer::No};
    drop(wall);
    EXPECT_EQ(model().DataFileName, wall);
    // The file is opened by its .kv5d extension, and the title shows its base name with a capital,
    // "Dropped".
    EXPECT_EQ(form().windowTitle(), QStringLiteral("KORVEL 2015.5.20 - Dropped[*]"));
}

TEST_F(MainFormTest, AnEditorThatCannotStartIsTold) {
    const QString wall =
        copyExample(QStringLiteral("cantilever-sheet-pile-sand.kv5d"), "wall.kv5d");
    prompts().openNames = {wall};
    trigger("actFileOpen");
    form().SetTextEditor(path(QStringLiteral("no-such-editor")));
    // The messages from opening the file are cleared, so the one counted below comes only from the
    // editor that failed to start.
    prompts().informs.clear();
    trigger("actEditInput");
    ASSERT_EQ(prompts().informs.size(), 1);
    EXPECT_TRUE(
        prompts().informs[0].startsWith("An error occurred in running the Word Processor\n"))
        << prompts().informs[0].toStdString();
    // The message must name the data file that was to be opened.
    EXPECT_TRUE(prompts().informs[0].contains(wall)) << "the file";
}

} // namespace
} // namespace korvel::test
