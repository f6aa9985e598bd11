#pragma once

#include <QString>
#include <QStringList>

// The recent-file list of the File menu: ten slots, the most recent first.
namespace korvel::app {

class TRecentFiles {
  public:
    static constexpr int kSlots = 10;

    TRecentFiles() { slots_.fill(QString(), kSlots); }

    // Slot i (0-based); empty when unused.
    const QString& Slot(int i) const { return slots_[i]; }
    void SetSlot(int i, const QString& path) { slots_[i] = path; }
    void Clear() { slots_.fill(QString(), kSlots); }
    int Count() const;

    // Puts a path first: already first, nothing changes; in a later slot, the slots before it
    // move down one place; otherwise every slot moves down and the tenth is dropped. Paths
    // compare exactly (case-sensitive).
    void Add(const QString& path);

    // The menu caption of slot i: its number (from 1, the access key) and a blank, then the path
    // without the current folder when it starts there. "&" in a path is doubled so it is not an
    // access key.
    QString MenuCaption(int i, const QString& currentFolder) const;

  private:
    QStringList slots_;
};

} // namespace korvel::app
