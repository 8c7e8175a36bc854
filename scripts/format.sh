#!/usr/bin/env bash
# Formats every C++ file in place. With --check, changes nothing and fails if one is not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(-i)
[[ ${1:-} != --check ]] || mode=(--dry-run --Werror)
git ls-files -z --cached --others --exclude-standard '*.h' '*.cpp' |
    xargs -0 -n 32 -P "$(nproc)" clang-format "${mode[@]}"
