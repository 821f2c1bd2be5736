#!/usr/bin/python3
"""The real program as a native Wayland client, driven through the
accessibility bus (AT-SPI actions), the compositor's virtual keyboard
(wtype) and its window commands (swaymsg): it starts, names its check boxes
and its rows choice, opens Help and closes it with Escape, shows the boxes
of Save!, Restore Defaults and Exit? with their captions, reads the last's
text, and ends when Exit? is answered Yes; nothing on stderr. Run it inside
a D-Bus session and tests/tools/with-wayland:

    session.py PROGRAM DEFAULT_CONFIG_SCRIPT
"""
import json
import os
import re
import subprocess
import sys
import tempfile
import time

import pyatspi

program, default_config = os.path.abspath(sys.argv[1]), sys.argv[2]
failures = []
passed = 0


def check(ok, what):
    global passed
    if ok:
        passed += 1
    else:
        failures.append(what)
        print("FAIL:", what, file=sys.stderr)


def poll(find, seconds=15):
    end = time.time() + seconds
    while time.time() < end:
        found = find()
        if found is not None:
            return found
        time.sleep(0.1)
    return None


def wait_for(what, find, seconds=15):
    found = poll(find, seconds)
    if found is None:
        sys.exit(f"FAIL: {what} did not appear")
    return found


def applications():
    return [app for app in pyatspi.Registry.getDesktop(0)
            if app is not None and app.name == os.path.basename(program)]


def showing(app, title):
    for child in app:
        if child is not None and child.name == title and child.getState().contains(pyatspi.STATE_SHOWING):
            return child
    return None


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def press(window, name):
    """Presses the button called `name` in `window` through its action."""
    buttons = [n for n in descendants(window) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == name]
    if not buttons:
        sys.exit(f"FAIL: no button {name!r} in {window.name!r}")
    buttons[0].queryAction().doAction(0)


def key(name):
    """Types a key into the window that has the keyboard."""
    subprocess.run(["wtype", "-s", "300", "-k", name], check=True)


def on_screen(title):
    """Whether sway shows a window titled `title`. A window that a button's
    action opens runs modal inside the accessibility call, and the program
    answers that bus only once it is gone: sway tells meanwhile."""
    tree = subprocess.run(["swaymsg", "-t", "get_tree"], capture_output=True, text=True, check=True).stdout
    return f'"name": {json.dumps(title)}' in tree


def close_on_screen(title):
    """Closes the window titled `title` as its close box would: a box that
    a button's action opened answers neither the bus nor, in GTK's own
    widgets, the virtual keyboard's keys (which only the program's own
    handlers see)."""
    wait_for(f"the {title!r} window", lambda: True if on_screen(title) else None)
    time.sleep(0.3)
    pattern = re.sub(r"([][.?*+^$(){}|\\])", r"\\\1", title)
    subprocess.run(["swaymsg", f'[title="^{pattern}$"] kill'], capture_output=True, check=True)
    wait_for(f"the {title!r} window closing", lambda: True if not on_screen(title) else None)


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
    app = wait_for("the program on the accessibility bus", lambda: (applications() or [None])[0])
    main = wait_for("the main window", lambda: showing(app, "Quillion"))
    check(main.getRole() == pyatspi.ROLE_DIALOG, f"the main window is a {main.getRoleName()}")
    check_names(main)

    # Help opens, and Escape closes it.
    press(main, "Help")
    wait_for("the Help window", lambda: True if on_screen("Help - Quillion") else None)
    time.sleep(0.5)
    key("Escape")
    wait_for("Help closing", lambda: True if not on_screen("Help - Quillion") else None)

    # A tick saved: the box says so. Restore Defaults asks first.
    main = wait_for("the main window", lambda: showing(app, "Quillion"))
    unticked = [n for n in descendants(main) if n.getRole() == pyatspi.ROLE_CHECK_BOX
                and not n.getState().contains(pyatspi.STATE_CHECKED)]
    unticked[0].queryAction().doAction(0)
    press(main, "Save!")
    close_on_screen("Saved!")
    saved = open(config, "rb").read()
    check(saved != defaults, "Save! left the file as it was")
    main = wait_for("the main window", lambda: showing(app, "Quillion"))
    press(main, "Restore Defaults")
    close_on_screen("Restore Defaults")
    check(open(config, "rb").read() == saved, "Restore Defaults, not answered OK, changed the file")

    # Escape asks before the program ends: No keeps it, Yes ends it.
    main = wait_for("the main window", lambda: showing(app, "Quillion"))
    key("Escape")
    answer_box(app, "Exit?", "Are you sure you want to exit?", "No")
    check(proc.poll() is None, "No in \"Exit?\" ended the program")
    key("Escape")
    answer_box(app, "Exit?", "Are you sure you want to exit?", "Yes")
    check(poll(lambda: True if proc.poll() is not None else None) is not None, "Yes in \"Exit?\" ends the program")
finally:
    proc.kill()
    proc.wait()
    for app in applications():
        try:
            os.kill(app.get_process_id(), 9)
        except (OSError, AttributeError):
            pass
    stderr.seek(0)
    said = stderr.read()
    subprocess.run(["rm", "-rf", game])

check(not said.strip(), f"the program wrote to stderr: {said[:300]!r}")
print(f"{passed} passed, {len(failures)} failed")
sys.exit(1 if failures else 0)
