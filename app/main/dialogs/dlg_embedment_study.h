#pragma once

#include "app/study/embedment_study.h"

#include <QDialog>

#include <functional>

class QLabel;

namespace korvel::app {

class TDataEdit;

// "Embedment Study": the range of wall lengths to analyse, in the unit the program shows depths
// in, with the wall as it is for orientation. OK asks `check` about the range and stays open
// with its answer while it is not empty.
class TDlgEmbedmentStudy : public QDialog {
    Q_OBJECT

  public:
    TDlgEmbedmentStudy(const TStudyPlan& wall, std::function<QString(const TTipRange&)> check,
                       QWidget* parent = nullptr);

    TTipRange Range() const;
    // Takes the range if `check` accepts it (closing the dialog); false with its reason shown.
    bool Accept();
    QString Problem() const;

  private:
    std::function<QString(const TTipRange&)> check_;
    TDataEdit* from_;
    TDataEdit* to_;
    TDataEdit* step_;
    QLabel* problem_;
};

// A range about the wall's length: about a third shorter to a third longer, never at or above
// the excavation level, in whole increments, at most a dozen lengths.
TTipRange SuggestedRange(const TStudyPlan& wall);

} // namespace korvel::app
