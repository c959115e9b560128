#!/usr/bin/env python3
"""Reads the running program's accessibility tree through AT-SPI, as a screen reader does, and
checks what it meets: the window as a frame named by its caption, with the controls within it,
each with its Czech name; then, with 60 and 20 typed and OK pressed through AT-SPI and the table of
values opened by its key, the table as a table named by its caption, with its columns' headers and
its cells. Waits up to ten seconds for each. Exit code 0 when all holds; the tree is printed either
way."""

import subprocess
import sys
import time

import pyatspi

FRAME = "Archimédova spirála"
# (role, name) of controls that must be within the frame.
CONTROLS = [
    ("text", "Zadejte uhel pootočení spirály 0 < fi <= 800 ve stupních"),
    ("text", "Zadejte a [20]"),
    ("push button", "OK"),
    ("push button", "Nové zadání"),
    ("push button", "Konec"),
    ("image", "Obrázek spirály"),
    ("panel", "Pohyb po spirále"),
]


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "spirala" and app.childCount > 0:
            return app
    return None


def walk(node, depth=0):
    yield depth, node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, depth + 1)


def waited(find):
    for _ in range(100):
        found = find()
        if found:
            return found
        time.sleep(0.1)
    return None


def named(frame, role, name):
    return next((node for _, node in walk(frame)
                 if node.getRoleName() == role and node.name == name), None)


TABLE_CAPTION = "Hodnoty spirály r = a·φ pro a = 20 nakreslené do úhlu 60°, po 30°"
COLUMNS = ["φ [°]", "φ [rad]", "r = a·φ [px]", "x [px]", "y [px]"]
ROWS = [["0", "0,00", "0,0", "0,0", "0,0"], ["30", "0,52", "10,5", "9,1", "5,2"],
        ["60", "1,05", "20,9", "10,5", "18,1"]]


def check_table(app, frame):
    """The table of 60 and 20, opened by its key once the spiral is complete."""
    named(frame, "text", CONTROLS[0][1]).queryEditableText().setTextContents("60")
    named(frame, "text", CONTROLS[1][1]).queryEditableText().setTextContents("20")
    named(frame, "push button", "OK").queryAction().doAction(0)
    plot = named(frame, "image", "Obrázek spirály")
    if not waited(lambda: "hotová" in plot.description):
        print(f"FAIL: the spiral is not complete: {plot.description!r}")
        return 1
    subprocess.run(["xdotool", "key", "alt+x"], check=True)

    def table():
        for i in range(app.childCount):
            dialog = app.getChildAtIndex(i)
            if dialog is not None and dialog.name == "Tabulka hodnot":
                return named(dialog, "table", TABLE_CAPTION)
        return None

    node = waited(table)
    if node is None:
        for depth, shown in walk(app):
            print("  " * depth + f"[{shown.getRoleName()}] {shown.name!r}")
        print(f"FAIL: no dialog with the table {TABLE_CAPTION!r}")
        return 1
    print(f"ok: the table {TABLE_CAPTION!r} in the dialog")
    cells = node.queryTable()
    columns = [cells.getColumnHeader(c).name for c in range(cells.nColumns)]
    rows = [[cells.getAccessibleAt(r, c).name for c in range(cells.nColumns)]
            for r in range(cells.nRows)]
    status = 0
    for what, seen, expected in (("columns", columns, COLUMNS), ("rows", rows, ROWS)):
        if seen == expected:
            print(f"ok: its {what} {seen}")
        else:
            print(f"FAIL: its {what} are {seen}, not {expected}")
            status = 1
    return status


def main():
    app = None
    for _ in range(100):
        app = application()
        if app is not None:
            break
        time.sleep(0.1)
    if app is None:
        print("FAIL: the program is not in the accessibility tree")
        return 1
    for depth, node in walk(app):
        print("  " * depth + f"[{node.getRoleName()}] {node.name!r}")
    status = 0
    frames = [app.getChildAtIndex(i) for i in range(app.childCount)]
    frame = next((f for f in frames if f.getRoleName() == "frame" and f.name == FRAME), None)
    if frame is None:
        print(f"FAIL: no frame named {FRAME!r} under the application")
        return 1
    print(f"ok: the window is the frame {FRAME!r}")
    within = {(node.getRoleName(), node.name) for _, node in walk(frame)}
    for control in CONTROLS:
        if control in within:
            print(f"ok: {control[0]} {control[1]!r} within the frame")
        else:
            print(f"FAIL: no {control[0]} {control[1]!r} within the frame")
            status = 1
    return status or check_table(app, frame)


if __name__ == "__main__":
    sys.exit(main())
