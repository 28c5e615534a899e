#!/usr/bin/env python3
"""CPU time per frame of the real program in its window, at the menu, in the shop and in a level.

Starts its own Xvfb display, runs build/<dir>/bin/ruskel on a fresh data folder (pinned to two
processors, as a small machine would run it) and drives it with xdotool as a player would: the menu
left alone, then the shop opened from the menu, then level 1 started (its how-to-play dialog closed)
and left alone. The program prints its frame count every 10 frames (--print-frames-every=10); for
each screen the script reads the process's CPU time (user + system of all its threads, from
/proc/<pid>/stat) at two of those lines --frames apart, and divides by the frames between them.

Beside each figure: the mean time from one frame to the next over the same frames (the game aims at
60 frames a second, 16.7 ms), so that a figure bought by frames coming late would show.

The baseline runs in the same display on the same processors: bare_window (tools/measure/bare_window.cpp,
a program that links only SDL) opens a window of the same size with the same renderer and, 60 times a
second, clears it and presents it. That is the floor of showing a frame through this driver, before
anything is drawn. Each figure is the median of --runs runs, printed with its ratio to the baseline.

    tools/measure/frame_cpu.py [--build build/release] [--runs 3] [--frames 300] [--cpus 0,1] [--screenshots DIR]
"""
import os
import select
import signal
import statistics
import subprocess
import sys
import tempfile
import time

from measure_support import GameWindow, parse, pinned, start_xvfb

TICKS = os.sysconf("SC_CLK_TCK")
# Window points (540 x 960) of what the script taps.
SHOP_BUTTON = (165, 810)
SHOP_CLOSE = (515, 52)
LEVEL_1 = (130, 340)
PLAY_BUTTON = (270, 622)
HOW_TO_PLAY_CLOSE = (500, 207)


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    # utime and stime are fields 14 and 15 of the line; fields[0] here is field 3.
    return (int(fields[11]) + int(fields[12])) / TICKS


class Program:
    """A program that prints frame lines as the game does, read as they come."""

    def __init__(self, args, env, display, cpus):
        self.name = os.path.basename(args[0])
        self.errors = tempfile.TemporaryFile()
        self.env = dict(env, DISPLAY=display)
        self.proc = subprocess.Popen(pinned(args, cpus), env=self.env, stdout=subprocess.PIPE, stderr=self.errors)
        self.buffer = b""
        self.frame = 0
        self.window = None

    def next_line(self, timeout=10.0):
        end = time.monotonic() + timeout
        while b"\n" not in self.buffer:
            left = end - time.monotonic()
            if left <= 0 or not select.select([self.proc.stdout], [], [], left)[0]:
                self.fail("stopped printing frames")
            chunk = os.read(self.proc.stdout.fileno(), 4096)
            if not chunk:
                self.fail(f"ended (exit {self.proc.wait()})")
            self.buffer += chunk
        line, self.buffer = self.buffer.split(b"\n", 1)
        return line.decode()

    def fail(self, what):
        self.errors.seek(0)
        last = self.errors.read().decode(errors="replace").splitlines()[-15:]
        sys.exit(f"{self.name} {what}; the end of what it wrote:\n" + "\n".join(last))

    def next_frame(self):
        """Waits for the next frame line; answers (frame, /proc CPU s, the program's own CPU ms, its clock ms)."""
        while True:
            line = self.next_line()
            if line.startswith(self.name + ": frame "):
                parts = line.split()
                self.frame = int(parts[2])
                return self.frame, cpu_seconds(self.proc.pid), float(parts[4]), float(parts[6])

    def run_for(self, seconds):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            self.next_frame()

    def measure(self, frames):
        first = self.next_frame()
        while True:
            last = self.next_frame()
            if last[0] - first[0] >= frames:
                n = last[0] - first[0]
                return (last[1] - first[1]) * 1000 / n, (last[2] - first[2]) / n, (last[3] - first[3]) / n

    def game_window(self):
        if self.window is None:
            self.window = GameWindow(self.env)
        return self.window

    def tap(self, point):
        self.game_window().tap(*point)

    def screenshot(self, path):
        if path:
            self.game_window().screenshot(path)

    def stop(self):
        self.proc.send_signal(signal.SIGTERM)
        try:
            self.proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()


def game_run(program, display, cpus, frames, shots):
    def shot(name):
        game.screenshot(os.path.join(shots, name + ".png") if shots else None)

    with tempfile.TemporaryDirectory(prefix="ruskel-frame-cpu-") as data:
        env = dict(os.environ, XDG_DATA_HOME=data, SDL_AUDIODRIVER="dummy")
        env.pop("RUSKEL_SDK_DIR", None)
        game = Program([program, "--start-up-pause-ms=0", "--print-frames-every=10"], env, display, cpus)
        try:
            game.run_for(3.0)  # start-up and the menu's fade-in
            menu = game.measure(frames)
            shot("menu")
            game.tap(SHOP_BUTTON)
            game.run_for(1.5)
            shop = game.measure(frames)
            shot("shop")
            game.tap(SHOP_CLOSE)
            game.run_for(1.0)
            game.tap(LEVEL_1)
            game.run_for(1.0)
            game.tap(PLAY_BUTTON)
            game.run_for(2.5)
            game.tap(HOW_TO_PLAY_CLOSE)
            game.run_for(1.5)
            level = game.measure(frames)
            shot("level")
        finally:
            game.stop()
    return {"menu": menu, "shop": shop, "level": level}


def baseline_run(program, display, cpus, frames):
    game = Program([program, "--print-frames-every=10"], dict(os.environ, SDL_AUDIODRIVER="dummy"), display, cpus)
    try:
        game.run_for(1.0)
        return game.measure(frames)
    finally:
        game.stop()


def main():
    def add_arguments(parser):
        parser.add_argument("--frames", type=int, default=300)
        parser.add_argument("--screenshots", default=None, help="a folder for the last run's screens as measured")

    a = parse(tools=("Xvfb", "xdotool", "taskset"), add_arguments=add_arguments)
    # Pinned like a small machine: to the given cores, or to the first two this process may use.
    cpus = a.cpus or ",".join(str(c) for c in sorted(os.sched_getaffinity(0))[:2])
    server, display = start_xvfb()
    try:
        runs = []
        bases = []
        for _ in range(a.runs):
            bases.append(baseline_run(a.bare_window, display, cpus, a.frames))
            runs.append(game_run(a.game, display, cpus, a.frames, a.screenshots))
    finally:
        server.terminate()
        server.wait()
    base = statistics.median(b[0] for b in bases)
    base_own = statistics.median(b[1] for b in bases)
    base_interval = statistics.median(b[2] for b in bases)
    print(f"CPU per frame over {a.frames} frames, median of {a.runs} runs, pinned to processors "
          f"{cpus} (/proc/<pid>/stat; the program's own clock in brackets; the mean time between frames after it)")
    print(f"  baseline (bare SDL window: clear and present): {base:.2f} ms [{base_own:.2f} ms], "
          f"a frame every {base_interval:.1f} ms")
    for screen in ("menu", "level", "shop"):
        proc = statistics.median(r[screen][0] for r in runs)
        own = statistics.median(r[screen][1] for r in runs)
        interval = statistics.median(r[screen][2] for r in runs)
        spread = ", ".join(f"{r[screen][0]:.2f}" for r in runs)
        print(f"  {screen}: {proc:.2f} ms [{own:.2f} ms], a frame every {interval:.1f} ms "
              f"({proc / base:.2f}x the baseline; runs: {spread})")


if __name__ == "__main__":
    main()
