#!/usr/bin/env python3
"""The game beside a bare SDL2 program, in one run on one machine, so the figures are ratios.

Both use SDL's software renderer in a 540 x 960 window on a virtual display (Xvfb). For each run:
start-up to the first frame, a whole headless start-run-close, peak memory over 12 s of the Main
Menu and over some minutes of tapping in the Camp, and idle CPU over 20 s in each screen: the Main
Menu, the Camp, the Camp with a shop open over the auto-tapper, the Expedition screen, a challenge
run, the Main Menu with nothing on it moving (scenery off; with its music and muted), then in a
full-size 1080 x 1920 window the peak memory and idle CPU of the Camp, the Main Menu, the shop, the
Expedition screen and the challenge (those beyond the Camp without the bare program beside them).
Prints min / median / max of each figure and of the ratio over the runs.

    bench/idle_compare.py [--game build/release/app/gleamore] [--runs 3] [--camp-seconds 300]

The game plays its music through SDL's disk driver into /dev/null, which runs in real time like a
sound card, so synthesis and mixing are counted (--silent leaves them out, as on a machine with no
sound). Needs Xvfb and xdotool (apt-get install xvfb xdotool) and a C compiler with SDL2.
"""
import argparse
import json
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

BARE_C = r"""
#include <SDL.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static double ms_since(const struct timespec* t0) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (t.tv_sec - t0->tv_sec) * 1000.0 + (t.tv_nsec - t0->tv_nsec) / 1e6;
}

int main(int argc, char** argv) {
    struct timespec t0;
    clock_gettime(CLOCK_MONOTONIC, &t0);
    int frames = argc > 1 ? atoi(argv[1]) : -1;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* w = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540,
                                     960, SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
    if (!w || !r) return 1;
    int n = 0;
    for (;;) {
        SDL_Event e;
        int quit = 0;
        while (SDL_PollEvent(&e)) quit |= e.type == SDL_QUIT;
        if (quit) break;
        SDL_SetRenderDrawColor(r, 30, 20, 40, 255);
        SDL_RenderClear(r);
        SDL_RenderPresent(r);
        if (n == 0) {
            printf("first frame presented %.1f ms after start\n", ms_since(&t0));
            fflush(stdout);
        }
        if (frames >= 0 && ++n >= frames) break;
        if (frames < 0) {
            /* In a window it is paced like a vsynced game; a counted run is not, as the game's
               headless run is not. */
            n = 1;
            SDL_Delay(16);
        }
    }
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(w);
    SDL_Quit();
    return 0;
}
"""

def cpu_seconds(pid):
    # The scheduler's own count of each thread's run time, in nanoseconds: /proc/PID/stat counts
    # whole 10 ms ticks, 0.125 % over 8 s, too coarse for a process that idles below 1 %.
    total = 0
    for tid in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{tid}/schedstat") as f:
                total += int(f.read().split()[0])
        except (FileNotFoundError, ProcessLookupError):
            pass  # a thread that ended between the listing and the read
    return total / 1e9


def peak_kib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


def build_bare(workdir):
    src = os.path.join(workdir, "bare.c")
    exe = os.path.join(workdir, "bare_sdl")
    with open(src, "w") as f:
        f.write(BARE_C)
    flags = subprocess.check_output(["sdl2-config", "--cflags", "--libs"], text=True).split()
    subprocess.check_call(["cc", "-O2", src, "-o", exe] + flags)
    return exe


class Display:
    # By default tall enough for the full-size window with its frame.
    def __init__(self, first=91, screen="1280x2048x24"):
        for n in range(first, first + 49):
            if not os.path.exists(f"/tmp/.X11-unix/X{n}") and not os.path.exists(f"/tmp/.X{n}-lock"):
                self.name = f":{n}"
                break
        self.proc = subprocess.Popen(["Xvfb", self.name, "-screen", "0", screen, "-nolisten", "tcp"],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(1.0)

    def close(self):
        self.proc.terminate()
        self.proc.wait()


def start(cmd, env, wait_line=True):
    # Line-buffered, so the start-up line arrives when it is printed.
    proc = subprocess.Popen(["stdbuf", "-oL"] + cmd, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    startup = None
    if wait_line:
        deadline = time.time() + 20
        while time.time() < deadline:
            line = proc.stdout.readline()
            if not line:
                break
            if "first frame presented" in line:
                startup = float(line.split("presented")[1].split("ms")[0])
                break
    return proc, startup


def stop(proc):
    proc.send_signal(signal.SIGTERM)
    try:
        proc.wait(timeout=10)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()


def idle_cpu(pid, seconds):
    c0, t0 = cpu_seconds(pid), time.time()
    time.sleep(seconds)
    return 100.0 * (cpu_seconds(pid) - c0) / (time.time() - t0)


def find_window(display, pid):
    env = dict(os.environ, DISPLAY=display)
    for _ in range(50):
        out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                             env=env, capture_output=True, text=True, timeout=10).stdout.split()
        if out:
            return out[0]
        time.sleep(0.1)
    return None


def tap_storm(display, pid, seconds):
    window = find_window(display, pid)
    env = dict(os.environ, DISPLAY=display)
    if window:
        # The Camp's tapping ground, in a 540 x 960 window.
        subprocess.run(["xdotool", "mousemove", "--window", window, "270", "450"], env=env)
    taps = int(seconds * 30)
    subprocess.run(["xdotool", "click", "--repeat", str(taps), "--delay", "33", "1"], env=env)


def camp_save(game, data_dir, screen=-1, settings=None):
    subprocess.check_call([game, "--headless", "--data-dir", data_dir, "--frames", "2"],
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    path = os.path.join(data_dir, "save", "PlayerData.json")
    with open(path) as f:
        record = json.load(f)
    record["default_screen"] = screen
    record["first_time_opened"] = False
    # Seen a year from now: no time-away panel covers the Camp, which is then what a player
    # leaves running after closing it.
    record["last_seen"] = str(int(time.time()) + 365 * 86400)
    record.update(settings or {})
    with open(path, "w") as f:
        json.dump(record, f)
    backup = os.path.join(data_dir, "save", "backup", "PlayerData.json")
    if os.path.exists(backup):
        shutil.copy(path, backup)


# What is pressed in the Camp before the idle CPU is measured, as a script the game runs in its window.
SHOP_OPEN = "wait 2\npress AutoClickerButton\nwait 1\npress ShopsButton\n"
CHALLENGE_RUN = "wait 1\npress ChallengeModeButton\nwait 0.6\npress YesBtn\n"

# A 1080p display's window, where each window-sized picture the game keeps takes 8 MB.
FULL_SIZE = (1080, 1920)
# The screens measured in it besides the Camp, as screen_idle's arguments.
FULL_SIZE_SCREENS = (("menu", dict(screen=0)),
                     ("shop", dict(script=SHOP_OPEN)),
                     ("exped", dict(screen=1)),
                     ("chal", dict(script=CHALLENGE_RUN, seconds=3.0, settle=5.0)))


def screen_idle(args, game_env, workdir, screen=-1, script=None, window=None, seconds=None, settle=9.0,
                settings=None):
    """Idle CPU and peak memory of the game left on one screen."""
    data_dir = tempfile.mkdtemp(dir=workdir)
    camp_save(args.game, data_dir, screen, settings)
    cmd = [args.game, "--data-dir", data_dir]
    if script:
        path = os.path.join(data_dir, "steps.txt")
        with open(path, "w") as f:
            f.write(script)
        cmd += ["--script", path]
    if window:
        with open(os.path.join(data_dir, "window.ini"), "w") as f:
            f.write(f"x=0\ny=0\nwidth={window[0]}\nheight={window[1]}\nfullscreen=0\n")
    g, _ = start(cmd, game_env, wait_line=False)
    # The screen has stood a few seconds, after the script's steps if there are any.
    time.sleep(settle)
    cpu = idle_cpu(g.pid, seconds or args.idle_seconds)
    peak = peak_kib(g.pid) / 1024
    stop(g)
    return cpu, peak


def one_run(args, bare, display, workdir):
    # Both on SDL's software renderer drawing straight into the X window (the game itself turns the
    # OpenGL-backed window surface off; --auto-renderer lets it choose, as a player's machine does).
    base = dict(os.environ, DISPLAY=display, SDL_RENDER_DRIVER="software",
                SDL_FRAMEBUFFER_ACCELERATION="0")
    game_env = dict(os.environ, DISPLAY=display)
    if not args.auto_renderer:
        game_env["SDL_RENDER_DRIVER"] = "software"
    if not args.silent:
        game_env.update(SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE="/dev/null")
    fig = {}

    # Whole headless process: start, 12 frames as fast as each can draw them (neither waits for a
    # display), close.
    def timed(cmd, env):
        t0 = time.time()
        subprocess.check_call(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return time.time() - t0

    menu_dir = tempfile.mkdtemp(dir=workdir)
    # Headless means silent: the game's own dummy sound driver, whatever --silent says.
    headless_env = {k: v for k, v in game_env.items() if not k.startswith("SDL_AUDIO")}
    headless_env["SDL_VIDEODRIVER"] = "dummy"
    fig["headless_s"] = (timed([args.game, "--headless", "--data-dir", menu_dir, "--frames", "12"],
                               headless_env),
                         timed([bare, "12"], dict(base, SDL_VIDEODRIVER="dummy")))

    # Main Menu: start-up, peak over 12 s, then idle CPU.
    shutil.rmtree(menu_dir)
    menu_dir = tempfile.mkdtemp(dir=workdir)
    g, g_start = start([args.game, "--data-dir", menu_dir, "--report-startup"], game_env)
    b, b_start = start([bare], base)
    fig["startup_ms"] = (g_start, b_start)
    time.sleep(12)
    fig["menu_peak_mib"] = (peak_kib(g.pid) / 1024, peak_kib(b.pid) / 1024)
    fig["menu_idle_cpu"] = (idle_cpu(g.pid, args.idle_seconds), idle_cpu(b.pid, 0.001))
    # The bare program's idle is measured over the same span, on its own.
    fig["menu_idle_cpu"] = (fig["menu_idle_cpu"][0], idle_cpu(b.pid, args.idle_seconds))
    stop(g)

    # Camp: idle CPU, then a tap storm, then the peak.
    camp_dir = tempfile.mkdtemp(dir=workdir)
    camp_save(args.game, camp_dir)
    g, _ = start([args.game, "--data-dir", camp_dir], game_env, wait_line=False)
    time.sleep(4)
    fig["camp_idle_cpu"] = (idle_cpu(g.pid, args.idle_seconds), idle_cpu(b.pid, args.idle_seconds))
    t0 = time.time()
    tap_storm(display, g.pid, args.camp_seconds)
    fig["camp_peak_mib"] = (peak_kib(g.pid) / 1024, peak_kib(b.pid) / 1024)
    fig["camp_storm_s"] = (time.time() - t0, 0.0)
    stop(g)

    # The other screens, each beside the bare program's idle over the same span.
    for key, kwargs in (("shop_idle_cpu", dict(script=SHOP_OPEN)),
                        # Nothing on screen changes: the Main Menu without scrolling scenery, with
                        # and without its music.
                        ("still_idle_cpu", dict(screen=0, settings={"parallaxToggled": False})),
                        ("mute_idle_cpu", dict(screen=0, settings={"parallaxToggled": False,
                                                                   "is_muted": True})),
                        ("expedition_idle_cpu", dict(screen=1)),
                        # A challenge run lasts a few seconds: measured while it runs.
                        ("challenge_cpu", dict(script=CHALLENGE_RUN, seconds=3.0, settle=5.0)),
                        ("full_idle_cpu", dict(window=FULL_SIZE))):
        cpu, peak = screen_idle(args, game_env, workdir, **kwargs)
        fig[key] = (cpu, idle_cpu(b.pid, kwargs.get("seconds", args.idle_seconds)))
        if key == "full_idle_cpu":
            fig["full_peak_mib"] = (peak, peak_kib(b.pid) / 1024)
    # The other screens in the full-size window: each one's peak memory beside its idle CPU.
    for name, kwargs in FULL_SIZE_SCREENS:
        cpu, peak = screen_idle(args, game_env, workdir, window=FULL_SIZE, **kwargs)
        fig[f"full_{name}_cpu"] = (cpu, None)
        fig[f"full_{name}_mib"] = (peak, None)
    stop(b)
    return fig


def spread(values):
    values = sorted(values)
    return f"{values[0]:8.2f} {statistics.median(values):8.2f} {values[-1]:8.2f}"


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    here = os.path.dirname(os.path.abspath(__file__))
    p.add_argument("--game", default=os.path.join(here, "..", "build", "release", "app", "gleamore"))
    p.add_argument("--runs", type=int, default=3)
    p.add_argument("--camp-seconds", type=float, default=300.0)
    p.add_argument("--idle-seconds", type=float, default=20.0)
    p.add_argument("--silent", action="store_true")
    p.add_argument("--auto-renderer", action="store_true")
    args = p.parse_args()
    for tool in ("Xvfb", "xdotool", "sdl2-config", "cc"):
        if not shutil.which(tool):
            sys.exit(f"{tool} is missing (apt-get install xvfb xdotool libsdl2-dev gcc)")
    workdir = tempfile.mkdtemp(prefix="gleamore-idle-")
    display = Display()
    try:
        bare = build_bare(workdir)
        runs = [one_run(args, bare, display.name, workdir) for _ in range(args.runs)]
    finally:
        display.close()
        shutil.rmtree(workdir, ignore_errors=True)
    print(f"{'figure':<16} {'game min/med/max':>26}   {'bare min/med/max':>26}   {'ratio min/med/max':>26}")
    for key in ("startup_ms", "headless_s", "menu_peak_mib", "camp_peak_mib", "full_peak_mib",
                "camp_idle_cpu", "menu_idle_cpu", "still_idle_cpu", "mute_idle_cpu", "shop_idle_cpu",
                "expedition_idle_cpu",
                "challenge_cpu", "full_idle_cpu",
                *(f"full_{name}_{what}" for name, _ in FULL_SIZE_SCREENS for what in ("mib", "cpu"))):
        game = [r[key][0] for r in runs if r[key][0] is not None]
        bare_v = [r[key][1] for r in runs if r[key][1] is not None]
        ratios = [r[key][0] / r[key][1] for r in runs if r[key][0] and r[key][1]]
        bare_text = spread(bare_v) if bare_v else f"{'-':>26}"
        print(f"{key:<16} {spread(game)}   {bare_text}   {spread(ratios) if ratios else '-':>26}")
    print(f"camp tap storm lasted {statistics.median(r['camp_storm_s'][0] for r in runs):.0f} s a run")


if __name__ == "__main__":
    main()
