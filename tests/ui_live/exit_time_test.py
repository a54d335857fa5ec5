"""How soon the program ends after its last window goes.

Opens the conversion window by keyboard, then ends the program one way (PATH, the second
argument): "exit" clicks Exit, "convert" clicks the sample quiz and the convert button,
"close" has the window manager close the window (Alt+F4 under openbox). It measures from the
click or key to the end of the process and to the end of its output, which a script reading it
waits for; both must come within the bound. Run by run-on-x-server, which provides the X server.
"""

import os
import select
import subprocess
import sys
import tempfile
import time

PROGRAM = os.path.abspath(sys.argv[1])
PATH = sys.argv[2]
# The goal is 0.2 s; the bound leaves room for a loaded machine and still catches an end that
# waits a second or more after the window has gone.
BOUND_SECONDS = 1.0
TWIPS_PER_PIXEL = 15


def xdotool(*arguments):
    return subprocess.run(["xdotool", *arguments], check=True, capture_output=True,
                          text=True).stdout.split()


def wait_for_window(name, seconds=10):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % name],
                               capture_output=True, text=True).stdout.split()
        if found:
            return found[0]
        time.sleep(0.1)
    raise SystemExit("FAIL: the window %r did not appear" % name)


def client_origin(window):
    shown = subprocess.run(["xwininfo", "-id", window], check=True, capture_output=True,
                           text=True).stdout
    values = {}
    for line in shown.splitlines():
        if "Absolute upper-left" in line:
            values[line.split()[2].rstrip(":")] = int(line.split()[-1])
    return values["X"], values["Y"]


def click(window, left, top, width, height):
    """Clicks the middle of a control of `window` given in twips of its client area, and gives
    the time just before the click."""
    x, y = client_origin(window)
    xdotool("mousemove", str(x + (left + width // 2) // TWIPS_PER_PIXEL),
            str(y + (top + height // 2) // TWIPS_PER_PIXEL))
    time.sleep(0.3)
    pressed = time.monotonic()
    xdotool("click", "1")
    return pressed


def main():
    folder = tempfile.mkdtemp()
    program = subprocess.Popen([PROGRAM], cwd=folder, stdout=subprocess.PIPE,
                               stderr=subprocess.STDOUT, env=dict(os.environ,
                               QT_QPA_PLATFORM="xcb"))
    try:
        # The welcome window, with the keyboard on "Instructions".
        deadline = time.monotonic() + 10
        while not subprocess.run(["xdotool", "search", "--onlyvisible", "--class", "corvella"],
                                 capture_output=True).stdout:
            if time.monotonic() > deadline:
                raise SystemExit("FAIL: the welcome window did not appear")
            time.sleep(0.1)
        time.sleep(1)
        xdotool("key", "shift+Tab")
        time.sleep(0.3)
        xdotool("key", "space")  # "Convert a file"
        main_window = wait_for_window("Corvella III")
        time.sleep(1)

        if PATH == "convert":
            click(main_window, 2640 + 60, 800 + 240, 2535, 240)  # the first file: quiz-eg.txt
            time.sleep(0.5)
            pressed = click(main_window, 2640, 5160, 3615, 975)  # the convert button
        elif PATH == "exit":
            pressed = click(main_window, 2640, 6240, 3615, 375)
        elif PATH == "close":
            xdotool("windowactivate", "--sync", main_window)
            time.sleep(0.3)
            pressed = time.monotonic()
            xdotool("key", "alt+F4")
        else:
            raise SystemExit("unknown path %r" % PATH)

        output_closed = None
        while output_closed is None and time.monotonic() - pressed < 10:
            ready, _, _ = select.select([program.stdout], [], [], 0.01)
            if ready and not os.read(program.stdout.fileno(), 4096):
                output_closed = time.monotonic() - pressed
        program.wait(timeout=10)
        ended = time.monotonic() - pressed
    finally:
        if program.poll() is None:
            program.kill()

    if PATH == "convert" and not os.path.exists(os.path.join(folder, "quiz-eg.html")):
        raise SystemExit("FAIL: the conversion wrote no page")
    print("%s: the process ended %.3f s after the click, its output %.3f s after" %
          (PATH, ended, output_closed if output_closed is not None else float("nan")))
    if output_closed is None or output_closed > BOUND_SECONDS or ended > BOUND_SECONDS:
        raise SystemExit("FAIL: the program did not end within %.1f s" % BOUND_SECONDS)


main()
