#pragma once

#include <QString>

#include <functional>

class QWidget;

// Messages to the user in an information box with an OK button. Windows report failed entries
// through here, so tests can record the messages instead of opening modal boxes.
namespace korvel::app {

void ShowInformation(QWidget* parent, const QString& message);

using InformationHandler = std::function<void(QWidget* parent, const QString& message)>;
// Replaces how messages are shown and returns the previous handler; an empty handler restores
// the information box.
InformationHandler SetInformationHandler(InformationHandler handler);

} // namespace korvel::app
