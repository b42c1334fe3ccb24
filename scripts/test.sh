#!/usr/bin/env bash
# Installs what is missing, builds Kalvion with its tests and runs every test.
#   scripts/test.sh             the normal build in build/
#   scripts/test.sh --sanitize  the same tests under AddressSanitizer and UBSan, in build-asan/
#   scripts/test.sh --clang     the same tests built with clang instead of g++, in build-clang/
#   --werror, with either or both: a compiler warning fails the build, as in CI
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

dir=build
flags=()
werror=OFF
clang=0
for arg in "$@"; do
  case "$arg" in
    --sanitize)
      dir=build-asan
      flags+=(-DKALVION_SANITIZE=ON -DKALVION_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug)
      export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
      export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ;;
    --clang) clang=1 ;;
    --werror) werror=ON ;;
    *) echo "usage: bash scripts/test.sh [--sanitize] [--clang] [--werror]" >&2; exit 2 ;;
  esac
done
if [ "$clang" = 1 ]; then
  dir=$dir-clang
  flags+=(-DCMAKE_CXX_COMPILER=clang++)
fi

cmake -S . -B "$dir" "${flags[@]}" -DKALVION_WERROR="$werror" >/dev/null
cmake --build "$dir" -j"$(nproc)"
ctest --test-dir "$dir" --output-on-failure -j"$(nproc)"
