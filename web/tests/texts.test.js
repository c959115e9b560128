// Every text the page reads from the core's table is there: a name the table lacks would show as
// "undefined". The page's modules read a text as texts.<name>, t.<name> (t being the texts) or,
// for the boxes' signs, by the name it gives each sign; the table is the one the page carries.
import assert from "node:assert/strict";
import { readFileSync, readdirSync } from "node:fs";
import { it } from "node:test";
import { pagePath } from "./browsers.js";

const folder = new URL("../page/", import.meta.url);

function carriedTexts() {
    const page = readFileSync(pagePath, "utf8");
    const design = page.match(/<script type="application\/json" id="design">(.*?)<\/script>/s)[1];
    return JSON.parse(design).texts;
}

it("every text the page reads is in the core's table", () => {
    const texts = carriedTexts();
    const read = new Set();
    for (const file of readdirSync(folder).filter((name) => name.endsWith(".js"))) {
        const source = readFileSync(new URL(file, folder), "utf8");
        for (const [, name] of source.matchAll(/\b(?:texts|t)\.([A-Za-z]\w*)/g)) read.add(name);
        for (const [, name] of source.matchAll(/\bname: "(\w+)"/g)) read.add(name);
    }
    assert.ok(read.size >= 12, `only ${read.size} texts found: the pattern no longer fits`);
    const missing = [...read].filter((name) => typeof texts[name] !== "string");
    assert.deepEqual(missing, []);
});
