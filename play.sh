#!/usr/bin/env bash
# Sets up, builds and starts the game. Arguments go to the game: try --help.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")

"$root/scripts/set_up.sh"
[[ -f $root/build/build.ninja ]] || cmake -S "$root" --preset release -DFROSTMERE_TESTS=OFF
cmake --build "$root/build" --target frostmere assets
exec "$root/build/bin/frostmere" "$@"
