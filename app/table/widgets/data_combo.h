#pragma once

#include "app/table/widgets/labelled_field.h"

#include <QComboBox>
#include <QStringList>

// A numeric field on a drop-down list of named values: choosing or typing an item's text stands
// for the item's entry in Values. Only the characters of a number can be typed.
namespace korvel::app {

class TDataCombo : public TLabelledField<QComboBox> {
    Q_OBJECT

  public:
    explicit TDataCombo(QWidget* parent = nullptr);

    bool IntegerOnly() const { return integerOnly_; }
    void SetIntegerOnly(bool on) { integerOnly_ = on; }
    double MaxVal() const { return maxVal_; }
    double MinVal() const { return minVal_; }
    void SetMaxVal(double value) { maxVal_ = std::max(value, minVal_); }
    void SetMinVal(double value) { minVal_ = std::min(value, maxVal_); }
    // Entries parallel to the drop-down items.
    const QStringList& Values() const { return values_; }
    void SetValues(const QStringList& values) { values_ = values; }

    // The value of the current text, an item's text first replaced by its entry in Values.
    double GetNumber();
    // An integer-only value as a rounded integer, others with 8 significant digits.
    void SetNumber(double value);

    // Evaluates the entry against the integer rule and the limits as the numeric field does.
    bool Validate();
    bool IsValid() const { return valid_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    QString UnitsLabel(const QString& pattern, int units) const override;

  private:
    bool integerOnly_ = false;
    // The limits start closed until the form sets them.
    double maxVal_ = 0;
    double minVal_ = 0;
    QStringList values_;
    bool valid_ = false;
};

} // namespace korvel::app
