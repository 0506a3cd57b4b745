#!/usr/bin/env bash
# Builds and starts the host on the bundled sample drawing.
set -euo pipefail
cd "$(dirname "$0")"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" >/dev/null
if [ -x build/bin/rixhost ]; then
  if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec build/bin/rixhost --batch "$@"
  fi
  exec build/bin/rixhost "$@"
fi
echo "The host is not built yet; built so far:"
ls build/bin
