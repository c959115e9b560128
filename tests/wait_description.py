#!/usr/bin/env python3
"""Waits until a running program, found by its process id, shows through AT-SPI a control of the
given role and name whose description begins with the given text: what a screen reader would hear
once the program has got there. Exit code 0 when it does within the given seconds, 1 otherwise;
the last description heard is printed either way.
    wait_description.py PID ROLE NAME TEXT SECONDS"""

import sys
import time

import pyatspi

from accessibility_tree import walk


def control(pid, role, name):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is None or app.get_process_id() != pid:
                continue
            for _, node in walk(app):
                if node.getRoleName() == role and node.name == name:
                    return node
        except Exception:
            # An application that has just gone, or has not finished registering.
            continue
    return None


def main():
    pid, role, name, text, seconds = sys.argv[1:]
    pid = int(pid)
    deadline = time.monotonic() + float(seconds)
    heard = None
    node = None
    while time.monotonic() < deadline:
        try:
            node = node or control(pid, role, name)
            if node is not None:
                # The description changes as the program goes on; ask the program, not the cache.
                node.clear_cache()
                heard = node.description
                if heard.startswith(text):
                    print(f"ok: {heard}")
                    return 0
        except Exception:
            node = None
        time.sleep(0.2)
    print(f"FAIL: the {role} {name!r} of process {pid} did not say {text!r} within {seconds} s; "
          f"last heard: {heard!r}")
    return 1


if __name__ == "__main__":
    sys.exit(main())
