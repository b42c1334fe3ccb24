#!/usr/bin/env bash
# Installs what is missing, builds Kalvion and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build >/dev/null
cmake --build build -j"$(nproc)" --target Kalvion kalvion_data
exec ./build/Kalvion "$@"
