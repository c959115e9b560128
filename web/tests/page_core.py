#!/usr/bin/env python3
"""Checks the core's WebAssembly as a page carries it: its data block, base64 of raw deflate,
inflates to the module the build linked, byte for byte, and is smaller than the module.

    python3 page_core.py spirala.html spirala_core.wasm
"""

import base64
import re
import sys
import zlib


def main():
    page_path, wasm_path = sys.argv[1:]
    with open(page_path, encoding="ascii") as f:
        page = f.read()
    with open(wasm_path, "rb") as f:
        module = f.read()
    blocks = re.findall(r'<script type="application/octet-stream" id="core-wasm">([^<]*)</script>',
                        page)
    if len(blocks) != 1:
        sys.exit(f"{page_path}: {len(blocks)} data blocks of the core, not one")
    carried = base64.b64decode(blocks[0], validate=True)
    try:
        inflater = zlib.decompressobj(-15)
        inflated = inflater.decompress(carried) + inflater.flush()
    except zlib.error as error:
        sys.exit(f"{page_path}: the core's data block is no raw deflate: {error}")
    if not inflater.eof or inflater.unused_data:
        sys.exit(f"{page_path}: the core's data block does not end where its deflate does")
    if inflated != module:
        sys.exit(f"{page_path}: the core's data block inflates to {len(inflated)} bytes that are "
                 f"not {wasm_path} ({len(module)} bytes)")
    if len(carried) >= len(module):
        sys.exit(f"{page_path}: the core carried in {len(carried)} bytes, no fewer than its "
                 f"{len(module)}")
    print(f"{page_path}: the core's {len(module)} bytes carried in {len(carried)}")


if __name__ == "__main__":
    main()
