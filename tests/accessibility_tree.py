#!/usr/bin/env python3
"""Reads the running program's accessibility tree through AT-SPI, as a screen reader does, and
checks what it meets: the window as a frame named by its caption, with the controls within it,
each with its Czech name. Waits up to ten seconds for the program to appear. Exit code 0 when all
holds; the tree is printed either way."""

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
    return status


if __name__ == "__main__":
    sys.exit(main())
