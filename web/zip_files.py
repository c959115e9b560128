#!/usr/bin/env python3
"""Writes a zip of the files named, in the order named, each as NAME=PATH: the same files make the
same zip, byte for byte, whenever and wherever it is made (a fixed time, the same permissions).

    python3 web/zip_files.py OUTPUT.zip NAME=PATH...
"""

import sys
import zipfile

# The earliest time a zip can hold.
FIXED_TIME = (1980, 1, 1, 0, 0, 0)


def main():
    output, *files = sys.argv[1:]
    with zipfile.ZipFile(output, "w") as archive:
        for entry in files:
            name, path = entry.split("=", 1)
            info = zipfile.ZipInfo(name, date_time=FIXED_TIME)
            info.compress_type = zipfile.ZIP_DEFLATED
            info.create_system = 3  # Unix, whose permissions follow
            info.external_attr = 0o100644 << 16
            with open(path, "rb") as f:
                archive.writestr(info, f.read(), compresslevel=9)


if __name__ == "__main__":
    main()
