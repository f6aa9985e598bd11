#!/usr/bin/env bash
# Builds the engine input fuzzer with clang and runs it for the given number of seconds
# (default 600), seeded with the examples and the kept regression inputs.
# New findings are written to tests/fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
./scripts/install-deps.sh clang libclang-rt-14-dev
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKORVEL_FUZZ=ON -DKORVEL_APP=OFF
cmake --build build/fuzz -j 2 --target engine_input_fuzzer
corpus=build/fuzz/corpus
mkdir -p "$corpus" tests/fuzz/findings
cp -n examples/*.kv5d tests/data/driver/*.kv5d tests/fuzz/regressions/* "$corpus"/ 2>/dev/null || true
build/fuzz/bin/engine_input_fuzzer "$corpus" -max_total_time="$seconds" -timeout=1 \
  -rss_limit_mb=2048 -max_len=65536 -artifact_prefix=tests/fuzz/findings/ -print_final_stats=1
