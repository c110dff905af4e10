#!/usr/bin/env bash
# HID request/reply latency (simulator pacing off and on) and the idle CPU of
# an open keyboard, as rows of scripts/bench.sh's table.
set -uo pipefail
bin="${VELKAN_BIN_DIR:?}/bench_hid"
[ -x "$bin" ] || { echo "hid: bench_hid not built" >&2; exit 0; }
out=$(mktemp)
out2=$(mktemp)
"$bin" --benchmark_format=json >"$out" 2>/dev/null || true
worker="${VELKAN_BIN_DIR}/bench_hid_worker"
if [ -x "$worker" ]; then "$worker" --benchmark_format=json >"$out2" 2>/dev/null || true; fi
python3 - "$out" "$out2" <<'PY'
import json, sys
data = {"benchmarks": []}
for f in sys.argv[1:]:
    try:
        data["benchmarks"] += json.load(open(f)).get("benchmarks", [])
    except Exception:
        pass
rows = {
    "BM_RequestReplyNoPacing": ("hid request+reply, pacing off (median)", "median_us", "us", "100 us"),
    "BM_RequestReplyPaced": ("hid request+reply, 1 report/ms (median)", "median_us", "us", "2000 us"),
    "BM_IdleOpenKeyboardCpu": ("hid idle open keyboard CPU, SDK (median)", "cpu_ms_per_s", "ms/s", "1 ms/s"),
    "BM_IdleWorkerCpu": ("hid idle open keyboard CPU, app worker (median)", "cpu_ms_per_s", "ms/s", "1 ms/s"),
}
for b in data.get("benchmarks", []):
    name = b.get("name", "").split("/")[0]
    if name not in rows:
        continue
    label, key, unit, base = rows[name]
    if "error_message" in b:
        print("%-48s %14s %14s %8s" % (label, "error", base, "-"))
        continue
    print("%-48s %14s %14s %8.2f" % (label, "%.1f %s" % (b[key], unit), base, b.get("ratio", 0)))
PY
rm -f "$out" "$out2"
