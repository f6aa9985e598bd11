#!/usr/bin/env bash
# Installs what is missing, builds the test configuration (sanitizers on, warnings are errors)
# and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKORVEL_TESTS=ON -DKORVEL_SANITIZE=ON
cmake --build build/test -j "$jobs"
# The OpenGL drawing tests need an X display with OpenGL: every test runs on a virtual one
# (Xvfb, with Mesa's software OpenGL); without it those tests fail. LeakSanitizer leaves alone
# what the system's OpenGL and D-Bus libraries keep (our own code gets no suppressions).
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan-system-libraries.supp"
xvfb-run -a ctest --test-dir build/test -j "$jobs" --output-on-failure --timeout 600
