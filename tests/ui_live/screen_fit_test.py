"""Every window of the program lies within a screen too small for it at its scale.

Runs the program at a scale of 2 on the screen run-on-x-server provides (1920x1080 under
openbox: the example window then needs more height than the screen has), opens the four windows
by keyboard and checks that each window's frame, as the window manager draws it, lies within the
screen. Given a folder as its second argument, it leaves a screenshot of each window there.
"""

import os
import subprocess
import sys
import tempfile
import time


failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message)


def run(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout


def key(*names):
    run("xdotool", "key", "--delay", "100", *names)


def screen_size():
    for line in run("xwininfo", "-root").splitlines():
        if "Width:" in line:
            width = int(line.split()[-1])
        if "Height:" in line:
            height = int(line.split()[-1])
    return width, height


def visible_windows(pid):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid), "."],
                           capture_output=True, text=True).stdout.split()
    return set(found)


def wait_for_window(pid, name, seconds=10):
    """The program's window called `name` once it is shown and framed."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        for window in visible_windows(pid):
            title = subprocess.run(["xdotool", "getwindowname", window], capture_output=True,
                                   text=True).stdout.rstrip("\n")
            if title == name and frame_extents(window) is not None:
                time.sleep(0.5)  # the window manager places it after framing it
                return window
        time.sleep(0.1)
    raise SystemExit("FAIL: the window %r did not appear" % name)


def frame_extents(window):
    shown = subprocess.run(["xprop", "-id", window, "_NET_FRAME_EXTENTS"], capture_output=True,
                           text=True).stdout
    if "=" not in shown:
        return None
    return [int(value) for value in shown.split("=")[1].split(",")]


def frame(window):
    """The window's frame on the screen: left, top, right and bottom edges."""
    values = {}
    for line in run("xwininfo", "-id", window).splitlines():
        line = line.strip()
        for field in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"):
            if line.startswith(field + ":"):
                values[field] = int(line.split()[-1])
    left, right, top, bottom = frame_extents(window)
    x, y = values["Absolute upper-left X"], values["Absolute upper-left Y"]
    return (x - left, y - top, x + values["Width"] + right, y + values["Height"] + bottom)


def open_every_window(pid, visit):
    """Opens the four windows by keyboard, calling `visit` with each window's name and id once
    it is shown: the welcome window, the instructions, the example, then, both closed by
    Escape, the conversion window."""
    # The welcome window has no title; it is the program's first window.
    deadline = time.monotonic() + 10
    while not visible_windows(pid) and time.monotonic() < deadline:
        time.sleep(0.1)
    time.sleep(1)
    (welcome,) = visible_windows(pid)
    visit("welcome", welcome)
    key("Return")  # "Instructions" has the focus
    visit("Instructions", wait_for_window(pid, "Instructions"))
    key(*["Tab"] * 10, "Return")  # from "Line 1" to the example's button
    visit("HTML Example", wait_for_window(pid, "HTML Example"))
    key("Escape", "Escape")
    key("Tab", "Tab", "Return")  # from "Instructions" past the logo to "Convert a file"
    visit("Corvella III", wait_for_window(pid, "Corvella III"))


def check_on_screen(name, window):
    width, height = screen_size()
    left, top, right, bottom = frame(window)
    check(left >= 0 and top >= 0 and right <= width and bottom <= height,
          "the frame of %r spans %d,%d to %d,%d on a %dx%d screen"
          % (name, left, top, right, bottom, width, height))
    if SHOTS:
        run("import", "-window", "root", os.path.join(SHOTS, name.replace(" ", "-") + ".png"))


def main():
    with tempfile.TemporaryDirectory() as folder:
        program = subprocess.Popen([PROGRAM], cwd=folder, env=dict(
            os.environ, QT_QPA_PLATFORM="xcb", QT_SCALE_FACTOR="2", NO_AT_BRIDGE="1"))
        try:
            open_every_window(program.pid, check_on_screen)
        finally:
            program.kill()
            program.wait()
    if failures:
        raise SystemExit("%d check(s) failed" % len(failures))
    print("every window lies within the screen")


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv[1])
    SHOTS = sys.argv[2] if len(sys.argv) > 2 else None
    main()
