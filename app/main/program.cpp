// The desktop program Korvel2015.
#include "app/main/main_form.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Marnex"));
    QApplication::setApplicationName(QStringLiteral("KORVEL"));
    // No display name: the window system would add it after every caption, and the main
    // window's caption names the program already.
    QApplication::setApplicationVersion(QStringLiteral("2015.5.20"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/korvel.svg")));
    QApplication::setDesktopFileName(QStringLiteral("korvel"));

    korvel::app::TMainForm window;
    window.show();
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    window.Start(arguments);
    return app.exec();
}
