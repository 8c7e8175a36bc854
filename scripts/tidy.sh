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

# The count of warnings that clang-tidy prints is of those it hides, in other people's headers.
printf '%s\0' "${files[@]}" |
    xargs -0 -n 1 -P "${JOBS:-$(nproc)}" clang-tidy -p build/tidy --quiet --extra-arg=-Wno-ignored-optimization-argument 2>&1 |
    sed -uE '/^[0-9]+ warnings? generated\.$/d'
