#!/usr/bin/env python3
"""Peak resident memory (VmHWM) of the real program at the menu, in a level and in the shop, against a
bare SDL window of the same size measured in the same run (tools/measure/bare_window.cpp).

Starts its own Xvfb display and, for each place, a fresh run of build/<dir>/bin/ruskel on a fresh data
folder (--start-up-pause-ms=0; the pause changes no memory): it waits for the log's "SplashScene: menu
shown", then clicks its way to the place as a player would (xdotool) and reads VmHWM from /proc after
the place has been shown for a while. Medians over N runs; the difference to the bare window is what
the game itself holds at its peak.

    tools/measure/peak_memory.py [--build build/release] [--runs 3] [--cpus 0,1]

Needs Xvfb and xdotool.
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

from measure_support import HEIGHT, WIDTH, GameWindow, parse, pinned, start_xvfb, wait_for


def peak_mib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
    sys.exit(f"no VmHWM for process {pid}")


def tap(window, x, y, settle=1.0):
    """A tap at a fraction of the window's size (the layout scales with the window)."""
    window.tap(x * WIDTH, y * HEIGHT, settle)


def menu(window):
    time.sleep(1.0)


def level(window):
    tap(window, 0.24, 0.35)  # level 1 on the map
    tap(window, 0.50, 0.65, settle=2.0)  # Play
    tap(window, 0.925, 0.215)  # closes the how-to-play screen of a first run
    window.keys(["Up", "Right", "Down", "Left", "Up", "Right"])


def shop(window):
    tap(window, 0.28, 0.84, settle=1.0)
    for tab in (0.2, 0.4, 0.6, 0.8):  # the shop's tabs along its top
        tap(window, tab, 0.17, settle=0.5)


PLACES = [("menu", menu), ("level", level), ("shop", shop)]


def game_run(program, env, cpus, place):
    with tempfile.TemporaryDirectory(prefix="ruskel-memory-") as data:
        log_path = os.path.join(data, "game.log")
        with open(log_path, "w") as log:
            args = pinned([program, "--start-up-pause-ms=0"], cpus)
            game = subprocess.Popen(args, env=dict(env, XDG_DATA_HOME=data), stdout=log, stderr=log)
        try:
            wait_for(lambda: "SplashScene: menu shown" in open(log_path).read(), 30, "the menu")
            place(GameWindow(env))
            if game.poll() is not None:
                sys.exit(f"the game ended early:\n{open(log_path).read()}")
            return peak_mib(game.pid)
        finally:
            game.kill()
            game.wait()


def bare_run(program, env, cpus):
    bare = subprocess.Popen(pinned([program], cpus), env=env, stdout=subprocess.PIPE, text=True)
    try:
        bare.stdout.readline()  # its first frame
        time.sleep(1.0)
        return peak_mib(bare.pid)
    finally:
        bare.kill()
        bare.wait()


def main():
    a = parse(tools=("Xvfb", "xdotool"))
    program, bare_program = a.game, a.bare_window
    server, display = start_xvfb()
    try:
        env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy")
        env.pop("RUSKEL_SDK_DIR", None)
        bares = [bare_run(bare_program, env, a.cpus) for _ in range(a.runs)]
        bare = statistics.median(bares)
        print(f"bare SDL window {WIDTH}x{HEIGHT}: peak {bare:.1f} MiB (median of {a.runs})")
        for name, place in PLACES:
            peaks = [game_run(program, env, a.cpus, place) for _ in range(a.runs)]
            peak = statistics.median(peaks)
            print(f"{name:6s}: peak {peak:.1f} MiB (min {min(peaks):.1f}, max {max(peaks):.1f}), "
                  f"+{peak - bare:.1f} MiB over the bare window, {peak / bare:.2f}x")
    finally:
        server.terminate()
        server.wait()


if __name__ == "__main__":
    main()
