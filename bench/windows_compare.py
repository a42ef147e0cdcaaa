#!/usr/bin/env python3
"""The Windows build beside a bare Win32 OpenGL window (bench/bare_win32_gl.c), both under Wine
on one virtual display (Xvfb, Mesa's llvmpipe), in one run, so the figures are ratios.

For each run: start-up to the first frame, measured from the launch of `wine` until the program
reports its first frame (the game in console.log, the bare window on its output), and idle CPU
over 20 s in the Camp beside the bare window's over the same span (the Wine server's and the X
server's share is not counted for either). Prints min / median / max of each figure and of the
ratio over the runs.

    bench/windows_compare.py [--exe build/windows/Gleamore.exe] [--linux build/release/app/gleamore]
                             [--runs 3] [--idle-seconds 20]

Needs make windows and make build first, wine, Xvfb and x86_64-w64-mingw32-gcc.
"""
import argparse
import getpass
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from idle_compare import Display, cpu_seconds, spread, stop  # noqa: E402


def idle_cpu(pids, seconds):
    before, t0 = [cpu_seconds(p) for p in pids], time.time()
    time.sleep(seconds)
    spent = [cpu_seconds(p) - b for p, b in zip(pids, before)]
    return [100.0 * s / (time.time() - t0) for s in spent]


def tool(*names):
    for name in names:
        found = shutil.which(name) or (os.path.exists(name) and name)
        if found:
            return found
    sys.exit(f"none of {names} is installed")



def first_frame(read_text, deadline_s=30.0):
    """Seconds until read_text() holds the first-frame line, and the program's own figure in ms."""
    t0 = time.time()
    while time.time() - t0 < deadline_s:
        text = read_text()
        if "first frame presented" in text:
            elapsed = time.time() - t0
            own = float(text.split("first frame presented")[1].split("ms")[0])
            return elapsed * 1000.0, own
        time.sleep(0.002)
    return None, None


def camp_record(linux, data_dir):
    """A record that opens in the Camp with no time-away panel over it (seen a year from now)."""
    subprocess.check_call([linux, "--headless", "--data-dir", data_dir, "--frames", "2"],
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for path in (os.path.join(data_dir, "save", "PlayerData.json"),
                 os.path.join(data_dir, "save", "backup", "PlayerData.json")):
        if os.path.exists(path):
            with open(path) as f:
                record = json.load(f)
            record.update(default_screen=-1, first_time_opened=False,
                          last_seen=str(int(time.time()) + 365 * 86400))
            with open(path, "w") as f:
                json.dump(record, f)


def one_run(args, wine, bare, env, console_log, camp_dir):
    fig = {}
    if os.path.exists(console_log):
        os.remove(console_log)
    t0 = time.time()
    game = subprocess.Popen([wine, args.exe, "--data-dir", camp_dir, "--report-startup"], env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def log_text():
        try:
            with open(console_log, errors="replace") as f:
                return f.read()
        except OSError:
            return ""
    game_ms, game_own = first_frame(log_text)
    bare_out = tempfile.TemporaryFile(mode="w+")
    bare_proc = subprocess.Popen([wine, bare], env=env, stdout=bare_out, stderr=subprocess.DEVNULL)

    def bare_text():
        bare_out.seek(0)
        return bare_out.read()
    bare_ms, bare_own = first_frame(bare_text)
    fig["startup_ms"] = (game_ms, bare_ms)
    fig["startup_own_ms"] = (game_own, bare_own)
    time.sleep(max(0.0, 6.0 - (time.time() - t0)))
    fig["camp_idle_cpu"] = tuple(idle_cpu([game.pid, bare_proc.pid], args.idle_seconds))
    stop(game)
    stop(bare_proc)
    return fig


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--exe", default=os.path.join(HERE, "..", "build", "windows", "Gleamore.exe"))
    p.add_argument("--linux", default=os.path.join(HERE, "..", "build", "release", "app", "gleamore"))
    p.add_argument("--runs", type=int, default=3)
    p.add_argument("--idle-seconds", type=float, default=20.0)
    args = p.parse_args()
    wine = tool("wine", "wine64", "/usr/lib/wine/wine64")
    wineserver = tool("wineserver", "/usr/lib/wine/wineserver")
    tool("Xvfb")
    compiler = tool("x86_64-w64-mingw32-gcc", "x86_64-w64-mingw32-gcc-posix")
    workdir = tempfile.mkdtemp(prefix="gleamore-windows-bench-")
    bare = os.path.join(workdir, "bare_win32_gl.exe")
    subprocess.check_call([compiler, "-O2", "-static", os.path.join(HERE, "bare_win32_gl.c"), "-o", bare,
                           "-lopengl32", "-lgdi32", "-lwinmm"])
    camp_dir = os.path.join(workdir, "camp")
    camp_record(args.linux, camp_dir)
    display = Display(first=141, screen="1280x1024x24")
    env = dict(os.environ, DISPLAY=display.name, WINEPREFIX=os.path.join(workdir, "prefix"),
               WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=")
    console_log = os.path.join(workdir, "prefix", "drive_c", "users", getpass.getuser(), "AppData",
                               "Roaming", "Gleamore", "Gleamore", "console.log")
    try:
        subprocess.run([wine, "wineboot", "-i"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # The Wine server stays up between the runs, as it does on a desktop between programs.
        subprocess.run([wineserver, "-p"], env=env)
        runs = [one_run(args, wine, bare, env, console_log, camp_dir) for _ in range(args.runs)]
    finally:
        subprocess.run([wineserver, "-k"], env=env)
        display.close()
        shutil.rmtree(workdir, ignore_errors=True)
    size = os.path.getsize(args.exe)
    print(f"Gleamore.exe: {size} bytes ({size / 1e6:.1f} MB)")
    print(f"{'figure':28} {'game min/median/max':>26} {'bare min/median/max':>26} {'ratio min/median/max':>26}")
    for key in runs[0]:
        game = [r[key][0] for r in runs]
        base = [r[key][1] for r in runs]
        ratios = [g / b for g, b in zip(game, base) if b]
        print(f"{key:28} {spread(game):>26} {spread(base):>26} {spread(ratios) if ratios else '-':>26}")


if __name__ == "__main__":
    main()
