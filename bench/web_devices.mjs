// How the web edition fits the screens of a classroom, measured in headless Chromium with device
// emulation: for each device, the smallest tap target and the smallest text on the page, the plot's
// size on the screen and the shares of the screen's height and width it covers, and whether the page needs
// scrolling sideways; then, with 800 and 20 drawn and the tip's position and the grid shown, the
// smallest text over the plot and the read-out's, in CSS pixels as they show, and where the
// read-out shows. Projectors are measured as they open and in the presentation view, and so are an
// upright monitor, a phone and a tablet.
// Usage: node bench/web_devices.mjs [path of spirala.html]
import { resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { launchChromium, pagePath } from "../web/tests/browsers.js";
import { laidOut } from "../web/tests/laidout.js";
import { forgetOverlayTexts, noteOverlayTexts, overlayTexts } from "../web/tests/overlaytexts.js";

const touch = { isMobile: true, hasTouch: true };
const devices = [
    { name: "laptop 1280 × 800", viewport: { width: 1280, height: 800 }, deviceScaleFactor: 1 },
    { name: "laptop 1366 × 768", viewport: { width: 1366, height: 768 }, deviceScaleFactor: 1 },
    { name: "laptop 1366 × 768, zoom 200 %", viewport: { width: 683, height: 384 },
        deviceScaleFactor: 2 },
    { name: "projector 1024 × 768, zoom 200 %", viewport: { width: 512, height: 384 },
        deviceScaleFactor: 2 },
    { name: "projector 1920 × 1080", viewport: { width: 1920, height: 1080 }, deviceScaleFactor: 1 },
    { name: "projector 1024 × 768", viewport: { width: 1024, height: 768 }, deviceScaleFactor: 1 },
    { name: "projector 1920 × 1080, presentation view", viewport: { width: 1920, height: 1080 },
        deviceScaleFactor: 1, present: true },
    { name: "projector 1024 × 768, presentation view", viewport: { width: 1024, height: 768 },
        deviceScaleFactor: 1, present: true },
    { name: "monitor upright 768 × 1024, presentation view", viewport: { width: 768, height: 1024 },
        deviceScaleFactor: 1, present: true },
    { name: "phone portrait 412 × 915", viewport: { width: 412, height: 915 },
        deviceScaleFactor: 2.625, ...touch },
    { name: "phone landscape 915 × 412", viewport: { width: 915, height: 412 },
        deviceScaleFactor: 2.625, ...touch },
    { name: "tablet landscape 1280 × 800", viewport: { width: 1280, height: 800 },
        deviceScaleFactor: 2, ...touch },
    { name: "tablet portrait 800 × 1280", viewport: { width: 800, height: 1280 },
        deviceScaleFactor: 2, ...touch },
    { name: "tablet portrait 1024 × 1366", viewport: { width: 1024, height: 1366 },
        deviceScaleFactor: 2, ...touch },
    { name: "phone portrait 412 × 915, presentation view", viewport: { width: 412, height: 915 },
        deviceScaleFactor: 2.625, ...touch, present: true },
    { name: "phone landscape 915 × 412, presentation view", viewport: { width: 915, height: 412 },
        deviceScaleFactor: 2.625, ...touch, present: true },
    { name: "tablet portrait 800 × 1280, presentation view", viewport: { width: 800, height: 1280 },
        deviceScaleFactor: 2, ...touch, present: true },
];

// The smallest text over the plot and the read-out's, with 800 and 20 drawn, the tip's position
// and the grid shown; and the read-out's size where it shows under the plot instead.
async function textsOverThePlot(page) {
    await page.keyboard.press("Alt+O");
    await forgetOverlayTexts(page);
    await page.keyboard.press("Alt+M");
    const texts = await overlayTexts(page);
    const smallest = texts.reduce((a, t) => (t.size < a.size ? t : a));
    const inPlot = texts.find((t) => t.text.startsWith("φ"));
    if (inPlot) return { smallest, readout: { size: inPlot.size, where: "in the plot" } };
    const outside = await page.evaluate(() => {
        const line = [...document.querySelectorAll("p")].find((p) => p.textContent.startsWith("φ")
            && p.getBoundingClientRect().height > 0);
        return line && parseFloat(getComputedStyle(line).fontSize);
    });
    return { smallest, readout: { size: outside, where: "outside the plot" } };
}

const path = resolve(process.argv[2] ?? pagePath);
const browser = await launchChromium();
for (const { name, present, ...options } of devices) {
    const context = await browser.newContext(options);
    const page = await context.newPage();
    await page.addInitScript(noteOverlayTexts);
    await page.clock.install();
    await page.goto(pathToFileURL(path).href);
    await page.getByRole("button", { name: "OK", exact: true }).first().waitFor();
    if (present) {
        await page.getByRole("button", { name: "Promítat" }).click();
        await page.getByRole("button", { name: "Ukončit promítání" }).waitFor();
    }
    const shown = await laidOut(page);
    const target = shown.targets.reduce((a, t) =>
        (Math.min(t.width, t.height) < Math.min(a.width, a.height) ? t : a));
    const text = shown.texts.reduce((a, t) => (t.size < a.size ? t : a));
    const ratio = options.deviceScaleFactor;
    const px = (v) => v.toFixed(1);
    await page.getByLabel(/^Zadejte uhel/).fill("800");
    await page.getByLabel("Zadejte a [20]").fill("20");
    await page.getByRole("button", { name: "OK", exact: true }).click();
    await page.clock.runFor(14000);
    const over = await textsOverThePlot(page);
    console.log(`${name}: smallest target ${target.name} ${px(target.width)} × ${px(target.height)},`
        + ` smallest text ${px(text.size)} px (${text.text.slice(0, 30)}), plot`
        + ` ${px(shown.plot.width)} × ${px(shown.plot.height)} CSS px (${px(shown.plot.width * ratio)}`
        + ` × ${px(shown.plot.height * ratio)} device px,`
        + ` ${(100 * shown.plot.width * ratio / 561).toFixed(0)} % of designed),`
        + ` ${(100 * shown.plot.height / shown.viewport[1]).toFixed(0)} % of the screen's height`
        + ` and ${(100 * shown.plot.width / shown.viewport[0]).toFixed(0)} % of its width`
        + `${shown.scrollsSideways ? ", scrolls sideways" : ""}; over the plot the smallest text`
        + ` ${px(over.smallest.size)} px (${over.smallest.text}), the read-out`
        + ` ${px(over.readout.size)} px ${over.readout.where}`);
    await context.close();
}
await browser.close();
