#include "tests/main/main_form_fixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>

namespace korvel::test {
namespace {

// One application for the whole test program, with the settings in a private folder.
class QtEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "test_main";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QApplication>(argc, argv);
        QApplication::setOrganizationName(QStringLiteral("Marnex"));
        QApplication::setApplicationName(QStringLiteral("KORVEL"));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
    }
    void TearDown() override { app_.reset(); }

  private:
    QTemporaryDir settings_;
    std::unique_ptr<QApplication> app_;
};

[[maybe_unused]] auto* const environment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

} // namespace

TScriptedPrompts::TAnswer TScriptedPrompts::AskYesNoCancel(const QString& text) {
    questions << text;
    if (answers.empty()) ADD_FAILURE() << "unexpected question: " << text.toStdString();
    if (answers.empty()) return TAnswer::Cancel;
    const TAnswer answer = answers.front();
    answers.pop_front();
    return answer;
}

bool TScriptedPrompts::AskYesNo(const QString& text) {
    questions << text;
    if (yesNo.empty()) ADD_FAILURE() << "unexpected question: " << text.toStdString();
    if (yesNo.empty()) return false;
    const bool answer = yesNo.front();
    yesNo.pop_front();
    return answer;
}

QString TScriptedPrompts::OpenFileName(const QString&, const QStringList&, int& filter) {
    if (openNames.empty()) ADD_FAILURE() << "unexpected open dialog";
    if (openNames.empty()) return {};
    const QString name = openNames.front();
    openNames.pop_front();
    filter = 1;
    if (!openFilters.empty()) {
        filter = openFilters.front();
        openFilters.pop_front();
    }
    return name;
}

QString TScriptedPrompts::SaveFileName(const QString& title, const QString& proposed,
                                       const QStringList&, const QString&) {
    saveTitles << title;
    saveProposals << proposed;
    if (saveNames.empty()) ADD_FAILURE() << "unexpected save dialog";
    if (saveNames.empty()) return {};
    const QString name = saveNames.front();
    saveNames.pop_front();
    return name;
}

MainFormTest::MainFormTest() {
    QSettings(QStringLiteral("Marnex"), QStringLiteral("KORVEL")).clear();
    form_ = std::make_unique<app::TMainForm>();
    auto prompts = std::make_unique<TScriptedPrompts>();
    prompts_ = prompts.get();
    form_->SetPrompts(std::move(prompts));
}

QString MainFormTest::copyExample(const QString& name, const QString& as) const {
    const QString target = path(as.isEmpty() ? name : as);
    QFile::remove(target);
    QFile::copy(QStringLiteral(KORVEL_SOURCE_DIR "/examples/") + name, target);
    QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    return target;
}

QString MainFormTest::openExample(const QString& name, const QString& as) {
    const QString file = copyExample(name, as);
    prompts().openNames.push_back(file);
    trigger("actFileOpen");
    prompts().informs.clear();
    return file;
}

QAction* MainFormTest::action(const char* name) const {
    auto* found = form_->findChild<QAction*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

void MainFormTest::trigger(const char* name) const {
    QAction* item = action(name);
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isEnabled()) << name << " is disabled";
    item->trigger();
}

QStringList fileLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"));
}

} // namespace korvel::test
