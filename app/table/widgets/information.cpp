#include "app/table/widgets/information.h"

#include <QApplication>
#include <QMessageBox>

namespace korvel::app {
namespace {

InformationHandler& handler() {
    static InformationHandler installed;
    return installed;
}

QString boxTitle() {
    const QString name = QApplication::applicationDisplayName();
    return name.isEmpty() ? QStringLiteral("KORVEL 2015") : name;
}

} // namespace

void ShowInformation(QWidget* parent, const QString& message) {
    if (handler()) {
        handler()(parent, message);
        return;
    }
    QMessageBox::information(parent ? parent->window() : nullptr, boxTitle(), message);
}

InformationHandler SetInformationHandler(InformationHandler replacement) {
    return std::exchange(handler(), std::move(replacement));
}

} // namespace korvel::app
