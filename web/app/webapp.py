#!/usr/bin/env python3
"""Writes what makes the page an installable app beside it, in its folder: the web app manifest
(manifest.webmanifest), with the program's names as the core gives them and its icons, and the
page's worker (sw.js, from web/app/sw.js), which keeps the page, the manifest, the icons and
itself under the name of this build: a digest of what it keeps, so that another build keeps its
files apart and one built again from the same sources is the same.

    python3 web/app/webapp.py --names app.json --worker web/app/sw.js --folder FOLDER
        FOLDER/icon-192.png FOLDER/icon-512.png

FOLDER holds the page as index.html and the icons already."""

import argparse
import hashlib
import json
import re
from pathlib import Path

# The window's face, the system's ButtonFace, as Chromium shows it in the light scheme: the colour
# the app's window has before the page shows.
BACKGROUND = "#efefef"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--names", required=True)
    parser.add_argument("--worker", required=True)
    parser.add_argument("--folder", required=True)
    parser.add_argument("icons", nargs="+")
    args = parser.parse_args()
    folder = Path(args.folder)
    names = json.loads(Path(args.names).read_text(encoding="utf-8"))

    icons = []
    for path in map(Path, args.icons):
        size = re.fullmatch(r"icon-(\d+)\.png", path.name).group(1)
        icons.append({"src": path.name, "sizes": f"{size}x{size}", "type": "image/png"})
    manifest = {
        "id": ".",
        "name": names["name"],
        "short_name": names["shortName"],
        "lang": "cs",
        "start_url": ".",
        "scope": ".",
        "display": "standalone",
        "background_color": BACKGROUND,
        "icons": icons,
    }
    (folder / "manifest.webmanifest").write_text(
        json.dumps(manifest, ensure_ascii=False, indent=2) + "\n", encoding="utf-8")

    kept = ["index.html", "manifest.webmanifest"] + [icon["src"] for icon in icons]
    digest = hashlib.sha256()
    for name in kept:
        data = (folder / name).read_bytes()
        digest.update(f"{name} {len(data)}\n".encode("ascii") + data)
    worker = Path(args.worker).read_text(encoding="utf-8")
    worker = worker.replace("@BUILD@", digest.hexdigest()[:16]).replace(
        "@FILES@", json.dumps(kept + ["sw.js"]))
    (folder / "sw.js").write_text(worker, encoding="utf-8")


if __name__ == "__main__":
    main()
