// New, Open, Save, Save As, the recent-file list, dropped files and the start-up file.
#include "app/main/display_name.h"
#include "app/main/main_actions.h"
#include "app/main/model_history.h"
#include "app/main/stage_commands.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace korvel::app {
namespace {

// The Open dialog's filters. FileOpen reads back the chosen index and passes it to
// GenerationOfFilter, so the order of these entries matters. The two *.kvd entries share an
// extension; only the chosen filter tells them apart.
const QStringList kOpenFilters = {
    QStringLiteral("Korvel 2015 (*.kv5d)"), QStringLiteral("Korvel 2013 (*.kv4d)"),
    QStringLiteral("Korvel 3.0 (*.kvd)"), QStringLiteral("Korvel 2.0 (*.kvd)"),
    QStringLiteral("All Files (*.*)")};
const QStringList kSaveFilters = {QStringLiteral("Korvel 2015 (*.kv5d)"),
                                  QStringLiteral("All Files (*.*)")};

// Compares QFileInfo::suffix, the text after the last dot, ignoring case: "wall.KV5D" counts,
// while "wall.kv5d.bak" and "wall.kv4d" do not.
bool IsCurrentLayout(const QString& path) {
    return QFileInfo(path).suffix().compare(QLatin1String("kv5d"), Qt::CaseInsensitive) == 0;
}

} // namespace

// Opens with interactive set to false, so read warnings and the confirmation stay silent, though
// an incomplete read is still reported. A missing path or a directory is skipped and the form
// starts with its current model. For example, the argument "wall" becomes "wall.kv4d", while
// "wall.kv5d" is kept as given.
void TMainForm::Start(const QStringList& arguments) {
    // Settings are loaded before any open, because OpenFile's AddRecent adds to the stored recent
    // list and saves it.
    settings_.Load();
    if (!arguments.isEmpty() && !arguments.first().isEmpty()) {
        QString path = arguments.first();
        // A bare name is a file of the previous generation, as the program was always started.
        if (!QFileInfo(path).fileName().contains(QLatin1Char('.'))) path += QStringLiteral(".kv4d");
        if (QFileInfo(path).isFile())
            OpenFile(QFileInfo(path).absoluteFilePath(), GenerationOfPath(path), false);
    }
    RefreshControls();
}

// Returns true when the caller may replace the model: it is unmodified, the user answered No, or
// the save left it named and unmodified. Cancel returns false, and so does a UserError from
// saving, which is shown first. Other exceptions pass through to the caller.
bool TMainForm::AskToSave() {
    if (!model_.IsModified()) return true;
    switch (prompts_->AskYesNoCancel(QStringLiteral("Do you want to save any changes?"))) {
    case TPrompts::TAnswer::Cancel:
        return false;
    case TPrompts::TAnswer::No:
        return true;
    case TPrompts::TAnswer::Yes:
        break;
    }
    try {
        FileSave();
    } catch (const UserError& e) {
        prompts_->Inform(e.message());
        return false;
    }
    // A cancelled Save As, or a save that failed, stops the command that asked.
    return !model_.IsUnnamed() && !model_.IsModified();
}

void TMainForm::FileNew() {
    if (!AskToSave()) return;
    // If any child window refuses to close, the command stops and the old model stays untouched.
    if (!children_->CloseAll()) return;
    // Unsaved stage files of the old model are removed before model_ is replaced, while its
    // DataFileName still names them.
    DiscardModel();
    model_ = TProgramData(*tables_);
    model_.Options = NewModelOptions();
    history_->Clear(true);
    // A new model has no partly read file behind it, so Save decides on the unnamed state alone.
    saveNeedsName_ = false;
    DropResults(true);
    AfterModelReplaced();
}

void TMainForm::FileOpen() {
    if (!AskToSave()) return;
    // The dialog starts on filter 1 and reports the filter the user chose. The generation then
    // comes from that filter, not from the extension as with recent and dropped files.
    int filter = 1;
    const QString path = prompts_->OpenFileName(QStringLiteral("Open"), kOpenFilters, filter);
    if (path.isEmpty()) return;
    OpenFile(path, GenerationOfFilter(filter));
}

void TMainForm::OpenRecent(int slot) {
    const QString path = settings_.recentFiles.Slot(slot);
    // An empty slot does nothing and asks nothing; the save prompt appears only when there is a
    // path to open.
    if (path.isEmpty() || !AskToSave()) return;
    OpenFile(path, GenerationOfPath(path));
}

void TMainForm::OpenDropped(const QString& path) {
    if (!AskToSave()) return;
    OpenFile(path, GenerationOfPath(path));
}

void TMainForm::OpenFile(const QString& path, int generation, bool interactive) {
    if (!children_->CloseAll()) return;
    DiscardModel();
    const QString file = QFileInfo(path).absoluteFilePath();
    // The current directory becomes the data file's folder, so relative paths used later resolve
    // beside it.
    QDir::setCurrent(QFileInfo(file).absolutePath());
    const TReadResult read = OpenDataFile(model_, file, generation);
    // A file read only in part must not be replaced by the part on the next save.
    saveNeedsName_ = !read.Complete();
    // Setting modified makes AskToSave prompt before a partial model is dropped, and
    // saveNeedsName_ sends Save to Save As.
    if (saveNeedsName_) model_.SetModified();
    // Old results, including their line counts, are cleared before any plot file of the new model
    // is read.
    DropResults(true);
    const QString plot = RunFilesOf(file).plot;
    // Results from an earlier run load only when the plot file exists. showErrors is false, so a
    // failed read stays quiet and leaves resultsLoaded_ false.
    if (QFile::exists(plot)) resultsLoaded_ = ReadResults(plot, false);
    if (read.Complete()) {
        // Only a file read whole is one to come back to.
        AddRecent(file);
        if (interactive) {
            for (const QString& warning : read.warnings)
                prompts_->Inform(warning);
            prompts_->Inform(QStringLiteral("Data file: ") + DisplayName(file) +
                             QStringLiteral(", has been read by KORVEL 2015"));
        }
    } else {
        prompts_->Inform(NotReadWhole(file, read.error));
    }
    // Conversion during the split can mark the model modified, so the history is cleared only
    // afterwards and sees the final modified state.
    if (model_.StageCount > 1) SplitStagedFile(file);
    history_->Clear(!model_.IsModified());
    AfterModelReplaced();
}

// A split error is shown, but conversion still runs afterwards. A .kv5d path needs no conversion.
// For older layouts, an incomplete conversion forces Save As, just as a partial read does.
void TMainForm::SplitStagedFile(const QString& path) {
    try {
        SplitDataFile(path, model_.StageCount);
    } catch (const UserError& e) {
        prompts_->Inform(e.message());
    }
    if (IsCurrentLayout(path)) return;
    const TReadResult converted = ConvertStageFiles(model_);
    if (!converted.Complete()) {
        saveNeedsName_ = true;
        model_.SetModified();
        prompts_->Inform(converted.error);
    }
}

// Deletes stage files 1 to 5 of the current data file, but only for a staged model with unsaved
// edits. A single-stage or unmodified model leaves its files alone, and QFile::remove simply
// returns false for a file that is not there.
void TMainForm::DiscardModel() {
    if (model_.StageCount <= 1 || !model_.IsModified()) return;
    for (int k = 1; k <= 5; ++k)
        QFile::remove(StagePath(model_.DataFileName, k));
}

// Every path that replaces model_ ends here, so views learn of the new model before the new
// results.
void TMainForm::AfterModelReplaced() {
    emit modelReplaced();
    emit resultsChanged();
    RefreshControls();
}

void TMainForm::FileSave() {
    // The current stage's edits reach its stage file first, even when Save As follows and is
    // cancelled.
    if (model_.StageCount > 1) WriteStageFile(model_);
    // Save As is used when the model is unnamed, was read only in part, or is not .kv5d. For
    // example, "wall.kv4d" opened from disk always asks for a new name.
    if (model_.IsUnnamed() || saveNeedsName_ || !IsCurrentLayout(model_.DataFileName)) {
        FileSaveAs();
        return;
    }
    WriteModel();
}

void TMainForm::WriteModel() {
    // A single-stage model is written directly. A staged model's stage files are joined back into
    // its own data file, and the modified flag is cleared here.
    if (model_.StageCount == 1) {
        WriteDataFile(model_);
    } else {
        JoinStageFiles(model_.DataFileName, model_.DataFileName, model_.StageCount, model_.Options);
        model_.ClearModified();
    }
    history_->MarkSaved();
}

void TMainForm::FileSaveAs() {
    QString proposed = model_.DataFileName;
    // The proposed name keeps the folder and base name but swaps an older extension for
    // kDataExtension.
    if (!IsCurrentLayout(proposed)) proposed = WithExtension(proposed, kDataExtension);
    const QString title =
        QStringLiteral("Save ") + DisplayName(model_.DataFileName) + QStringLiteral(" As");
    const QString path =
        prompts_->SaveFileName(title, proposed, kSaveFilters, kDataExtension.mid(1));
    // An empty path means the dialog was cancelled, and the model is left as it was.
    if (path.isEmpty()) return;
    if (!SaveAsTo(QFileInfo(path).absoluteFilePath())) return;
    AddRecent(model_.DataFileName);
    // The result of CloseAll is ignored, because the save has already happened.
    children_->CloseAll();
}

// source is kept so that a failed single-stage write puts the old name back before rethrowing. The
// staged branch joins source's stage files into path. The method returns true whenever it returns
// normally; failures leave as exceptions.
bool TMainForm::SaveAsTo(const QString& path) {
    const QString source = model_.DataFileName;
    if (model_.StageCount > 1) {
        // The current stage's edits reach its file before the stage files are joined.
        WriteStageFile(model_);
        JoinStageFiles(path, source, model_.StageCount, model_.Options);
        model_.DataFileName = path;
        model_.ClearModified();
    } else {
        model_.DataFileName = path;
        try {
            WriteDataFile(model_);
        } catch (...) {
            model_.DataFileName = source;
            throw;
        }
    }
    saveNeedsName_ = false;
    history_->MarkSaved();
    return true;
}

void TMainForm::AddRecent(const QString& path) {
    // Settings are saved at once, so the stored list changes on each add.
    settings_.recentFiles.Add(path);
    settings_.Save();
}

} // namespace korvel::app
