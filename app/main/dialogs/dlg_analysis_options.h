#pragma once

#include "app/main/dialogs/dialog_window.h"

class QButtonGroup;
class QComboBox;
class QRadioButton;
class QTableWidget;

namespace korvel::app {

// "Analysis Options": the model options beyond the records of a data set, for the whole model:
// the target factor of the limit-equilibrium check of the embedment, the soil resistance of a
// continuous wall (p-y curves or earth-pressure springs) with the wall friction and the
// subgrade moduli kh of the springs, and where the soil-resistance curves are generated.
class TDlgAnalysisOptions : public TDialogWindow {
    Q_OBJECT

  public:
    explicit TDlgAnalysisOptions(TProgramData& model, QWidget* parent = nullptr);

    // Checks the kh table before the fields; an entry that is not a modulus above 0 keeps the
    // dialog open with that cell selected.
    bool CommitEdits() override;

  protected:
    void LoadValues() override;
    void StoreValues() override;

  private:
    QWidget* BuildCheckGroup();
    QWidget* BuildSoilModelGroup();
    QWidget* BuildCurvesGroup();
    void LoadLayerTable();
    void EnableSpringControls();

    TDataEdit* targetFactor_ = nullptr;
    QComboBox* soilModel_ = nullptr;
    TDataEdit* wallFriction_ = nullptr;
    QCheckBox* oneModulus_ = nullptr;
    TDataEdit* springModulus_ = nullptr;
    TDataEdit* modulusFactor_ = nullptr;
    QTableWidget* layerModuli_ = nullptr;
    QRadioButton* curvesAtLayers_ = nullptr;
    QRadioButton* curvesAtStations_ = nullptr;
    bool loading_ = false;
};

} // namespace korvel::app
