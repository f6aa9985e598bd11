// The OpenGL drawing tests run on an X display with OpenGL (xvfb-run with Mesa's software
// OpenGL). Without one they fail: a missing display or context is an error here, not a reason
// to skip.
#include "app/views/offscreen_scene.h"

#include <QApplication>

#include <dlfcn.h>
#include <link.h>

#include <cstring>
#include <gtest/gtest.h>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Mesa unloads its driver when the X connection closes at exit. LeakSanitizer reports after
// that, when it can no longer name the library of what the driver allocated, so no
// suppression by library could match. Keeping the loaded drivers mapped lets the reports name
// them (and what their globals still hold is not reported at all).
void KeepOpenGLDriversLoaded() {
    std::vector<std::string> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            const char* name = info->dlpi_name;
            if (name && std::strstr(name, "_dri.so"))
                static_cast<std::vector<std::string>*>(data)->push_back(name);
            return 0;
        },
        &drivers);
    for (const std::string& driver : drivers)
        dlopen(driver.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

} // namespace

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
    KeepOpenGLDriversLoaded();
    return RUN_ALL_TESTS();
}
