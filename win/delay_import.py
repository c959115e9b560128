#!/usr/bin/env python3
"""Makes a delay-load import library from a system DLL's import library: the program then loads
the DLL when it first calls one of its functions, not as it starts.

    delay_import.py --nm NM --dlltool DLLTOOL IMPORT_LIBRARY OUTPUT
"""
import argparse
import pathlib
import subprocess
import tempfile


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--nm", required=True)
    parser.add_argument("--dlltool", required=True)
    parser.add_argument("library")
    parser.add_argument("output")
    args = parser.parse_args()
    dll = subprocess.run([args.dlltool, "--identify", args.library], check=True,
                         capture_output=True, text=True).stdout.split()[0]
    # Every function the import library names, from its symbols __imp_NAME.
    symbols = subprocess.run([args.nm, "-g", args.library], check=True, capture_output=True,
                             text=True).stdout.splitlines()
    names = sorted({line.split()[-1][len("__imp_"):] for line in symbols
                    if line.split() and line.split()[-1].startswith("__imp_")})
    with tempfile.TemporaryDirectory() as folder:
        definition = pathlib.Path(folder) / "exports.def"
        definition.write_text(f"LIBRARY {dll}\nEXPORTS\n" + "".join(f"{n}\n" for n in names))
        subprocess.run([args.dlltool, "--input-def", str(definition), "--dllname", dll,
                        "--output-delaylib", args.output], check=True)


if __name__ == "__main__":
    main()
