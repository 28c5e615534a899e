#!/usr/bin/env python3
"""Time from process start to the first frame drawn with the menu fully shown, in the real program, and
where it goes, phase by phase.

Runs build/<dir>/bin/ruskel under its own Xvfb display (xvfb-run) on a fresh data folder, N times with
the start-up's pause as shipped (3000 ms) and N times with the pause set to 0 (--start-up-pause-ms=0),
and prints the median and the spread of each. The program prints CLOCK_MONOTONIC when the menu is
shown (--quit-when-menu-shown); the script reads the same clock just before it starts the program, so
the figure includes loading the program and opening the window.

Each phase ends with a line of the program's log (its timestamps are read against the wall clock taken
at the same moment), so a slower start-up names the phase that grew. The baseline of each run is
bare_window (tools/measure/bare_window.cpp) started the same way: a program that links only SDL and
presents its first frame in a window of the game's size. The floor of the game is that baseline plus
what the game must wait (the pause and the two 0.3 s fades); the ratio printed is total / floor.

    tools/measure/start_up_time.py [--build build/release] [--runs 3] [--cpus 0,1]

--cpus pins the programs to those cores (taskset). RUSKEL_SDK_FETCH_DELAY_MS is passed through when set
(unset, the stand-in SDK answers at local speed).
"""
import datetime
import os
import statistics
import subprocess
import sys
import tempfile

from measure_support import parse, pinned

XVFB = ["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24"]
FADES_MS = 600

# (phase, the log line that ends it), in the order they happen.
PHASES = [
    ("exec and libraries", "ruskel: started"),
    ("preference database", "ruskel: preferences open"),
    ("runtime set-up", "ruskel: runtime ready"),
    ("window and GL renderer", "Display: "),
    ("first splash frame", "ruskel: first frame drawn"),
    ("SDK bootstrap, log and analytics", "ServiceUtils: log and analytics started"),
    ("remote configuration", "ServiceUtils: remote configuration started"),
    ("sound clips", "DefaultAudioManager: "),
    ("other services", "ServiceUtils: every service started"),
    ("pause", "SplashScene: pause over"),
    ("fade-in and menu scene", "SplashScene: menu scene loaded"),
    ("fade-out", "SplashScene: menu shown"),
]


def launch(args, env, cpus):
    """Runs args under a fresh Xvfb; answers (wall ms, monotonic ms) taken just before exec and the output."""
    program = args[0]
    args = pinned(args, cpus)
    # xvfb-run starts the server first; the wrapper prints both clocks and then execs the program, so the
    # server's start-up is not counted.
    wrapper = ("python3 -c 'import time,os,sys; print(\"start\", time.time()*1000, time.monotonic()*1000, "
               "flush=True); os.execvp(sys.argv[1], sys.argv[1:])' " + " ".join(f"'{a}'" for a in args))
    out = subprocess.run(XVFB + ["sh", "-c", wrapper], env=env, capture_output=True, text=True, timeout=60)
    start = None
    for line in out.stdout.splitlines():
        if line.startswith("start "):
            _, wall, mono = line.split()
            start = (float(wall), float(mono))
    if out.returncode != 0 or start is None:
        sys.exit(f"run of {program} failed (exit {out.returncode}):\n{out.stdout}\n{out.stderr}")
    return start, out


def stdout_clock(out, prefix):
    for line in out.stdout.splitlines():
        if line.startswith(prefix):
            return float(line.rsplit(" ", 1)[1])
    sys.exit(f"no line \"{prefix}\" in:\n{out.stdout}\n{out.stderr}")


def log_times(stderr, start_wall_ms):
    """The log's lines as (ms after start, text); the log writes local time of day to the millisecond."""
    start = datetime.datetime.fromtimestamp(start_wall_ms / 1000)
    midnight = start.replace(hour=0, minute=0, second=0, microsecond=0)
    start_of_day = (start - midnight).total_seconds() * 1000
    lines = []
    for line in stderr.splitlines():
        if not line.startswith("[") or "] [" not in line:
            continue
        stamp, rest = line[1:].split("] ", 1)
        try:
            h, m, s = stamp.split(":")
            of_day = (int(h) * 3600 + int(m) * 60 + float(s)) * 1000
        except ValueError:
            continue
        if of_day < start_of_day - 12 * 3600 * 1000:
            of_day += 24 * 3600 * 1000  # past midnight
        text = rest.split("] ", 1)[1] if rest.startswith("[") else rest
        lines.append((of_day - start_of_day, text))
    return lines


def one_run(program, pause_ms, env, cpus):
    with tempfile.TemporaryDirectory(prefix="ruskel-measure-") as data:
        run_env = dict(env, XDG_DATA_HOME=data)
        args = [program, "--quit-when-menu-shown", "--exit-on-start-up-fault"]
        if pause_ms is not None:
            args.append(f"--start-up-pause-ms={pause_ms}")
        (wall, mono), out = launch(args, run_env, cpus)
        total = stdout_clock(out, "ruskel: menu shown at ") - mono
        lines = log_times(out.stderr, wall)
        ends, previous = {}, 0.0
        for phase, marker in PHASES:
            at = next((t for t, text in lines if text.startswith(marker)), None)
            if at is None:
                sys.exit(f"no log line \"{marker}\" ({phase}) in:\n{out.stderr}")
            ends[phase] = max(at, previous)
            previous = ends[phase]
        phases = {}
        previous = 0.0
        for phase, _ in PHASES:
            phases[phase] = ends[phase] - previous
            previous = ends[phase]
        phases["first menu frame"] = max(total - previous, 0.0)
        return total, phases


def bare_window_run(program, env, cpus):
    (_, mono), out = launch([program, "--frames=1"], env, cpus)
    return stdout_clock(out, "bare_window: first frame at ") - mono


def main():
    a = parse(tools=("xvfb-run",))
    program, bare = a.game, a.bare_window
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    env.pop("RUSKEL_SDK_DIR", None)
    for label, pause in (("as shipped (3000 ms pause)", None), ("pause 0", 0)):
        totals, bares, phases = [], [], {}
        for _ in range(a.runs):
            bares.append(bare_window_run(bare, env, a.cpus))
            total, run_phases = one_run(program, pause, env, a.cpus)
            totals.append(total)
            for phase, ms in run_phases.items():
                phases.setdefault(phase, []).append(ms)
        waited = (3000 if pause is None else pause) + FADES_MS
        floor = statistics.median(bares) + waited
        median = statistics.median(totals)
        print(f"{label}: median {median:.0f} ms, min {min(totals):.0f} ms, max {max(totals):.0f} ms "
              f"over {a.runs} runs")
        print(f"  floor {floor:.0f} ms (bare window to its first frame {statistics.median(bares):.0f} ms "
              f"+ {waited} ms of pause and fades): {median / floor:.2f}x, {median - floor:.0f} ms our own")
        for phase, values in phases.items():
            print(f"  {phase:34s} {statistics.median(values):6.0f} ms  (min {min(values):.0f}, "
                  f"max {max(values):.0f})")


if __name__ == "__main__":
    main()
