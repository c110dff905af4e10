#!/usr/bin/env bash
# The main window with a keyboard: from launching the application (simulator
# with one keyboard) to the main window shown with that keyboard opened; peak
# memory against a bare widgets window measured in the same run; CPU used
# while idle for 10 s with the keyboard open (limit 1 ms per second), read
# from the kernel's nanosecond run-time counters of every thread once the
# opening has finished (the tick counters of /proc/<pid>/stat step by 10 ms,
# far too coarse for well under a millisecond per second). Under
# Xvfb when available, else offscreen. Medians of VELKAN_BENCH_RUNS runs
# (default 5). Rows of scripts/bench.sh's table; reports only.
set -uo pipefail
bindir="${VELKAN_BIN_DIR:?}"
app="$bindir/velkan"
sim="$bindir/velkan-kbsim"
bare="$bindir/velkan-bench-bare-window"
for b in "$app" "$sim" "$bare"; do
  [ -x "$b" ] || { echo "mainwindow: $(basename "$b") not built" >&2; exit 0; }
done

# shellcheck source=../../scripts/lib/bench-xvfb.sh
. "$(dirname "$0")/../../scripts/lib/bench-xvfb.sh"
trap bench_xvfb_stop EXIT
# A window manager, so that the window can be minimised for the idle row.
bench_xvfb_start --own --size 1920x1080 --wm
disp=$bench_xvfb_display
wm=$bench_xvfb_wm

python3 - "$app" "$sim" "$bare" "$disp" "${VELKAN_BENCH_RUNS:-5}" "${VELKAN_BENCH_IDLE_S:-10}" "$wm" <<'PY'
import ctypes, glob, os, re, select, shutil, statistics, subprocess, sys, tempfile, time

app, sim, bare, disp, runs, idle_s = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4], int(sys.argv[5]), float(sys.argv[6])
wm = len(sys.argv) > 7 and sys.argv[7] == "1"

libc = ctypes.CDLL(None, use_errno=True)

class timespec(ctypes.Structure):
    _fields_ = [("tv_sec", ctypes.c_long), ("tv_nsec", ctypes.c_long)]

def environment(root):
    env = dict(os.environ)
    for k in ("HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "TMPDIR"):
        d = os.path.join(root, k.lower()); os.makedirs(d); env[k] = d
    rt = os.path.join(root, "runtime"); os.makedirs(rt, mode=0o700); env["XDG_RUNTIME_DIR"] = rt
    if disp:
        env["QT_QPA_PLATFORM"] = "xcb"; env["DISPLAY"] = disp
    else:
        env["QT_QPA_PLATFORM"] = "offscreen"
    return env

def cpu_ns(pid):
    """CPU time of the whole process in nanoseconds: its CPU-time clock (the
    scheduler's run time of every thread, ended ones included); where that
    clock is not to be had, the sum of the live threads' schedstat counters."""
    clk = ctypes.c_int()
    ts = timespec()
    if libc.clock_getcpuclockid(pid, ctypes.byref(clk)) == 0 and libc.clock_gettime(clk, ctypes.byref(ts)) == 0:
        return ts.tv_sec * 1000000000 + ts.tv_nsec
    total = 0
    for f in glob.glob("/proc/%d/task/*/schedstat" % pid):
        try:
            with open(f) as fh:
                total += int(fh.read().split()[0])
        except (OSError, ValueError, IndexError):
            pass
    return total

def settle(pid, quiet_ms_per_s=2.0, window_s=0.5, limit_s=10.0):
    """Waits until the opening's after-work is over: a half-second window in
    which the process used less than quiet_ms_per_s (at most limit_s)."""
    end = time.monotonic() + limit_s
    while time.monotonic() < end:
        c0, w0 = cpu_ns(pid), time.monotonic()
        time.sleep(window_s)
        if (cpu_ns(pid) - c0) / 1e6 / (time.monotonic() - w0) < quiet_ms_per_s:
            return

def hwm_mib(pid):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024.0
    return None

def minimised_idle(pid, env):
    """CPU per second with the window minimised (needs the window manager
    this scenario starts and xdotool), or None."""
    if not (wm and shutil.which("xdotool")):
        return None
    try:
        ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)], env=env,
                             capture_output=True, text=True, timeout=10).stdout.split()
        if not ids or subprocess.run(["xdotool", "windowminimize", ids[0]], env=env, timeout=10).returncode:
            return None
    except (OSError, subprocess.SubprocessError):
        return None
    time.sleep(1.0)
    settle(pid)
    c0, w0 = cpu_ns(pid), time.monotonic()
    time.sleep(idle_s)
    return (cpu_ns(pid) - c0) / 1e6 / (time.monotonic() - w0)

def app_once():
    root = tempfile.mkdtemp(prefix="velkan-bench-mw-")
    env = environment(root)
    sock = os.path.join(env["XDG_RUNTIME_DIR"], "sim.sock")
    env["VELKAN_SIM_SOCKET"] = sock
    s = subprocess.Popen([sim, "--socket", sock, "--plug", "VK75HE-RGB"], env=env,
                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    result = None
    try:
        for _ in range(200):
            if os.path.exists(sock):
                break
            time.sleep(0.025)
        env["VELKAN_BENCH_TIMING"] = "1"
        t0 = time.monotonic_ns()
        p = subprocess.Popen([app], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        opened = None
        buf = b""
        deadline = time.monotonic() + 90
        while opened is None and time.monotonic() < deadline and p.poll() is None:
            r, _, _ = select.select([p.stderr], [], [], 1.0)
            if r:
                chunk = os.read(p.stderr.fileno(), 65536)
                if not chunk:
                    break
                buf += chunk
                m = re.search(rb"keyboard-opened-ns (\d+)", buf)
                if m:
                    opened = int(m.group(1))
        if opened is not None:
            time.sleep(1.0)  # let the opening's last timers run out
            settle(p.pid)
            c0, w0 = cpu_ns(p.pid), time.monotonic()
            time.sleep(idle_s)
            c1, w1 = cpu_ns(p.pid), time.monotonic()
            result = ((opened - t0) / 1e6, hwm_mib(p.pid), (c1 - c0) / 1e6 / (w1 - w0), minimised_idle(p.pid, env))
        p.kill(); p.wait()
    finally:
        s.kill(); s.wait()
        shutil.rmtree(root, ignore_errors=True)
    return result

def bare_once():
    root = tempfile.mkdtemp(prefix="velkan-bench-bare-")
    env = environment(root)
    p = subprocess.Popen([bare], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(p.pid, 0)
    shutil.rmtree(root, ignore_errors=True)
    return usage.ru_maxrss / 1024.0 if os.waitstatus_to_exitcode(status) == 0 else None

platform = "xvfb" if disp else "offscreen"
app_runs = [r for r in (app_once() for _ in range(runs)) if r]
bare_runs = [m for m in (bare_once() for _ in range(runs)) if m]
if not app_runs or not bare_runs:
    print("%-48s %14s %14s %8s" % ("main window with keyboard (%s)" % platform, "error", "-", "-"))
    sys.exit(0)
open_ms = statistics.median(r[0] for r in app_runs)
mem = statistics.median(r[1] for r in app_runs)
cpu = statistics.median(r[2] for r in app_runs)
base = statistics.median(bare_runs)
print("%-48s %14s %14s %8s" % ("launch to keyboard opened (%s)" % platform, "%.0f ms" % open_ms, "-", "-"))
print("%-48s %14s %14s %8.2f" % ("main window peak memory (%s)" % platform, "%.1f MiB" % mem, "%.1f MiB" % base, mem / base))
print("%-48s %14s %14s %8.2f" % ("idle CPU, keyboard open, %.0f s (%s)" % (idle_s, platform), "%.2f ms/s" % cpu, "1 ms/s", cpu / 1.0))
mins = [r[3] for r in app_runs if r[3] is not None]
if mins:
    m = statistics.median(mins)
    print("%-48s %14s %14s %8.2f" % ("idle CPU, keyboard open, minimised (%s)" % platform, "%.2f ms/s" % m, "1 ms/s", m))
print("%-48s %14s %14s %8s" % ("  (memory: bare widgets window, target ratio <= 1.5; CPU: limit 1 ms/s)", "", "", ""))
PY
