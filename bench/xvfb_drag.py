#!/usr/bin/python3
"""Frames per second of a mouse drag across the chart, counted at the X server.

    taskset -c 6,7 /usr/bin/python3 bench/xvfb_drag.py [path/to/orbelune]
        [--every-star | --settings FILE.ini] [--window-manager]
        [--steps N] [--pause SECONDS] [--runs N] [--shot FILE.png]

Starts the program on a 1920 x 1080 Xvfb screen (no window manager unless
--window-manager starts openbox on it) with a private home, sizes its window
to the screen, sets a 60 degree field through View > Field of view (Ctrl+F),
then drags across the chart with xdotool at a steady pace. --settings FILE
gives that home FILE as its settings file, so that the chart drags with what
the file shows: bench/loads/ holds one per load the benchmarks render
(every-star.ini, milky-way.ini, milky-way-every-star.ini, every-dso.ini,
every-dso-every-star.ini with the objects' labels, every-line.ini,
everything.ini). --every-star is short for
--settings bench/loads/every-star.ini (Stars: "None; show all stars").

It counts the frames that reach the screen: damage events of the program's
window, as the X server records them (DAMAGE extension), that cover the
middle of the chart, during the drag. The in-process figures come second:
the renders the program logs (ORBELUNE_LOG_RENDERS) and their median and
slowest time. Everything it starts inherits its CPU affinity, so run it under
taskset to pin the X server, the program and xdotool to the same cores.
Needs Xvfb, xdotool and python3-xlib.
"""

import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))
import screen_frames  # noqa: E402

WIDTH, HEIGHT = 1920, 1080
# The chart lies right of the docked panels: a frame is a damage that
# covers this point and is at least this wide.
CHART_POINT = (1100, 560)
FRAME_MIN_WIDTH = 800


def xdotool(display, *args):
    subprocess.run(["xdotool", *args], env=dict(os.environ, DISPLAY=display), check=False,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def renders(path):
    with open(path) as f:
        return [float(m.group(1)) for m in re.finditer(r"render ([0-9.]+) ms", f.read())]


def is_frame(record):
    _, x, y, w, h = record
    return w >= FRAME_MIN_WIDTH and x <= CHART_POINT[0] < x + w and y <= CHART_POINT[1] < y + h


LOADS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "loads")


def run(binary, settings, window_manager, steps, pause, shot):
    home = tempfile.mkdtemp(prefix="orbelune-drag-")
    server, display = screen_frames.start_xvfb(WIDTH, HEIGHT)
    program = None
    manager = None
    try:
        if window_manager:
            manager = subprocess.Popen(["openbox"], env=dict(os.environ, DISPLAY=display),
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            time.sleep(1.0)
        config = os.path.join(home, ".config")
        if settings:
            os.makedirs(os.path.join(config, "Vantrell"), exist_ok=True)
            shutil.copyfile(settings, os.path.join(config, "Vantrell", "Orbelune 5.ini"))
        log_path = os.path.join(home, "renders.log")
        env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=config, XDG_DATA_HOME=home + "/.local/share",
                   ORBELUNE_LOG_RENDERS="1", QT_QPA_PLATFORM="xcb", DISPLAY=display)
        watch = screen_frames.ScreenWatch(display)
        with open(log_path, "w") as log:
            program = subprocess.Popen([binary], env=env, stdout=subprocess.DEVNULL, stderr=log,
                                       cwd=os.path.dirname(binary))
        start = time.monotonic()
        while watch.window is None and time.monotonic() - start < 20:
            watch.pump(0.1)
        if watch.window is None:
            return None
        watch.pump(3.0)
        window = str(watch.window.id)
        xdotool(display, "windowmove", window, "0", "0", "windowsize", window, str(WIDTH), str(HEIGHT))
        watch.pump(2.0)
        # A 60 degree field: the dialog opens on the degrees, which it selects.
        # (Without a window manager a click gives the chart the keyboard.)
        xdotool(display, "windowfocus", window, "mousemove", "1100", "560", "click", "1", "sleep", "0.5",
                "key", "ctrl+f", "sleep", "1", "key", "ctrl+a", "type", "60")
        xdotool(display, "key", "Return")
        watch.pump(2.0)

        x0, y, span = 500, 560, 1000
        chain = ["mousemove", str(x0), str(y), "mousedown", "1", "sleep", "0.2"]
        for k in range(1, steps + 1):
            chain += ["mousemove", str(x0 + span * k // steps), str(y), "sleep", str(pause)]
        chain += ["mouseup", "1"]
        before_renders = len(renders(log_path))
        watch.damages = []
        drag = subprocess.Popen(["xdotool", *chain], env=dict(os.environ, DISPLAY=display))
        drag_start = screen_frames.now_ms()
        while drag.poll() is None:
            watch.pump(0.02)
        drag_end = screen_frames.now_ms()
        watch.pump(0.5)
        during = renders(log_path)[before_renders:]
        frames = [d for d in watch.damages if is_frame(d) and drag_start <= d[0] <= drag_end]
        if shot:
            subprocess.run(["import", "-window", "root", shot], env=dict(os.environ, DISPLAY=display), check=False)
        seconds = (drag_end - drag_start) / 1000.0
        return seconds, len(frames), during
    finally:
        if program is not None:
            program.kill()
            program.wait()
        if manager is not None:
            manager.terminate()
            manager.wait()
        server.terminate()
        server.wait()
        shutil.rmtree(home, ignore_errors=True)


def main():
    args = sys.argv[1:]
    binary = "build/orbelune"
    steps, pause, runs, shot, settings, window_manager = 300, 0.004, 3, "", "", False
    i = 0
    while i < len(args):
        if args[i] == "--steps":
            steps = int(args[i + 1]); i += 2
        elif args[i] == "--pause":
            pause = float(args[i + 1]); i += 2
        elif args[i] == "--runs":
            runs = int(args[i + 1]); i += 2
        elif args[i] == "--shot":
            shot = os.path.abspath(args[i + 1]); i += 2
        elif args[i] == "--every-star":
            settings = os.path.join(LOADS, "every-star.ini"); i += 1
        elif args[i] == "--settings":
            settings = os.path.abspath(args[i + 1]); i += 2
        elif args[i] == "--window-manager":
            window_manager = True; i += 1
        else:
            binary = args[i]; i += 1
    binary = os.path.abspath(binary)
    if settings and not os.path.isfile(settings):
        sys.exit(f"no settings file {settings}")
    if settings:
        print(f"settings: {settings}")
    screen, inside, medians = [], [], []
    for r in range(runs):
        # A start that shows no window (a busy machine) is tried again.
        for _ in range(3):
            result = run(binary, settings, window_manager, steps, pause, shot if r == runs - 1 else "")
            if result is not None:
                break
            print(f"run {r + 1}: the program's window did not appear; starting it again")
        if result is None:
            sys.exit("the program's window did not appear")
        seconds, frames, during = result
        fps = frames / seconds
        rps = len(during) / seconds
        screen.append(fps)
        inside.append(rps)
        line = f"run {r + 1}: drag {steps} mouse steps in {seconds:.2f} s: {frames} frames on the screen, " \
               f"{fps:.1f} per second; in process {len(during)} renders, {rps:.1f} per second"
        if during:
            ordered = sorted(during)
            medians.append(statistics.median(ordered))
            line += f", render median {medians[-1]:.2f} ms, slowest {ordered[-1]:.2f} ms"
        print(line)
    summary = f"median of {runs}: {statistics.median(screen):.1f} frames per second on the screen, " \
              f"{statistics.median(inside):.1f} renders per second in process"
    if medians:
        summary += f", render {statistics.median(medians):.2f} ms"
    print(summary)


if __name__ == "__main__":
    main()
