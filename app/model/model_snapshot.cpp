/*
 * Captures and restores a whole model for undo. The constructor copies the TProgramData, the stage
 * counters, the bytes of the five stage files and a snapshot of each input table. RestoreTo puts
 * these back, and TableOf finds one table's snapshot by the table's address. Table snapshots are
 * matched to tables by their position in AllTables, so that list must keep its order between
 * capture and restore.
 */
#include "app/model/model_snapshot.h"

#include "app/model/data_file.h"

#include <QFile>
#include <QSaveFile>

namespace korvel::app {
namespace {

std::optional<QByteArray> FileBytes(const QString& path) {
    QFile file(path);
    // A file that cannot be opened is treated as absent, the same as a missing one.
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

// Gives a stage file the bytes it had (or removes it when there was none); the reason when
// that could not be done.
QString PutBack(const QString& path, const std::optional<QByteArray>& bytes) {
    // A file already holding the saved bytes is left untouched; an absent file compared with an
    // empty optional also matches, so nothing is done.
    if (FileBytes(path) == bytes) return {};
    if (!bytes) {
        QFile file(path);
        return file.remove() ? QString()
                             : QStringLiteral("Cannot remove file %1:\n%2")
                                   .arg(path, file.errorString());
    }
    // QSaveFile replaces the file only on commit, so a failed write leaves the old contents in
    // place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(*bytes) != bytes->size() ||
        !file.commit())
        return QStringLiteral("Cannot write file %1:\n%2").arg(path, file.errorString());
    return {};
}

} // namespace

TModelSnapshot::TModelSnapshot(const TProgramData& model)
    : data_(model), stageCount_(model.StageCount), currentStage_(model.CurrentStage) {
    for (int k = 1; k <= 5; ++k)
        stageFiles_[static_cast<std::size_t>(k - 1)] =
            FileBytes(StagePath(model.DataFileName, k));
    for (const TGridTable* table : model.Tables().AllTables()) {
        order_.push_back(table);
        tables_.push_back(TakeTableSnapshot(*table));
    }
}

QString TModelSnapshot::RestoreTo(TProgramData& model) const {
    model.TakeDataFrom(data_);
    model.StageCount = stageCount_;
    model.CurrentStage = currentStage_;
    const auto tables = model.Tables().AllTables();
    // The loop stops at the shorter of the two lists.
    for (std::size_t i = 0; i < tables.size() && i < tables_.size(); ++i)
        RestoreTableSnapshot(*tables[i], tables_[i]);
    QString failure;
    for (int k = 1; k <= 5; ++k) {
        const QString why =
            PutBack(StagePath(model.DataFileName, k), stageFiles_[static_cast<std::size_t>(k - 1)]);
        // Every stage file is put back even after a failure; the first non-empty message is the
        // one returned.
        if (failure.isEmpty()) failure = why;
    }
    return failure;
}

const TTableSnapshot* TModelSnapshot::TableOf(const TGridTable& table) const {
    for (std::size_t i = 0; i < order_.size(); ++i)
        if (order_[i] == &table) return &tables_[i];
    return nullptr;
}

} // namespace korvel::app
