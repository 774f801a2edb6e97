#!/usr/bin/python3
# Debian's own Python, the one python3-pyatspi installs for.
"""What a screen reader reads of one window of a running program, through
AT-SPI: waits (bounded) until the program named APPLICATION shows a window
in the role ROLE (as AT-SPI names roles: "alert", "frame", "filler") and
prints that window's objects, one "role: name" a line, depth first.
Usage: accessible-texts.py APPLICATION ROLE SECONDS
Exit status 1 when no such window came up in time."""

import sys
import time

import pyatspi


def objects(accessible):
    yield accessible
    for child in accessible:
        if child is not None:
            yield from objects(child)


def window(application, role):
    for program in pyatspi.Registry.getDesktop(0):
        if program is None or program.name != application:
            continue
        for top in program:
            if top is not None and top.getRoleName() == role:
                return top
    return None


def main():
    application, role, seconds = sys.argv[1], sys.argv[2], float(sys.argv[3])
    deadline = time.monotonic() + seconds
    while True:
        try:
            found = window(application, role)
            if found is not None:
                for item in objects(found):
                    print(f"{item.getRoleName()}: {item.name}")
                return 0
        except Exception:  # the program's tree changed while it was read
            pass
        if time.monotonic() > deadline:
            return 1
        time.sleep(0.1)


if __name__ == "__main__":
    sys.exit(main())
