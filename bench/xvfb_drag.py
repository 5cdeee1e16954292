#!/usr/bin/env python3
"""Frames per second of a mouse drag across the chart, measured under Xvfb.

Starts the program on a 1920x1080 Xvfb screen with a private home, sizes its
window to the screen, sets a 60 degree field through View > Field of view
(Ctrl+F), then drags across the chart with xdotool at a steady pace and
counts the screen renders the program logs (ORBELUNE_LOG_RENDERS) during the
drag: frames per second, and the median and slowest render.

    python3 bench/xvfb_drag.py [path/to/orbelune] [--steps N] [--pause SECONDS] [--shot FILE.png]
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time


def main():
    args = sys.argv[1:]
    binary = "build/orbelune"
    steps = 300
    pause = 0.004
    shot = ""
    i = 0
    while i < len(args):
        if args[i] == "--steps":
            steps = int(args[i + 1]); i += 2
        elif args[i] == "--shot":
            shot = os.path.abspath(args[i + 1]); i += 2
        elif args[i] == "--pause":
            pause = float(args[i + 1]); i += 2
        else:
            binary = args[i]; i += 1
    binary = os.path.abspath(binary)
    home = tempfile.mkdtemp(prefix="orbelune-drag-")
    log_path = os.path.join(home, "renders.log")
    inner = os.path.join(home, "inner.py")
    with open(inner, "w") as f:
        f.write(INNER.format(binary=binary, log=log_path, steps=steps, pause=pause, shot=shot))
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=home + "/.config", XDG_DATA_HOME=home + "/.local/share",
               ORBELUNE_LOG_RENDERS="1")
    env.pop("QT_QPA_PLATFORM", None)
    subprocess.run(["xvfb-run", "-a", "-s", "-screen 0 1920x1080x24", sys.executable, inner], env=env,
                   cwd=os.path.dirname(binary), check=False)
    shutil.rmtree(home, ignore_errors=True)


INNER = r'''
import re, subprocess, time
log = open("{log}", "w")
program = subprocess.Popen(["{binary}"], stderr=log)
window = None
for _ in range(200):
    time.sleep(0.1)
    found = subprocess.run(["xdotool", "search", "--name", " - Orbelune 5"], capture_output=True, text=True).stdout.split()
    if found:
        window = found[0]
        break
time.sleep(3.0)
subprocess.run(["xdotool", "windowmove", window, "0", "0", "windowsize", window, "1920", "1080"])
time.sleep(2.0)
# A 60 degree field: the dialog opens on the degrees, which it selects.
# (Without a window manager a click gives the chart the keyboard.)
subprocess.run(["xdotool", "windowfocus", window, "mousemove", "1100", "560", "click", "1", "sleep", "0.5",
                "key", "ctrl+f", "sleep", "1", "key", "ctrl+a", "type", "60"])
subprocess.run(["xdotool", "key", "Return"])
time.sleep(2.0)
def renders():
    with open("{log}") as f:
        return [float(m.group(1)) for m in re.finditer(r"render ([0-9.]+) ms", f.read())]
# The chart area lies right of the docked panels: drag across its middle.
x0, y, span = 500, 560, 1000
chain = ["mousemove", str(x0), str(y), "mousedown", "1", "sleep", "0.2"]
for k in range(1, {steps} + 1):
    chain += ["mousemove", str(x0 + span * k // {steps}), str(y), "sleep", str({pause})]
chain += ["mouseup", "1"]
before = len(renders())
start = time.monotonic()
subprocess.run(["xdotool"] + chain)
elapsed = time.monotonic() - start
time.sleep(0.5)
during = renders()[before:]
if "{shot}":
    subprocess.run(["import", "-window", "root", "{shot}"])
program.terminate()
program.wait()
n = len(during)
print("drag: %d mouse steps in %.2f s, %d renders: %.1f frames per second" % ({steps}, elapsed, n, n / elapsed))
if n:
    during.sort()
    print("render time: median %.2f ms, 90th percentile %.2f ms, max %.2f ms" % (during[n // 2], during[int(n * 0.9)], during[-1]))
'''

if __name__ == "__main__":
    main()
