// What the Chromium tests share: a page of the program at a given size and ratio, found by roles
// and labels as a user finds things, with the plot's pixels and the core's drawing to read.
import { execFileSync } from "node:child_process";
import { resolve } from "node:path";
import { testPageUrl } from "./browsers.js";

export { laidOut } from "./laidout.js";

export const angleLabel = "Zadejte uhel pootočení spirály 0 < fi <= 800 ve stupních";
export const coefficientLabel = "Zadejte a [20]";

// The core's tables as the native build computes them: SPIRALA_CORE_TABLES, or the tool in the
// build folder of ./test.sh.
const coreTables = resolve(process.env.SPIRALA_CORE_TABLES
    ?? new URL("../../build-ci/tests/spirala_core_tables", import.meta.url).pathname);

function coreTable(...args) {
    return JSON.parse(execFileSync(coreTables, args.map(String), { encoding: "utf8" }));
}

// SpiralPoint(n) for n from first to last.
export function nativeVertices(a, first, last, cx = 280, cy = 288) {
    return coreTable("vertices", a, first, last, cx, cy);
}

// One of OK's cases from the core's table, by its name: the texts typed, the reports shown and
// whether the axes are drawn.
const okCases = coreTable("ok-cases");
export function okCase(name) {
    const found = okCases.find((c) => c.name === name);
    if (!found) throw new Error(`no OK case named ${name}`);
    return found;
}

// The core's layout of the presentation view over a window of that size in CSS pixels: the scales,
// the form's corner, and the places of the plot, of the control that ends the view and of each
// control of the form by its name, each [left, top, width, height].
export function corePresentation(width, height) {
    return coreTable("presentation", width, height);
}

// The core's exact picture of the spiral of those texts, complete, from the native build: one
// number a pixel, 0 white, 1 yellow, 2 black.
export function nativePicture(angle, coefficient) {
    const { width, height, pixels } = coreTable("picture", angle, coefficient);
    return { width, height, pixels: [...Buffer.from(pixels, "base64")] };
}

// The native build's verdict on a GIF file against the core's animation of those texts.
export function nativeAnimationCheck(file, angle, coefficient) {
    return coreTable("animation", file, angle, coefficient);
}

// The canvas's bitmap as the program's colours: 0 white, 1 yellow, 2 black, 3 anything else.
export function canvasColours(page) {
    return page.evaluate(() => {
        const canvas = document.querySelector("canvas[role=img]");
        const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
        const colours = [];
        for (let i = 0; i < data.length; i += 4) {
            const rgb = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
            colours.push(rgb === 0xffffff ? 0 : rgb === 0xffff00 ? 1 : rgb === 0 ? 2 : 3);
        }
        return { width: canvas.width, height: canvas.height, pixels: colours };
    });
}

// Notes from now on what the page tells a screen reader, politely, in any of its live regions (a
// dialog's too); told(page) gives the notes. The same for a page of either browser's driver.
export async function listenToAnnouncements(page) {
    await page.evaluate(() => {
        globalThis.told = [];
        new MutationObserver((records) => {
            const regions = new Set(records.map(({ target }) =>
                (target.closest ? target : target.parentElement)?.closest("[aria-live=polite]")));
            for (const region of regions) {
                if (region?.textContent) globalThis.told.push(region.textContent);
            }
        }).observe(document.body, { childList: true, characterData: true, subtree: true });
    });
}

export function told(page) {
    return page.evaluate(() => globalThis.told);
}

export const angleMessage = okCase("empty angle: message, zero").reports[0].text;
export const coefficientMessage =
    okCase("bad coefficient keeps the digits read, stored before its message").reports[0].text;

// A fresh page of the program, once it is ready: the test build unless `url` names another. With
// `clock`, the page's timers run on a clock the test can move on at will (page.clock), which until
// then keeps the time as it goes; `initScript` runs in the page before the page's own.
export async function openProgram(browser,
    { url = testPageUrl, clock = false, initScript = null, ...options } = {}) {
    const context = await browser.newContext({ viewport: { width: 1280, height: 800 },
        deviceScaleFactor: 1, acceptDownloads: true, ...options });
    const page = await context.newPage();
    if (initScript) await page.addInitScript(initScript);
    if (clock) {
        await page.clock.install();
        await page.clock.resume();
    }
    const requests = [];
    page.on("request", (request) => requests.push(request.url()));
    const errors = [];
    page.on("pageerror", (error) => errors.push(error.message));
    await page.goto(url);
    await waitUntilReady(page);
    return { context, page, requests, errors };
}

// The page says when its program is ready, its core made and the timer running: by its mark, and
// by the plot's description, which the core gives (the test's own clock has no marks).
export async function waitUntilReady(page) {
    await page.waitForFunction(() => performance.getEntriesByName("spirala-ready").length > 0
        || document.getElementById("Image1-description")?.textContent);
}

export function controls(page) {
    return {
        angle: page.getByLabel(angleLabel),
        coefficient: page.getByLabel(coefficientLabel),
        ok: page.getByRole("button", { name: "OK", exact: true }),
        newInput: page.getByRole("button", { name: "Nové zadání" }),
        end: page.getByRole("button", { name: "Konec" }),
        plot: page.getByRole("img", { name: "Obrázek spirály" }),
        dialog: page.getByRole("dialog"),
    };
}

export async function plotDescription(page) {
    return page.evaluate(() => {
        const plot = document.querySelector("canvas[role=img]");
        return document.getElementById(plot.getAttribute("aria-describedby")).textContent;
    });
}

// Waits until the plot's description, as a screen reader hears it, is `text`.
export async function waitForDescription(page, text, timeout = 30000) {
    await page.waitForFunction((expected) => {
        const plot = document.querySelector("canvas[role=img]");
        return document.getElementById(plot.getAttribute("aria-describedby")).textContent
            === expected;
    }, text, { timeout });
}

export async function enter(page, angle, coefficient) {
    const c = controls(page);
    await c.angle.fill(angle);
    await c.coefficient.fill(coefficient);
    await c.ok.click();
}

// What the core has painted since the plot was last wiped, as the test build notes it: lines and
// fills as [kind, width, colour, x0, y0, x1, y1].
export function drawing(page) {
    return page.evaluate(() => globalThis.spirala.drawing());
}

export function spiralLines(ops) {
    return ops.filter(([kind, width]) => kind === "line" && width === 2);
}

// Pixels of the canvas's bitmap, in device pixels, as [r, g, b] for each of `points`.
export function pixels(page, points) {
    return page.evaluate((points) => {
        const canvas = document.querySelector("canvas[role=img]");
        const c = canvas.getContext("2d");
        const image = c.getImageData(0, 0, canvas.width, canvas.height).data;
        return points.map(([x, y]) => {
            const i = (y * canvas.width + x) * 4;
            return [image[i], image[i + 1], image[i + 2]];
        });
    }, points);
}

export function bitmapSize(page) {
    return page.evaluate(() => {
        const canvas = document.querySelector("canvas[role=img]");
        return [canvas.width, canvas.height];
    });
}

// The grid points around which the pixels at `ratio` device pixels a plot pixel lie.
export function pixelsAround([x, y], ratio) {
    const dx = x * ratio;
    const dy = y * ratio;
    return [[dx - 1, dy - 1], [dx, dy - 1], [dx - 1, dy], [dx, dy]];
}

export const white = [255, 255, 255];
export const yellow = [255, 255, 0];
export const dark = ([r, g, b]) => r + g + b < 3 * 128;

// Devices of a classroom as Chromium emulates them: a touch screen's pointer is coarse.
export const devices = {
    phonePortrait: { viewport: { width: 412, height: 915 }, deviceScaleFactor: 2.625,
        isMobile: true, hasTouch: true },
    phoneLandscape: { viewport: { width: 915, height: 412 }, deviceScaleFactor: 2.625,
        isMobile: true, hasTouch: true },
    smallPhoneLandscape: { viewport: { width: 667, height: 375 }, deviceScaleFactor: 2,
        isMobile: true, hasTouch: true },
    tabletLandscape: { viewport: { width: 1280, height: 800 }, deviceScaleFactor: 2,
        isMobile: true, hasTouch: true },
    tabletPortrait: { viewport: { width: 800, height: 1280 }, deviceScaleFactor: 2,
        isMobile: true, hasTouch: true },
    largeTabletPortrait: { viewport: { width: 1024, height: 1366 }, deviceScaleFactor: 2,
        isMobile: true, hasTouch: true },
};

// The contrast of every text that shows against the colour behind it, as the browser computes
// both: WCAG's ratio of relative luminances.
export function textContrasts(page) {
    return page.evaluate(() => {
        const probe = document.createElement("canvas").getContext("2d", { willReadFrequently: true });
        const rgba = (css) => {
            probe.clearRect(0, 0, 1, 1);
            probe.fillStyle = css;
            probe.fillRect(0, 0, 1, 1);
            return [...probe.getImageData(0, 0, 1, 1).data];
        };
        const luminance = ([r, g, b]) => {
            const linear = (c) => {
                const s = c / 255;
                return s <= 0.04045 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
            };
            return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
        };
        const background = (e) => {
            for (let at = e; at; at = at.parentElement) {
                const colour = rgba(getComputedStyle(at).backgroundColor);
                if (colour[3] > 0) return colour;
            }
            return rgba(getComputedStyle(document.documentElement).backgroundColor);
        };
        const shows = (e) => {
            const r = e.getBoundingClientRect();
            return r.width > 0 && r.height > 0 && getComputedStyle(e).visibility !== "hidden"
                && !e.closest("[hidden], .visually-hidden");
        };
        const elements = new Set();
        const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
        for (let node = walker.nextNode(); node; node = walker.nextNode()) {
            if (node.textContent.trim() && shows(node.parentElement)) elements.add(node.parentElement);
        }
        for (const input of document.querySelectorAll("input")) if (shows(input)) elements.add(input);
        // A control that cannot be used now is exempt, as WCAG has it.
        for (const e of elements) if (e.closest(":disabled, [aria-disabled=true]")) elements.delete(e);
        return [...elements].map((e) => {
            const a = luminance(rgba(getComputedStyle(e).color));
            const b = luminance(background(e));
            return { text: e.id || e.textContent.trim().slice(0, 40),
                ratio: (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05) };
        });
    });
}

// The texts the page paints over the plot, from the core's shapes, each with its box in plot
// pixels, its advance as the core laid it out by and as the page's canvas measures it in the same
// face; and the legend's box, which holds the legend's own entries.
export function overlayTexts(page) {
    return page.evaluate(() => {
        const { shapes, boxLineHeight } = globalThis.spirala.overlay();
        const measure = document.createElement("canvas").getContext("2d");
        return shapes.filter((s) => s.kind === "text" || s.kind === "box").map((s) => {
            if (s.kind === "box") return { text: "the legend", box: s.points.flat() };
            measure.font = `${s.size}px sans-serif`;
            const [x, y] = s.points[0];
            const height = s.size * boxLineHeight;
            const box = s.box ? [x, y, x + s.advance + 2 * s.boxPadding, y + height]
                : [x - s.advance / 2, y - height / 2, x + s.advance / 2, y + height / 2];
            return { text: s.text, advance: s.advance, measured: measure.measureText(s.text).width,
                box };
        });
    });
}

// The pairs of those texts that lie over each other, the legend's entries within its box apart.
export function overlappingTexts(texts, legendEntry = /^a = .*, φ /) {
    const boxes = texts.filter((t) => !legendEntry.test(t.text));
    const over = ([l, t, r, b], [l2, t2, r2, b2]) => l < r2 && l2 < r && t < b2 && t2 < b;
    const pairs = [];
    for (let i = 0; i < boxes.length; ++i) {
        for (let j = i + 1; j < boxes.length; ++j) {
            if (over(boxes[i].box, boxes[j].box)) pairs.push(`${boxes[i].text} / ${boxes[j].text}`);
        }
    }
    return pairs;
}
