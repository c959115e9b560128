// Every text the page reads from the core's table is there: a name the table lacks would show as
// "undefined". The page's modules read a text as texts.<name>, t.<name> (t being the texts) or,
// for the boxes' signs, by the name it gives each sign, and the scripts that put the page together
// as design["texts"]["<name>"]; the table is the one the page carries, and it carries no other.
import assert from "node:assert/strict";
import { readFileSync, readdirSync } from "node:fs";
import { it } from "node:test";
import { pagePath } from "./browsers.js";

const folder = new URL("../page/", import.meta.url);

const builders = new URL("../", import.meta.url);

function carriedTexts() {
    const page = readFileSync(pagePath, "utf8");
    const design = page.match(/<script type="application\/json" id="design">(.*?)<\/script>/s)[1];
    return JSON.parse(design).texts;
}

function readTexts() {
    const read = new Set();
    for (const file of readdirSync(folder).filter((name) => name.endsWith(".js"))) {
        const source = readFileSync(new URL(file, folder), "utf8");
        for (const [, name] of source.matchAll(/\b(?:texts|t)\.([A-Za-z]\w*)/g)) read.add(name);
        for (const [, name] of source.matchAll(/\bname: "(\w+)"/g)) read.add(name);
    }
    for (const file of readdirSync(builders).filter((name) => name.endsWith(".py"))) {
        const source = readFileSync(new URL(file, builders), "utf8");
        for (const [, name] of source.matchAll(/\["texts"\]\["(\w+)"\]/g)) read.add(name);
    }
    return read;
}

it("every text the page reads is in the core's table", () => {
    const texts = carriedTexts();
    const read = readTexts();
    assert.ok(read.size >= 12, `only ${read.size} texts found: the pattern no longer fits`);
    const missing = [...read].filter((name) => typeof texts[name] !== "string");
    assert.deepEqual(missing, []);
});

// The core hands the page every other text with what it shows, and a text carried but never read
// only makes the page larger.
it("the page carries no text it does not read", () => {
    const read = readTexts();
    assert.deepEqual(Object.keys(carriedTexts()).filter((name) => !read.has(name)), []);
});
