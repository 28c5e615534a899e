"""What the measurement scripts share: their options, the Xvfb display they start, the game's window as
a player taps it, and the programs they run."""
import argparse
import os
import shutil
import subprocess
import sys
import time

# The game's window, in window points.
WIDTH, HEIGHT = 540, 960


def parse(tools=(), add_arguments=None):
    """--build, --runs and --cpus (plus what `add_arguments(parser)` adds); exits when a tool the script
    needs (or taskset for --cpus) is missing."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default="build/release")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--cpus", default="", help="taskset core list, e.g. 0,1")
    if add_arguments:
        add_arguments(parser)
    options = parser.parse_args()
    for tool in tuple(tools) + (("taskset",) if options.cpus else ()):
        if shutil.which(tool) is None:
            sys.exit(f"needs {tool}")
    options.game = os.path.abspath(os.path.join(options.build, "bin", "ruskel"))
    options.bare_window = os.path.abspath(os.path.join(options.build, "bin", "bare_window"))
    return options


def pinned(args, cpus):
    """The command line, pinned to the cores when some are given."""
    return ["taskset", "-c", cpus] + list(args) if cpus else list(args)


def wait_for(predicate, seconds, what):
    until = time.monotonic() + seconds
    while time.monotonic() < until:
        if predicate():
            return
        time.sleep(0.05)
    sys.exit(f"timed out waiting for {what}")


def start_xvfb():
    """An Xvfb server on a display number it picks itself; answers (server process, ":N")."""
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


class GameWindow:
    """The game's window on `env`'s display, tapped and typed into with xdotool as a player would."""

    def __init__(self, env, timeout=20):
        self.env = env
        found = subprocess.run(["xdotool", "search", "--sync", "--name", "^Ruskel$"], env=env, capture_output=True,
                               text=True, timeout=timeout, check=True)
        self.id = found.stdout.split()[0]

    def tap(self, x, y, settle=0.0):
        """A click at window point (x, y), then `settle` seconds for the screen to answer."""
        subprocess.run(["xdotool", "mousemove", "--window", self.id, str(int(x)), str(int(y)), "click", "1"],
                       env=self.env, check=True)
        time.sleep(settle)

    def keys(self, names, settle=0.6):
        subprocess.run(["xdotool", "windowfocus", "--sync", self.id], env=self.env, check=True)
        for name in names:
            subprocess.run(["xdotool", "key", name], env=self.env, check=True)
            time.sleep(settle)

    def screenshot(self, path):
        subprocess.run(["import", "-window", self.id, path], env=self.env, check=True)
