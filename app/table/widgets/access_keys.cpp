/*
 * Gives a child window's labels and buttons their own Alt+letter access keys through an
 * application-wide event filter. For each ShortcutOverride or KeyPress aimed at the window or one
 * of its descendants, eventFilter checks for Alt with a letter or digit and asks Target for a
 * matching visible, enabled control. The override is taken first so that no other shortcut with
 * that letter fires; the key press that follows then focuses or clicks the control.
 */
#include "app/table/widgets/access_keys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

#include <vector>

namespace korvel::app {
namespace {

// The letter after the first single "&" of a caption ("&&" is a plain ampersand).
QChar mnemonicOf(const QString& text) {
    // Scans pairs of characters: "&&" skips both, so "Save && &Close" yields C. A trailing lone
    // "&", or no single "&" at all, gives a null QChar.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') continue;
        if (text[i + 1] != u'&') return text[i + 1].toUpper();
        ++i;
    }
    return {};
}

bool isAltLetter(const QKeyEvent& key) {
    const bool letter = (key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z) ||
                        (key.key() >= Qt::Key_0 && key.key() <= Qt::Key_9);
    // Shift may accompany Alt, but Ctrl or Meta rule the key out.
    return letter && (key.modifiers() & ~Qt::ShiftModifier) == Qt::AltModifier;
}

void activate(QWidget& target) {
    if (auto* button = qobject_cast<QAbstractButton*>(&target)) {
        button->setFocus(Qt::ShortcutFocusReason);
        button->animateClick();
    } else {
        target.setFocus(Qt::ShortcutFocusReason);
    }
}

} // namespace

TAccessKeys::TAccessKeys(QWidget& window) : QObject(&window), window_(&window) {
    // Watches every object, because key events go to whichever descendant has the focus;
    // eventFilter narrows them to this window.
    qApp->installEventFilter(this);
}

QWidget* TAccessKeys::Target(const QKeyEvent& key) const {
    // Qt key codes for A to Z and 0 to 9 equal their upper-case characters, so the code converts
    // directly to the letter compared with mnemonicOf.
    const QChar letter = QChar(key.key()).toUpper();
    std::vector<QWidget*> candidates;
    for (QWidget* child : window_->findChildren<QWidget*>()) {
        if (!child->isVisible() || !child->isEnabled()) continue;
        QWidget* target = nullptr;
        if (auto* label = qobject_cast<QLabel*>(child); label && label->buddy()) {
            if (mnemonicOf(label->text()) == letter) target = label->buddy();
        } else if (auto* button = qobject_cast<QAbstractButton*>(child)) {
            if (mnemonicOf(button->text()) == letter) target = button;
        }
        if (target && target->isEnabled()) candidates.push_back(target);
    }
    if (candidates.empty()) return nullptr;
    // Several controls with one letter: the next one after the control that has the focus.
    QWidget* focus = QApplication::focusWidget();
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        // With candidates A, B and C and the focus on C, the wrap-around returns A. When the focus
        // is on none of them, the first is chosen.
        if (candidates[i] == focus) return candidates[(i + 1) % candidates.size()];
    }
    return candidates.front();
}

bool TAccessKeys::eventFilter(QObject* watched, QEvent* event) {
    const bool override = event->type() == QEvent::ShortcutOverride;
    if (!override && event->type() != QEvent::KeyPress) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || (widget != window_ && !window_->isAncestorOf(widget))) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (!isAltLetter(*key)) return false;
    QWidget* target = Target(*key);
    if (!target) return false;
    if (override) {
        // Taken here: the menu bar's access key of the same letter does not fire.
        event->accept();
        return true;
    }
    activate(*target);
    return true;
}

} // namespace korvel::app
