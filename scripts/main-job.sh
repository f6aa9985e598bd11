#!/usr/bin/env bash
# Installs what is missing, builds the release configuration and analyses a bundled example.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build/release -j "$jobs"
example=${1:-examples/anchored-clay-two-tiebacks.kv5d}
build/release/bin/korvel run "$example"
