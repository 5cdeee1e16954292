#!/usr/bin/env python3
"""Times the program from its start to its first painted chart.

    tools/time_first_chart.py [--runs N] [--program PATH] [--xvfb] [--keep-home]

Starts the program N times (default 7) on the shipped data with
ORBELUNE_EXIT_AFTER_FIRST_CHART set, which makes it write one line
("first chart painted after N ms") when the first chart has been painted on
the window and end once what it loads after that first frame is loaded too.
Each run gets a fresh home folder of its own (so the user's settings and
catalogues are the defaults, and nothing of the developer's is read or
written); one untimed run before them makes the user's folder, as the very
first start of a user does, so that the timed runs are ordinary starts.

Per run it reports:
  - first chart: wall time from starting the process to reading that line;
  - in-process: what the program itself measured from its start to the paint;
  - peak memory: the largest resident set of the process over its whole run
    (getrusage of the child, so the loads after the first frame count too).
Then the median of each over the runs.

By default the program runs on Qt's offscreen platform with one 1920 x 1080
screen (the window fills it); with --xvfb it runs on a virtual X server of
that size (Xvfb, started once for all runs), which paints through a real
window system. Standard library only.
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_PROGRAM = os.path.join(HERE, "..", "build", "orbelune")
MARKER = "first chart painted after "


SCREEN_CONFIG = """{"screens": [{"name": "timing", "x": 0, "y": 0, "width": 1920, "height": 1080,
  "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]}"""


def start_xvfb():
    """A virtual X server of 1920 x 1080; returns (process, display)."""
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1920x1080x24", "-nolisten", "tcp"],
                              pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as pipe:
        number = pipe.readline().strip()
    if not number:
        server.kill()
        sys.exit("Xvfb did not start")
    return server, ":" + number


def run_once(program, home, display):
    env = dict(os.environ)
    env["HOME"] = home
    env["XDG_CONFIG_HOME"] = os.path.join(home, ".config")
    env["XDG_DATA_HOME"] = os.path.join(home, ".local", "share")
    env["XDG_CACHE_HOME"] = os.path.join(home, ".cache")
    env["ORBELUNE_EXIT_AFTER_FIRST_CHART"] = "1"
    command = [program]
    if display:
        env["QT_QPA_PLATFORM"] = "xcb"
        env["DISPLAY"] = display
    else:
        config = os.path.join(home, "screen.json")
        with open(config, "w") as out:
            out.write(SCREEN_CONFIG)
        env["QT_QPA_PLATFORM"] = "offscreen:configfile=" + config

    start = time.perf_counter()
    child = subprocess.Popen(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                             text=True, bufsize=1)
    first_chart = None
    in_process = None
    for line in child.stdout:
        if MARKER in line and first_chart is None:
            first_chart = (time.perf_counter() - start) * 1000.0
            try:
                in_process = float(line.split(MARKER, 1)[1].split()[0])
            except (IndexError, ValueError):
                in_process = None
    # wait4 gives the child's own resource use.
    _, status, usage = os.wait4(child.pid, 0)
    child.returncode = os.waitstatus_to_exitcode(status)
    peak_mib = usage.ru_maxrss / 1024.0
    return first_chart, in_process, peak_mib, child.returncode


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--program", default=DEFAULT_PROGRAM)
    parser.add_argument("--xvfb", action="store_true", help="run on a virtual X server instead of offscreen")
    parser.add_argument("--keep-home", action="store_true", help="keep the temporary home folder")
    args = parser.parse_args()

    program = os.path.abspath(args.program)
    if not os.access(program, os.X_OK):
        sys.exit(f"no program at {program}: build it first (make build)")

    home = tempfile.mkdtemp(prefix="orbelune-start-")
    server, display = start_xvfb() if args.xvfb else (None, None)
    try:
        # The first start of a user copies the default catalogues into the
        # user's folder; the timed runs are the starts after it.
        _, _, _, code = run_once(program, home, display)
        if code != 0:
            sys.exit(f"the program ended with {code} on its first start")
        walls, own, peaks = [], [], []
        for i in range(args.runs):
            wall, inside, peak, code = run_once(program, home, display)
            if wall is None or code != 0:
                sys.exit(f"run {i + 1}: no first chart (exit code {code})")
            walls.append(wall)
            own.append(inside if inside is not None else float("nan"))
            peaks.append(peak)
            print(f"run {i + 1}: first chart {wall:7.1f} ms wall, {own[-1]:7.1f} ms in process, "
                  f"peak memory {peak:6.1f} MiB")
        print(f"median of {args.runs}: first chart {statistics.median(walls):.1f} ms wall, "
              f"{statistics.median(own):.1f} ms in process, peak memory {statistics.median(peaks):.1f} MiB")
    finally:
        if server is not None:
            server.terminate()
            server.wait()
        if args.keep_home:
            print(f"home folder kept: {home}")
        else:
            shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    main()
