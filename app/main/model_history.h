#pragma once

#include "app/model/model_snapshot.h"

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <functional>

// Edit > Undo and Redo: every change of the model is one step holding the model before and
// after it. The model is small (tens of table rows), so whole snapshots cost less than a
// command per kind of change would, and no kind of change can be left out.
namespace korvel::app {

class TModelHistory : public QObject {
    Q_OBJECT

  public:
    explicit TModelHistory(TProgramData& model, QObject* parent = nullptr);

    QUndoStack& Stack() { return stack_; }

    // Runs `change`; when the model differs afterwards, keeps the change as a step named
    // `text` and returns true. A change inside a change belongs to the outer one. When
    // `change` throws, what it changed is kept as a step and the exception goes on.
    bool Change(const QString& text, const std::function<void()>& change);
    // Told of every new step with the model before and after it (not of undo and redo).
    void SetOnChange(std::function<void(const TModelSnapshot&, const TModelSnapshot&)> observer) {
        onChange_ = std::move(observer);
    }

    // Step back or forward; the message of a stage file that could not be written back, empty
    // when all went well.
    QString Undo() { return Move(&QUndoStack::undo); }
    QString Redo() { return Move(&QUndoStack::redo); }

    // Forgets every step (a new model). `saved`: the model as it stands is what
    // its file holds, so undoing back to here leaves it unmodified.
    void Clear(bool saved);
    // The model as it stands has been saved.
    void MarkSaved() { stack_.setClean(); }
    // The model is back where it was saved (or opened).
    bool AtSavedState() const { return stack_.isClean(); }

  private:
    QString Move(void (QUndoStack::*move)());

    TProgramData* model_;
    QUndoStack stack_;
    std::function<void(const TModelSnapshot&, const TModelSnapshot&)> onChange_;
    int depth_ = 0;
    QString failure_;
};

} // namespace korvel::app
