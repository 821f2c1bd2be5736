"""What the tests that drive the real program through the accessibility bus
(AT-SPI) share: counting what they check, waiting for a thing to show, and
finding windows and controls."""
import os
import sys
import time

import pyatspi

_passed = 0
_failures = []


def check(ok, what):
    """Counts one check; one that fails is said at once and fails the test."""
    global _passed
    if ok:
        _passed += 1
    else:
        _failures.append(what)
        print("FAIL:", what, file=sys.stderr)


def finish():
    """Says how the checks went and ends the test with that."""
    print(f"{_passed} passed, {len(_failures)} failed")
    sys.exit(1 if _failures else 0)


def poll(find, seconds=15):
    """What `find` gives once it gives something, or None after `seconds`."""
    end = time.time() + seconds
    while time.time() < end:
        found = find()
        if found is not None:
            return found
        time.sleep(0.1)
    return None


def wait_for(what, find, seconds=15):
    """As poll, but ends the test when nothing shows."""
    found = poll(find, seconds)
    if found is None:
        sys.exit(f"FAIL: {what} did not appear")
    return found


def applications(program):
    """The running instances of `program` on the bus."""
    return [app for app in pyatspi.Registry.getDesktop(0)
            if app is not None and app.name == os.path.basename(program)]


def showing(app, title):
    """The application's window titled `title`, while it shows."""
    for child in app:
        if child is not None and child.name == title and child.getState().contains(pyatspi.STATE_SHOWING):
            return child
    return None


def descendants(node):
    """Every accessible below `node`, depth first."""
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)
