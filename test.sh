#!/usr/bin/env bash
# Installs what the build needs, builds into build/ and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
source cmake/packages.sh
rix_install_packages || exit 1

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j"$(nproc)"
