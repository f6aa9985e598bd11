/*
 * Shows messages to the user through a replaceable handler. When no handler is set, it opens a
 * modal information box with a fixed title over the parent's top-level window.
 */
#include "app/table/widgets/information.h"

#include <QMessageBox>

namespace korvel::app {
namespace {

InformationHandler& handler() {
    // Built on first use. An empty std::function tests false, so ShowInformation falls back to the
    // box.
    static InformationHandler installed;
    return installed;
}

QString boxTitle() {
    return QStringLiteral("KORVEL 2015");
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
    // Hands back the old handler, so a caller can restore it later.
    return std::exchange(handler(), std::move(replacement));
}

} // namespace korvel::app
