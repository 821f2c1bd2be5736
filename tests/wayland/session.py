#!/usr/bin/python3
"""The real program as a native Wayland client, driven as a keyboard and
screen reader user meets it: keys through the compositor's virtual keyboard
(wtype), names, texts and answers through the accessibility bus (AT-SPI).
It starts, names its check boxes and its rows choice, opens Help with its
text to be read and closes it, says Saved!, restores the defaults and starts
again on them, and asks before it ends; nothing on stderr. Run it in a
D-Bus session of its own inside tests/tools/with-wayland:

    with-wayland SCALE dbus-run-session -- session.py PROGRAM DEFAULT_CONFIG_SCRIPT
"""
import os
import subprocess
import sys
import tempfile
import time

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from accessibility_bus import applications, check, descendants, finish, poll, showing, wait_for  # noqa: E402

program, default_config = os.path.abspath(sys.argv[1]), sys.argv[2]


def press(window, name):
    """Presses the button called `name` in `window` through its action."""
    buttons = [n for n in descendants(window) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == name]
    if not buttons:
        sys.exit(f"FAIL: no button {name!r} in {window.name!r}")
    buttons[0].queryAction().doAction(0)


def key(name):
    """Types a key into the window that has the keyboard. The virtual
    keyboard's keymap holds every key the test types, in one order, and one
    more after them: GTK finds a key's binding (Tab, space, Return) only
    where its keymap, which may still be the one before, has the key, and
    never the keymap's last one."""
    subprocess.run(["wtype", "-p", "Escape", "-p", "Return", "-p", "space", "-p", "Tab", "-p", "BackSpace",
                    "-s", "300", "-k", name], check=True)


def click(window, name):
    """Presses the button called `name` as a keyboard user does: a button
    pressed through its accessibility action runs what it opens inside that
    call, and the program answers the bus again only once that is closed."""
    buttons = [n for n in descendants(window) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == name]
    if not buttons:
        sys.exit(f"FAIL: no button {name!r} in {window.name!r}")
    buttons[0].queryComponent().grabFocus()
    key("space")


def answer_box(app, caption, text, button):
    """The message box `caption` shows `text`; `button` answers it."""
    box = wait_for(f"the {caption!r} box", lambda: showing(app, caption))
    check(box.getRole() in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG), f"{caption!r} is a {box.getRoleName()}")
    texts = [n.name for n in descendants(box) if n.getRole() == pyatspi.ROLE_LABEL and n.name]
    check(any(text in t for t in texts + [box.description]), f"{caption!r} box: {text!r} not among {texts}")
    press(box, button)
    wait_for(f"the {caption!r} box closing", lambda: True if showing(app, caption) is None else None)


def check_names(main):
    """Each check box is named by its row's text and its column, the rows
    choice by its label."""
    texts = {n.name for n in descendants(main) if n.getRole() == pyatspi.ROLE_LABEL}
    boxes = [n.name for n in descendants(main) if n.getRole() == pyatspi.ROLE_CHECK_BOX]
    rows = [name.rsplit(" ", 1) for name in boxes]
    check(len(boxes) == 48 and len(set(boxes)) == 48, f"{len(set(boxes))} check boxes named apart, not 48")
    check(all(len(r) == 2 and r[0] in texts and r[1] in ("Show?", "Permanent?") for r in rows),
          f"check boxes not named by row and column: {[b for b, r in zip(boxes, rows) if r[0] not in texts][:3]}")
    choices = [n.name for n in descendants(main) if n.getRole() == pyatspi.ROLE_COMBO_BOX]
    check(choices == ["Number of Action Menu rows displayed at once:"], f"the rows choice is named {choices}")


game = tempfile.mkdtemp()
config = f"{game}/Dta/Quillion/ZRK_cfgActions.hpp"
os.makedirs(f"{game}/Dta/Quillion")
os.makedirs(f"{game}/@Quillion")
defaults = subprocess.run([default_config], capture_output=True, check=True).stdout
with open(config, "wb") as f:
    f.write(defaults)
stderr = open(f"{game}/stderr", "w+b")
proc = subprocess.Popen([program], cwd=f"{game}/@Quillion", stderr=stderr)
try:
    app = wait_for("the program on the accessibility bus", lambda: (applications(program) or [None])[0])
    main = wait_for("the main window", lambda: showing(app, "Quillion"))
    check(main.getRole() == pyatspi.ROLE_DIALOG, f"the main window is a {main.getRoleName()}")
    check_names(main)

    # From the rows choice, which has the focus, Tab goes to Help; space
    # opens it, with its whole text for a screen reader, and Escape closes it.
    key("Tab")
    key("space")
    help_window = wait_for("the Help window", lambda: showing(app, "Help - Quillion"))
    said = help_window.description.split("\n")
    check(len(said) == 34 and said[0] == "Quillion" and said[-1].endswith("ZRK_cfgActions.hpp"),
          f"Help reads {len(said)} lines: {said[:2]}...")
    key("Escape")
    wait_for("Help closing", lambda: True if showing(app, "Help - Quillion") is None else None)

    # A tick saved, and the box says so.
    unticked = [n for n in descendants(main) if n.getRole() == pyatspi.ROLE_CHECK_BOX
                and not n.getState().contains(pyatspi.STATE_CHECKED)]
    unticked[0].queryAction().doAction(0)
    click(main, "Save!")
    answer_box(app, "Saved!", "Save successful!", "OK")
    check(open(config, "rb").read() != defaults, "Save! left the file as it was")

    # Restore Defaults asks, restores, says so, and the program starts again.
    click(main, "Restore Defaults")
    answer_box(app, "Restore Defaults", "Would you like to restore the config file to default?", "OK")
    answer_box(app, "Done!", "successfully reverted to defaults!", "OK")
    check(poll(lambda: True if proc.poll() is not None else None) is not None, "the first instance ended")
    check(open(config, "rb").read() == defaults, "the file holds the defaults")
    app = wait_for("the program started again", lambda: (applications(program) or [None])[0])
    main = wait_for("its main window", lambda: showing(app, "Quillion"))
    check_names(main)

    # Escape asks before the program ends: No keeps it, Yes ends it.
    time.sleep(0.5)
    key("Escape")
    answer_box(app, "Exit?", "Are you sure you want to exit?", "No")
    check(showing(app, "Quillion") is not None, "No in \"Exit?\" closed the window")
    key("Escape")
    answer_box(app, "Exit?", "Are you sure you want to exit?", "Yes")
    check(poll(lambda: True if not applications(program) else None) is not None, "Yes in \"Exit?\" ends the program")
finally:
    proc.kill()
    proc.wait()
    for app in applications(program):
        try:
            os.kill(app.get_process_id(), 9)
        except (OSError, AttributeError):
            pass
    stderr.seek(0)
    said = stderr.read()
    subprocess.run(["rm", "-rf", game])

check(not said.strip(), f"the program wrote to stderr: {said[:300]!r}")
finish()
