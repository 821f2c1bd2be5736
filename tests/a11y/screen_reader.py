#!/usr/bin/python3
"""Drives the real program through the accessibility bus (AT-SPI), as a
screen reader and a keyboard user meet it: the name of every check box and
of the rows choice, the Tab order through one full round and back, and
Escape in both windows. Run it inside a D-Bus session and an X server:

    screen_reader.py PROGRAM DEFAULT_CONFIG_SCRIPT
"""
import os
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

program, default_config = sys.argv[1], sys.argv[2]
failures = []
passed = 0


def check(ok, what):
    global passed
    if ok:
        passed += 1
    else:
        failures.append(what)
        print("FAIL:", what, file=sys.stderr)


# The rows as the window shows them: the left box top to bottom, then the right.
ROWS = [
    "Auto-hover on", "Auto-hover off", "Eject from vehicle", "Engine off", "Engine on", "Flaps Down",
    "Flaps Up", "Gear", "Get out of vehicle", "Handgun/Rifle switch", "Landing gear - extend",
    "Landing gear - retract", "Lights on/off", "Load new magazine", "Reload full magazine",
    "Load other magzine type", "NVG on/off", "Place mine/satchel charge", "Salute", "Sit down",
    "Switch rifle/launcher", "Teamswitch", "Turn in", "Turn out",
]
CHOICE = "Number of Action Menu rows displayed at once:"
BOXES = [f"{row} {column}" for row in ROWS for column in ("Show?", "Permanent?")]
TAB_ROUND = [CHOICE, "Help", "Restore Defaults", "Save!"] + BOXES


def wait_for(what, find, seconds=10):
    end = time.time() + seconds
    while time.time() < end:
        found = find()
        if found is not None:
            return found
        time.sleep(0.1)
    sys.exit(f"FAIL: {what} did not appear")


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == os.path.basename(program):
            return app
    return None


def window(app, title):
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


# The control that took the focus last, as the focus events tell it. A
# combo box takes the focus in an inner button, which a screen reader
# presents as the box around it.
focus_events = []


def on_focus(event):
    if event.detail1 == 1:
        focus_events.append(event.source)


def pump(seconds):
    context = GLib.MainContext.default()
    end = time.time() + seconds
    while time.time() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.01)


def focused_name():
    pump(0.2)
    if not focus_events:
        return None
    node = focus_events[-1]
    for ancestor in (node, node.parent, node.parent.parent if node.parent else None):
        if ancestor is not None and ancestor.getRole() == pyatspi.ROLE_COMBO_BOX:
            return ancestor.name
    return node.name


def key(*names):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *names], check=True)


def x_window(title):
    out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                         capture_output=True, text=True).stdout.split()
    return out[0] if out else None


game = tempfile.mkdtemp()
os.makedirs(f"{game}/Dta/Quillion")
os.makedirs(f"{game}/@Quillion")
with open(f"{game}/Dta/Quillion/ZRK_cfgActions.hpp", "wb") as f:
    f.write(subprocess.run([default_config], capture_output=True, check=True).stdout)
proc = subprocess.Popen([program], cwd=f"{game}/@Quillion", stderr=subprocess.PIPE)
pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
try:
    app = wait_for("the program on the accessibility bus", application)
    main = wait_for("the main window", lambda: window(app, "Quillion"))
    main_x = wait_for("the main window on screen", lambda: x_window("Quillion"))
    subprocess.run(["xdotool", "windowfocus", "--sync", main_x], check=True)
    time.sleep(0.3)

    # Names, against the list above.
    boxes = [n.name for n in descendants(main) if n.getRole() == pyatspi.ROLE_CHECK_BOX]
    check(sorted(boxes) == sorted(BOXES), f"check box names: {sorted(set(boxes) ^ set(BOXES))}")
    choices = [n.name for n in descendants(main) if n.getRole() == pyatspi.ROLE_COMBO_BOX]
    check(choices == [CHOICE], f"rows choice names: {choices}")
    # Each check box and the choice are labelled by their row's text and
    # their column's heading, or the choice's label, and by nothing else:
    # no guessed link from whatever text came before them.
    def labels(node, kind):
        found = [r for r in node.getRelationSet() if r.getRelationType() == kind]
        return [found[0].getTarget(i).name for i in range(found[0].getNTargets())] if found else []

    wrong = []
    for node in descendants(main):
        if node.getRole() in (pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_COMBO_BOX):
            if " ".join(labels(node, pyatspi.RELATION_LABELLED_BY)) != node.name:
                wrong.append(f"{node.name!r} labelled by {labels(node, pyatspi.RELATION_LABELLED_BY)}")
        elif node.getRole() == pyatspi.ROLE_LABEL:
            for target in labels(node, pyatspi.RELATION_LABEL_FOR):
                if node.name not in target:
                    wrong.append(f"{node.name!r} labels {target!r}")
    check(not wrong, "labels: " + "; ".join(wrong[:5]))

    # One full round of Tab from the first control, then Shift+Tab back.
    seen = [focused_name()]
    for _ in TAB_ROUND:
        key("Tab")
        seen.append(focused_name())
    check(seen == TAB_ROUND + [CHOICE], "Tab order: " + " | ".join(map(str, seen)))
    back = []
    for _ in range(3):
        key("shift+Tab")
        back.append(focused_name())
    check(back == TAB_ROUND[:-4:-1], f"Shift+Tab order: {back}")

    # Escape closes Help.
    while focused_name() != "Help":
        key("Tab")
    key("space")
    help_window = wait_for("the Help window", lambda: window(app, "Help - Quillion"))
    pump(0.5)
    # Its texts label nothing; its one button is named by its own label.
    guessed = [f"{n.name!r} labels {labels(n, pyatspi.RELATION_LABEL_FOR)}" for n in descendants(help_window)
               if labels(n, pyatspi.RELATION_LABEL_FOR)]
    check(not guessed, "Help window labels: " + "; ".join(guessed[:3]))
    help_x = wait_for("the Help window on screen", lambda: x_window("Help - Quillion"))
    subprocess.run(["xdotool", "windowfocus", "--sync", help_x], check=True)
    key("Escape")
    gone = wait_for("the Help window closing", lambda: True if x_window("Help - Quillion") is None else None)
    check(gone, "Escape closes the Help window")

    # Escape in the main window asks "Exit?"; No keeps it open.
    subprocess.run(["xdotool", "windowfocus", "--sync", main_x], check=True)
    time.sleep(0.2)
    key("Escape")
    exit_x = wait_for('the "Exit?" box', lambda: x_window("Exit\\?"))
    subprocess.run(["xdotool", "windowfocus", "--sync", exit_x], check=True)
    time.sleep(0.2)
    key("Escape")
    wait_for('the "Exit?" box closing', lambda: True if x_window("Exit\\?") is None else None)
    time.sleep(0.3)
    check(proc.poll() is None and x_window("Quillion") is not None, "Escape in the main window, answered No, keeps it open")
finally:
    proc.kill()
    stderr = proc.communicate()[1]
    subprocess.run(["rm", "-rf", game])

check(not stderr.strip(), f"the program wrote to stderr: {stderr[:300]!r}")
print(f"{passed} passed, {len(failures)} failed")
sys.exit(1 if failures else 0)
