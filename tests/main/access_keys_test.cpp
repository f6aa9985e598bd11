// Access keys: every item of a menu has one, and no two items of a menu share it; the same for
// the buttons and labelled fields of the export dialog. The rule is checked on whatever items
// the menus hold, in the states that change them.
#include "app/graphs/export_dialog.h"
#include "app/graphs/plot_form.h"
#include "tests/main/main_form_fixture.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>

namespace korvel::test {
namespace {

// The character after the first single "&" ("&&" shows an "&"), upper-cased; null without.
QChar keyOf(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] != '&') return text[i + 1].toUpper();
        ++i;
    }
    return {};
}

// Texts of one menu (or bar, or dialog) with their keys: each has one, none twice.
void expectOwnKeys(const QStringList& texts, const QString& where) {
    QHash<QChar, QString> taken;
    for (const QString& text : texts) {
        const QChar key = keyOf(text);
        EXPECT_FALSE(key.isNull())
            << where.toStdString() << ": \"" << text.toStdString() << "\" has no access key";
        if (key.isNull()) continue;
        EXPECT_FALSE(taken.contains(key))
            << where.toStdString() << ": \"" << text.toStdString() << "\" and \""
            << taken.value(key).toStdString() << "\" share " << QString(key).toStdString();
        taken.insert(key, text);
    }
}

QStringList shownItems(const QWidget& menu) {
    QStringList texts;
    for (const QAction* item : menu.actions())
        if (item->isVisible() && !item->isSeparator()) texts << item->text();
    return texts;
}

void expectMenusKeyed(QWidget& root, const QString& state) {
    for (QMenuBar* bar : root.findChildren<QMenuBar*>())
        expectOwnKeys(shownItems(*bar),
                      state + " / menu bar of " + bar->parentWidget()->objectName());
    for (QMenu* menu : root.findChildren<QMenu*>())
        expectOwnKeys(shownItems(*menu), state + " / " + menu->title());
}

class AccessKeys : public MainFormTest {
  protected:
    void openMenus() {
        for (QMenu* menu : form().menuBar()->findChildren<QMenu*>())
            emit menu->aboutToShow();
    }
};

TEST_F(AccessKeys, EveryMenuItemHasAKeyOfItsOwnInItsMenu) {
    form().Start({});
    openMenus();
    expectMenusKeyed(form(), QStringLiteral("new model"));

    trigger("actLongTerm"); // the soil layer and pressure items become submenus
    openMenus();
    expectMenusKeyed(form(), QStringLiteral("long-term analysis"));
    trigger("actLongTerm");
    model().ClearModified();

    // A staged model with results: the stage menu, recent files (one with an "&" in its
    // name), the graphs with their windows and the window list.
    const QString staged = copyExample(QStringLiteral("three-stage-excavation.kv5d"),
                                       QStringLiteral("R&D staged.kv5d"));
    prompts().openNames = {staged};
    trigger("actFileOpen");
    trigger("actRunAnalysis");
    for (const char* item :
         {"actGraphDeflection", "actGraphDMV", "actDataTitle", "actResultsSummary", "actGraphPY"})
        trigger(item);
    openMenus();
    expectMenusKeyed(form(), QStringLiteral("staged with windows"));
    EXPECT_EQ(action("actRecent1")->text().count('&'), 3) << "the file's & shows as typed";

    // The 3-D items are keyed while their menu is hidden too; the Plot menus of the graph
    // windows above were checked with the rest.
    EXPECT_GE(form().findChildren<app::TPlotForm*>().size(), 3);
}

TEST_F(AccessKeys, TheExportDialogKeysItsButtonsAndList) {
    prompts().openNames = {copyExample(QStringLiteral("cantilever-sheet-pile-sand.kv5d"))};
    trigger("actFileOpen");
    trigger("actRunAnalysis");
    const std::unique_ptr<app::TDlgExport> dialog = form().MakeExportDialog();
    QStringList texts;
    for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
        texts << button->text();
    for (const QLabel* label : dialog->findChildren<QLabel*>())
        if (label->buddy()) texts << label->text();
    ASSERT_GE(texts.size(), 5);
    expectOwnKeys(texts, QStringLiteral("Export to Excel"));
}

} // namespace
} // namespace korvel::test
