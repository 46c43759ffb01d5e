#!/usr/bin/env bash
# Formats the C++ and the art's sources or, with the argument "check", only says what is amiss.
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ ${1:-} == check ]]; then
    clang_mode=(--dry-run --Werror) prettier_mode=--check
else
    clang_mode=(-i) prettier_mode=--write
fi
find src tests tools \( -name '*.cpp' -o -name '*.h' \) -exec clang-format "${clang_mode[@]}" {} +
art/node_modules/.bin/prettier "$prettier_mode" --config art/.prettierrc --log-level warn \
    'art/**/*.js' 'tests/**/*.mjs'
