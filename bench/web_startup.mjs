// The web edition's size and its time to ready in headless Chromium: for each of 11 fresh pages,
// the time from the start of the navigation to the moment the form is built, the focus is in the
// angle field and the timer runs (the page's "spirala-ready" mark). Prints the median and the
// targets. Usage: node bench/web_startup.mjs [path of spirala.html]
import { statSync } from "node:fs";
import { resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { launchChromium, pagePath } from "../web/tests/browsers.js";

const path = resolve(process.argv[2] ?? pagePath);
const size = statSync(path).size;
const browser = await launchChromium();
const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
const times = [];
for (let run = 0; run < 11; ++run) {
    const page = await context.newPage();
    await page.goto(pathToFileURL(path).href);
    await page.waitForFunction(() => performance.getEntriesByName("spirala-ready").length > 0);
    times.push(await page.evaluate(() => performance.getEntriesByName("spirala-ready")[0].startTime));
    await page.close();
}
await browser.close();
times.sort((a, b) => a - b);
const median = times[5];
const verdict = (ok) => (ok ? "within target" : "MISSED");
console.log(`size ${size} bytes (${(size / 1024).toFixed(1)} KiB; target <= 250 KB):`,
    verdict(size <= 250_000));
console.log(`ready after navigation, median of 11: ${median.toFixed(1)} ms`,
    `(fastest ${times[0].toFixed(1)}, slowest ${times[10].toFixed(1)}; target <= 500 ms):`,
    verdict(median <= 500));
