#!/usr/bin/env python3
"""Checks the page's packages as a learning platform and a school's web server take them.

    python3 packages.py scorm spirala-scorm.zip spirala.html
        the SCORM 1.2 package: its imsmanifest.xml at the root, with every element and attribute
        that SCORM 1.2's content packaging requires (the schema files themselves are not at hand,
        so the check reads the manifest for them), one SCO, launched from index.html, which is the
        page, byte for byte, and every file the manifest names in the zip
    python3 packages.py web spirala-web.zip spirala.html
        the installable page: the page, which only links its manifest and registers its worker and
        allows exactly these in its policy besides, its manifest's icons at their sizes, and every
        file of the zip kept by the worker for offline use
"""

import base64
import hashlib
import json
import re
import struct
import sys
import xml.etree.ElementTree as ET
import zipfile

IMSCP = "{http://www.imsproject.org/xsd/imscp_rootv1p1p2}"
ADLCP = "{http://www.adlnet.org/xsd/adlcp_rootv1p2}"

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
    return condition


def one(parent, tag, what):
    found = parent.findall(IMSCP + tag)
    check(len(found) == 1, f"{what}: one <{tag}>, not {len(found)}")
    return found[0] if found else ET.Element(IMSCP + tag)


def text_of(parent, tag, what):
    return (one(parent, tag, what).text or "").strip()


def check_scorm(archive, page):
    names = archive.namelist()
    if not check("imsmanifest.xml" in names, f"imsmanifest.xml at the root, not among {names}"):
        return
    manifest = ET.fromstring(archive.read("imsmanifest.xml"))
    check(manifest.tag == IMSCP + "manifest",
          f"the root is IMS CP 1.1.2's <manifest>: {manifest.tag}")
    identifiers = [e.get("identifier") for e in manifest.iter() if e.get("identifier") is not None]
    check(len(identifiers) == len(set(identifiers)), f"identifiers unique: {identifiers}")
    check(bool(manifest.get("identifier")), "the manifest's identifier")

    metadata = one(manifest, "metadata", "the manifest")
    check(text_of(metadata, "schema", "the metadata") == "ADL SCORM", "schema ADL SCORM")
    check(text_of(metadata, "schemaversion", "the metadata") == "1.2", "schemaversion 1.2")

    resources = {r.get("identifier"): r
                 for r in one(manifest, "resources", "the manifest").findall(IMSCP + "resource")}
    for identifier, resource in resources.items():
        what = f"resource {identifier}"
        check(bool(identifier), "every resource's identifier")
        check(resource.get("type") == "webcontent", f"{what}: type webcontent")
        check(resource.get(ADLCP + "scormtype") in ("sco", "asset"), f"{what}: adlcp:scormtype")
        for file in resource.findall(IMSCP + "file"):
            check(file.get("href") in names, f"{what}: its file {file.get('href')} in the zip")
        if resource.get("href") is not None:
            check(resource.get("href") in names, f"{what}: its launch file in the zip")

    organizations = one(manifest, "organizations", "the manifest")
    by_identifier = {o.get("identifier"): o for o in organizations.findall(IMSCP + "organization")}
    check(organizations.get("default") in by_identifier,
          f"the default organization {organizations.get('default')} among {list(by_identifier)}")
    items = []
    for identifier, organization in by_identifier.items():
        check(bool(identifier), "every organization's identifier")
        check(bool(text_of(organization, "title", f"organization {identifier}")),
              f"organization {identifier}: a title")
        found = list(organization.iter(IMSCP + "item"))
        check(bool(found), f"organization {identifier}: an item")
        items += found
    launched = []
    for item in items:
        what = f"item {item.get('identifier')}"
        check(bool(item.get("identifier")), "every item's identifier")
        check(bool(text_of(item, "title", what)), f"{what}: a title")
        if item.find(IMSCP + "item") is None:
            resource = resources.get(item.get("identifierref"))
            if check(resource is not None, f"{what}: refers to a resource"):
                launched.append(resource)

    # The one lesson: the page as a SCO, under the window's caption.
    organization = by_identifier.get(organizations.get("default"), ET.Element("none"))
    check(text_of(organization, "title", "the organization") == "Archimédova spirála",
          "titled Archimédova spirála")
    check([(r.get(ADLCP + "scormtype"), r.get("href")) for r in launched]
          == [("sco", "index.html")], "one item, a SCO launched from index.html")
    if "index.html" in names:
        check(archive.read("index.html") == page, "index.html is the page, byte for byte")
    listed = {"imsmanifest.xml"} | {f.get("href") for r in resources.values()
                                    for f in r.findall(IMSCP + "file")}
    check(set(names) <= listed, f"every file of the zip in the manifest: {names}")


def png_size(data):
    check(data[:8] == b"\x89PNG\r\n\x1a\n" and data[12:16] == b"IHDR", "an icon is a PNG")
    return struct.unpack(">II", data[16:24])


def check_web(archive, page):
    names = archive.namelist()
    check(sorted(names) == sorted(["index.html", "manifest.webmanifest", "sw.js", "icon-192.png",
                                   "icon-512.png"]), f"the files: {names}")
    index = archive.read("index.html").decode("ascii")
    # Without its link, its registration and what its policy allows for them, it is the page.
    installable = re.search(r'<link rel="manifest" href="manifest.webmanifest">\n'
                            r"<script>(.*?)</script>\n", index, re.DOTALL)
    if check(installable is not None, "index.html links its manifest and registers its worker"):
        digest = base64.b64encode(hashlib.sha256(installable.group(1).encode()).digest()).decode()
        bare = index.replace(installable.group(0), "").replace(f" 'sha256-{digest}'", "", 1)
        bare = bare.replace("img-src blob: data: 'self'; manifest-src 'self'; worker-src 'self'; ",
                            "img-src blob: data:; ", 1)
        check(bare.encode("ascii") == page, "index.html is the page but for these")

    manifest = json.loads(archive.read("manifest.webmanifest"))
    for icon in manifest["icons"]:
        size = png_size(archive.read(icon["src"]))
        check("x".join(map(str, size)) == icon["sizes"],
              f"{icon['src']}: {size}, not {icon['sizes']}")
    check(sorted(icon["sizes"] for icon in manifest["icons"]) == ["192x192", "512x512"],
          "icons of 192 and 512 px")

    kept = re.search(r"const files = (\[.*?\]);", archive.read("sw.js").decode())
    check(kept is not None and sorted(json.loads(kept.group(1))) == sorted(names),
          "the worker keeps every file of the zip")


def main():
    kind, zip_path, page_path = sys.argv[1:]
    with open(page_path, "rb") as f:
        page = f.read()
    with zipfile.ZipFile(zip_path) as archive:
        {"scorm": check_scorm, "web": check_web}[kind](archive, page)
    for failure in failures:
        print(f"{zip_path}: {failure}")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
