#!/usr/bin/env bash
# Start-up to the first event-loop turn and peak memory of the application,
# against a bare widgets window of the same size measured in the same run, on
# the offscreen platform and under Xvfb. Rows of scripts/bench.sh's table;
# figures are medians of VELKAN_BENCH_RUNS runs (default 9). Then the phase
# breakdown of the application (VELKAN_PHASE_LOG): end of each phase from the
# spawn, its share, and the peak memory by then.
set -uo pipefail
bindir="${VELKAN_BIN_DIR:?}"
app="$bindir/velkan"
bare="$bindir/velkan-bench-bare-window"
core="$bindir/velkan-bench-core-window"
for b in "$app" "$bare"; do
  [ -x "$b" ] || { echo "startup: $(basename "$b") not built" >&2; exit 0; }
done

# shellcheck source=../../scripts/lib/bench-xvfb.sh
. "$(dirname "$0")/../../scripts/lib/bench-xvfb.sh"
trap bench_xvfb_stop EXIT
bench_xvfb_start --own --size 1920x1080
disp=$bench_xvfb_display

python3 - "$app" "$bare" "$disp" "${VELKAN_BENCH_RUNS:-9}" "$core" <<'PY'
import os, re, shutil, statistics, subprocess, sys, tempfile, threading, time

app, bare, disp, runs, core = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4]), sys.argv[5]
if not os.access(core, os.X_OK):
    core = None

def env_for(platform, root):
    env = dict(os.environ)
    for k in ("HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "TMPDIR"):
        d = os.path.join(root, k.lower()); os.makedirs(d); env[k] = d
    rt = os.path.join(root, "runtime"); os.makedirs(rt, mode=0o700); env["XDG_RUNTIME_DIR"] = rt
    env.pop("VELKAN_SIM_SOCKET", None)
    if platform == "offscreen":
        env["QT_QPA_PLATFORM"] = "offscreen"
    else:
        env["QT_QPA_PLATFORM"] = "xcb"; env["DISPLAY"] = disp
    return env

def phase_once(platform, phases):
    """One start with the phase log on, ended (SIGTERM) once the first turn and
    the first paint are both logged, or after 20 s."""
    root = tempfile.mkdtemp(prefix="velkan-bench-")
    env = env_for(platform, root)
    env["VELKAN_PHASE_LOG"] = "1"
    t0 = time.monotonic_ns()
    p = subprocess.Popen([app], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    timer = threading.Timer(20, p.terminate); timer.start()
    seen = set()
    for raw in p.stderr:
        m = re.match(r"phase (\S+) (\d+) \S+ rss-kib \d+ hwm-kib (\d+)$", raw.decode(errors="replace").strip())
        if not m:
            continue
        phases.setdefault(m.group(1), ([], []))
        phases[m.group(1)][0].append((int(m.group(2)) - t0) / 1e6)
        phases[m.group(1)][1].append(int(m.group(3)) / 1024.0)
        seen.add(m.group(1))
        if {"first-turn", "first-paint"} <= seen:
            p.terminate()
    p.wait(); timer.cancel()
    shutil.rmtree(root, ignore_errors=True)

def once(prog, platform, keep=None):
    """One start to the first turn: (ms, peak MiB). With keep (a folder made by
    env_for), the start reuses that home, as a start after the first does."""
    root = keep or tempfile.mkdtemp(prefix="velkan-bench-")
    env = keep_env[keep] if keep else env_for(platform, root)
    if prog == "bare-nogl":
        # The bare window as the application starts it: without the X11 GL integration.
        prog = bare
        env["QT_XCB_GL_INTEGRATION"] = "none"
    env["VELKAN_QUIT_AFTER_START"] = "1"
    t0 = time.monotonic_ns()
    p = subprocess.Popen([prog], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    err = p.stderr.read().decode(errors="replace")
    _, status, usage = os.wait4(p.pid, 0)
    p.returncode = os.waitstatus_to_exitcode(status)
    if not keep:
        shutil.rmtree(root, ignore_errors=True)
    m = re.search(r"first-turn-ns (\d+)", err)
    if p.returncode != 0 or not m:
        return None
    return (int(m.group(1)) - t0) / 1e6, usage.ru_maxrss / 1024.0  # ms, MiB

keep_env = {}

def measure_all(progs, platform):
    """Medians per program; the programs take turns in every round, so that a
    change of machine load falls on all of them alike. The key "later" holds
    the application's starts on a home its first start has set up."""
    home = tempfile.mkdtemp(prefix="velkan-bench-")
    keep_env[home] = env_for(platform, home)
    once(app, platform, home)
    samples = {p: ([], []) for p in progs + ["later"]}
    for _ in range(runs):
        for p in progs + ["later"]:
            r = once(app, platform, home) if p == "later" else once(p, platform)
            if r:
                samples[p][0].append(r[0]); samples[p][1].append(r[1])
    shutil.rmtree(home, ignore_errors=True)
    return {p: (statistics.median(t), statistics.median(m)) if t else None
            for p, (t, m) in samples.items()}

platforms = ["offscreen"] + (["xvfb"] if disp else [])
for plat in platforms:
    # A warm-up of each, so that none pays for a cold page cache alone.
    progs = [app, bare] + ([core] if core else []) + (["bare-nogl"] if plat == "xvfb" else [])
    for p in progs:
        once(p, plat)
    res = measure_all(progs, plat)
    a, b, c = res[app], res[bare], res.get(core) if core else None
    if not a or not b:
        print("%-48s %14s %14s %8s" % ("startup (%s)" % plat, "error", "-", "-"))
        continue
    print("%-48s %14s %14s %8.2f" % ("startup to first event-loop turn (%s)" % plat,
                                      "%.1f ms" % a[0], "%.1f ms" % b[0], a[0] / b[0]))
    print("%-48s %14s %14s %8.2f" % ("startup peak memory (%s)" % plat,
                                      "%.1f MiB" % a[1], "%.1f MiB" % b[1], a[1] / b[1]))
    nogl = res.get("bare-nogl")
    if nogl:
        # Like for like: the bare window without the GL integration either.
        print("%-48s %14s %14s %8.2f" % ("  same, against a bare window without GL (%s)" % plat,
                                          "%.1f ms" % a[0], "%.1f ms" % nogl[0], a[0] / nogl[0]))
        print("%-48s %14s %14s %8.2f" % ("  same, peak memory against it (%s)" % plat,
                                          "%.1f MiB" % a[1], "%.1f MiB" % nogl[1], a[1] / nogl[1]))
    later = res.get("later")
    if later:
        # The usual start: settings and data folders exist already.
        print("%-48s %14s %14s %8.2f" % ("  later start: first event-loop turn (%s)" % plat,
                                          "%.1f ms" % later[0], "%.1f ms" % b[0], later[0] / b[0]))
        print("%-48s %14s %14s %8.2f" % ("  later start: peak memory (%s)" % plat,
                                          "%.1f MiB" % later[1], "%.1f MiB" % b[1], later[1] / b[1]))
    if c:
        # The core alone (plain window instead of the main window).
        print("%-48s %14s %14s %8.2f" % ("  core only: first event-loop turn (%s)" % plat,
                                          "%.1f ms" % c[0], "%.1f ms" % b[0], c[0] / b[0]))
        print("%-48s %14s %14s %8.2f" % ("  core only: peak memory (%s)" % plat,
                                          "%.1f MiB" % c[1], "%.1f MiB" % b[1], c[1] / b[1]))
    # Where the application's time and memory go: each phase's end from the
    # spawn, and the peak memory by then (separate runs, the log switched on).
    phases = {}
    for _ in range(max(3, runs // 3)):
        phase_once(plat, phases)
    prev = 0.0
    for name, (t, m) in sorted(phases.items(), key=lambda kv: statistics.median(kv[1][0])):
        at = statistics.median(t)
        print("%-48s %14s %14s %8s" % ("  phase %s (%s)" % (name, plat), "%.1f ms" % at,
                                       "+%.1f ms" % (at - prev), "%.1f MiB" % statistics.median(m)))
        prev = at
print("%-48s %14s %14s %8s" % ("  (baseline: bare widgets window, same size; targets 1.15 Xvfb / 1.5 offscreen time, 1.15 / 1.3 memory)", "", "", ""))
PY
