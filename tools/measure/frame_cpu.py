#!/usr/bin/env python3
"""CPU time per frame of the real program in its window, at the menu, in the shop and in a level.

Starts its own Xvfb display, runs build/<dir>/bin/ruskel on a fresh data folder (pinned to two
processors, as a small machine would run it) and drives it with xdotool as a player would: the menu
left alone, then the shop opened from the menu, then level 1 started (its how-to-play dialog closed)
and left alone. The program prints its frame count every 10 frames (--print-frames-every=10); for
each screen the script reads the process's CPU time (user + system of all its threads, from
/proc/<pid>/stat) at two of those lines --frames apart, and divides by the frames between them.

The baseline runs in the same display on the same processors: a bare SDL program (SDL called from
Python through ctypes) that opens a window of the same size with the same renderer and, 60 times a
second, clears it and presents it. That is the floor of showing a frame through this driver, before
anything is drawn. Each figure is the median of --runs runs, printed with its ratio to the baseline.

    tools/measure/frame_cpu.py [--build build/release] [--runs 3] [--frames 300] [--cpus 0,1] [--screenshots DIR]
"""
import argparse
import ctypes
import os
import select
import signal
import statistics
import subprocess
import sys
import tempfile
import time

TICKS = os.sysconf("SC_CLK_TCK")
WIDTH, HEIGHT = 540, 960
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


def start_xvfb():
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                              pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read, 16)
        if not chunk:
            sys.exit("Xvfb did not start")
        number += chunk
    os.close(read)
    return server, ":" + number.decode().strip()


class Program:
    """A program that prints frame lines as the game does, read as they come."""

    def __init__(self, args, env, display, cpus):
        self.name = os.path.basename(args[0])
        self.errors = tempfile.TemporaryFile()
        self.proc = subprocess.Popen(args, env=dict(env, DISPLAY=display), stdout=subprocess.PIPE,
                                     stderr=self.errors, preexec_fn=lambda: os.sched_setaffinity(0, cpus))
        self.display = display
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
        """Waits for the next frame line; answers (frame, /proc CPU s, the program's own CPU ms)."""
        while True:
            line = self.next_line()
            if line.startswith("ruskel: frame "):
                parts = line.split()
                self.frame = int(parts[2])
                return self.frame, cpu_seconds(self.proc.pid), float(parts[4])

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
                return (last[1] - first[1]) * 1000 / n, (last[2] - first[2]) / n

    def find_window(self):
        if self.window is None:
            self.window = subprocess.run(["xdotool", "search", "--sync", "--name", "Ruskel"],
                                         env=dict(os.environ, DISPLAY=self.display), capture_output=True, text=True,
                                         check=True).stdout.split()[0]
        return self.window

    def tap(self, point):
        subprocess.run(["xdotool", "mousemove", "--window", self.find_window(), str(point[0]), str(point[1]), "click",
                        "1"], env=dict(os.environ, DISPLAY=self.display), check=True)

    def screenshot(self, path):
        if path:
            subprocess.run(["import", "-window", self.find_window(), path],
                           env=dict(os.environ, DISPLAY=self.display), check=True)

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


BASELINE = r"""
import ctypes, os, sys, time
sdl = ctypes.CDLL("libSDL2-2.0.so.0")
sdl.SDL_CreateWindow.restype = ctypes.c_void_p
sdl.SDL_CreateWindow.argtypes = [ctypes.c_char_p] + [ctypes.c_int] * 4 + [ctypes.c_uint32]
sdl.SDL_CreateRenderer.restype = ctypes.c_void_p
sdl.SDL_CreateRenderer.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_uint32]
for name in ("SDL_RenderClear", "SDL_RenderPresent"):
    getattr(sdl, name).argtypes = [ctypes.c_void_p]
sdl.SDL_SetRenderDrawColor.argtypes = [ctypes.c_void_p] + [ctypes.c_uint8] * 4
sdl.SDL_PollEvent.argtypes = [ctypes.c_void_p]
if sdl.SDL_Init(0x20) != 0:
    sys.exit("SDL_Init failed")
window = sdl.SDL_CreateWindow(b"baseline", 0x2FFF0000, 0x2FFF0000, int(sys.argv[1]), int(sys.argv[2]), 0x2000 | 0x4 | 0x20)
renderer = sdl.SDL_CreateRenderer(window, -1, 0x2)
event = ctypes.create_string_buffer(64)
frame = 0
while True:
    start = time.monotonic()
    while sdl.SDL_PollEvent(event):
        pass
    sdl.SDL_SetRenderDrawColor(renderer, 0x26, 0x1f, 0x45, 255)
    sdl.SDL_RenderClear(renderer)
    sdl.SDL_RenderPresent(renderer)
    frame += 1
    if frame % 10 == 0:
        print(f"ruskel: frame {frame} cpu {time.clock_gettime(time.CLOCK_PROCESS_CPUTIME_ID) * 1000:.3f} "
              f"at {time.monotonic() * 1000:.3f}", flush=True)
    time.sleep(max(0.0, start + 1 / 60 - time.monotonic()))
"""


def baseline_run(display, cpus, frames):
    game = Program([sys.executable, "-c", BASELINE, str(WIDTH), str(HEIGHT)], dict(os.environ), display, cpus)
    try:
        game.run_for(1.0)
        return game.measure(frames)
    finally:
        game.stop()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default="build/release")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--frames", type=int, default=300)
    parser.add_argument("--screenshots", default=None, help="a folder for the last run's screens as measured")
    parser.add_argument("--cpus", default=None, help="processors to pin to (default: the first two we may use)")
    a = parser.parse_args()
    program = os.path.abspath(os.path.join(a.build, "bin", "ruskel"))
    cpus = {int(c) for c in a.cpus.split(",")} if a.cpus else set(sorted(os.sched_getaffinity(0))[:2])
    server, display = start_xvfb()
    try:
        runs = []
        bases = []
        for _ in range(a.runs):
            bases.append(baseline_run(display, cpus, a.frames))
            runs.append(game_run(program, display, cpus, a.frames, a.screenshots))
    finally:
        server.terminate()
        server.wait()
    base = statistics.median(b[0] for b in bases)
    base_own = statistics.median(b[1] for b in bases)
    print(f"CPU per frame over {a.frames} frames, median of {a.runs} runs, pinned to processors "
          f"{','.join(map(str, sorted(cpus)))} (/proc/<pid>/stat; the program's own clock in brackets)")
    print(f"  baseline (bare SDL window: clear and present): {base:.2f} ms [{base_own:.2f} ms]")
    for screen in ("menu", "level", "shop"):
        proc = statistics.median(r[screen][0] for r in runs)
        own = statistics.median(r[screen][1] for r in runs)
        spread = ", ".join(f"{r[screen][0]:.2f}" for r in runs)
        print(f"  {screen}: {proc:.2f} ms [{own:.2f} ms] ({proc / base:.2f}x the baseline; runs: {spread})")


if __name__ == "__main__":
    main()
