// How long the web edition takes to show its presentation view, in headless Chromium: from the key
// that starts it (Ctrl+Shift+F) to the first frame laid out as the view, its plot over 80 % of the
// height, and to the plot's bitmap, a spiral of 60 degrees, drawn again at the view's resolution,
// in the page's full screen (which keeps the page's size in headless Chromium) and in the view that
// fills the window where the browser gives none; and in the browser's own full screen (F11), which
// resizes the page to the screen, from the resize to the first frame laid out and to the bitmap.
// Each page named takes turns with the others in fresh pages of one browser, so that all meet the
// same load of a shared machine; prints the medians.
// Usage: node bench/web_present.mjs [spirala.html...] [--runs=N, 21 unless given] [--size=WxH]
import { resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { launchChromium, pagePath } from "../web/tests/browsers.js";

const options = process.argv.slice(2);
const runs = Number(options.find((o) => o.startsWith("--runs="))?.slice(7) ?? 21);
if (!Number.isInteger(runs) || runs < 1) throw new Error("--runs takes a whole number above 0");
const [width, height] = (options.find((o) => o.startsWith("--size="))?.slice(7) ?? "1024x768")
    .split("x").map(Number);
const paths = options.filter((o) => !o.startsWith("--"));
const ways = ["fullScreen", "fillsWindow", "browserFullScreen"];
const pages = (paths.length ? paths : [pagePath]).map((path) => ({ path: resolve(path),
    url: pathToFileURL(resolve(path)).href,
    times: Object.fromEntries(ways.map((way) => [way, []])) }));

const browser = await launchChromium([`--screen-info={${width}x${height}}`]);

// The times, in ms from the key or the resize, of the view's first laid-out frame and of its
// plot's new bitmap.
async function enterTimes(url, way) {
    const browserFullScreen = way === "browserFullScreen";
    const context = await browser.newContext(browserFullScreen ? { viewport: null }
        : { viewport: { width, height }, deviceScaleFactor: 1 });
    const page = await context.newPage();
    const session = await context.newCDPSession(page);
    const { windowId } = await session.send("Browser.getWindowForTarget");
    if (browserFullScreen) {
        await session.send("Browser.setWindowBounds",
            { windowId, bounds: { left: 0, top: 0, width: width / 2, height: height / 2 } });
    }
    if (way === "fillsWindow") {
        await page.addInitScript(() => Object.defineProperty(Document.prototype,
            "fullscreenEnabled", { get: () => false }));
    }
    // Timed from the event, before the page's own listeners, once it is armed.
    await page.addInitScript(() => {
        globalThis.entered = new Promise((resolve) => {
            const started = (event) => {
                if (globalThis.armed !== event.type) return;
                globalThis.armed = null;
                const start = performance.now();
                const plot = document.querySelector("canvas[role=img]");
                let laidOut = null;
                const frame = () => {
                    if (laidOut === null && plot.getBoundingClientRect().height > 0.8 * innerHeight) {
                        laidOut = performance.now() - start;
                    }
                    if (laidOut !== null && plot.width > 561) {
                        resolve({ laidOut, drawn: performance.now() - start });
                    } else {
                        requestAnimationFrame(frame);
                    }
                };
                requestAnimationFrame(frame);
            };
            addEventListener("keydown", started, { capture: true });
            addEventListener("resize", started, { capture: true });
        });
    });
    // A spiral of 60 degrees drawn, which the view draws again at its resolution.
    await page.goto(`${url}#fi=60&a=20`);
    await page.waitForFunction(() => document.getElementById("Image1-description").textContent
        === "Spirála je hotová, nakreslená do 60°.");
    await page.evaluate((event) => { globalThis.armed = event; },
        browserFullScreen ? "resize" : "keydown");
    if (browserFullScreen) {
        await session.send("Browser.setWindowBounds",
            { windowId, bounds: { windowState: "fullscreen" } });
    } else {
        await page.keyboard.press("Control+Shift+F");
    }
    const times = await page.evaluate(() => globalThis.entered);
    await context.close();
    return times;
}

function median(values) {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = Math.floor(sorted.length / 2);
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

for (let run = -1; run < runs; ++run) {
    for (const page of run % 2 === 0 ? pages : [...pages].reverse()) {
        for (const way of ways) {
            const times = await enterTimes(page.url, way);
            if (run >= 0) page.times[way].push(times);
        }
    }
}
await browser.close();

console.log(`${width} x ${height}, median of ${runs} fresh pages each, ms from the key or the resize:`);
for (const page of pages) {
    for (const [way, times] of Object.entries(page.times)) {
        console.log(`${page.path} ${way}: laid out ${median(times.map((t) => t.laidOut)).toFixed(1)},`
            + ` drawn ${median(times.map((t) => t.drawn)).toFixed(1)}`);
    }
}
