// The web edition's size and its start-up in headless Chromium, side by side with a plain page
// (bench/plain_page.html: the same controls built by a few lines of script, no core). For the web
// edition, two times from the start of the navigation: to its "spirala-form" mark, when the form is
// built from the design written into the page and the focus is in the angle field, and to its
// "spirala-ready" mark, when the core is made and the timer runs; for the plain page, the time to
// its "spirala-ready" mark, when its form is built, which is the floor of both. The two pages take
// turns in one
// browser, each time in a fresh page, the one that goes first alternating, so that both meet the
// same load of a shared machine; one page of each is opened first and not counted. Prints the
// medians, and the ratio against its target as the median of each turn's ratio: the two pages of a
// turn meet the same load, where the medians of the two may come from different moments.
// Usage: node bench/web_startup.mjs [path of spirala.html] [--runs=N, 41 unless given]
import { statSync } from "node:fs";
import { resolve } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import { launchChromium, pagePath } from "../web/tests/browsers.js";

const options = process.argv.slice(2);
const runs = Number(options.find((o) => o.startsWith("--runs="))?.slice(7) ?? 41);
if (!Number.isInteger(runs) || runs < 1) throw new Error("--runs takes a whole number above 0");
const path = resolve(options.find((o) => !o.startsWith("--")) ?? pagePath);
const plainPath = fileURLToPath(new URL("plain_page.html", import.meta.url));
const size = statSync(path).size;
const pages = [
    { name: "spirala.html", url: pathToFileURL(path).href, times: [], formTimes: [] },
    { name: "plain page", url: pathToFileURL(plainPath).href, times: [], formTimes: [] },
];

const browser = await launchChromium();
const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });

// The times of the page's form and of its being ready; a page that marks no form of its own has
// it when it is ready.
async function startTimes(url) {
    const page = await context.newPage();
    const failures = [];
    page.on("pageerror", (error) => failures.push(error));
    await page.goto(url);
    await page.waitForFunction(() => performance.getEntriesByName("spirala-ready").length > 0);
    const times = await page.evaluate(() => {
        const mark = (name) => performance.getEntriesByName(name)[0]?.startTime;
        return { ready: mark("spirala-ready"), form: mark("spirala-form") ?? mark("spirala-ready") };
    });
    await page.close();
    if (failures.length > 0) throw failures[0];
    return times;
}

for (let run = -1; run < runs; ++run) {
    for (const page of run % 2 === 0 ? pages : [...pages].reverse()) {
        const { form, ready } = await startTimes(page.url);
        if (run < 0) continue;
        page.times.push(ready);
        page.formTimes.push(form);
    }
}
await browser.close();

function median(values) {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = Math.floor(sorted.length / 2);
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

const verdict = (ok) => (ok ? "within target" : "MISSED");
console.log(`size ${size} bytes (${(size / 1024).toFixed(1)} KiB; target <= 250 KB):`,
    verdict(size <= 250_000));
const range = (times) => `${median(times).toFixed(1)} ms (fastest `
    + `${Math.min(...times).toFixed(1)}, slowest ${Math.max(...times).toFixed(1)})`;
console.log(`spirala.html: form shown after navigation, median of ${runs}:`,
    range(pages[0].formTimes));
for (const page of pages) {
    page.median = median(page.times);
    console.log(`${page.name}: ready after navigation, median of ${runs}:`, range(page.times));
}
const floor = pages[1].times;
for (const [what, times, target] of [["form shown", pages[0].formTimes, 1.15],
    ["core ready", pages[0].times, 1.5]]) {
    const ratio = median(times.map((time, run) => time / floor[run]));
    console.log(`spirala.html's ${what} / plain page ready, median of each turn's ratio:`,
        `${ratio.toFixed(2)} (target <= ${target}):`, verdict(ratio <= target));
}
console.log(`spirala.html: ${pages[0].median.toFixed(1)} ms (target <= 500 ms):`,
    verdict(pages[0].median <= 500));
