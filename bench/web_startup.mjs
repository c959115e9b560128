// The web edition's size and its time to ready in headless Chromium, side by side with a plain
// page (bench/plain_page.html: the same controls built by a few lines of script, no core). For
// each page, the time from the start of the navigation to its "spirala-ready" mark: the form is
// built, the focus is in the angle field and the timer runs. The two pages take turns in one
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
    { name: "spirala.html", url: pathToFileURL(path).href, times: [] },
    { name: "plain page", url: pathToFileURL(plainPath).href, times: [] },
];

const browser = await launchChromium();
const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });

async function readyTime(url) {
    const page = await context.newPage();
    const failures = [];
    page.on("pageerror", (error) => failures.push(error));
    await page.goto(url);
    await page.waitForFunction(() => performance.getEntriesByName("spirala-ready").length > 0);
    const time = await page.evaluate(() =>
        performance.getEntriesByName("spirala-ready")[0].startTime);
    await page.close();
    if (failures.length > 0) throw failures[0];
    return time;
}

for (let run = -1; run < runs; ++run) {
    for (const page of run % 2 === 0 ? pages : [...pages].reverse()) {
        const time = await readyTime(page.url);
        if (run >= 0) page.times.push(time);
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
for (const page of pages) {
    page.median = median(page.times);
    const [fastest, slowest] = [Math.min(...page.times), Math.max(...page.times)];
    console.log(`${page.name}: ready after navigation, median of ${runs}:`,
        `${page.median.toFixed(1)} ms (fastest ${fastest.toFixed(1)}, slowest ${slowest.toFixed(1)})`);
}
const ratio = median(pages[0].times.map((time, run) => time / pages[1].times[run]));
console.log(`spirala.html / plain page, median of each turn's ratio: ${ratio.toFixed(2)}`,
    `(ratio of the medians ${(pages[0].median / pages[1].median).toFixed(2)}; target <= 1.5):`,
    verdict(ratio <= 1.5));
console.log(`spirala.html: ${pages[0].median.toFixed(1)} ms (target <= 500 ms):`,
    verdict(pages[0].median <= 500));
