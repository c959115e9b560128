// Comparing and measuring on the page, in Chromium: spirals kept over the plot from its menu, in
// their colours under the spiral drawn now, heard with the plot's description and never in the
// saved or copied picture; a click or a tap that marks the nearest vertex, with its note; the
// spacing of the turns; and no text over another in the page's own face.
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import { after, before, describe, it } from "node:test";
import { launchChromium } from "./browsers.js";
import {
    controls, devices, enter, listenToAnnouncements, nativePicture, nativeVertices, openProgram,
    overlappingTexts,
    overlayTexts, plotDescription, told, waitForDescription,
} from "./helpers.js";

let browser;
before(async () => { browser = await launchChromium(); });
after(async () => { await browser?.close(); });

// An item of the plot's menu, opened by a right click on the plot.
async function choose(page, name) {
    await controls(page).plot.click({ button: "right", position: { x: 10, y: 10 } });
    await page.getByRole("menu").getByRole(/^Ukazovat/.test(name) ? "menuitemcheckbox" : "menuitem",
        { name: new RegExp(`^${name}`) }).click();
}

// A click or a tap at a point of the plot, in its own pixels.
async function pointAt(page, [x, y], { tap = false } = {}) {
    const plot = controls(page).plot;
    const box = await plot.boundingBox();
    const position = { x: x * box.width / 561, y: y * box.width / 561 };
    if (tap) await plot.tap({ position });
    else await plot.click({ position });
}

// A page whose timers run on the test's clock, as it moves them on.
async function openPaused(options = {}) {
    const opened = await openProgram(browser, { clock: true, ...options });
    await opened.page.clock.pauseAt(Date.now() + 1000);
    return opened;
}

// 800 and a drawn to its end, 134 ticks.
async function draw(page, a) {
    await enter(page, "800", a);
    await page.clock.runFor(14000);
}

// 800 with a = 10, 20, 30 and -20 kept, and 800 and 25 drawn to its end among them.
async function keepFour(page) {
    for (const a of ["10", "20", "30", "-20"]) {
        await controls(page).newInput.click();
        await enter(page, "800", a);
        await choose(page, "Přidat do porovnání");
    }
    await controls(page).newInput.click();
    await draw(page, "25");
    await waitForDescription(page, "Spirála je hotová, nakreslená do 804°. V porovnání: a = 10,"
        + " φ = 800°; a = 20, φ = 800°; a = 30, φ = 800°; a = -20, φ = 800°.");
}

// A PNG's pixels as the program's colours: 0 white, 1 yellow, 2 black, 3 anything else.
const pngColours = (page, base64) => page.evaluate(async (base64) => {
    const image = new Image();
    image.src = `data:image/png;base64,${base64}`;
    await image.decode();
    const canvas = document.createElement("canvas");
    canvas.width = image.width;
    canvas.height = image.height;
    const c = canvas.getContext("2d");
    c.drawImage(image, 0, 0);
    const data = c.getImageData(0, 0, image.width, image.height).data;
    const colours = [];
    for (let i = 0; i < data.length; i += 4) {
        const rgb = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
        colours.push(rgb === 0xffffff ? 0 : rgb === 0xffff00 ? 1 : rgb === 0 ? 2 : 3);
    }
    return colours;
}, base64);

const colourCount = (page, rgb) => page.evaluate((rgb) => {
    const canvas = document.querySelector("canvas[role=img]");
    const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    let count = 0;
    for (let i = 0; i < data.length; i += 4) {
        const far = Math.abs(data[i] - (rgb >> 16)) + Math.abs(data[i + 1] - ((rgb >> 8) & 255))
            + Math.abs(data[i + 2] - (rgb & 255));
        if (far < 24) ++count;
    }
    return count;
}, rgb);

describe("comparing spirals", () => {
    it("keeps four in their colours under the spiral, heard with the plot, never in its picture",
        async () => {
            const { context, page } = await openPaused();
            await context.grantPermissions(["clipboard-read", "clipboard-write"]);
            await keepFour(page);
            // The bitmap holds the spiral drawn now only; the canvas shows the kept ones too.
            await page.keyboard.press("Alt+M");
            for (const rgb of [0x0072b2, 0xd55e00, 0x009e73, 0xcc79a7])
                assert.ok(await colourCount(page, rgb) > 100, rgb.toString(16));
            // The saved and the copied picture: every pixel the core's exact picture's.
            const expected = nativePicture("800", "25").pixels;
            const [download] = await Promise.all([page.waitForEvent("download"),
                page.keyboard.press("Alt+U")]);
            const saved = (await readFile(await download.path())).toString("base64");
            await page.keyboard.press("Alt+C");
            await page.locator(".note", { hasText: "Obrázek je ve schránce." }).waitFor();
            const copied = await page.evaluate(async () => {
                const [item] = await navigator.clipboard.read();
                const bytes = new Uint8Array(await (await item.getType("image/png")).arrayBuffer());
                return btoa(String.fromCharCode(...bytes));
            });
            for (const png of [saved, copied]) {
                const colours = await pngColours(page, png);
                assert.equal(colours.length, expected.length);
                assert.equal(colours.filter((c, i) => c !== expected[i]).length, 0);
            }
            // The legend, oldest first, each entry with its look.
            const legend = (await page.evaluate(() => globalThis.spirala.overlay().shapes))
                .filter((s) => s.kind === "text" && !s.under).map((s) => s.text);
            assert.deepEqual(legend, ["a = 10, φ = 800°", "a = 20, φ = 800°", "a = 30, φ = 800°",
                "a = -20, φ = 800°"]);
            await choose(page, "Smazat porovnání");
            assert.equal(await colourCount(page, 0x0072b2), 0);
            await context.close();
        });

    it("a fifth takes the place of the oldest, and says so", async () => {
        const { context, page } = await openPaused();
        await listenToAnnouncements(page);
        await keepFour(page);
        await choose(page, "Přidat do porovnání");
        assert.equal((await told(page)).at(-1),
            "Spirála a = 25, φ = 800° je v porovnání místo nejstarší, a = 10, φ = 800°.");
        await context.close();
    });
});

describe("values read off the curve", () => {
    it("a click marks the nearest vertex: 270° on 800 and 20 reads 4,71 rad and 94,2 px",
        async () => {
            const { context, page } = await openPaused();
            await listenToAnnouncements(page);
            await draw(page, "20");
            const [vertex] = nativeVertices(20, 45, 45);
            await pointAt(page, [vertex[0] + 1.2, vertex[1] - 0.8]);
            const readout = "φ = 270° = 4,71 rad   r = 20 · 4,71 = 94,2 px";
            assert.equal((await told(page)).at(-1), `Značka: ${readout}`);
            assert.equal(await page.locator(".note").textContent(), `Značka: ${readout}`);
            assert.equal(await plotDescription(page),
                `Spirála je hotová, nakreslená do 804°. Značka: ${readout}`);
            const shapes = (await page.evaluate(() => globalThis.spirala.overlay().shapes));
            assert.ok(shapes.some((s) => s.kind === "dot" && s.points[0][0] === vertex[0]
                && s.points[0][1] === vertex[1]));
            assert.ok(shapes.some((s) => s.kind === "text" && s.text === readout));
            // A piece back and on, by the keys.
            await page.keyboard.press("Alt+,");
            assert.match((await told(page)).at(-1), /^Značka: φ = 264° /);
            await page.keyboard.press("Alt+.");
            await page.keyboard.press("Alt+.");
            assert.match((await told(page)).at(-1), /^Značka: φ = 276° /);
            // Gone with New input.
            await controls(page).newInput.click();
            await enter(page, "800", "20");
            assert.ok(!(await page.evaluate(() => globalThis.spirala.overlay().shapes))
                .some((s) => s.kind === "dot"));
            await context.close();
        });

    it("a tap marks it on a phone", async () => {
        const { context, page } = await openPaused(devices.phonePortrait);
        await listenToAnnouncements(page);
        await draw(page, "20");
        const [vertex] = nativeVertices(20, 45, 45);
        await pointAt(page, vertex, { tap: true });
        assert.equal((await told(page)).at(-1),
            "Značka: φ = 270° = 4,71 rad   r = 20 · 4,71 = 94,2 px");
        await context.close();
    });

    it("the spacing of the turns for a = 20 is 125,7 px at every crossing", async () => {
        const { context, page } = await openPaused();
        await draw(page, "20");
        await choose(page, "Ukazovat vzdálenost závitů");
        await waitForDescription(page,
            "Spirála je hotová, nakreslená do 804°. vzdálenost závitů 2π · 20 = 125,7 px");
        const texts = (await overlayTexts(page)).map((t) => t.text);
        assert.deepEqual(texts, ["vzdálenost závitů 2π · 20 = 125,7 px", "125,7 px", "125,7 px"]);
        await context.close();
    });
});

// The mark at vertices all along 800 and 20 with everything shown: the page's canvas measures
// each text as the core laid it out, and none lies over another.
it("no label lies under the read-out, the legend or the mark", async () => {
    const { context, page } = await openPaused();
    await keepFour(page);
    await page.keyboard.press("Alt+M");
    await page.keyboard.press("Alt+O");
    await choose(page, "Ukazovat vzdálenost závitů");
    await page.keyboard.press("Alt+.");
    for (let n = 134; n >= 0; n -= 6) {
        const texts = await overlayTexts(page);
        for (const t of texts.filter((t) => t.advance !== undefined))
            assert.ok(Math.abs(t.advance - t.measured) < 1e-3, `${t.text}: ${t.advance}`);
        assert.ok(texts.some((t) => t.text.startsWith(`φ = ${n * 6}° `)), `mark at ${n * 6}°`);
        assert.deepEqual(overlappingTexts(texts), [], `mark at ${n * 6}°`);
        for (let i = 0; i < 6; ++i) await page.keyboard.press("Alt+,");
    }
    await context.close();
});
