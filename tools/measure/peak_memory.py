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
import random
import statistics
import subprocess
import sys
import tempfile
import time

import measure_options

WIDTH, HEIGHT = 540, 960


def peak_mib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
    sys.exit(f"no VmHWM for process {pid}")


def wait_for(predicate, seconds, what):
    until = time.monotonic() + seconds
    while time.monotonic() < until:
        if predicate():
            return
        time.sleep(0.05)
    sys.exit(f"timed out waiting for {what}")


def start_display():
    for _ in range(50):
        number = random.randint(40, 99)
        if not os.path.exists(f"/tmp/.X{number}-lock") and not os.path.exists(f"/tmp/.X11-unix/X{number}"):
            break
    else:
        sys.exit("no free display number")
    server = subprocess.Popen(["Xvfb", f":{number}", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    wait_for(lambda: os.path.exists(f"/tmp/.X11-unix/X{number}"), 10, "Xvfb")
    return server, f":{number}"


class Window:
    """The game's window, clicked at fractions of its size (the layout scales with the window)."""

    def __init__(self, env):
        self.env = env
        found = subprocess.run(["xdotool", "search", "--sync", "--name", "^Ruskel$"], env=env,
                               capture_output=True, text=True, timeout=20)
        self.id = found.stdout.split()[0]

    def click(self, x, y, settle=1.0):
        subprocess.run(["xdotool", "mousemove", "--window", self.id, str(int(x * WIDTH)), str(int(y * HEIGHT)),
                        "click", "1"], env=self.env, check=True)
        time.sleep(settle)

    def keys(self, names, settle=0.6):
        subprocess.run(["xdotool", "windowfocus", "--sync", self.id], env=self.env, check=True)
        for name in names:
            subprocess.run(["xdotool", "key", name], env=self.env, check=True)
            time.sleep(settle)


def menu(window):
    time.sleep(1.0)


def level(window):
    window.click(0.24, 0.35)  # level 1 on the map
    window.click(0.50, 0.65, settle=2.0)  # Play
    window.click(0.925, 0.215)  # closes the how-to-play screen of a first run
    window.keys(["Up", "Right", "Down", "Left", "Up", "Right"])


def shop(window):
    window.click(0.28, 0.84, settle=1.0)
    for tab in (0.2, 0.4, 0.6, 0.8):  # the shop's tabs along its top
        window.click(tab, 0.17, settle=0.5)


PLACES = [("menu", menu), ("level", level), ("shop", shop)]


def game_run(program, env, cpus, place):
    with tempfile.TemporaryDirectory(prefix="ruskel-memory-") as data:
        log_path = os.path.join(data, "game.log")
        with open(log_path, "w") as log:
            args = measure_options.pinned([program, "--start-up-pause-ms=0"], cpus)
            game = subprocess.Popen(args, env=dict(env, XDG_DATA_HOME=data), stdout=log, stderr=log)
        try:
            wait_for(lambda: "SplashScene: menu shown" in open(log_path).read(), 30, "the menu")
            place(Window(env))
            if game.poll() is not None:
                sys.exit(f"the game ended early:\n{open(log_path).read()}")
            return peak_mib(game.pid)
        finally:
            game.kill()
            game.wait()


def bare_run(program, env, cpus):
    bare = subprocess.Popen(measure_options.pinned([program], cpus), env=env, stdout=subprocess.PIPE, text=True)
    try:
        bare.stdout.readline()  # its first frame
        time.sleep(1.0)
        return peak_mib(bare.pid)
    finally:
        bare.kill()
        bare.wait()


def main():
    a = measure_options.parse(tools=("Xvfb", "xdotool"))
    program, bare_program = a.game, a.bare_window
    server, display = start_display()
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
