#pragma once

#include "app/model/report_summary.h"

#include <QString>
#include <QWidget>

class QLabel;
class QTableWidget;

// The "Results Summary" window: a row per analysis problem of the report (iterations,
// converged or not, every warning, the largest deflection, moment and shear with their depths,
// every tieback force, in the units the report uses), the row of the current stage selected,
// and the whole copied to the clipboard as text.
namespace korvel::app {

class TResultsSummary : public QWidget {
    Q_OBJECT

  public:
    explicit TResultsSummary(QWidget* parent = nullptr);

    // Shows the report at `reportPath` (none yet when it does not exist) with the row of stage
    // `stage` selected (0: none).
    void Load(const QString& reportPath, int stage);
    // Selects the row of stage `stage`; none when the report has no such stage.
    void FollowStage(int stage);

    // The summary as text: where it comes from, the headings and one line per problem, cells
    // separated by tabs.
    QString Text() const;
    void CopyToClipboard() const;

    QTableWidget& Table() const { return *table_; }

  private:
    void Fill();

    QString reportPath_;
    TReportSummary report_;
    QString readError_;
    QLabel* source_ = nullptr;
    QLabel* stop_ = nullptr;
    QTableWidget* table_ = nullptr;
};

} // namespace korvel::app
