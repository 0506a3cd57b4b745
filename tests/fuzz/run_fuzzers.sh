#!/usr/bin/env bash
# Runs fuzz targets for SECONDS each, one after the other, starting from
# their seeds; what they find new is kept in BUILD/fuzz-corpus/<target>, an
# input that fails in BUILD/fuzz-findings/<target>-... .
#   tests/fuzz/run_fuzzers.sh BUILD SECONDS [TARGET...]
# Exits non-zero when a target finds a failing input.
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$(cd "$1" && pwd)"
seconds="$2"
shift 2
seeds="$root/tests/fuzz/seeds"
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(fuzz_dxf fuzz_dxf_ascii fuzz_dxf_binary fuzz_settings fuzz_menu fuzz_script fuzz_lisp fuzz_label_path fuzz_dump fuzz_dump_image)

seedsOf() {
    case "$1" in
        fuzz_dxf) echo "$root/samples $root/tests/data/dxf $seeds/dxf_ascii $seeds/dxf_binary" ;;
        fuzz_dxf_ascii) echo "$root/samples $root/tests/data/dxf $seeds/dxf_ascii" ;;
        fuzz_dxf_binary) echo "$seeds/dxf_binary" ;;
        fuzz_settings) echo "$seeds/settings" ;;
        fuzz_menu) echo "$seeds/menu" ;;
        fuzz_script) echo "$seeds/script" ;;
        fuzz_lisp) echo "$seeds/lisp" ;;
        fuzz_label_path) echo "$seeds/label_path" ;;
        fuzz_dump | fuzz_dump_image) echo "$seeds/dump" ;;
        *) echo "unknown fuzz target $1" >&2; return 1 ;;
    esac
}

failed=0
mkdir -p "$build/fuzz-findings"
for t in "${targets[@]}"; do
    dirs="$(seedsOf "$t")" || exit 2
    corpus="$build/fuzz-corpus/$t"
    mkdir -p "$corpus"
    log="$build/fuzz-findings/$t.log"
    # Settings are written to a folder of the run's own.
    TMPDIR="$(mktemp -d)" "$build/bin/$t" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="$build/fuzz-findings/$t-" \
        "$corpus" $dirs >"$log" 2>&1
    status=$?
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$')
    cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*')
    if [ $status -eq 0 ]; then
        echo "$t: ${runs:-0} runs, coverage ${cov:-0} edges, nothing found"
    else
        echo "$t: FOUND A FAILING INPUT (exit $status), see $log"
        grep -m1 -A3 'ERROR\|runtime error\|fuzz_dxf round trip' "$log"
        failed=1
    fi
done
exit $failed
