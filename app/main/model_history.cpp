#include "app/main/model_history.h"

#include <QUndoCommand>

namespace korvel::app {
namespace {

// One change: the model before and after it.
class TModelStep : public QUndoCommand {
  public:
    TModelStep(const QString& text, TProgramData& model, TModelSnapshot before,
               TModelSnapshot after, QString& failure)
        : QUndoCommand(text), model_(&model), before_(std::move(before)),
          after_(std::move(after)), failure_(&failure) {}

    // Undo and redo do not throw: the stack would lose its place.
    void undo() override { *failure_ = before_.RestoreTo(*model_); }
    void redo() override {
        // Pushing the step redoes it; the model holds the change already.
        if (std::exchange(pushed_, true)) *failure_ = after_.RestoreTo(*model_);
    }

  private:
    TProgramData* model_;
    TModelSnapshot before_;
    TModelSnapshot after_;
    QString* failure_;
    bool pushed_ = false;
};

// Leaves the depth of nested changes as it found it, however the change ends.
class TDepth {
  public:
    explicit TDepth(int& depth) : depth_(depth) { ++depth_; }
    ~TDepth() { --depth_; }
    TDepth(const TDepth&) = delete;
    TDepth& operator=(const TDepth&) = delete;

  private:
    int& depth_;
};

} // namespace

TModelHistory::TModelHistory(TProgramData& model, QObject* parent)
    : QObject(parent), model_(&model) {
    // Each step holds two copies of a small model; a long session stays small all the same.
    stack_.setUndoLimit(200);
}

bool TModelHistory::Change(const QString& text, const std::function<void()>& change) {
    if (depth_ > 0) {
        change();
        return false;
    }
    TModelSnapshot before(*model_);
    const auto keep = [&] {
        TModelSnapshot after(*model_);
        if (after == before) return false;
        if (onChange_) onChange_(before, after);
        stack_.push(
            new TModelStep(text, *model_, std::move(before), std::move(after), failure_));
        return true;
    };
    try {
        TDepth depth(depth_);
        change();
    } catch (...) {
        keep();
        throw;
    }
    return keep();
}

void TModelHistory::Clear(bool saved) {
    stack_.clear();
    if (!saved) stack_.resetClean();
}

QString TModelHistory::Move(void (QUndoStack::*move)()) {
    failure_.clear();
    (stack_.*move)();
    return failure_;
}

} // namespace korvel::app
