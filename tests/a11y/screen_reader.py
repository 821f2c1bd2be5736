#!/usr/bin/python3
"""Drives the real program through the accessibility bus (AT-SPI), as a
screen reader and a keyboard user meet it: both windows as dialogs, the name
of every check box and of the rows choice and the texts that label them, the
Tab order through one full round and back, the Help text as it is read when
Help opens, message boxes by their captions, and Escape in both windows.
Started outside a game, the list of the games it found and the folder
chooser it offers when it finds none, also as Orca reads them aloud.
Run it inside a D-Bus session and an X server:

    screen_reader.py PROGRAM DEFAULT_CONFIG_SCRIPT VERSION
"""
import os
import re
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from accessibility_bus import applications, check, descendants, finish, poll, showing as window, wait_for  # noqa: E402


program, default_config, version = sys.argv[1], sys.argv[2], sys.argv[3]


def application():
    found = applications(program)
    return found[0] if found else None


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

# The Help window's text as a screen reader reads it when Help opens: the
# title block, the left column top to bottom, then the right column, one
# heading or whole sentence a line.
HELP_TEXT = [
    "Quillion",
    f"Version: {version}",
    "@2009 Quillion by ZRK, with thanks to Vilem for testing",
    "Options:",
    "Action Menu Rows",
    "- lets you select how many lines will the action menu display at once.",
    "Action Menu Entries",
    "- Action Name",
    "- descriptional name of the action.",
    "- Show?",
    "- controls whether the action will ever display in the action menu.",
    "- Permanent?",
    "- when Permanent is allowed the action's name/icon will display on the center of the screen even when "
    "the action menu itself is hidden at that time.",
    "Show must be allowed in order for this option to take effect.",
    "Buttons:",
    "Help",
    "- displays this window.",
    "Restore Defaults",
    "- reverts settings to game's defaults.",
    "Save!",
    "- saves all the changes made to the settings.",
    "If not used before exiting the program the changes will be discarded.",
    "Launching the game:",
    'Create a shortcut to arma.exe and add -mod=@Quillion as a parameter behind the path: '
    '"X:\\ArmA Install\\arma.exe" -mod=@Quillion',
    'or add it to your existing list of mods: "X:\\ArmA Install\\arma.exe" -mod=@mod1;@mod2;@Quillion',
    "Uninstalling Quillion:",
    "Delete directory ArmA Install/@Quillion and its contents.",
    "If you do not wish to keep the config file:",
    "Delete directory ArmA Install\\Dta\\Quillion and its contents.",
    "Advanced: Too few actions?",
    "Is what this program shows me all the actions I can edit?",
    "Nope. The Quillion only shows those actions which can have a hotkey assigned to them.",
    "There are much, much more which you I decided to keep out of this app. Not because I wanted to, but "
    "beause it would get really bloated, which is something I wanted to avoid.",
    "You can still edit the config manually though. Its location is: "
    "ArmA Install\\Dta\\Quillion\\ZRK_cfgActions.hpp",
]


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


def focus_on(name):
    """Tabs to the control named `name`, at most one round."""
    for _ in range(len(TAB_ROUND)):
        if focused_name() == name:
            return
        key("Tab")
    sys.exit(f"FAIL: Tab never reached {name!r}; the focus is on {focused_name()!r}")


def labels(node, kind):
    """The names of the targets of `node`'s relation of this kind."""
    return [target.name for target in targets(node, kind)]


def targets(node, kind):
    found = [r for r in node.getRelationSet() if r.getRelationType() == kind]
    return [found[0].getTarget(i) for i in range(found[0].getNTargets())] if found else []


def unrelated_texts(window):
    """The texts that a screen reader reads out when the window opens, on
    top of its name and description: those related to nothing."""
    return [n.name for n in descendants(window)
            if n.getRole() in (pyatspi.ROLE_LABEL, pyatspi.ROLE_STATIC) and n.name
            and n.getState().contains(pyatspi.STATE_SHOWING) and not n.getRelationSet()]


def message_box(app):
    """The message box on screen, whatever it is called."""
    for child in app:
        if child is not None and child.getRole() in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG) \
                and child.getState().contains(pyatspi.STATE_SHOWING) \
                and child.name not in ("Quillion", "Help - Quillion"):
            return child
    return None


def check_box(box, caption, text):
    """A message box is announced by its caption, and its text is there to read."""
    texts = [n.name for n in descendants(box) if n.getRole() == pyatspi.ROLE_LABEL and n.name]
    check(box.name == caption, f"message box named {box.name!r}, not by its caption {caption!r}")
    check(text in texts + [box.description], f"{caption!r}: text {text!r} not readable, only {texts}")
    print(f"{caption!r} box reads: {box.name} {box.getRoleName()}. {' '.join(unrelated_texts(box))}")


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

    check(main.getRole() == pyatspi.ROLE_DIALOG, f"the main window is a {main.getRoleName()}, not a dialog")

    # Names, against the list above.
    boxes = [n.name for n in descendants(main) if n.getRole() == pyatspi.ROLE_CHECK_BOX]
    check(sorted(boxes) == sorted(BOXES), f"check box names: {sorted(set(boxes) ^ set(BOXES))}")
    choices = [n.name for n in descendants(main) if n.getRole() == pyatspi.ROLE_COMBO_BOX]
    check(choices == [CHOICE], f"rows choice names: {choices}")
    # Each check box and the choice are labelled by their row's text and
    # their column's heading, or the choice's label, and by nothing else:
    # no guessed link from whatever text came before them.
    wrong = []
    for node in descendants(main):
        if node.getRole() in (pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_COMBO_BOX):
            if " ".join(labels(node, pyatspi.RELATION_LABELLED_BY)) != node.name:
                wrong.append(f"{node.name!r} labelled by {labels(node, pyatspi.RELATION_LABELLED_BY)}")
    check(not wrong, "labelled by: " + "; ".join(wrong[:5]))
    # And the other way: each row's text labels its two boxes, each column
    # heading the twelve boxes or row texts below it, the choice's label the
    # choice, a group box's text its box; no other text labels anything.
    halves = (ROWS[:12], ROWS[12:])
    expected = {row: [sorted([f"{row} Show?", f"{row} Permanent?"])] for row in ROWS}
    for column in ("Show?", "Permanent?"):
        expected[column] = sorted(sorted(f"{row} {column}" for row in half) for half in halves)
    expected["Action Name:"] = sorted(sorted(half) for half in halves)
    expected[CHOICE] = [[CHOICE]]
    expected["Action Menu Rows"] = [["Action Menu Rows"]]
    expected["Action Menu Entries"] = [["Action Menu Entries"]] * 2
    found = {}
    for node in descendants(main):
        if node.getRole() == pyatspi.ROLE_LABEL and labels(node, pyatspi.RELATION_LABEL_FOR):
            found.setdefault(node.name, []).append(sorted(labels(node, pyatspi.RELATION_LABEL_FOR)))
    found = {text: sorted(targets) for text, targets in found.items()}
    wrong = [f"{text!r} labels {found.get(text)}, not {expected.get(text)}"
             for text in sorted(set(found) | set(expected)) if found.get(text) != expected.get(text)]
    check(not wrong, "label for: " + "; ".join(wrong[:5]))
    # The main window reads its controls: no text is read out on its own.
    check(not unrelated_texts(main), f"the main window reads out {unrelated_texts(main)}")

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

    # Help opens as a dialog that a screen reader reads whole, once: its
    # name, then its description, the whole text in reading order; its
    # texts are part of that and are not read out again on their own.
    focus_on("Help")
    key("space")
    help_window = wait_for("the Help window", lambda: window(app, "Help - Quillion"))
    pump(0.5)
    check(help_window.getRole() == pyatspi.ROLE_DIALOG, f"Help is a {help_window.getRoleName()}, not a dialog")
    said = help_window.description.split("\n")
    wrong = [f"line {i + 1}: {got!r}, expected {want!r}"
             for i, (got, want) in enumerate(zip(said + [None] * len(HELP_TEXT), HELP_TEXT + [None] * len(said)))
             if got != want]
    check(not wrong, "Help reads: " + "; ".join(wrong[:3]))
    check(not unrelated_texts(help_window), f"Help reads out again: {unrelated_texts(help_window)[:5]}")
    # Moving from text to text, a screen reader follows the same order.
    first = [n for n in descendants(help_window) if n.name == HELP_TEXT[0]][0]
    chain, node = [], first
    while node is not None and len(chain) < 100:
        chain.append(node)
        following = targets(node, pyatspi.RELATION_FLOWS_TO)
        node = following[0] if following else None
    check(" ".join(n.name for n in chain) == " ".join(HELP_TEXT),
          f"Help's texts flow as: {[n.name for n in chain[:6]]}...")
    # Each is part of the window's description.
    apart = [n.name for n in chain if labels(n, pyatspi.RELATION_DESCRIPTION_FOR) != [help_window.name]]
    check(not apart, f"texts not part of Help's description: {apart[:3]}")
    # Its texts label nothing but a group box its box; its one button is
    # named by its own label.
    guessed = [f"{n.name!r} labels {labels(n, pyatspi.RELATION_LABEL_FOR)}" for n in descendants(help_window)
               if labels(n, pyatspi.RELATION_LABEL_FOR) not in ([], [n.name])]
    check(not guessed, "Help window labels: " + "; ".join(guessed[:3]))
    print(f"Help reads: {help_window.name} {help_window.getRoleName()}. {help_window.description}")

    # Escape closes Help.
    help_x = wait_for("the Help window on screen", lambda: x_window("Help - Quillion"))
    subprocess.run(["xdotool", "windowfocus", "--sync", help_x], check=True)
    key("Escape")
    closed = poll(lambda: True if x_window("Help - Quillion") is None else None)
    check(closed, "Escape closes the Help window")

    # Escape in the main window asks "Exit?"; No keeps it open.
    subprocess.run(["xdotool", "windowfocus", "--sync", main_x], check=True)
    time.sleep(0.2)
    key("Escape")
    exit_x = wait_for('the "Exit?" box', lambda: x_window("Exit\\?"))
    check_box(wait_for("the box on the accessibility bus", lambda: message_box(app)), "Exit?",
              "Are you sure you want to exit?\n\nAll unsaved settings will be lost!")
    subprocess.run(["xdotool", "windowfocus", "--sync", exit_x], check=True)
    time.sleep(0.2)
    key("Escape")
    wait_for('the "Exit?" box closing', lambda: True if x_window("Exit\\?") is None else None)
    time.sleep(0.3)
    check(proc.poll() is None and x_window("Quillion") is not None, "Escape in the main window, answered No, keeps it open")

    # Save! says so in a box of its own.
    subprocess.run(["xdotool", "windowfocus", "--sync", main_x], check=True)
    focus_on("Save!")
    key("space")
    saved_x = wait_for('the "Saved!" box', lambda: x_window("Saved!"))
    check_box(wait_for("the box on the accessibility bus", lambda: message_box(app)), "Saved!",
              "Save successful!\n\nIf you have ArmA running you must restart it for the changes to take effect.")
    subprocess.run(["xdotool", "windowfocus", "--sync", saved_x], check=True)
    key("Return")
    wait_for('the "Saved!" box closing', lambda: True if x_window("Saved!") is None else None)
finally:
    proc.kill()
    stderr = proc.communicate()[1]
    subprocess.run(["rm", "-rf", game])

check(not stderr.strip(), f"the program wrote to stderr: {stderr[:300]!r}")


def start_outside(home):
    """The program started outside any game, in a home of its own where it
    finds the games that the home holds."""
    env = dict(os.environ, HOME=home)
    for name in ("XDG_CONFIG_HOME", "WINEPREFIX"):
        env.pop(name, None)
    return subprocess.Popen([program], cwd=home, env=env, stderr=subprocess.PIPE)


def press_in(title, *keys):
    subprocess.run(["xdotool", "windowfocus", "--sync", wait_for(title, lambda: x_window(title))], check=True)
    time.sleep(0.3)
    key(*keys)


# From here on Orca itself listens too, with settings of its own: what it
# says is in its debug log, read once it has stopped. Its speech module
# logs each utterance before any synthesizer is asked; without a sound
# device, speech-dispatcher blocks Orca in its first utterance (and
# outlives the test), so no synthesizer is started.
orca_home = tempfile.mkdtemp()
orca_log = f"{orca_home}/orca.log"
orca = subprocess.Popen(["orca", "--disable", "speech", "--user-prefs", orca_home, "--debug-file", orca_log],
                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                        env=dict(os.environ, GSETTINGS_BACKEND="memory"))
wait_for("Orca on the accessibility bus",
         lambda: next((a for a in pyatspi.Registry.getDesktop(0) if a is not None and a.name == "orca"), None), 60)
time.sleep(1)


# How long a user waits for Orca to speak before the next key, also on a
# busy machine.
ORCA_LISTENS = 1.5


def orca_said():
    """Each thing that Orca said, in order, once it has stopped."""
    orca.terminate()
    try:
        orca.wait(20)
    except subprocess.TimeoutExpired:
        orca.kill()
    with open(orca_log, encoding="utf-8", errors="replace") as log:
        return re.findall(r"SPEECH OUTPUT: '(.*?)' ?\{'established'", log.read(), re.S)


def said_in_order(said, expected):
    """Whether Orca said each of `expected`, in this order, among all else."""
    rest = iter(said)
    return all(any(line == want for line in rest) for want in expected)


# Two games found: the list of their folders is a dialog that reads its
# question when it opens, names the list, and names each game's folder as
# the focus moves; Escape ends the program.
home = tempfile.mkdtemp()
GAMES = [f"{home}/.local/share/Steam/steamapps/common/ArmA",
         f"{home}/.wine/drive_c/Program Files/Bohemia Interactive/ArmA"]
for folder in GAMES:
    os.makedirs(f"{folder}/Dta")
QUESTION = ["Quillion found ArmA in more than one folder.", "Which game shall it work on?"]
proc = start_outside(home)
try:
    app = wait_for("the program on the accessibility bus", application)
    picker = wait_for("the list of games", lambda: window(app, "Choose the Game"))
    pump(0.3)  # what the program before left
    focus_events.clear()
    subprocess.run(["xdotool", "windowfocus", "--sync", wait_for("the list on screen", lambda: x_window("Choose the Game"))],
                   check=True)
    # Orca speaks what it is told in turn, and drops what it is still
    # speaking when the focus moves on: a user listens before the next key.
    pump(ORCA_LISTENS)
    check(picker.getRole() == pyatspi.ROLE_DIALOG, f"the list of games is a {picker.getRoleName()}, not a dialog")
    check(unrelated_texts(picker) == QUESTION, f"the list of games reads out {unrelated_texts(picker)}, not its question")
    tables = [n for n in descendants(picker) if n.getRole() in (pyatspi.ROLE_TABLE, pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX)]
    check([t.name for t in tables] == ["Game folders"], f"the lists in the list of games: {[t.name for t in tables]}")
    headers = []
    for table in tables:
        try:
            cells = table.queryTable()
        except NotImplementedError:
            continue
        headers += [cells.getColumnHeader(i).name if cells.getColumnHeader(i) else None for i in range(cells.nColumns)]
    check(all(headers), f"a column of the list of games is headed by nothing: {headers}")
    seen = [focused_name()]
    for step in ("Down", "Up"):
        key(step)
        seen.append(focused_name())
        pump(ORCA_LISTENS)
    check(seen == ["Game folders", GAMES[1], GAMES[0]], f"the focus in the list of games reads: {seen}")
    print(f"the list of games reads: {picker.name} {picker.getRoleName()}. {' '.join(unrelated_texts(picker))} "
          f"{tables[0].name if tables else ''}: {' | '.join(map(str, seen))}")
    key("Escape")
    check(poll(lambda: proc.poll()) is not None, "Escape in the list of games leaves the program running")
finally:
    proc.kill()
    stderr = proc.communicate()[1]
    subprocess.run(["rm", "-rf", home])
check(not stderr.strip(), f"the program with the list of games wrote to stderr: {stderr[:300]!r}")

# No game found: a box says so, then the system's folder chooser, named by
# its caption, with the focus on a control of a name; Escape in it ends
# the program, having made nothing of its own.
home = tempfile.mkdtemp()
proc = start_outside(home)
try:
    app = wait_for("the program on the accessibility bus", application)
    check_box(wait_for('the "Game Not Found" box', lambda: message_box(app)), "Game Not Found",
              "Quillion could not find ArmA on this computer.\n\n"
              "Please choose the game's folder: the folder that holds Dta and arma.exe.")
    pump(0.3)  # what the program before left
    focus_events.clear()
    press_in("Game Not Found", "Return")
    chooser = wait_for("the folder chooser", lambda: window(app, "Choose the Game's Folder"))
    check(chooser.getRole() in (pyatspi.ROLE_FILE_CHOOSER, pyatspi.ROLE_DIALOG),
          f"the folder chooser is a {chooser.getRoleName()}")
    focus_events.clear()  # the box's, gone with it
    subprocess.run(["xdotool", "windowfocus", "--sync",
                    wait_for("the chooser on screen", lambda: x_window("Choose the Game's Folder"))], check=True)
    focused = focused_name()
    pump(ORCA_LISTENS)
    check(bool(focused), f"the focus in the folder chooser is on {focused!r}")
    print(f"the folder chooser reads: {chooser.name} {chooser.getRoleName()}. {focused}")
    press_in("Choose the Game's Folder", "Escape")
    check(poll(lambda: proc.poll()) is not None, "Escape in the folder chooser leaves the program running")
finally:
    proc.kill()
    stderr = proc.communicate()[1]
    made = os.path.exists(f"{home}/.config/quillion") or os.path.exists(f"{home}/Dta")
    subprocess.run(["rm", "-rf", home])
check(not made, "the cancelled chooser left something of the program's behind")
check(not stderr.strip(), f"the program with the folder chooser wrote to stderr: {stderr[:300]!r}")

# What Orca said of both, as the focus moved.
said = orca_said()
subprocess.run(["rm", "-rf", orca_home])
print("Orca said:", " | ".join(said))
check(said_in_order(said, [f"Choose the Game dialog {' '.join(QUESTION)}", "Game folders.",
                           f"{GAMES[0]}.", f"{GAMES[1]}.", f"{GAMES[0]}."]),
      "Orca did not read the list of games' question when it opened, its name, and each game as the focus moved")
check(said_in_order(said, ["alert Game Not Found.", "Choose the Game's Folder file chooser.", "Files."]),
      "Orca did not read the folder chooser by its caption, then where the focus is")

finish()
