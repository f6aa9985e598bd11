// File › "Export Calculation Report..." and "Print...": refused until the model has results of
// itself as it is; the dialog writes the chosen sections and opens the PDF.
#include "app/main/report_dialog.h"
#include "tests/main/main_form_fixture.h"
#include "tests/support/pdf_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QUrl>

namespace korvel::test {
namespace {

// Records what the program asks the desktop to open instead of opening it.
class OpenedFiles : public QObject {
    Q_OBJECT

  public:
    // Registering this object for "file" URLs makes QDesktopServices::openUrl call open() instead
    // of launching a viewer. The destructor unregisters it so later tests open files normally
    // again.
    OpenedFiles() { QDesktopServices::setUrlHandler("file", this, "open"); }
    ~OpenedFiles() override { QDesktopServices::unsetUrlHandler("file"); }
    // Local paths received, in the order they were opened.
    QStringList files;

  public slots:
    void open(const QUrl& url) { files << url.toLocalFile(); }
};

// The reason is inserted at %1 in the refusal message shared by export and print.
QString runFirst(const QString& reason) {
    return QStringLiteral("The calculation report is made from the results of the model as it "
                          "is, but %1.\nPlease run the analysis first (Computation › Run "
                          "Analysis).")
        .arg(reason);
}

class ReportWiring : public MainFormTest {
  protected:
    // The example is opened as wall.kv5d, and the returned path is that copy.
    QString openSand() {
        return openExample(QStringLiteral("cantilever-sheet-pile-sand.kv5d"),
                           QStringLiteral("wall.kv5d"));
    }
};

// Before any run there is no wall.kv5o beside the data file, so export is refused for that reason.
TEST_F(ReportWiring, TheReportIsRefusedUntilTheModelHasResultsOfItselfAsItIs) {
    openSand();
    trigger("actFileExportReport");
    EXPECT_EQ(prompts().informs,
              QStringList{runFirst(QStringLiteral("there is no report wall.kv5o beside it"))});

    trigger("actRunAnalysis");
    prompts().informs.clear();
    // After the run both argument values yield a dialog and raise no message.
    EXPECT_NE(form().MakeReportDialog(false), nullptr);
    EXPECT_NE(form().MakeReportDialog(true), nullptr);
    EXPECT_TRUE(prompts().informs.isEmpty());

    // Marking the model modified after the run makes its results stale, so print is refused with
    // the "changed" reason.
    model().SetModified();
    trigger("actFilePrint");
    EXPECT_EQ(
        prompts().informs,
        QStringList{runFirst(QStringLiteral("the model has been changed since it was saved"))});
}

TEST_F(ReportWiring, ExportWritesTheChosenSectionsAndOpensThePdf) {
    OpenedFiles desktop;
    const QString wall = openSand();
    trigger("actRunAnalysis");
    prompts().informs.clear();
    const auto dialog = form().MakeReportDialog(false);
    ASSERT_NE(dialog, nullptr);
    // Unchecking the graphs section is checked below by the missing "Graphs:" heading. The paper
    // is set to letter, and the table step to 5.
    dialog->findChild<QCheckBox*>(QStringLiteral("Section_graphs"))->setChecked(false);
    auto* paper = dialog->findChild<QComboBox*>(QStringLiteral("Paper"));
    paper->setCurrentIndex(paper->findData(QStringLiteral("letter")));
    dialog->findChild<QSpinBox*>(QStringLiteral("TableStep"))->setValue(5);
    auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("OK"));

    // A cancelled file choice writes nothing and keeps the dialog open.
    prompts().saveNames = {QString()};
    ok->click();
    // The dialog is still neither accepted nor closed, so its result stays 0.
    EXPECT_EQ(dialog->result(), 0);
    EXPECT_TRUE(desktop.files.isEmpty());

    const QString pdf = path(QStringLiteral("wall report.pdf"));
    prompts().saveNames = {pdf};
    ok->click();
    // The proposed name is the data file's base name with ".pdf", in the same folder.
    EXPECT_EQ(prompts().saveProposals.back(), path(QStringLiteral("wall.pdf")));
    EXPECT_TRUE(prompts().informs.isEmpty()) << prompts().informs.join('\n').toStdString();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // The written PDF reached the desktop handler exactly once.
    EXPECT_EQ(desktop.files, QStringList{pdf});
    const std::string text = pdfText(pdf.toStdString());
    EXPECT_NE(text.find(model().Title.toStdString()), std::string::npos);
    EXPECT_NE(text.find("Results table"), std::string::npos);
    EXPECT_EQ(text.find("Graphs:"), std::string::npos);
    // pdfInfo is expected to report a "(letter)" page size for the chosen paper.
    EXPECT_NE(pdfInfo(pdf.toStdString()).find("(letter)"), std::string::npos);
}

// Each item's access key is the character after its first '&'. The check fails when two items
// share a key.
TEST_F(ReportWiring, TheFileMenuHasOneAccessKeyPerItem) {
    const auto* menu = form().findChild<QMenu*>(QStringLiteral("menuFile"));
    ASSERT_NE(menu, nullptr);
    QMap<QChar, QString> keys;
    for (const QAction* item : menu->actions()) {
        const QString text = item->text();
        const qsizetype amp = text.indexOf(QLatin1Char('&'));
        // Separators, items without '&' and a trailing '&' have no key and are skipped.
        if (item->isSeparator() || amp < 0 || amp + 1 >= text.size()) continue;
        // Keys are upper-cased so that 'r' and 'R' count as the same key.
        const QChar key = text[amp + 1].toUpper();
        EXPECT_FALSE(keys.contains(key))
            << text.toStdString() << " and " << keys.value(key).toStdString() << " share "
            << key.toLatin1();
        keys[key] = text;
    }
    // QMap::value returns an empty string for a missing key, so a missing item fails here.
    EXPECT_EQ(keys.value('R'), QStringLiteral("Export Calculation &Report..."));
    EXPECT_EQ(keys.value('P'), QStringLiteral("&Print..."));
}

} // namespace
} // namespace korvel::test

#include "report_wiring_test.moc"
