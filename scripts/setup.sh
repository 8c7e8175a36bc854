#!/usr/bin/env bash
# Installs what building, playing and testing need. Does nothing when it is all there.
# With --ci, also what .ci/run and the other scripts need. With --list, only prints the packages.
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config mold ca-certificates
    libglm-dev libfmt-dev nlohmann-json3-dev libbullet-dev
    libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libopenal-dev
    libgles-dev libgles2 libegl1 libegl-mesa0 libgl1-mesa-dri
    fonts-quicksand fonts-droid-fallback
    libgtest-dev libgmock-dev libbenchmark-dev
)
if [[ " $* " == *" --ci "* ]]; then
    packages+=(git clang-format clang-tidy xvfb xauth xdotool imagemagick g++-aarch64-linux-gnu qemu-user)
fi
# Node may have come from elsewhere than the system's packages; any will do.
command -v node >/dev/null && command -v npm >/dev/null || packages+=(nodejs npm)

if [[ " $* " == *" --list "* ]]; then
    printf '%s\n' "${packages[@]}"
    exit 0
fi

if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    command -v cmake >/dev/null && command -v ninja >/dev/null && command -v npm >/dev/null &&
        pkg-config --exists bullet fmt sdl2 SDL2_ttf SDL2_image openal glesv2 gmock benchmark 2>/dev/null &&
        exit 0
    echo "This system has no apt. Install its equivalents of these Debian 12 packages, then try again:" >&2
    printf '  %s\n' "${packages[@]}" >&2
    exit 1
fi

installed=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n' "${packages[@]}" 2>/dev/null || true)
missing=()
for package in "${packages[@]}"; do
    grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
done
((${#missing[@]})) || exit 0

echo "Installing: ${missing[*]}"
as_root=()
((EUID == 0)) || as_root=(sudo)
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
