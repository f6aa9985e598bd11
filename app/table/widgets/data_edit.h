#pragma once

#include "app/table/widgets/labelled_field.h"

#include <QLineEdit>
#include <QString>

// The numeric field of the dialogs. Every entry is an expression; leaving the field, pressing
// Enter or an explicit Validate() checks it against the field's limits and integer rule and
// shows it in the field's format. An attached label shows the caption with the units of the
// current unit system.
namespace korvel::app {

class TDataEdit : public TLabelledField<QLineEdit> {
    Q_OBJECT

  public:
    explicit TDataEdit(QWidget* parent = nullptr);

    bool IntegerOnly() const { return integerOnly_; }
    // Switching it on clamps the limits to the 32-bit integer range.
    void SetIntegerOnly(bool on);
    // Shows the value as "$" and at least four hexadecimal digits.
    bool Hex() const { return hex_; }
    void SetHex(bool on);

    double MaxVal() const { return maxVal_; }
    double MinVal() const { return minVal_; }
    // A maximum below the minimum is raised to it; the current value is lowered to it.
    void SetMaxVal(double value);
    // A minimum above the maximum is lowered to it; the current value is raised to it.
    void SetMinVal(double value);
    // The minimum itself is refused too ("Entry must be greater than 0"), for values such as an
    // increment length that cannot be 0. The entry is then kept for the user to correct.
    bool MinExcluded() const { return minExcluded_; }
    void SetMinExcluded(bool excluded) { minExcluded_ = excluded; }

    // The value of the current text; a UserError with the evaluator's message when it is not
    // a valid expression.
    double GetNumber() const;
    // Shows the value clamped to the limits, in the field's format.
    void SetNumber(double value);

    // Validate-on-exit: evaluates the entry, applies the integer rule and the limits (a value
    // beyond a limit becomes that limit) and reformats it; shows the message of a failure and
    // takes the focus back. Returns whether the entry was valid.
    bool Validate();
    bool IsValid() const { return valid_; }

    // The text the value is shown with.
    QString FormatNumber(double value) const;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    QString UnitsLabel(const QString& pattern, int units) const override;

  private:
    bool Fail(const QString& message);

    bool integerOnly_ = false;
    bool hex_ = false;
    double maxVal_;
    double minVal_;
    bool minExcluded_ = false;
    bool valid_ = false;
    bool validating_ = false;
};

} // namespace korvel::app
