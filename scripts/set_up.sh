#!/usr/bin/env bash
# Installs whatever is missing to play the game or, with the argument "test", to test it as well.
# Then has CMake forget any build that was configured for another checkout.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
    g++ cmake ninja-build pkgconf
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
    libcli11-dev libpugixml-dev nlohmann-json3-dev
    fonts-courier-prime fonts-liberation2
    abcmidi fluidsynth timgm6mb-soundfont sox lame
)
if [[ ${1:-} == test ]]; then
    packages+=(libgtest-dev libgmock-dev libbenchmark-dev clang-format)
    packages+=(xvfb xdotool x11-utils openbox)
fi
# Debian's packages can clash with a Node.js that was installed some other way.
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm ca-certificates)

fail() {
    echo "$*" >&2
    exit 1
}

install_packages() {
    local as_root=()
    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "There is no sudo here. As root, run: apt-get install $*"
        as_root=(sudo)
    fi
    echo "Installing: $*"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "$@"
}

if command -v apt-get >/dev/null; then
    installed=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n' "${packages[@]}" 2>/dev/null || true)
    missing=()
    for package in "${packages[@]}"; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]} == 0)) || install_packages "${missing[@]}"
elif [[ -z ${FROSTMERE_HAVE_PACKAGES:-} ]]; then
    fail "There is no apt here. Install your system's versions of these Debian packages," \
        "then run this again with FROSTMERE_HAVE_PACKAGES=1: ${packages[*]}"
fi

if [[ ! art/node_modules/.package-lock.json -nt art/package-lock.json ]]; then
    echo "Installing the art baker's npm packages"
    npm ci --prefix art --no-audit --no-fund
fi

# A build names its sources by their full paths, so after a move or a copy it points at the old tree.
for build in build build-sanitize; do
    [[ -f $build/CMakeCache.txt ]] || continue
    configured_for=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")
    if [[ ! $configured_for -ef . ]]; then
        echo "$build/ was made for $configured_for, so it will be configured afresh"
        rm -rf "$build"/{build.ninja,CMakeFiles,CMakeCache.txt}
    fi
done
