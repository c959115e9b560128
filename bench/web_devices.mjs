// How the web edition fits the screens of a classroom, measured in headless Chromium with device
// emulation: for each device, the smallest tap target and the smallest text on the page, the plot's
// size on the screen and the share of the screen's height it covers, and whether the page needs
// scrolling sideways. Usage: node bench/web_devices.mjs [path of spirala.html]
import { resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { launchChromium, pagePath } from "../web/tests/browsers.js";

export const devices = [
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
    { name: "phone portrait 412 × 915", viewport: { width: 412, height: 915 },
        deviceScaleFactor: 2.625, isMobile: true, hasTouch: true },
    { name: "phone landscape 915 × 412", viewport: { width: 915, height: 412 },
        deviceScaleFactor: 2.625, isMobile: true, hasTouch: true },
    { name: "tablet landscape 1280 × 800", viewport: { width: 1280, height: 800 },
        deviceScaleFactor: 2, isMobile: true, hasTouch: true },
    { name: "tablet portrait 800 × 1280", viewport: { width: 800, height: 1280 },
        deviceScaleFactor: 2, isMobile: true, hasTouch: true },
    { name: "tablet portrait 1024 × 1366", viewport: { width: 1024, height: 1366 },
        deviceScaleFactor: 2, isMobile: true, hasTouch: true },
];

// Measures the page as laid out: interactive elements and texts that show, in CSS pixels.
export function measure() {
    const shows = (e) => {
        const r = e.getBoundingClientRect();
        const style = getComputedStyle(e);
        return r.width > 0 && r.height > 0 && style.visibility !== "hidden"
            && !e.closest("[hidden]");
    };
    // The on-screen box of an element, transforms included.
    const box = (e) => e.getBoundingClientRect();
    const targets = [...document.querySelectorAll("button, input, [role=menuitem]")]
        .filter(shows).map((e) => ({ what: e.id || e.textContent.trim(), ...box(e).toJSON() }));
    const smallestTarget = targets.reduce((a, t) => (Math.min(t.width, t.height)
        < Math.min(a.width, a.height) ? t : a), targets[0]);
    // How much larger than its own CSS size an element is shown, by the transforms around it.
    const scaleOf = (e) => {
        let s = 1;
        for (let at = e; at; at = at.parentElement) {
            const t = getComputedStyle(at).transform;
            if (t !== "none") s *= new DOMMatrix(t).a;
        }
        return s;
    };
    // The text a reader sees: the font size times the scale its box is shown at.
    let smallestText = Infinity;
    let smallestTextOf = "";
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
        const e = node.parentElement;
        if (!node.textContent.trim() || !shows(e) || e.closest(".visually-hidden, [hidden]"))
            continue;
        const size = parseFloat(getComputedStyle(e).fontSize) * scaleOf(e);
        if (size < smallestText) {
            smallestText = size;
            smallestTextOf = node.textContent.trim().slice(0, 30);
        }
    }
    for (const input of document.querySelectorAll("input")) {
        const size = parseFloat(getComputedStyle(input).fontSize) * scaleOf(input);
        if (shows(input) && size < smallestText) {
            smallestText = size;
            smallestTextOf = input.id;
        }
    }
    const plot = box(document.querySelector("canvas[role=img]"));
    return {
        smallestTarget: { what: smallestTarget.what, width: smallestTarget.width,
            height: smallestTarget.height },
        smallestText: { size: smallestText, of: smallestTextOf },
        plot: { width: plot.width, height: plot.height },
        plotShare: plot.height / innerHeight,
        scrollsSideways: document.documentElement.scrollWidth > document.documentElement.clientWidth,
    };
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
    const path = resolve(process.argv[2] ?? pagePath);
    const browser = await launchChromium();
    for (const device of devices) {
        const { name, present, ...options } = device;
        const context = await browser.newContext(options);
        const page = await context.newPage();
        await page.goto(pathToFileURL(path).href);
        await page.getByRole("button", { name: "OK", exact: true }).waitFor();
        if (present) {
            // The page's own control, where it has one; the browser's full screen otherwise.
            const control = page.getByRole("button", { name: "Promítat" });
            if (await control.count()) await control.click();
            else await page.evaluate(() => document.documentElement.requestFullscreen());
            await page.waitForTimeout(500);
        }
        const m = await page.evaluate(measure);
        const px = (v) => v.toFixed(1);
        console.log(`${name}: smallest target ${m.smallestTarget.what} ${px(m.smallestTarget.width)} × `
            + `${px(m.smallestTarget.height)}, smallest text ${px(m.smallestText.size)} px `
            + `(${m.smallestText.of}), plot ${px(m.plot.width)} × ${px(m.plot.height)} CSS px `
            + `(${px(m.plot.width * options.deviceScaleFactor)} × `
            + `${px(m.plot.height * options.deviceScaleFactor)} device px, `
            + `${(100 * m.plot.width * options.deviceScaleFactor / 561).toFixed(0)} % of designed), `
            + `${(100 * m.plotShare).toFixed(0)} % of the screen's height`
            + `${m.scrollsSideways ? ", scrolls sideways" : ""}`);
        await context.close();
    }
    await browser.close();
}
