#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Arguments go to ctest: -L mixing.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake --preset release --log-level=WARNING >/dev/null
cmake --build --preset release
ctest --preset release --parallel "$(nproc)" "$@"
