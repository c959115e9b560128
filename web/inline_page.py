#!/usr/bin/env python3
"""Puts the page together into one self-contained file: the template with its style sheet, the
designed form's markup, the script that gives it the focus, the page's modules bundled into one
script, the core's script and its WebAssembly as base64 (the scripts and the style sheet minified
by esbuild before this runs), and a content security policy that allows exactly these three
scripts, the style sheet (and its rule for a browser without scripts) and the WebAssembly's
compilation, nothing from anywhere else. Fails when the file grows beyond its size budget.

With --register, the page to serve as an installable app: it also links its web app manifest and
carries the script that registers its worker, both beside it on its server, and its policy allows
exactly these too, and the manifest's icons from the page's own server."""

import argparse
import base64
import hashlib
import json
import re
import sys
from html import escape

from form_markup import form_markup

SIZE_BUDGET = 250_000  # bytes


def source_hash(text):
    digest = hashlib.sha256(text.encode("utf-8")).digest()
    return "'sha256-" + base64.b64encode(digest).decode("ascii") + "'"


def inline_script(text):
    # A script element ends at the first "</script" whatever the script means by it.
    return re.sub(r"</(script)", r"<\\/\1", text, flags=re.IGNORECASE)


# The file is ASCII throughout, each part's other characters written as that part's escapes: the
# browser then reads it as one-byte text, which it decodes, parses and compiles faster than text
# with a single wider character anywhere in it.
def ascii_only(text, escape):
    # After a backslash the character would be part of an escape of its own.
    if re.search(r"\\[^\x00-\x7f]", text):
        sys.exit("a backslash before a character beyond ASCII: write the character itself")
    return re.sub(r"[^\x00-\x7f]", lambda m: escape(ord(m.group())), text)


def script_escape(code):
    # The same character in a string, a template, a regular expression or a name; in a comment,
    # nothing at all.
    units = [code] if code < 0x10000 else [0xD7C0 + (code >> 10), 0xDC00 + (code & 0x3FF)]
    return "".join(f"\\u{unit:04x}" for unit in units)


def style_escape(code):
    return f"\\{code:06x}"


def markup_escape(code):
    return f"&#x{code:x};"


# Where the browser runs no script, the form, which would do nothing, is not shown; the page says why.
NOSCRIPT_STYLE = "#Form1 { display: none; }"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    for name in ("template", "style", "core", "wasm", "design", "shown", "script", "output"):
        parser.add_argument("--" + name, required=True)
    parser.add_argument("--register")
    args = parser.parse_args()

    def read(path):
        with open(path, encoding="utf-8") as f:
            return f.read()

    design_text = read(args.design)
    design = json.loads(design_text)
    form, form_rules = form_markup(design)
    style = ascii_only(read(args.style) + "\n" + form_rules + "\n", style_escape)
    with open(args.wasm, "rb") as f:
        wasm = f.read()
    core = inline_script(ascii_only(read(args.core), script_escape))
    shown = inline_script(ascii_only(read(args.shown), script_escape))
    script = inline_script(ascii_only(read(args.script), script_escape))
    scripts = [shown, core, script]
    images = "img-src blob: data:"
    installable = ""
    app_sources = []
    if args.register:
        register = inline_script(ascii_only(read(args.register), script_escape))
        scripts.append(register)
        installable = ('<link rel="manifest" href="manifest.webmanifest">\n'
                       f"<script>{register}</script>\n")
        # The browser fetches the manifest's icons as the page's images.
        images += " 'self'"
        app_sources = ["manifest-src 'self'", "worker-src 'self'"]
    policy = "; ".join([
        "default-src 'none'",
        f"script-src {' '.join(map(source_hash, scripts))} 'wasm-unsafe-eval'",
        f"style-src {source_hash(style)} {source_hash(NOSCRIPT_STYLE)}",
        images,
        *app_sources,
        "base-uri 'none'",
        "form-action 'none'",
    ])
    parts = {"CONTENT_SECURITY_POLICY": policy, "STYLE": style, "NOSCRIPT_STYLE": NOSCRIPT_STYLE,
             "CORE": core, "SHOWN": shown, "SCRIPT": script,
             # Data, not scripts: the policy has nothing to allow for them.
             "DESIGN": inline_script(ascii_only(design_text, script_escape)),
             "WASM": base64.b64encode(wasm).decode("ascii"),
             "TITLE": ascii_only(escape(design["caption"]), markup_escape),
             "NO_SCRIPT_SENTENCE": ascii_only(escape(design["texts"]["NoScriptSentence"]),
                                              markup_escape),
             "NO_WEBASSEMBLY_SENTENCE": ascii_only(
                 escape(design["texts"]["NoWebAssemblySentence"]), markup_escape),
             "FORM": ascii_only(form, markup_escape), "INSTALLABLE": installable}
    template = ascii_only(read(args.template), markup_escape)
    page = re.sub(r"@([A-Z_]+)@", lambda m: parts[m.group(1)], template)

    data = page.encode("ascii")
    if len(data) > SIZE_BUDGET:
        sys.exit(f"{args.output}: {len(data)} bytes, beyond the budget of {SIZE_BUDGET}")
    with open(args.output, "wb") as f:
        f.write(data)
    print(f"{args.output}: {len(data)} bytes (budget {SIZE_BUDGET})")


if __name__ == "__main__":
    main()
