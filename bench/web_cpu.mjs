// The CPU the page costs in headless Chromium, all of the browser's processes together, in % of
// one core: while 800 and 20 are drawn, once the spiral is complete, and for a spiral without end
// (1e5120 and 20) beyond the plot with the grid and the read-out hidden and shown.
// Usage: node bench/web_cpu.mjs [path of spirala.html] [--seconds=N, 60 unless given]
import { resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { setTimeout as sleep } from "node:timers/promises";
import { launchChromium, pagePath } from "../web/tests/browsers.js";

const options = process.argv.slice(2);
const seconds = Number(options.find((o) => o.startsWith("--seconds="))?.slice(10) ?? 60);
if (!(seconds > 0)) throw new Error("--seconds takes a number above 0");
const url = pathToFileURL(resolve(options.find((o) => !o.startsWith("--")) ?? pagePath)).href;

const browser = await launchChromium();
const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
const cdp = await browser.newBrowserCDPSession();

// Seconds of CPU the browser's processes have used so far.
async function cpuTime() {
    const { processInfo } = await cdp.send("SystemInfo.getProcessInfo");
    return processInfo.reduce((sum, p) => sum + p.cpuTime, 0);
}

// % of one core over the next `wait` seconds.
async function share(wait) {
    const before = await cpuTime();
    await sleep(wait * 1000);
    return ((await cpuTime() - before) / wait * 100).toFixed(2);
}

async function opened(fragment) {
    const page = await context.newPage();
    await page.goto(`${url}#${fragment}`);
    await page.waitForFunction(() => performance.getEntriesByName("spirala-ready").length > 0);
    return page;
}

// The 134 pieces of 800 degrees take 13.4 s.
let page = await opened("fi=800&a=20");
console.log(`drawing 800 and 20: ${await share(13)} % (13 s)`);
await sleep(2000);
console.log(`complete: ${await share(seconds)} % (${seconds} s)`);
await page.close();

// The tip of 1e5120 and 20 leaves the plot's farthest corner, r = 403, after 19.3 s.
page = await opened("fi=1e5120&a=20");
await sleep(25000);
console.log(`without end, beyond the plot, the grid and the read-out hidden: ${await share(seconds)} %`
    + ` (${seconds} s)`);
await page.keyboard.press("Alt+M");
await page.keyboard.press("Alt+O");
await sleep(1000);
console.log(`without end, beyond the plot, the grid and the read-out shown: ${await share(seconds)} %`
    + ` (${seconds} s)`);
await browser.close();
