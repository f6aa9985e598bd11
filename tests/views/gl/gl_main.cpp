// The OpenGL drawing tests run on an X display with OpenGL (xvfb-run with Mesa's software
// OpenGL). Without one they fail: a missing display or context is an error here, not a reason
// to skip.
#include "app/views/offscreen_scene.h"
#include "tests/support/opengl_driver.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <iostream>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::cerr << "The OpenGL drawing tests need an X display with OpenGL; run them under "
                     "xvfb-run (scripts/test.sh does).\n";
        return 1;
    }
    QApplication application(argc, argv);
    const QString problem = korvel::app::SceneContextProblem();
    if (!problem.isEmpty()) {
        std::cerr << problem.toStdString() << '\n';
        return 1;
    }
    korvel::test::KeepOpenGLDriversLoaded();
    return RUN_ALL_TESTS();
}
