#pragma once

#include "app/main/main_form.h"
#include "app/main/prompts.h"

#include <QAction>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <vector>

namespace korvel::test {

// Answers the main window's questions and file dialogs from a script and records every
// message, so commands run without modal dialogs.
class TScriptedPrompts : public app::TPrompts {
  public:
    std::deque<TAnswer> answers;   // AskYesNoCancel
    std::deque<bool> yesNo;        // AskYesNo
    std::deque<QString> openNames; // OpenFileName ("" = cancel)
    std::deque<int> openFilters;   // the filter chosen with each open name (default 1)
    std::deque<QString> saveNames; // SaveFileName ("" = cancel)
    QStringList questions, informs, warnings, saveTitles, saveProposals;
    struct TNotice {
        QString title, text;
        bool warning = false;
    };
    std::vector<TNotice> notices; // Notify

    TAnswer AskYesNoCancel(const QString& text) override;
    bool AskYesNo(const QString& text) override;
    void Inform(const QString& text) override { informs << text; }
    void Warn(const QString& text) override { warnings << text; }
    void Notify(const QString& title, const QString& text, bool warning) override {
        notices.push_back({title, text, warning});
    }
    QString OpenFileName(const QString& title, const QStringList& filters, int& filter) override;
    QString SaveFileName(const QString& title, const QString& proposed, const QStringList& filters,
                         const QString& defaultSuffix) override;
};

// A main window with scripted prompts, settings in a private folder and a scratch folder for
// data files.
class MainFormTest : public ::testing::Test {
  protected:
    MainFormTest();

    app::TMainForm& form() { return *form_; }
    app::TProgramData& model() { return form_->Model(); }
    TScriptedPrompts& prompts() { return *prompts_; }
    QString path(const QString& name) const { return dir_.filePath(name); }
    // Copies a bundled example into the scratch folder; returns its path there.
    QString copyExample(const QString& name, const QString& as = {}) const;
    QAction* action(const char* name) const;
    // Triggers the command of a menu item or tool button as the user would.
    void trigger(const char* name) const;

    QTemporaryDir dir_;
    std::unique_ptr<app::TMainForm> form_;
    TScriptedPrompts* prompts_ = nullptr;
};

// The lines of a text file ("" when it cannot be read).
QStringList fileLines(const QString& path);

} // namespace korvel::test
