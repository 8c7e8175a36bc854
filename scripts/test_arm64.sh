#!/usr/bin/env bash
# Builds every layer below the host for 64-bit ARM, the phones' processor, and runs its tests under QEMU.
# The ARM libraries are unpacked below build/, so the machine's own packages stay as they are.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh --ci

folder=$PWD/build/arm64-libraries
packages=(libglm-dev nlohmann-json3-dev libfmt-dev libfmt9 libbullet-dev libbullet3.24 libgtest-dev libgmock-dev)
if [[ ! -e $folder/complete ]]; then
    mkdir -p "$folder"/{lists/partial,cache,packages,root}
    touch "$folder/status"
    options=(-qq -o APT::Architecture=arm64 -o APT::Architectures=arm64 -o APT::Sandbox::User="$(id -un)"
        -o Dir::State::Lists="$folder/lists" -o Dir::State::Status="$folder/status" -o Dir::Cache="$folder/cache")
    apt-get "${options[@]}" update
    (cd "$folder/packages" && apt-get "${options[@]}" download "${packages[@]}")
    for package in "$folder"/packages/*.deb; do dpkg -x "$package" "$folder/root"; done
    touch "$folder/complete"
fi

cmake --preset arm64 --log-level=WARNING >/dev/null
cmake --build --preset arm64
ctest --preset arm64 --parallel "$(nproc)" "$@"
