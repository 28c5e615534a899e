"""What the measurement scripts share: their options and the programs they start."""
import argparse
import os
import shutil
import sys


def parse(tools=()):
    """--build, --runs and --cpus; exits when a tool the script needs (or taskset for --cpus) is missing."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default="build/release")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--cpus", default="", help="taskset core list, e.g. 0,1")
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
