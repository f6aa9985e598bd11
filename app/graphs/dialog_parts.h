#pragma once

#include <QString>

#include <utility>

class QPushButton;
class QVBoxLayout;
class QWidget;

// Pieces the graph windows' dialogs are built from.
namespace korvel::app {

// A push button with the object name the tests and the access keys find it by.
QPushButton* NamedButton(const QString& text, const char* name, QWidget* parent);

// "&OK" and "&Cancel" ("btnOK", "btnCancel") at the right of a row added to `layout`.
std::pair<QPushButton*, QPushButton*> AddOkCancelRow(QVBoxLayout* layout, QWidget* parent);

} // namespace korvel::app
