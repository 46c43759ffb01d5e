#!/usr/bin/env bash
# Runs the real scripts on a tiny project, whose "game" and only test say which tree was built.
set -euo pipefail
project=$(readlink -f "$(dirname "$0")/../..")
scratch=$(readlink -f "$(mktemp -d)")
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"

mkdir -p first/art/node_modules
cp -r "$project"/{play.sh,test.sh,scripts,CMakePresets.json} first
touch first/art/node_modules/.package-lock.json
cat >first/game.in <<'END'
#!/bin/sh
echo "built from @PROJECT_SOURCE_DIR@" >"$1"
END
chmod +x first/game.in
cat >first/CMakeLists.txt <<'END'
cmake_minimum_required(VERSION 3.25)
project(Tiny NONE)
configure_file(game.in bin/frostmere @ONLY)
add_custom_target(frostmere)
add_custom_target(assets)
enable_testing()
add_test(NAME Game COMMAND bin/frostmere $ENV{ANSWER})
END

# The game is given a relative path, which must be taken from where the command was called.
expect_built_from() {
    local tree=$1 command=("${@:2}")
    rm -f answer
    if ! ANSWER=$scratch/answer "${command[@]}" >log 2>&1 ||
        [[ $(<answer) != "built from $scratch/$tree" ]]; then
        echo "${command[*]} did not build and run $tree:" | cat - log >&2
        exit 1
    fi
}

expect_built_from first first/play.sh answer
expect_built_from first first/test.sh sanitize

cp -a first copied
expect_built_from copied copied/play.sh answer
expect_built_from copied copied/test.sh sanitize

mv first moved
expect_built_from moved moved/test.sh
mv moved again
expect_built_from again again/play.sh answer

ln -s again/play.sh again/test.sh .
expect_built_from again ./play.sh answer
expect_built_from again ./test.sh
if grep -q afresh log; then
    echo "a tree that had not moved was configured afresh" >&2
    exit 1
fi
