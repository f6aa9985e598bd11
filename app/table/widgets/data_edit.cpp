#include "app/table/widgets/data_edit.h"

#include "app/table/expression.h"
#include "app/table/general_format.h"
#include "app/table/user_error.h"
#include "app/table/widgets/field_units.h"
#include "app/table/widgets/information.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace korvel::app {
namespace {

constexpr double kIntLow = -2147483648.0;
constexpr double kIntHigh = 2147483647.0;

// The value in the general format of the fields (fixed notation from 0.0001 up to 10^18) with
// the fewest significant digits that read back as the same number: 1E-5 rather than the binary
// value's 1.00000000000000008E-5.
QString fieldText(double value) {
    if (value == 0 || !std::isfinite(value)) return formatGeneralText(value, kFieldDigits);
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                   std::chars_format::scientific)
                         .ptr;
    const std::string shortest(buffer, end); // "d.ddde+XX"
    const std::size_t mark = shortest.find('e');
    std::string digits = shortest.substr(0, mark);
    std::erase(digits, '.');
    const int exponent = std::stoi(shortest.substr(mark + 1));
    std::string text;
    const double magnitude = std::fabs(value);
    if (magnitude >= 0.0001 && magnitude < 1e18) {
        if (exponent >= 0) {
            if (static_cast<int>(digits.size()) <= exponent)
                digits.append(static_cast<std::size_t>(exponent) + 1 - digits.size(), '0');
            text = digits.substr(0, static_cast<std::size_t>(exponent) + 1);
            if (digits.size() > static_cast<std::size_t>(exponent) + 1)
                text += '.' + digits.substr(static_cast<std::size_t>(exponent) + 1);
        } else {
            text = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
        }
    } else {
        text = digits.substr(0, 1);
        if (digits.size() > 1) text += '.' + digits.substr(1);
        text += 'E' + std::to_string(exponent);
    }
    return QString::fromStdString(value < 0 ? '-' + text : text);
}

// Keys that continue the current value instead of replacing it when the whole text is selected.
bool isOperatorKey(const QString& text) {
    return text.size() == 1 && QStringLiteral("+-/*^=%!").contains(text[0]);
}

} // namespace

TDataEdit::TDataEdit(QWidget* parent)
    : TLabelledField(QStringLiteral("0"), parent), maxVal_(std::numeric_limits<double>::max()),
      minVal_(std::numeric_limits<double>::lowest()) {}

void TDataEdit::SetIntegerOnly(bool on) {
    integerOnly_ = on;
    if (on) {
        SetMaxVal(maxVal_);
        SetMinVal(minVal_);
    }
}

void TDataEdit::SetHex(bool on) {
    if (hex_ == on) return;
    double value = 0;
    bool shown = true;
    try {
        value = GetNumber();
    } catch (const UserError&) {
        shown = false;
    }
    hex_ = on;
    if (shown) SetNumber(value);
}

void TDataEdit::SetMaxVal(double value) {
    value = std::max(value, minVal_);
    if (integerOnly_) value = std::clamp(value, kIntLow, kIntHigh);
    maxVal_ = value;
    try {
        if (GetNumber() > value) SetNumber(value);
    } catch (const UserError&) {
        // An entry that is not a number is left for validation to report.
    }
}

void TDataEdit::SetMinVal(double value) {
    value = std::min(value, maxVal_);
    if (integerOnly_) value = std::clamp(value, kIntLow, kIntHigh);
    minVal_ = value;
    try {
        if (GetNumber() < value) SetNumber(value);
    } catch (const UserError&) {
        // An entry that is not a number is left for validation to report.
    }
}

double TDataEdit::GetNumber() const {
    return evaluateExpression(text());
}

QString TDataEdit::FormatNumber(double value) const {
    if (hex_ && value >= 0 && value <= 9.0e15) {
        const auto whole = static_cast<qint64>(std::llround(value));
        return u'$' + QString::number(whole, 16).toUpper().rightJustified(4, u'0');
    }
    return fieldText(value);
}

void TDataEdit::SetNumber(double value) {
    setText(FormatNumber(std::clamp(value, minVal_, maxVal_)));
}

bool TDataEdit::Validate() {
    valid_ = false;
    double value = 0;
    try {
        value = GetNumber();
    } catch (const UserError& e) {
        return Fail(integerOnly_ ? QStringLiteral("Entry must be a valid integer.") : e.message());
    }
    if (integerOnly_ && value != std::trunc(value)) {
        return Fail(QStringLiteral("Entry must be an integer."));
    }
    if (minExcluded_ && value <= minVal_)
        return Fail(QStringLiteral("Entry must be greater than ") + FormatNumber(minVal_));
    if (value < minVal_) {
        SetNumber(minVal_);
        return Fail(QStringLiteral("Entry must be greater than or equal to ") +
                    FormatNumber(minVal_));
    }
    if (value > maxVal_) {
        SetNumber(maxVal_);
        return Fail(QStringLiteral("Entry must be less than or equal to ") + FormatNumber(maxVal_));
    }
    setText(FormatNumber(value));
    valid_ = true;
    return true;
}

bool TDataEdit::Fail(const QString& message) {
    // The message box takes the focus; that focus change must not validate again.
    validating_ = true;
    ShowInformation(this, message);
    validating_ = false;
    if (isVisible()) {
        // Queued: the field may be losing the focus right now.
        QTimer::singleShot(0, this, [this] {
            setFocus(Qt::OtherFocusReason);
            selectAll();
        });
    }
    return false;
}

void TDataEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Validate();
        selectAll();
        event->accept();
        return;
    }
    if (isOperatorKey(event->text()) && hasSelectedText() && selectedText() == text()) {
        end(false);
    }
    QLineEdit::keyPressEvent(event);
}

void TDataEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Another window becoming active (a message box, another program) is not leaving the field.
    const bool leaving =
        event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
    if (leaving && !validating_ && isEnabled()) Validate();
}

QString TDataEdit::UnitsLabel(const QString& pattern, int units) const {
    return fieldUnitsLabel(pattern, units);
}

} // namespace korvel::app
