#!/usr/bin/env python3
"""Writes the SCORM 1.2 package's manifest, imsmanifest.xml: one organization with one item, whose
resource is the page as index.html, a SCO, titled with the window's caption from the core's design.

    python3 web/scorm_manifest.py design.json imsmanifest.xml
"""

import json
import sys
from xml.sax.saxutils import escape

MANIFEST = """\
<?xml version="1.0" encoding="UTF-8"?>
<manifest identifier="spirala" version="1.0"
    xmlns="http://www.imsproject.org/xsd/imscp_rootv1p1p2"
    xmlns:adlcp="http://www.adlnet.org/xsd/adlcp_rootv1p2">
  <metadata>
    <schema>ADL SCORM</schema>
    <schemaversion>1.2</schemaversion>
  </metadata>
  <organizations default="spirala-organization">
    <organization identifier="spirala-organization">
      <title>{title}</title>
      <item identifier="spirala-item" identifierref="spirala-page" isvisible="true">
        <title>{title}</title>
      </item>
    </organization>
  </organizations>
  <resources>
    <resource identifier="spirala-page" type="webcontent" adlcp:scormtype="sco" href="index.html">
      <file href="index.html"/>
    </resource>
  </resources>
</manifest>
"""


def main():
    design_path, output = sys.argv[1:]
    with open(design_path, encoding="utf-8") as f:
        design = json.load(f)
    with open(output, "w", encoding="utf-8") as f:
        f.write(MANIFEST.format(title=escape(design["caption"])))


if __name__ == "__main__":
    main()
