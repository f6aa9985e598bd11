/*
 * Reads and writes the per-user settings through QSettings, under one group named by the program
 * version. The group holds one value for the editor, one per recent-file slot and one for the
 * update feed. Load may leave the editor and the feed as they were, while Save writes the editor
 * and the recent slots but never the feed.
 */
#include "app/main/program_settings.h"

#include "app/main/display_name.h"

#include <QSettings>

namespace korvel::app {
namespace {

const QString kEditorKey = QStringLiteral("Word Processor");
const QString kFeedKey = QStringLiteral("Update Feed");

// Slot keys are 1-based: slot 0 is "File1" and slot 9 is "File10".
QString FileKey(int i) {
    return QStringLiteral("File%1").arg(i + 1);
}

} // namespace

QString DefaultUpdateFeed() {
#ifdef KORVEL_UPDATE_FEED
    return QStringLiteral(KORVEL_UPDATE_FEED);
#else
    return {};
#endif
}

void TProgramSettings::Load() {
    QSettings settings(QStringLiteral("Marnex"), QStringLiteral("KORVEL"));
    if (settings.status() != QSettings::NoError) {
        textEditor.clear();
        recentFiles.Clear();
        return;
    }
    settings.beginGroup(kProgramVersion);
    const QString editor = settings.value(kEditorKey).toString();
    if (!editor.isEmpty()) textEditor = editor;
    // Every slot is overwritten, so a key that is missing empties its slot.
    for (int i = 0; i < TRecentFiles::kSlots; ++i)
        recentFiles.SetSlot(i, settings.value(FileKey(i)).toString());
    if (settings.contains(kFeedKey)) updateFeed = settings.value(kFeedKey).toString();
    settings.endGroup();
}

void TProgramSettings::Save() const {
    QSettings settings(QStringLiteral("Marnex"), QStringLiteral("KORVEL"));
    settings.beginGroup(kProgramVersion);
    settings.setValue(kEditorKey, textEditor);
    for (int i = 0; i < TRecentFiles::kSlots; ++i)
        settings.setValue(FileKey(i), recentFiles.Slot(i));
    settings.endGroup();
    // sync writes the values out before Save returns.
    settings.sync();
}

} // namespace korvel::app
