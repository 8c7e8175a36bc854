#!/usr/bin/env bash
# Runs clang-tidy over src/, examples/ and bench/, or over the files given, and fails if it finds anything.
# Each file is read alone, without precompiled headers, so a missing #include shows too.
# A full run takes some minutes; JOBS sets how many files are read at once.
set -euo pipefail

files=()
(($# == 0)) || mapfile -t files < <(realpath -- "$@")
cd "$(dirname "$0")/.."
if (($# == 0)); then
    # A header that has a .cpp file is read as the first thing in that.
    while read -r file; do
        [[ $file == *.h && -f ${file%.h}.cpp ]] || files+=("$file")
    done < <(find src examples bench -name '*.cpp' -o -name '*.h' | sort)
fi

scripts/setup.sh --ci
cmake --preset release -B build/tidy --log-level=WARNING \
    -DMIXORA_UNITY=OFF -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON >/dev/null
cmake --build build/tidy --target asset_files pigment_data >/dev/null

# Says nothing about a clean file, and keeps the reports of the others from running into one another.
check() {
    local report
    report=$(clang-tidy -p build/tidy --quiet --extra-arg=-Wno-ignored-optimization-argument "$1" 2>&1) && return
    printf '%s\n' "$report"
    return 1
}
export -f check
printf '%s\0' "${files[@]}" | xargs -0 -n 1 -P "${JOBS:-$(nproc)}" bash -c 'check "$1"' check
