/*
 * Implements the numeric drop-down field, an editable combo box whose item texts stand for entries
 * in Values. GetNumber swaps a matching item's text for its entry before evaluating it. Validate
 * checks the result against the integer rule and the limits, and keyPressEvent runs Validate on
 * Enter and filters the characters that can be typed.
 */
#include "app/table/widgets/data_combo.h"

#include "app/table/expression.h"
#include "app/table/general_format.h"
#include "app/table/user_error.h"
#include "app/table/widgets/field_units.h"
#include "app/table/widgets/information.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <cmath>

namespace korvel::app {

TDataCombo::TDataCombo(QWidget* parent) : TLabelledField(parent) {
    setEditable(true);
    // Typed text is never added as a new item, which keeps the item list parallel to Values.
    setInsertPolicy(QComboBox::NoInsert);
}

double TDataCombo::GetNumber() {
    const int item = findText(currentText());
    // After an item is chosen, the field shows its entry. An item with no entry in Values is
    // evaluated by its own text.
    if (item >= 0 && item < values_.size()) setEditText(values_[item]);
    return evaluateExpression(currentText());
}

void TDataCombo::SetNumber(double value) {
    setEditText(integerOnly_ ? QString::number(std::llround(value))
                             : formatGeneralText(value, kCellDigits));
}

bool TDataCombo::Validate() {
    valid_ = false;
    QString message;
    try {
        const double value = GetNumber();
        // A value beyond a limit is replaced by that limit in the field before the message
        // appears. Only a value within both limits is reformatted and accepted.
        if (integerOnly_ && value != std::trunc(value)) {
            message = QStringLiteral("Entry must be an integer.");
        } else if (value < minVal_) {
            SetNumber(minVal_);
            message = QStringLiteral("Entry must be greater than or equal to ") +
                      formatGeneralText(minVal_, kCellDigits);
        } else if (value > maxVal_) {
            SetNumber(maxVal_);
            message = QStringLiteral("Entry must be less than or equal to ") +
                      formatGeneralText(maxVal_, kCellDigits);
        } else {
            SetNumber(value);
            valid_ = true;
            return true;
        }
    } catch (const UserError& e) {
        // For integer fields, the evaluator's own message gives way to one general message.
        message = integerOnly_ ? QStringLiteral("Entry must be a valid integer.") : e.message();
    }
    ShowInformation(this, message);
    setFocus(Qt::OtherFocusReason);
    return false;
}

void TDataCombo::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Validate();
        if (lineEdit()) lineEdit()->selectAll();
        event->accept();
        return;
    }
    const QString typed = event->text();
    // Only a single printable character is filtered; control keys, arrows and shortcuts pass
    // straight to the combo box.
    if (typed.size() == 1 && typed[0].isPrint()) {
        const QChar c = typed[0];
        if (c == u'e') {
            // The exponent mark is kept upper-case.
            QKeyEvent upper(event->type(), Qt::Key_E, event->modifiers(), QStringLiteral("E"));
            QComboBox::keyPressEvent(&upper);
            return;
        }
        // Any other printable character, letters and operators included, is swallowed. Only
        // digits, the minus sign, the point and E get through.
        if (!c.isDigit() && c != u'-' && c != u'.' && c != u'E') {
            event->accept();
            return;
        }
    }
    QComboBox::keyPressEvent(event);
}

QString TDataCombo::UnitsLabel(const QString& pattern, int units) const {
    return comboUnitsLabel(pattern, units);
}

} // namespace korvel::app
