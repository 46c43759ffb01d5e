#!/usr/bin/env bash
# Sets up, builds and runs every test. "./test.sh sanitize" does so under ASan and UBSan.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
preset=${1:-release}

scripts/set_up.sh test
cmake --preset "$preset" -DCMAKE_COMPILE_WARNING_AS_ERROR="${CI:-OFF}"
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)"
