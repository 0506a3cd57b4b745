#!/usr/bin/env bash
# Builds the host and the inspector module (with its resources), then starts
# the host: on your copy of the sample drawing when no drawing is given.
set -euo pipefail
cd "$(dirname "$0")"
source cmake/packages.sh
rix_install_packages || exit 1

echo "Configuring build/ ..."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
echo "Building rixhost and the RixProbix module ..."
# Ninja's [done/total] lines show the progress; tests and benchmarks are
# left to ./test.sh.
cmake --build build -j"$(nproc)" --target rixhost RixProbix45 RixProbix45Enu RixProbix45Deu RixProbixMenu
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/bin/rixhost --batch "$@"
fi
exec build/bin/rixhost "$@"
