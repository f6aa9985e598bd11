#pragma once

#include "app/model/program_data.h"
#include "app/table/table_snapshot.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>
#include <vector>

// The whole model at one moment: the scalars, options and switches of TProgramData, the
// contents of every input table and, for a staged model, the current stage, the number of
// stages and the stage files that hold the other stages. A step of Edit > Undo holds the model
// before and after it.
namespace korvel::app {

class TModelSnapshot {
  public:
    explicit TModelSnapshot(const TProgramData& model);

    // Gives the model, its tables and its stage files back these values. The data file's name,
    // the version flags and the modified mark stay as they are: undoing goes back in the
    // model, not in the files saved. Returns the message of a stage file that could not be
    // written back (empty when all were).
    QString RestoreTo(TProgramData& model) const;

    // The snapshot of an input table (null for a table that is not one of the model's).
    const TTableSnapshot* TableOf(const TGridTable& table) const;

    bool operator==(const TModelSnapshot& other) const {
        return stageCount_ == other.stageCount_ && currentStage_ == other.currentStage_ &&
               stageFiles_ == other.stageFiles_ && tables_ == other.tables_ &&
               data_.SameDataAs(other.data_);
    }

  private:
    TProgramData data_;
    int stageCount_ = 1;
    int currentStage_ = 1;
    // The bytes of ".st1" to ".st5" beside the data file; none where there is no file.
    std::array<std::optional<QByteArray>, 5> stageFiles_;
    std::vector<const TGridTable*> order_; // the tables, in the order of tables_
    std::vector<TTableSnapshot> tables_;
};

} // namespace korvel::app
