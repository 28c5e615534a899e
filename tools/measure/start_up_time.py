#!/usr/bin/env python3
"""Time from process start to the first frame drawn with the menu fully shown, in the real program.

Runs build/<dir>/bin/ruskel under its own Xvfb display (xvfb-run) on a fresh data folder, N times with
the start-up's pause as shipped (3000 ms) and N times with the pause set to 0 (--start-up-pause-ms=0),
and prints the median and the spread of each. The program prints CLOCK_MONOTONIC when the menu is
shown (--quit-when-menu-shown); the script reads the same clock just before it starts the program, so
the figure includes loading the program and opening the window.

    tools/measure/start_up_time.py [--build build/release] [--runs 5]
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

XVFB = ["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24"]


def one_run(program, pause_ms):
    with tempfile.TemporaryDirectory(prefix="ruskel-measure-") as data:
        env = dict(os.environ, XDG_DATA_HOME=data, SDL_AUDIODRIVER="dummy")
        env.pop("RUSKEL_SDK_DIR", None)
        args = [program, "--quit-when-menu-shown", "--exit-on-start-up-fault"]
        if pause_ms is not None:
            args.append(f"--start-up-pause-ms={pause_ms}")
        # xvfb-run starts the server first; the program itself signals when it starts (a wrapper shell
        # prints the clock and then execs the program, so the server's start-up is not counted).
        wrapper = ("python3 -c 'import time,os,sys; print(\"start\", time.monotonic()*1000, flush=True); "
                   "os.execv(sys.argv[1], sys.argv[1:])' " + " ".join(f"'{a}'" for a in args))
        out = subprocess.run(XVFB + ["sh", "-c", wrapper], env=env, capture_output=True, text=True, timeout=60)
        start = shown = None
        for line in out.stdout.splitlines():
            if line.startswith("start "):
                start = float(line.split()[1])
            if line.startswith("ruskel: menu shown at "):
                shown = float(line.rsplit(" ", 1)[1])
        if out.returncode != 0 or start is None or shown is None:
            sys.exit(f"run failed (exit {out.returncode}):\n{out.stdout}\n{out.stderr}")
        return shown - start


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default="build/release")
    parser.add_argument("--runs", type=int, default=5)
    a = parser.parse_args()
    program = os.path.abspath(os.path.join(a.build, "bin", "ruskel"))
    for label, pause in (("as shipped (3000 ms pause)", None), ("pause 0", 0)):
        times = [one_run(program, pause) for _ in range(a.runs)]
        print(f"{label}: median {statistics.median(times):.0f} ms, "
              f"min {min(times):.0f} ms, max {max(times):.0f} ms over {a.runs} runs")


if __name__ == "__main__":
    main()
