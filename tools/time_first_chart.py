#!/usr/bin/python3
"""Times the program from its start to its first sky on the screen.

    /usr/bin/python3 tools/time_first_chart.py [--runs N] [--program PATH] [--keep-home]
    taskset -c 6,7 /usr/bin/python3 tools/time_first_chart.py      # pinned, as the README's figures

Starts the program N times (default 7) on the shipped data, on a virtual X
server of 1920 x 1080 (Xvfb, started once for all runs, no window manager),
and watches its window at the X server through the DAMAGE extension. Each run
gets a fresh home folder of its own (so the user's settings and catalogues
are the defaults, and nothing of the developer's is read or written); one
untimed run before them makes the user's folder, as the very first start of
a user does, so that the timed runs are ordinary starts. The home's settings
file moves the home place to the longitude where it is near midnight when the
tool starts (at Denver's latitude): the chart opens on the present instant,
and a sky brightened by the Sun shows no stars to find.

Per run it reports:
  - first sky: from starting the process to the first damage of the
    program's window, as the X server stamps it, after which the window
    shows the stars (its pixels read back from the server);
  - in-process: what the program itself measured from its start to the paint
    into its window's buffer (ORBELUNE_REPORT_FIRST_CHART), the second
    column;
  - peak memory: the largest resident set of the process up to the first sky
    (VmHWM when that damage arrives); the process is then killed at once, so
    nothing it would do later counts.
Then the median of each over the runs. Needs Xvfb and python3-xlib.
"""

import argparse
import datetime
import math
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import screen_frames  # noqa: E402

DEFAULT_PROGRAM = os.path.join(HERE, "..", "build", "orbelune")
MARKER = "first chart painted after "
# Star-like points in the middle of the window that mean the stars are drawn.
STARS_SHOWN = 20
# A run that shows no stars within this many seconds has failed.
PATIENCE_S = 30.0


def write_night_settings(home):
    """Gives the home a settings file whose home place has local midnight now."""
    now = datetime.datetime.now(datetime.timezone.utc)
    hours = now.hour + now.minute / 60.0
    longitude = ((0.0 - hours) * 15.0 + 540.0) % 360.0 - 180.0
    folder = os.path.join(home, ".config", "Vantrell")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "Orbelune 5.ini"), "w") as ini:
        ini.write("[Location]\nNameHome=Night\n"
                  f"LonHome={math.radians(longitude)!r}\nLatHome={math.radians(39.75)!r}\n"
                  f"TimeZoneHome={round(longitude / 15.0):.1f}\n")


def peak_rss_mib(pid):
    try:
        with open(f"/proc/{pid}/status") as status:
            for line in status:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1]) / 1024.0
    except OSError:
        pass
    return None


def run_once(program, home, display, watch):
    env = dict(os.environ)
    env["HOME"] = home
    env["XDG_CONFIG_HOME"] = os.path.join(home, ".config")
    env["XDG_DATA_HOME"] = os.path.join(home, ".local", "share")
    env["XDG_CACHE_HOME"] = os.path.join(home, ".cache")
    env["ORBELUNE_REPORT_FIRST_CHART"] = "1"
    env["QT_QPA_PLATFORM"] = "xcb"
    env["DISPLAY"] = display
    watch.window = None
    watch._watched = set()
    watch.damages = []

    out = tempfile.TemporaryFile(mode="w+")
    start = screen_frames.now_ms()
    child = subprocess.Popen([program], env=env, stdout=out, stderr=subprocess.DEVNULL)
    first_sky = None
    peak = None
    ended = []  # (status, usage) once the child has ended

    def check_ended(block=False):
        if not ended:
            pid, status, usage = os.wait4(child.pid, 0 if block else os.WNOHANG)
            if pid == child.pid:
                ended.append((status, usage))
        return bool(ended)

    try:
        while first_sky is None and screen_frames.now_ms() - start < PATIENCE_S * 1000.0:
            got = watch.pump(0.02)
            if not got:
                if check_ended() and watch.window is None:
                    break
                continue
            # The resident peak as the damage arrives, before anything later.
            hwm = peak_rss_mib(child.pid)
            try:
                shown = watch.star_points() >= STARS_SHOWN
            except Exception:  # the window went away
                shown = False
            if shown:
                # The damage that brought the stars: the last one received before
                # the window was read (later ones are still queued).
                first_sky = got[-1][0] - start
                peak = hwm
    finally:
        # Ended at once, whatever happened while watching.
        if not check_ended():
            os.kill(child.pid, signal.SIGKILL)
        check_ended(block=True)
    child.returncode = 0  # reaped here
    if peak is None:
        peak = ended[0][1].ru_maxrss / 1024.0
    out.seek(0)
    in_process = None
    for line in out:
        if MARKER in line:
            try:
                in_process = float(line.split(MARKER, 1)[1].split()[0])
            except (IndexError, ValueError):
                pass
    return first_sky, in_process, peak


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--program", default=DEFAULT_PROGRAM)
    parser.add_argument("--keep-home", action="store_true", help="keep the temporary home folder")
    args = parser.parse_args()

    program = os.path.abspath(args.program)
    if not os.access(program, os.X_OK):
        sys.exit(f"no program at {program}: build it first (make build)")

    home = tempfile.mkdtemp(prefix="orbelune-start-")
    write_night_settings(home)
    server, display = screen_frames.start_xvfb()
    try:
        watch = screen_frames.ScreenWatch(display)
        # The first start of a user copies the default catalogues into the
        # user's folder; the timed runs are the starts after it.
        first, _, _ = run_once(program, home, display, watch)
        if first is None:
            sys.exit("the first start showed no stars")
        skies, own, peaks = [], [], []
        for i in range(args.runs):
            sky, inside, peak = run_once(program, home, display, watch)
            if sky is None:
                sys.exit(f"run {i + 1}: no stars on the screen")
            skies.append(sky)
            own.append(inside if inside is not None else float("nan"))
            peaks.append(peak)
            print(f"run {i + 1}: first sky on the screen {sky:7.1f} ms, in process {own[-1]:7.1f} ms, "
                  f"peak memory {peak:6.1f} MiB")
        print(f"median of {args.runs}: first sky on the screen {statistics.median(skies):.1f} ms, "
              f"in process {statistics.median(own):.1f} ms, peak memory {statistics.median(peaks):.1f} MiB")
    finally:
        server.terminate()
        server.wait()
        if args.keep_home:
            print(f"home folder kept: {home}")
        else:
            shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    main()
