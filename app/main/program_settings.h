#pragma once

#include "app/main/recent_files.h"

#include <QString>

// The per-user settings of the program: organisation "Marnex", application "KORVEL", group
// "2015.5.20", values "Word Processor", "File1".."File10" and "Update Feed".
namespace korvel::app {

// The feed address built in (the CMake cache variable KORVEL_UPDATE_FEED); may be empty.
QString DefaultUpdateFeed();

struct TProgramSettings {
    // The text editor; empty means the desktop's associated program.
    QString textEditor;
    TRecentFiles recentFiles;
    // Address of the release feed the update check asks.
    QString updateFeed = DefaultUpdateFeed();

    // Reads the stored values; a failure to read clears the editor and every recent slot. An
    // empty stored editor keeps the current one, as does a missing feed.
    void Load();
    // Writes every value; failures are ignored (the program goes on with what it has).
    void Save() const;
};

} // namespace korvel::app
