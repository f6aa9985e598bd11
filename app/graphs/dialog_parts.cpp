/*
 * Small helpers that the graph dialogs share: a push button carrying an object name, and an
 * OK/Cancel row.
 */
#include "app/graphs/dialog_parts.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvel::app {

QPushButton* NamedButton(const QString& text, const char* name, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

std::pair<QPushButton*, QPushButton*> AddOkCancelRow(QVBoxLayout* layout, QWidget* parent) {
    auto* row = new QHBoxLayout;
    QPushButton* ok = NamedButton(QStringLiteral("&OK"), "btnOK", parent);
    QPushButton* cancel = NamedButton(QStringLiteral("&Cancel"), "btnCancel", parent);
    // The stretch placed before the buttons pushes both to the right-hand end of the row. The
    // layout takes ownership of the row.
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    layout->addLayout(row);
    return {ok, cancel};
}

} // namespace korvel::app
