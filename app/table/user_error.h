#pragma once

#include <QString>

#include <stdexcept>

// A failure that the program shows to the user as it stands (an information box with OK).
// Commands and windows catch it; the text is the user message, UTF-8 encoded in what().
namespace korvel::app {

class UserError : public std::runtime_error {
  public:
    explicit UserError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

  private:
    QString message_;
};

} // namespace korvel::app
