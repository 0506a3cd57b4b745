#!/bin/sh
# Builds the DXF load benchmark and runs it on the generated drawings (2 000,
# 100 000 and 1 000 000 entities, made on first use) with the peers' timings.
#   bench/run_dxf_load.sh [BUILD_DIR] [bench_dxf_load options and files]
# BUILD_DIR defaults to build-bench beside this script's folder; it is
# configured RelWithDebInfo when it does not exist yet.
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-bench}
[ $# -gt 0 ] && shift
if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
ninja -C "$build" bench_dxf_load >/dev/null
exec "$build/bin/bench_dxf_load" --peers "$@"
