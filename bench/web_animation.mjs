// How long the page takes to make the animation's GIF, in headless Chromium: from the key of
// Uložit animaci… to the download it starts, or, for a spiral whose animation stops early, to the
// box that says where; the core makes the whole GIF before either. Median of N for each spiral.
// Usage: node bench/web_animation.mjs [path of spirala.html] [--runs=N, 11 unless given]
import { resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { launchChromium, pagePath } from "../web/tests/browsers.js";

const options = process.argv.slice(2);
const runs = Number(options.find((o) => o.startsWith("--runs="))?.slice(7) ?? 11);
if (!Number.isInteger(runs) || runs < 1) throw new Error("--runs takes a whole number above 0");
const url = pathToFileURL(resolve(options.find((o) => !o.startsWith("--")) ?? pagePath)).href;

const spirals = [
    { fi: "800", a: "20", what: "800 and 20, 135 frames" },
    { fi: "1e5120", a: "20", what: "endless, a = 20, 189 frames" },
    { fi: "1e5120", a: "0.5", what: "endless, a = 0.5, the limit of 1,801 frames" },
];

const browser = await launchChromium();
const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });

async function made({ fi, a }) {
    const page = await context.newPage();
    await page.goto(`${url}#fi=${fi}&a=${a}`);
    await page.waitForFunction(() => performance.getEntriesByName("spirala-ready").length > 0);
    await page.evaluate(() => {
        globalThis.madeAt = new Promise((resolve) => {
            const done = () => resolve(performance.now());
            // Neither the download nor the box goes further: only the moment counts.
            HTMLAnchorElement.prototype.click = done;
            HTMLDialogElement.prototype.showModal = done;
        });
        addEventListener("keydown", (event) => {
            if (event.altKey && event.code === "KeyA") globalThis.pressedAt = performance.now();
        }, { capture: true });
    });
    await page.keyboard.press("Alt+A");
    const ms = await page.evaluate(async () => (await globalThis.madeAt) - globalThis.pressedAt);
    await page.close();
    return ms;
}

const median = (values) => [...values].sort((x, y) => x - y)[Math.floor(values.length / 2)];
for (const spiral of spirals) {
    await made(spiral);
    const times = [];
    for (let i = 0; i < runs; ++i) times.push(await made(spiral));
    console.log(`${spiral.what}: ${median(times).toFixed(1)} ms (median of ${runs}; `
        + `${Math.min(...times).toFixed(1)} to ${Math.max(...times).toFixed(1)})`);
}
await browser.close();
