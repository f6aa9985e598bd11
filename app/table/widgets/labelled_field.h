#pragma once

#include "app/table/widgets/field_units.h"

#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QString>

#include <algorithm>

// A numeric control with an attached label that shows its caption and the units of the current
// unit system, enabled exactly when the control is; the label's access key moves the focus to
// the control. `Field` is the control's widget class.
namespace korvel::app {

template <class Field> class TLabelledField : public Field {
  public:
    using Field::Field;

    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& caption) {
        caption_ = caption;
        RefreshLabel();
    }
    // Units pattern, as in "F/L2^2".
    const QString& UnitsString() const { return unitsString_; }
    void SetUnitsString(const QString& pattern) {
        unitsString_ = pattern;
        RefreshLabel();
    }
    // 1 English, 2 SI, 3 other; clamped.
    int Units() const { return units_; }
    void SetUnits(int units) {
        units_ = std::clamp(units, 1, 3);
        RefreshLabel();
    }
    QLabel* EditLabel() const { return label_; }
    void SetEditLabel(QLabel* label) {
        label_ = label;
        if (label_) label_->setBuddy(this);
        RefreshLabel();
    }
    // The caption, and the units label in brackets when a pattern is set.
    QString LabelText() const {
        return fieldLabelText(caption_, unitsString_.isEmpty() ? QString()
                                                               : UnitsLabel(unitsString_, units_));
    }

  protected:
    // The control's own rule for the units label of a pattern.
    virtual QString UnitsLabel(const QString& pattern, int units) const = 0;

    void changeEvent(QEvent* event) override {
        Field::changeEvent(event);
        if (event->type() == QEvent::EnabledChange && label_) label_->setEnabled(this->isEnabled());
    }

  private:
    void RefreshLabel() {
        if (!label_) return;
        label_->setText(LabelText());
        label_->setEnabled(this->isEnabled());
    }

    QString caption_;
    QString unitsString_;
    int units_ = 1;
    QPointer<QLabel> label_;
};

} // namespace korvel::app
