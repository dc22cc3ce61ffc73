#!/usr/bin/python3
"""Reads the running Umlaufuhr through the AT-SPI accessibility bus, as a screen reader does.

  atspi_check.py SECONDS pickers NAME...
      the window's date pickers (spin buttons), in the order of the tree, carry exactly NAMEs
  atspi_check.py SECONDS planet PLANET EXPECTED_FILE
      the chart's element named PLANET reads exactly the text in EXPECTED_FILE
  atspi_check.py SECONDS value PICKER DAYS
      the date picker named PICKER carries the value DAYS (days since 30 December 1899), with
      the bounds of the pickers' range, 1 January 1601 and 31 December 9999
  atspi_check.py SECONDS announced PLANET EXPECTED_FILE COMMAND...
      runs COMMAND (the user's input), then waits until the bus announces that PLANET's text
      changed to the text in EXPECTED_FILE, and checks that it also reads so
  atspi_check.py SECONDS day NAME COUNT FIRST LAST COMMAND...
      runs COMMAND (the user's input), then waits until the bus announces that the element
      named NAME has the keys, and checks that it is an item of a list of exactly COUNT items,
      none missing or unnamed, the first named FIRST and the last LAST (the drop-down calendar
      is a window of its own that the program's tree does not hold, and is met only so)

Each waits up to SECONDS for the condition and exits 0 when it holds, 1 when it does not.
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "Umlaufuhr":
            return app
    return None


def descendants(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def planet(name):
    app = application()
    if app is None:
        return None
    for node in descendants(app):
        if node.getRole() == pyatspi.ROLE_CHART:
            for element in descendants(node):
                if element.name == name:
                    return element
    return None


def picker_names():
    app = application()
    if app is None:
        return None
    return [n.name for n in descendants(app) if n.getRole() == pyatspi.ROLE_SPIN_BUTTON]


def picker_value(name):
    app = application()
    if app is None:
        return None
    for node in descendants(app):
        if node.getRole() == pyatspi.ROLE_SPIN_BUTTON and node.name == name:
            value = node.queryValue()
            return (value.currentValue, value.minimumValue, value.maximumValue,
                    value.minimumIncrement)
    return None


def list_of(item):
    """The list ITEM stands in: how many items, how many of them missing or unnamed, the first
    name and the last."""
    days = item.parent
    if item.getRole() != pyatspi.ROLE_LIST_ITEM or days is None:
        return None
    if days.getRole() != pyatspi.ROLE_LIST:
        return None
    names = []
    for i in range(days.childCount):
        day = days.getChildAtIndex(i)
        listed = day is not None and day.getRole() == pyatspi.ROLE_LIST_ITEM
        names.append(day.name if listed else "")
    return (len(names), sum(not name for name in names), names[0] if names else None,
            names[-1] if names else None)


def wait_for(seconds, probe, wanted):
    """Polls probe() until it returns wanted or the time is up; returns what it saw last."""
    deadline = time.monotonic() + seconds
    seen = None
    while True:
        try:
            seen = probe()
        except Exception as error:  # the tree changes under the reader while the window starts
            seen = f"({error})"
        if seen == wanted or time.monotonic() > deadline:
            return seen
        time.sleep(0.1)


def planet_text(name):
    element = planet(name)
    return None if element is None else text_of(element)


def announced(seconds, name, wanted, command):
    heard = []

    def on_change(event):
        if event.source is not None and event.source.name == name:
            heard.append(event.any_data)
            if text_of(event.source) == wanted:
                pyatspi.Registry.stop()

    def run_command():
        subprocess.run(command, check=True)
        return False

    def give_up():
        pyatspi.Registry.stop()
        return False

    pyatspi.Registry.registerEventListener(on_change, "object:text-changed:insert")
    # The listener is registered with the accessibility registry, which tells the program by a
    # D-Bus signal; until that arrives the program's bridge sends no text events at all. On a
    # loaded machine that signal can come after the first keys, so the keys wait a moment.
    GLib.timeout_add(1000, run_command)
    GLib.timeout_add(int(seconds * 1000), give_up)
    pyatspi.Registry.start()
    read = planet_text(name)
    if read == wanted and wanted in heard:
        print(f"atspi: {name} announced and reads {read!r}")
        return 0
    print(f"atspi: {name} announced {heard!r}, reads {read!r}, expected {wanted!r}",
          file=sys.stderr)
    return 1


def focused_day(seconds, name, wanted, command):
    heard = []
    found = []

    def on_focus(event):
        if event.detail1 == 1 and event.source is not None:
            heard.append(event.source.name)
            if event.source.name == name:
                found.append(list_of(event.source))
                pyatspi.Registry.stop()

    def run_command():
        subprocess.run(command, check=True)
        return False

    def give_up():
        pyatspi.Registry.stop()
        return False

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    # As in announced(): the program's bridge sends events only once it has heard of a listener.
    GLib.timeout_add(1000, run_command)
    GLib.timeout_add(int(seconds * 1000), give_up)
    pyatspi.Registry.start()
    if found and found[0] == wanted:
        print(f"atspi: the keys went to {name!r}, one of (count, unnamed, first, last) {wanted!r}")
        return 0
    print(f"atspi: the keys went to {heard!r} in {found!r}, expected {name!r} in {wanted!r}",
          file=sys.stderr)
    return 1


def expect(seconds, probe, wanted, what):
    """Waits for probe() to return wanted and reports what it saw as WHAT."""
    seen = wait_for(seconds, probe, wanted)
    if seen == wanted:
        print(f"atspi: {what} {seen!r}")
        return 0
    print(f"atspi: {what} {seen!r}, expected {wanted!r}", file=sys.stderr)
    return 1


def main(argv):
    seconds = float(argv[1])
    what = argv[2]
    if what == "pickers":
        return expect(seconds, picker_names, argv[3:], "pickers named")
    if what == "value":
        name = argv[3]
        wanted = (float(argv[4]), -109205.0, 2958465.0, 1.0)
        return expect(seconds, lambda: picker_value(name), wanted, f"{name} has the value")
    if what in ("planet", "announced"):
        name = argv[3]
        with open(argv[4], encoding="utf-8") as f:
            wanted = f.read()
        if what == "announced":
            return announced(seconds, name, wanted, argv[5:])
        return expect(seconds, lambda: planet_text(name), wanted, f"{name} reads")
    if what == "day":
        wanted = (int(argv[4]), 0, argv[5], argv[6])
        return focused_day(seconds, argv[3], wanted, argv[7:])
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
