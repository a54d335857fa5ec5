"""The windows look the same under a dark GTK theme as without a theme.

Runs the program twice in one folder, once as it comes and once under Debian's GTK platform
theme with Adwaita's dark variant, opens the four windows by keyboard alike in both runs and
checks that each window's picture is the same, pixel for pixel: no text of the design takes the
theme's light lettering onto the design's light grounds. The folder list alone is left out: its
folder icons are the desktop's own, and the theme's icons may differ in size. Skips (exit status 77) where Qt's GTK
platform theme is not installed. Run by run-on-x-server with a window manager.
"""

import glob
import os
import subprocess
import sys
import tempfile

from screen_fit_test import open_every_window, run

PROGRAM = os.path.abspath(sys.argv[1])
DARK = {"QT_QPA_PLATFORMTHEME": "gtk3", "GTK_THEME": "Adwaita:dark"}
TWIPS_PER_PIXEL = 15
# Left out of the comparison, by window: left, top, width and height in twips.
LEFT_OUT = {"Corvella III": (120, 1200, 2415, 990)}  # the folder list


def shoot_windows(folder, shots, theme):
    """Opens every window under `theme` and grabs each into `shots`; returns their names."""
    program = subprocess.Popen([PROGRAM], cwd=folder, env=dict(
        os.environ, QT_QPA_PLATFORM="xcb", NO_AT_BRIDGE="1", **theme))
    names = []

    def shoot(name, window):
        names.append(name)
        run("import", "-window", window, os.path.join(shots, name.replace(" ", "-") + ".png"))

    try:
        open_every_window(program.pid, shoot)
    finally:
        program.kill()
        program.wait()
    return names


def differing_pixels(name, first, second):
    masked = []
    for shot in (first, second):
        if name in LEFT_OUT:
            left, top, width, height = (v // TWIPS_PER_PIXEL for v in LEFT_OUT[name])
            run("convert", shot, "-fill", "black", "-draw",
                "rectangle %d,%d %d,%d" % (left, top, left + width, top + height), shot)
        masked.append(shot)
    compared = subprocess.run(["compare", "-metric", "AE", *masked, "null:"],
                              capture_output=True, text=True)
    return compared.stderr.strip()


def main():
    if not glob.glob("/usr/lib/*/qt6/plugins/platformthemes/libqgtk3.so"):
        print("skipped: needs qt6-gtk-platformtheme (tools/setup-debian installs it)")
        raise SystemExit(77)
    failures = 0
    with tempfile.TemporaryDirectory() as folder, tempfile.TemporaryDirectory() as plain, \
            tempfile.TemporaryDirectory() as dark:
        names = shoot_windows(folder, plain, {})
        shoot_windows(folder, dark, DARK)
        for name in names:
            file = name.replace(" ", "-") + ".png"
            differing = differing_pixels(name, os.path.join(plain, file),
                                         os.path.join(dark, file))
            if differing != "0":
                failures += 1
                print("FAIL: %s pixels of the %s window differ under the dark theme"
                      % (differing, name))
    if failures:
        raise SystemExit("%d window(s) differ" % failures)
    print("every window looks the same under the dark theme")


main()
