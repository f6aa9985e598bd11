// The graph tests paint text and make widgets: one application object for the whole program.
#include <QApplication>

#include <gtest/gtest.h>

namespace {

class QtApplication : public testing::Environment {
  public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "test_graphs";
        static char* argv[] = {name, nullptr};
        app_ = new QApplication(argc, argv);
    }
    void TearDown() override { delete app_; }

  private:
    QApplication* app_ = nullptr;
};

const testing::Environment* const kApplication =
    testing::AddGlobalTestEnvironment(new QtApplication);

} // namespace
