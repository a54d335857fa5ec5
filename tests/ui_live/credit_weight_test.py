"""The welcome window's credit line, "Ombrant Software, Inc.", is drawn bold italic on the screen.

The program's Garamond has no bold italic face, so the line is bold only if the italic is
emboldened on its way to the screen. The test takes a screenshot of the X screen (not a grab
inside the program, which draws afresh and may differ from what reached the screen) and compares
the width of the line's strokes with those of the regular italic, rendered by ImageMagick from
the same font file at the same pixel size. Arguments: the program, the regular italic font file
and the scale factor. Run by run-on-x-server, which provides the X server.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

PROGRAM = os.path.abspath(sys.argv[1])
ITALIC_FONT = os.path.abspath(sys.argv[2])
SCALE = float(sys.argv[3])
TEXT = "Ombrant Software, Inc."
PIXELS = 24  # 18 pt at 96 dots per inch
TWIPS_PER_PIXEL = 15
# The label's left and top in the window, in twips (its frame's offset included), and how far
# down its lines may be read before the product name below begins.
LABEL_LEFT, LABEL_TOP, LABEL_ROWS_TWIPS = 37 + 3360, 60 + 240, 360
# Qt's emboldening and a bold face widen strokes by half or more; antialiasing and hinting move
# a regular rendering by a tenth at most.
LEAST_RATIO = 1.3


def run(*command):
    return subprocess.run(command, check=True, capture_output=True).stdout


def grey_rows(png_or_label):
    """The rows of a picture as lists of grey levels 0..255, read through ImageMagick's PGM."""
    data = run("convert", *png_or_label, "-colorspace", "gray", "-depth", "8", "pgm:-")
    fields, rest = [], data
    while len(fields) < 4:  # magic, width, height, maximum
        rest = rest.lstrip()
        end = min(i for i in (rest.find(b" "), rest.find(b"\n")) if i >= 0)
        fields.append(rest[:end])
        rest = rest[end:]
    width, height = int(fields[1]), int(fields[2])
    pixels = rest[1:]
    return [list(pixels[y * width:(y + 1) * width]) for y in range(height)]


def mean_stroke_width(rows):
    """The mean length of the horizontal runs of dark pixels (darker than mid-grey): for text of
    one size, the width of its strokes."""
    runs = []
    for row in rows:
        length = 0
        for level in row + [255]:
            if level < 128:
                length += 1
            elif length:
                runs.append(length)
                length = 0
    if not runs:
        raise SystemExit("FAIL: no dark strokes where the credit line should be")
    return sum(runs) / len(runs)


def welcome_window_origin():
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--class", "corvella"],
                               capture_output=True, text=True).stdout.split()
        if found:
            shown = run("xwininfo", "-id", found[0]).decode()
            values = {line.split()[2].rstrip(":"): int(line.split()[-1])
                      for line in shown.splitlines() if "Absolute upper-left" in line}
            return values["X"], values["Y"]
        time.sleep(0.1)
    raise SystemExit("FAIL: the welcome window did not appear")


def screen_stroke_width():
    program = subprocess.Popen([PROGRAM], cwd=tempfile.mkdtemp(), stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL,
                               env=dict(os.environ, QT_QPA_PLATFORM="xcb",
                                        QT_SCALE_FACTOR=str(SCALE)))
    try:
        x, y = welcome_window_origin()
        time.sleep(1)  # drawn and flushed
        shot = os.path.join(tempfile.mkdtemp(), "screen.png")
        run("import", "-window", "root", shot)
    finally:
        program.kill()
        program.wait()
    left, top, width, height = (round(twips * SCALE / TWIPS_PER_PIXEL) for twips in
                                (LABEL_LEFT, LABEL_TOP, 3240, LABEL_ROWS_TWIPS))
    left, top = x + left, y + top
    return mean_stroke_width(grey_rows([shot, "-crop", "%dx%d+%d+%d" % (width, height, left, top),
                                        "+repage"]))


def regular_italic_stroke_width():
    return mean_stroke_width(grey_rows(["-background", "white", "-fill", "black", "-font",
                                        ITALIC_FONT, "-density", "72", "-pointsize",
                                        "%g" % (PIXELS * SCALE), "label:" + TEXT]))


def main():
    if not (shutil.which("convert") and shutil.which("import")):
        print("skipped: credit_weight_test.py needs imagemagick (tools/setup-debian installs it)")
        sys.exit(77)
    drawn = screen_stroke_width()
    regular = regular_italic_stroke_width()
    print("scale %g: strokes of the credit line %.2f px, of the regular italic %.2f px (%.2f)" %
          (SCALE, drawn, regular, drawn / regular))
    if drawn < LEAST_RATIO * regular:
        raise SystemExit("FAIL: the credit line is not bold: its strokes are under %.1f times "
                         "those of the regular italic" % LEAST_RATIO)


main()
