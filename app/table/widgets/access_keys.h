#pragma once

#include <QObject>

class QKeyEvent;
class QWidget;

// The access keys (Alt and a letter) of a child window's own labels and buttons. Inside the
// main window they would meet the menu bar's, which share the window (Alt+F is also "&File");
// while the focus is in the child window, its own access key wins, and pressing it again moves
// on to the next control with the same letter.
namespace korvel::app {

class TAccessKeys : public QObject {
    Q_OBJECT

  public:
    explicit TAccessKeys(QWidget& window);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The control the key stands for: a label's buddy or a button, the next one after the
    // focus when several share the letter; null when none.
    QWidget* Target(const QKeyEvent& key) const;

    QWidget* window_;
};

} // namespace korvel::app
