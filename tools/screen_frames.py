"""What reaches the screen of a virtual X server: the program's window, the
damage the X server records on it, and whether the stars are drawn there.

Shared by tools/time_first_chart.py and bench/xvfb_drag.py. Needs Debian's
python3-xlib (run the tools with /usr/bin/python3) and Xvfb.

The X server stamps every damage event with its own clock in milliseconds,
which on Linux is the monotonic clock that time.monotonic() reads, so a
damage is timed where it happened, not when this client got round to it.
"""

import os
import select
import subprocess
import sys
import time

try:
    from Xlib import X, display as xdisplay
    from Xlib.ext import damage
except ImportError:  # pragma: no cover - a clear message instead of a trace
    sys.exit("python3-xlib is needed: apt-get install python3-xlib, and run with /usr/bin/python3")

WINDOW_TITLE = " - Orbelune 5"


def start_xvfb(width=1920, height=1080):
    """A virtual X server of width x height; returns (process, display)."""
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", f"{width}x{height}x24",
                               "-nolisten", "tcp"], pass_fds=(write,), stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as pipe:
        number = pipe.readline().strip()
    if not number:
        server.kill()
        sys.exit("Xvfb did not start")
    return server, ":" + number


def now_ms():
    """The monotonic clock in milliseconds, as the X server stamps events."""
    return time.monotonic() * 1000.0


class ScreenWatch:
    """Watches the top-level windows of a display for the program's window and
    records the damage on it: (server time in ms, x, y, width, height)."""

    def __init__(self, display_name):
        self.display = xdisplay.Display(display_name)
        if not self.display.has_extension("DAMAGE"):
            sys.exit("the X server has no DAMAGE extension")
        self.display.damage_query_version()
        self.root = self.display.screen().root
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.display.sync()
        self.window = None
        self.damages = []
        # The server's millisecond clock wraps at 2^32; the offset to the
        # monotonic clock is checked against the first event.
        self._watched = set()

    def _consider(self, window):
        if window.id in self._watched:
            return
        try:
            name = window.get_wm_name() or ""
        except Exception:  # the window may be gone already
            return
        if WINDOW_TITLE in name:
            self._watched.add(window.id)
            self.window = window
            window.damage_create(damage.DamageReportRawRectangles)
            self.display.sync()

    def _check_top_levels(self):
        for child in self.root.query_tree().children:
            self._consider(child)

    def pump(self, timeout):
        """Reads the events that arrive within timeout seconds (at least one
        read); returns the damage records received."""
        got = []
        deadline = time.monotonic() + timeout
        while True:
            while self.display.pending_events():
                event = self.display.next_event()
                if event.type in (X.MapNotify, X.CreateNotify, X.PropertyNotify, X.ConfigureNotify):
                    if self.window is None:
                        self._check_top_levels()
                elif (self.window is not None and event.__class__.__name__ == "DamageNotify"
                      and event.drawable.id == self.window.id):
                    area = event.area
                    record = (self._server_ms(event.timestamp), area.x, area.y, area.width, area.height)
                    self.damages.append(record)
                    got.append(record)
            if self.window is None:
                self._check_top_levels()
            left = deadline - time.monotonic()
            if left <= 0:
                return got
            select.select([self.display.fileno()], [], [], min(left, 0.05))

    def _server_ms(self, stamp):
        """The event's server time on the monotonic clock (ms)."""
        mono = now_ms()
        # Same clock, 32-bit: unwrap next to the present.
        wrapped = mono % 4294967296.0
        delta = stamp - wrapped
        if delta > 2147483648.0:
            delta -= 4294967296.0
        elif delta < -2147483648.0:
            delta += 4294967296.0
        if abs(delta) > 10000.0:  # not the monotonic clock: the receipt time
            return mono
        return mono + delta

    def star_points(self, box=None):
        """Counts star-like points in the window: pixels of the chart far
        brighter than the pixels three steps around them (a star disc on the
        dark sky), which the light panels and text of the window never give.
        box is (x, y, width, height) in window pixels, default the middle."""
        geometry = self.window.get_geometry()
        if box is None:
            box = (geometry.width // 3, geometry.height // 4, geometry.width // 2, geometry.height // 2)
        x0, y0, w, h = box
        image = self.window.get_image(x0, y0, w, h, X.ZPixmap, 0xffffffff)
        data = image.data
        stride = len(data) // h
        def bright(x, y):
            i = y * stride + 4 * x
            return max(data[i], data[i + 1], data[i + 2])
        count = 0
        for y in range(3, h - 3, 2):
            for x in range(3, w - 3, 2):
                b = bright(x, y)
                if b < 110:
                    continue
                if max(bright(x - 3, y), bright(x + 3, y), bright(x, y - 3), bright(x, y + 3)) < b - 70:
                    count += 1
        return count
