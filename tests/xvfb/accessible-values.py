#!/usr/bin/python3
# Debian's own Python, the one python3-pyatspi installs for.
"""What a screen reader is told of the controls of a running program's main
window, through AT-SPI: waits (bounded) until the program named APPLICATION
shows its window and prints one line per object, depth first:
  role|name|states|value|description|text
where states lists "editable" and "read only" as they are set, value is the
value interface's current value (empty without one) and text the text
interface's whole text (empty without one).
With SHOWN NAME, waits instead until an object in the role SHOWN, named NAME,
is showing in that window, and prints its line.
Usage: accessible-values.py APPLICATION SECONDS [SHOWN NAME]
Exit status 1 when nothing came up in time."""

import sys
import time

import pyatspi


def objects(accessible):
    yield accessible
    for child in accessible:
        if child is not None:
            yield from objects(child)


def line(item):
    states = item.getState()
    flags = [name for state, name in ((pyatspi.STATE_EDITABLE, "editable"), (pyatspi.STATE_READ_ONLY, "read only"))
             if states.contains(state)]
    try:
        value = item.queryValue().currentValue
        value = f"{value:g}"
    except NotImplementedError:
        value = ""
    try:
        text = item.queryText().getText(0, -1)
    except NotImplementedError:
        text = ""
    return f"{item.getRoleName()}|{item.name}|{','.join(flags)}|{value}|{item.description}|{text}"


def main_window(application):
    for program in pyatspi.Registry.getDesktop(0):
        if program is None or program.name != application:
            continue
        for top in program:
            if top is not None and top.name == "Tintora" and top.getRoleName() != "alert":
                return top
    return None


def main():
    application, seconds = sys.argv[1], float(sys.argv[2])
    wanted = sys.argv[3:5]
    deadline = time.monotonic() + seconds
    while True:
        try:
            window = main_window(application)
            if window is not None:
                if not wanted:
                    for item in objects(window):
                        print(line(item))
                    return 0
                for item in objects(window):
                    if ([item.getRoleName(), item.name] == wanted and
                            item.getState().contains(pyatspi.STATE_SHOWING)):
                        print(line(item))
                        return 0
        except Exception:  # the program's tree changed while it was read
            pass
        if time.monotonic() > deadline:
            return 1
        time.sleep(0.1)


if __name__ == "__main__":
    sys.exit(main())
