#pragma once

#include "app/graphs/graph_picture.h"

#include <QDialog>
#include <QStringList>

#include <functional>
#include <vector>

class QButtonGroup;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QSpinBox;

// The dialogs of a graph window's Plot menu. Each starts from the values it is given and
// hands back what the user chose; the window applies it.
namespace korvel::app {

// "Graph Caption": the graph title and whether it goes on top or at the bottom.
class TDlgGraphCaption : public QDialog {
    Q_OBJECT

  public:
    TDlgGraphCaption(const QString& title, bool onTop, QWidget* parent = nullptr);
    QString Title() const;
    bool OnTop() const;

  private:
    QLineEdit* edit_;
    QRadioButton* top_;
};

// "Legend": renames the lines. Every line must keep a name.
class TDlgLegend : public QDialog {
    Q_OBJECT

  public:
    TDlgLegend(const QStringList& names, QWidget* parent = nullptr);
    QStringList Names() const { return names_; }
    // How the dialog tells the user a name is missing (a message box by default).
    std::function<void(const QString&)> Inform;

    // Replaces the selected entry by the edit box's text (Enter, or leaving the box).
    void TakeEdit();

  private:
    void Select(int row);

    QStringList names_;
    QListWidget* list_;
    QLineEdit* edit_;
};

// "Active Curves": which lines the legend and the Plot menu list.
class TDlgActiveCurves : public QDialog {
    Q_OBJECT

  public:
    TDlgActiveCurves(const QStringList& names, const std::vector<bool>& active,
                     QWidget* parent = nullptr);
    const std::vector<bool>& Active() const { return active_; }

    void Toggle(int row);
    void ToggleSelected();
    void SetAll(bool active);

  private:
    void Show(int row);

    QStringList names_;
    std::vector<bool> active_;
    QListWidget* list_;
};

// "Save Attributes": the picture's size in inches, its resolution and its colours.
class TDlgSaveAttributes : public QDialog {
    Q_OBJECT

  public:
    explicit TDlgSaveAttributes(QWidget* parent = nullptr);
    // The picture's size in pixels: round(pixels per inch x inches).
    QSize Pixels() const;
    TColourDepth Colours() const;

  private:
    QDoubleSpinBox* height_;
    QDoubleSpinBox* width_;
    QSpinBox* ppi_;
    QComboBox* colours_;
};

} // namespace korvel::app
