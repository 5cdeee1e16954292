#!/usr/bin/env python3
"""First chart and peak memory with a large user's asteroid catalogue.

    bench/minor_body_first_chart.py [--records N] [--runs N] [--program PATH]

Like tools/time_first_chart.py (whose runs under Xvfb it uses), but before the timed runs
it replaces the user's "Asteroids.txt" in the fresh home folder by N synthetic
records (default 1,000,000) in the program's one-line orbit layout, written by
write_catalogue below. The asteroids stay hidden, as they are by default.

    bench/minor_body_first_chart.py --write-only FILE --records N

only writes such a catalogue to FILE (for a user's folder, or the benchmarks).
"""

import argparse
import os
import runpy
import shutil
import statistics
import sys
import tempfile
import types

HERE = os.path.dirname(os.path.abspath(__file__))
TIMER = os.path.join(HERE, "..", "tools", "time_first_chart.py")


def write_catalogue(path, count):
    """count main-belt orbits, the same on every run, in the one-line layout."""
    state = 0x9E3779B97F4A7C15
    mask = (1 << 64) - 1

    def next_number():
        nonlocal state
        state = (state * 6364136223846793005 + 1442695040888963407) & mask
        return (state >> 11) / 9007199254740992.0

    with open(path, "w", encoding="latin-1", newline="\r\n") as out:
        for i in range(count):
            m, w, node = 360.0 * next_number(), 360.0 * next_number(), 360.0 * next_number()
            inc, e = 30.0 * next_number(), 0.3 * next_number()
            a, h = 2.1 + 1.3 * next_number(), 8.0 + 12.0 * next_number()
            out.write("        %5.2f %5.2f K24AH %9.5f  %9.5f  %9.5f  %9.5f  %9.7f             %11.7f%s%s\n"
                      % (h, 0.15, m, w, node, inc, e, a, " " * 63, "Synthetic %d" % (i + 1)))


def load_timer():
    """The timing tool's functions, read from its file (it is a script, not a package)."""
    return types.SimpleNamespace(**runpy.run_path(TIMER))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--records", type=int, default=1000000)
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--program", default=os.path.join(HERE, "..", "build", "orbelune"))
    parser.add_argument("--write-only", metavar="FILE")
    args = parser.parse_args()

    if args.write_only:
        write_catalogue(args.write_only, args.records)
        return

    timer = load_timer()
    frames = timer.screen_frames
    program = os.path.abspath(args.program)
    home = tempfile.mkdtemp(prefix="orbelune-asteroids-")
    # A home place near local midnight, as the timer gives its own home.
    timer.write_night_settings(home)
    server, display = frames.start_xvfb()
    try:
        watch = frames.ScreenWatch(display)
        # The first start copies the default catalogues into the user's folder.
        first, _, _ = timer.run_once(program, home, display, watch)
        if first is None:
            sys.exit("the first start showed no stars")
        targets = [os.path.join(root, name) for root, _, names in os.walk(home) for name in names
                   if name == "Asteroids.txt"]
        if len(targets) != 1:
            sys.exit(f"expected one user's Asteroids.txt under {home}, found {targets}")
        write_catalogue(targets[0], args.records)
        skies, own, peaks = [], [], []
        for i in range(args.runs):
            sky, inside, peak = timer.run_once(program, home, display, watch)
            if sky is None:
                sys.exit(f"run {i + 1}: no stars on the screen")
            skies.append(sky)
            own.append(inside if inside is not None else float("nan"))
            peaks.append(peak)
            print(f"run {i + 1}: first sky on the screen {sky:7.1f} ms, in process {own[-1]:7.1f} ms, "
                  f"peak memory {peak:6.1f} MiB")
        print(f"median of {args.runs} with {args.records} asteroids: first sky on the screen "
              f"{statistics.median(skies):.1f} ms, in process {statistics.median(own):.1f} ms, "
              f"peak memory {statistics.median(peaks):.1f} MiB")
    finally:
        server.terminate()
        server.wait()
        shutil.rmtree(home, ignore_errors=True)

if __name__ == "__main__":
    main()
