"""What a screen reader reads of the four windows, from the live AT-SPI tree.

Starts the program, walks each window as it opens and checks that it reads as a frame, that
every control the keyboard reaches has a name, that no two share one within a window, and that
each has the role it shows; then presses the logo with Space while it has the focus and the face
through its press action, and checks that each swapped its picture. Escape leaves the example
and the instructions. In the conversion window the folder's one quiz is chosen by Tab and Space,
and no object but the focused one hears of the focus while a file appears in the folder, neither
beside the title box nor behind a message. Run by run-on-x-server, which provides the X server
and the session bus.
"""

import os
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

PROGRAM = os.path.abspath(sys.argv[1])

# The roles of the controls the keyboard reaches, by accessible name, window by window.
PUSH, RADIO, TEXT, LIST, COMBO = "push button", "radio button", "text", "list", "combo box"
WELCOME = {"Logo": PUSH, "Convert a file": PUSH, "Instructions": PUSH}
INSTRUCTIONS = dict(
    {"Line %d" % n: PUSH for n in range(1, 11)},
    **{"See the above quiz after its conversion to HTML": PUSH, "Face": PUSH, "Finished": PUSH})
EXAMPLE = {"The sample quiz's page after grading": "image", "Finished Looking": PUSH}
MAIN = dict(
    {"%s %s %s" % (group, colour, step): PUSH
     for group in ("Background", "Text") for colour in ("red", "green", "blue")
     for step in ("up", "down")},
    **{"%s %s level" % (group, colour): TEXT
       for group in ("Background", "Text") for colour in ("red", "green", "blue")},
    **{"Drives": COMBO, "Folders": LIST, "Files": LIST, "Show quiz text files": RADIO,
       "Show all files": RADIO, "Page title": TEXT, "Answer labels: letters": RADIO,
       "Answer labels: numbers": RADIO, "Answer labels: none": RADIO, "Convert": PUSH,
       "Exit": PUSH, "Colour preview": TEXT})

# The pictures, by window: each is one object, without the hidden pictures it swaps in.
PICTURES = {"welcome": "Logo", "instructions": "Face",
            "example": "The sample quiz's page after grading"}

# The convert button's menu of outputs, entry by entry, beginning with the click's own.
OUTPUTS_FIRST = ["Convert to the classic page",
                 "Convert to an accessible page (phones, screen readers)",
                 "Export for Moodle as GIFT"]

# Roles whose children are the items of one control, not controls of their own.
ITEM_HOLDERS = {LIST, COMBO, "list box", "table", "tree"}

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message)


def wait_for(find, what, seconds=10):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            found = find()
        except Exception:  # the tree changes while it is walked
            found = None
        if found:
            return found
        time.sleep(0.1)
    raise SystemExit("FAIL: %s did not appear within %d s" % (what, seconds))


def program_application():
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.name == "corvella":
            return application
    return None


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def descendants(accessible):
    for child in accessible:
        if child is None:
            continue
        yield child
        if child.getRoleName() not in ITEM_HOLDERS:
            yield from descendants(child)


def window_holding(name):
    """The showing window of the program that holds a showing control named `name`."""
    application = program_application()
    if application is None:
        return None
    for window in application:
        if window is None or not showing(window):
            continue
        for control in descendants(window):
            if control.name == name and showing(control):
                return window
    return None


def control(window, name):
    for found in descendants(window):
        if found.name == name and showing(found):
            return found
    raise SystemExit("FAIL: no control named %r" % name)


# Every control that takes the focus when enabled: the convert button before a file is chosen and
# the colour preview, which is always disabled, are read all the same.
def check_window(title, window, expected):
    check(window.getRoleName() == "frame", "the %s window is a %s" % (title, window.getRoleName()))
    focusable = [c for c in descendants(window)
                 if showing(c) and c.getState().contains(pyatspi.STATE_FOCUSABLE)]
    names = [c.name for c in focusable]
    for c in focusable:
        check(c.name.strip() != "", "%s: a focusable %s has no name" % (title, c.getRoleName()))
    for name in sorted(set(names)):
        check(names.count(name) == 1,
              "%s: %d controls are named %r" % (title, names.count(name), name))
    check(sorted(names) == sorted(expected),
          "%s: the focusable controls are %s, not %s" % (title, sorted(names), sorted(expected)))
    if title in PICTURES:
        picture = control(window, PICTURES[title])
        check(picture.childCount == 0,
              "%s: the picture has %d children" % (title, picture.childCount))
    for name, role in expected.items():
        found = [c for c in descendants(window) if c.name == name and showing(c)]
        if found:
            check(found[0].getRoleName() == role,
                  "%s: %r is a %s, not a %s" % (title, name, found[0].getRoleName(), role))
        else:
            check(False, "%s: nothing is named %r" % (title, name))


def press(accessible):
    actions = accessible.queryAction()
    for i in range(actions.nActions):
        if actions.getName(i) in ("press", "Press", "click"):
            actions.doAction(i)
            return
    raise SystemExit("FAIL: %r has no press action" % accessible.name)


def description_becomes(accessible, text):
    wait_for(lambda: accessible.description == text, "%r described as %r" % (accessible.name, text))


def focused_after(keys, role, seconds=10):
    """The control of `role` that takes the focus after `keys` are pressed. A menu is a popup,
    which the tree lists under no window, so it is met as a screen reader meets it: by the focus
    moving to its entry."""
    found = []

    def on_focus(event):
        if event.detail1 == 1 and event.source is not None and event.source.getRoleName() == role:
            found.append(event.source)
            pyatspi.Registry.stop()

    def press_keys():
        key(*keys)
        return False

    def give_up():
        pyatspi.Registry.stop()
        return False

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    GLib.timeout_add(200, press_keys)
    timeout = GLib.timeout_add(seconds * 1000, give_up)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(on_focus, "object:state-changed:focused")
    if found:
        GLib.source_remove(timeout)
        return found[0]
    raise SystemExit("FAIL: no %s took the focus after %s" % (role, " ".join(keys)))


def key(*names):
    subprocess.run(["xdotool", "key"] + list(names), check=True)


def focus_events_during(action, seconds=1.5):
    """The objects that report gaining or losing the focus while `action` runs and for
    `seconds` after it, as (role, name, gained)."""
    events = []

    def on_focus(event):
        source = event.source
        events.append((source.getRoleName(), source.name, event.detail1 == 1)
                      if source is not None else ("?", "?", event.detail1 == 1))

    def act():
        action()
        return False

    def stop():
        pyatspi.Registry.stop()
        return False

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    GLib.timeout_add(200, act)
    GLib.timeout_add(200 + int(seconds * 1000), stop)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(on_focus, "object:state-changed:focused")
    return events


def write_quiz(folder, name):
    with open(os.path.join(folder, name), "w") as quiz:
        quiz.write("Q\r\n2 1\r\nA\r\nB\r\n")


def text_of(accessible):
    return accessible.queryText().getText(0, -1)


def gone(window):
    try:
        return not showing(window)
    except Exception:  # the window's object is gone with it
        return True


# A keyboard user in a folder of one quiz: Tab from the pattern to the Files list, whose cursor
# is on the quiz at once, and Space chooses it as a click does.
def check_keyboard_choice(main_window):
    focus(control(main_window, "Show quiz text files"))
    files = focused_after(["Tab"], "list item")
    check(files.name == "quiz-eg.txt", "Tab reaches %r in the Files list" % files.name)
    key("space")
    convert = control(main_window, "Convert")
    wait_for(lambda: convert.getState().contains(pyatspi.STATE_ENABLED), "Convert enabled by Space")
    title = control(main_window, "Page title")
    check(text_of(title) == "QUIZ-EG", "Space gives the title %r" % text_of(title))


# A file appears while the focus is in the title box: the lists re-read the folder and keep
# their choice without a word about the focus.
def check_quiet_refresh(folder, main_window):
    title = control(main_window, "Page title")
    focus(title)
    events = focus_events_during(lambda: write_quiz(folder, "appearing.txt"))
    check(events == [], "a file appearing beside the title box moves the focus: %s" % events)
    files = control(main_window, "Files")
    wait_for(lambda: any(i is not None and i.name == "appearing.txt" for i in files),
             "the new file listed")
    focused = [c.name for c in descendants(main_window)
               if c.getState().contains(pyatspi.STATE_FOCUSED)]
    for items in (files, control(main_window, "Folders")):
        focused += [i.name for i in items
                    if i is not None and i.getState().contains(pyatspi.STATE_FOCUSED)]
    check(focused == ["Page title"], "focused with the title box: %s" % focused)


def focus(accessible):
    accessible.queryComponent().grabFocus()
    wait_for(lambda: accessible.getState().contains(pyatspi.STATE_FOCUSED),
             "the focus on %r" % accessible.name)


# The sample quiz chosen, the convert button's menu opens with the Menu key and with Shift+F10,
# reads as a named menu of described entries, and writes an export chosen with the arrows and
# Enter; the export's report and the low-contrast question read as named messages.
def check_output_menu(folder, main_window):
    files = control(main_window, "Files")
    item = wait_for(lambda: next((i for i in files if i is not None and showing(i)
                                  and i.name == "quiz-eg.txt"), None), "the sample quiz listed")
    box = item.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(box.x + box.width // 2),
                    str(box.y + box.height // 2), "click", "1"], check=True)
    convert = control(main_window, "Convert")
    wait_for(lambda: convert.getState().contains(pyatspi.STATE_ENABLED), "a file chosen")
    focus(convert)
    for opening in ("Menu", "shift+F10"):
        entry = focused_after([opening], "menu item")
        check(entry.name == OUTPUTS_FIRST[0], "the menu opens on %r" % entry.name)
        menu = entry.parent
        check(menu.name == "Outputs", "the output menu is called %r" % menu.name)
        check(menu.description != "", "the output menu has no description")
        # Separators set the read entries and the accessible page's language apart.
        entries = [item for item in menu
                   if item is not None and item.getRoleName() != "separator"]
        names = [item.name for item in entries]
        check(names[:len(OUTPUTS_FIRST)] == OUTPUTS_FIRST,
              "the output menu reads %s after %s" % (names, opening))
        # Below the outputs, radio entries say how the chosen file is read.
        reads = [item for item in entries if item.name.startswith("Read as ")]
        check([item.name for item in reads][:1] == ["Read as Corvella's quiz text"],
              "the menu's read entries are %s" % [item.name for item in reads])
        check(names[-1] == "Language of the accessible page: English",
              "the output menu ends with %r" % names[-1])
        for item in entries:
            check(item.getRoleName() == "menu item",
                  "%r is a %s, not a menu item" % (item.name, item.getRoleName()))
        # Qt reads a radio entry as a menu item, checked when chosen.
        check([item.getState().contains(pyatspi.STATE_CHECKED) for item in reads] ==
              [True] + [False] * (len(reads) - 1),
              "the quiz text is not the one read entry chosen")
        key("Escape")
        wait_for(lambda: convert.getState().contains(pyatspi.STATE_FOCUSED),
                 "the focus back on the convert button")

    focused_after(["shift+F10"], "menu item")
    key("Down", "Down", "Return")  # from the click's entry to the GIFT export
    done = wait_for(lambda: window_holding("OK"), "the report of the export")
    check_message(done, ["OK"], "gift.txt")
    events = focus_events_during(lambda: write_quiz(folder, "behind-the-message.txt"))
    check(events == [], "a file appearing behind the message moves the focus: %s" % events)
    press(control(done, "OK"))
    check(any(name.endswith(".gift.txt") for name in os.listdir(folder)),
          "no GIFT file in %s" % os.listdir(folder))

    # Text as light as the background: the accessible page asks first. A pressed button clicks
    # a moment later, and a second press within that moment makes one click of the two, so
    # each press waits for its level to move.
    for colour in ("red", "green", "blue"):
        level = control(main_window, "Text %s level" % colour)
        for _ in range(5):
            before = text_of(level)
            press(control(main_window, "Text %s up" % colour))
            wait_for(lambda: text_of(level) != before, "the text's %s level up from %s"
                     % (colour, before))
        check(text_of(level) == "FF", "the text's %s level is %s" % (colour, text_of(level)))
    focus(convert)
    focused_after(["shift+F10"], "menu item")
    key("Down", "Return")
    question = wait_for(lambda: window_holding("Write it anyway"), "the low-contrast question")
    check_message(question, ["Write it anyway", "Cancel"], "contrasts only")
    press(control(question, "Cancel"))
    wait_for(lambda: window_holding("Cancel") is None, "the question closed")


def check_message(window, buttons, words):
    focused = [c.name for c in descendants(window)
               if c.getState().contains(pyatspi.STATE_FOCUSED)]
    check(len(focused) == 1 and focused[0] in buttons,
          "focused in the message with %s: %s" % (words, focused))
    texts = [c.name for c in descendants(window) if c.getRoleName() == "label"]
    check(any(words in text for text in texts), "no message reads %r: %s" % (words, texts))
    for name in buttons:
        found = control(window, name)
        check(found.getRoleName() == PUSH, "%r is a %s" % (name, found.getRoleName()))
        check(found.description != "", "the message's %r has no description" % name)


def main():
    pyatspi.Registry.getDesktop(0)  # starts the accessibility bus before the program asks for it
    folder = tempfile.mkdtemp()
    program = subprocess.Popen([PROGRAM], cwd=folder, env=dict(os.environ,
                               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb"))
    try:
        welcome = wait_for(lambda: window_holding("Convert a file"), "the welcome window")
        check_window("welcome", welcome, WELCOME)
        check(welcome.name == "Welcome to Corvella",
              "the welcome window is called %r" % welcome.name)

        # Space on the focused logo swaps its picture, as a click does.
        logo = control(welcome, "Logo")
        check(logo.description == "The plain logo",
              "the logo is described as %r" % logo.description)
        logo.queryComponent().grabFocus()
        wait_for(lambda: logo.getState().contains(pyatspi.STATE_FOCUSED), "the focus on the logo")
        subprocess.run(["xdotool", "key", "space"], check=True)
        description_becomes(logo, "The logo with its tongue out")

        press(control(welcome, "Instructions"))
        instructions = wait_for(lambda: window_holding("Line 1"), "the instructions window")
        check_window("instructions", instructions, INSTRUCTIONS)
        line = control(instructions, "Line 2")
        check(line.description.startswith("LINE 2: Only two numbers on this line."),
              "Line 2 is described as %r" % line.description)
        face = control(instructions, "Face")
        press(face)
        description_becomes(face, "The face in disguise")

        press(control(instructions, "See the above quiz after its conversion to HTML"))
        example = wait_for(lambda: window_holding("Finished Looking"), "the example window")
        check_window("example", example, EXAMPLE)
        focus(control(example, "Finished Looking"))
        key("Escape")
        wait_for(lambda: gone(example), "the example closed by Escape")
        check(showing(instructions), "Escape in the example closed the instructions")
        focus(control(instructions, "Line 3"))
        key("Escape")
        wait_for(lambda: gone(instructions), "the instructions closed by Escape")

        press(control(welcome, "Convert a file"))
        main_window = wait_for(lambda: window_holding("Exit"), "the conversion window")
        check_window("conversion", main_window, MAIN)
        preview = control(main_window, "Colour preview")
        check(preview.description == "Text colour 000000 on background colour FFFFFF",
              "the preview is described as %r" % preview.description)
        press(control(main_window, "Background red down"))
        description_becomes(preview, "Text colour 000000 on background colour CCFFFF")

        check_keyboard_choice(main_window)
        check_quiet_refresh(folder, main_window)
        check_output_menu(folder, main_window)

        press(control(main_window, "Exit"))
        program.wait(timeout=10)
    finally:
        if program.poll() is None:
            program.kill()
    if failures:
        raise SystemExit("%d check(s) failed" % len(failures))
    print("every window reads as it should")


main()
