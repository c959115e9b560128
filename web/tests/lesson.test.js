// The lesson's controls on the page, in Chromium: pause and on, one step, the speed, the tip's
// position and the polar grid over the plot but never in its picture, each by its key and from the
// plot's menu, the pause control on a touch screen, and the presentation view's axes at least two
// device pixels wide. The page's timers run on the test's own clock, so that the ticks come when
// the test says.
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import { after, before, describe, it } from "node:test";
import { launchChromium } from "./browsers.js";
import {
    canvasColours, controls, devices, drawing, enter, listenToAnnouncements, nativePicture,
    openProgram, pixels, plotDescription, spiralLines, told, waitForDescription,
} from "./helpers.js";

let browser;
before(async () => { browser = await launchChromium(); });
after(async () => { await browser?.close(); });

const pieces = async (page) => spiralLines(await drawing(page)).length;

describe("pause, one step and on", () => {
    it("a pause holds the picture; a step adds one piece; the end is an unpaused run's picture",
        async () => {
            const { context, page } = await openProgram(browser, { clock: true });
            await page.clock.pauseAt(Date.now() + 1000);
            await listenToAnnouncements(page);
            await enter(page, "800", "20");
            await page.clock.runFor(1000);
            const before = await pieces(page);
            assert.ok(before >= 9, `${before} pieces`);
            await page.keyboard.press("Alt+P");
            await page.clock.runFor(2000);
            assert.equal(await pieces(page), before);
            assert.deepEqual(await told(page), [`Kreslení je pozastaveno u úhlu ${before * 6}°.`]);
            await controls(page).plot.click({ button: "right" });
            const menu = page.getByRole("menu");
            assert.equal(await menu.getByRole("menuitem", { name: /^Pokračovat/ }).count(), 1);
            await menu.getByRole("menuitem", { name: /^Krok/ }).click();
            assert.equal(await pieces(page), before + 1);
            await page.keyboard.press("Alt+K");
            assert.equal(await pieces(page), before + 2);
            await page.keyboard.press("Alt+P");
            assert.equal((await told(page)).at(-1), "Kreslení pokračuje.");
            await page.clock.runFor(20000);
            await waitForDescription(page, "Spirála je hotová, nakreslená do 804°.");
            const shown = await canvasColours(page);
            const expected = nativePicture("800", "20");
            assert.equal(shown.pixels.filter((c, i) => c !== expected.pixels[i]).length, 0);
            await context.close();
        });

    it("is to be had while a spiral is drawn; a step only while paused", async () => {
        const { context, page } = await openProgram(browser);
        await enter(page, "1e5120", "20");
        await controls(page).plot.click({ button: "right" });
        const menu = page.getByRole("menu");
        assert.equal(await menu.getByRole("menuitem", { name: /^Pozastavit/ })
            .getAttribute("aria-disabled"), "false");
        assert.equal(await menu.getByRole("menuitem", { name: /^Krok/ })
            .getAttribute("aria-disabled"), "true");
        await page.keyboard.press("Escape");
        await controls(page).newInput.click();
        await enter(page, "6", "20");
        await waitForDescription(page, "Spirála je hotová, nakreslená do 6°.");
        await controls(page).plot.click({ button: "right" });
        assert.equal(await menu.getByRole("menuitem", { name: /^Pozastavit/ })
            .getAttribute("aria-disabled"), "true");
        await context.close();
    });
});

it("each speed asks for its interval; the pieces are the same", async () => {
    const { context, page } = await openProgram(browser, { clock: true });
    await page.clock.pauseAt(Date.now() + 1000);
    await listenToAnnouncements(page);
    await enter(page, "1e5120", "20");
    await page.clock.runFor(1000);
    const counted = [];
    for (const [press, speed] of [["Alt+R", "2×"], ["Alt+R", "4×"], ["Alt+R", "½×"],
        ["Alt+R", "1×"]]) {
        await page.keyboard.press(press);
        assert.equal((await told(page)).at(-1), `Rychlost ${speed}.`);
        const at = await pieces(page);
        await page.clock.runFor(1000);
        counted.push((await pieces(page)) - at);
    }
    assert.deepEqual(counted, [20, 40, 5, 10]);
    // The menu chooses one directly.
    await controls(page).plot.click({ button: "right" });
    await page.getByRole("menuitemradio", { name: "4×" }).click();
    assert.equal((await told(page)).at(-1), "Rychlost 4×.");
    await controls(page).plot.click({ button: "right" });
    assert.equal(await page.getByRole("menuitemradio", { name: "4×" })
        .getAttribute("aria-checked"), "true");
    await context.close();
});

// A new speed and a copy show nothing else: each leaves a note at the bottom of the window, which
// goes by itself, and is heard as an announcement.
it("a new speed and a copy leave a note that goes by itself", async () => {
    const { context, page } = await openProgram(browser, { clock: true });
    await context.grantPermissions(["clipboard-read", "clipboard-write"]);
    await page.clock.pauseAt(Date.now() + 1000);
    await enter(page, "800", "20");
    await page.clock.runFor(1000);
    const note = page.locator(".note");
    for (const [key, text] of [["Alt+R", "Rychlost 2×."], ["Alt+C", "Obrázek je ve schránce."]]) {
        await page.keyboard.press(key);
        await note.waitFor({ state: "visible" });
        assert.equal(await note.textContent(), text);
        assert.equal(await note.getAttribute("aria-hidden"), "true");
        const box = await note.boundingBox();
        const height = page.viewportSize().height;
        assert.ok(box.y > height / 2 && box.y + box.height < height, JSON.stringify(box));
        await page.clock.runFor(3000);
        await note.waitFor({ state: "hidden" });
    }
    await context.close();
});

describe("the tip's position and the grid", () => {
    it("show over the plot, are read out with its description, and are never in its picture",
        async () => {
            const { context, page } = await openProgram(browser);
            await enter(page, "800", "20");
            await waitForDescription(page, "Spirála je hotová, nakreslená do 804°.");
            const plain = await canvasColours(page);
            const plainPng = await page.evaluate(() =>
                document.querySelector("canvas[role=img]").toDataURL("image/png").split(",")[1]);
            await page.keyboard.press("Alt+O");
            await page.keyboard.press("Alt+M");
            assert.equal(await plotDescription(page), "Spirála je hotová, nakreslená do 804°."
                + " φ = 804° = 14,03 rad   r = 20 · 14,03 = 280,6 px");
            // The red radius and the faint grid show, off the spiral's black.
            const shown = await canvasColours(page);
            const changed = shown.pixels.filter((c, i) => c !== plain.pixels[i]).length;
            assert.ok(changed > 2000, `${changed} pixels`);
            const [tipColour] = await pixels(page, [[295, 150]]);
            assert.notDeepEqual(tipColour, [255, 255, 255]);
            // The picture that is saved holds none of it: the same file as the plain plot's.
            const [download] = await Promise.all([page.waitForEvent("download"),
                page.keyboard.press("Alt+U")]);
            const saved = await readFile(await download.path());
            assert.equal(saved.toString("base64"), plainPng);
            await context.close();
        });
});

it("on a touch screen the pause is a control beside the plot", async () => {
    const { context, page } = await openProgram(browser, devices.phonePortrait);
    await listenToAnnouncements(page);
    const pause = page.getByRole("button", { name: "Pozastavit" });
    assert.equal(await pause.isDisabled(), true);
    await enter(page, "1e5120", "20");
    await pause.tap();
    await page.getByRole("button", { name: "Pokračovat" }).waitFor();
    assert.match((await told(page)).at(-1), /^Kreslení je pozastaveno u úhlu \d+°\.$/);
    await page.getByRole("button", { name: "Pokračovat" }).tap();
    await page.getByRole("button", { name: "Pozastavit" }).waitFor();
    assert.equal((await told(page)).at(-1), "Kreslení pokračuje.");
    await context.close();
});

// At 1024 x 768 the plot is drawn at about 1.12 device pixels a plot pixel: a 1-pixel axis would be
// a pale band; in the view it is two device pixels of yellow at least, across its rows.
it("the presentation view draws the axes at least two device pixels wide", async () => {
    const { context, page } = await openProgram(browser, { viewport: { width: 1024, height: 768 } });
    await page.getByRole("button", { name: "Promítat" }).click();
    await page.getByRole("button", { name: "Ukončit promítání" }).waitFor();
    await enter(page, "-100", "20");
    await waitForDescription(page, "Žluté osy, spirála zatím není nakreslena.");
    const { yellow, ratio } = await page.evaluate(() => {
        const canvas = document.querySelector("canvas[role=img]");
        const x = Math.round(canvas.width / 4);
        const data = canvas.getContext("2d").getImageData(x, 0, 1, canvas.height).data;
        // Yellow's share of each row is what blue lacks.
        let sum = 0;
        for (let y = 0; y < canvas.height; ++y) sum += (255 - data[4 * y + 2]) / 255;
        return { yellow: sum, ratio: canvas.width / 561 };
    });
    assert.ok(ratio > 1 && ratio < 1.5, `ratio ${ratio}`);
    assert.ok(yellow >= 1.95, `${yellow} device pixels of yellow`);
    await context.close();
});

// The picture's keys, the link's and replay's, pressed: each runs its item's command (the
// clipboard and the downloads noted rather than used).
it("every item's key runs its command", async () => {
    const { context, page } = await openProgram(browser);
    await page.evaluate(() => {
        globalThis.done = [];
        navigator.clipboard.write = async () => globalThis.done.push("copy picture");
        navigator.clipboard.writeText = async (text) => globalThis.done.push(`link ${text.split("#")[1]}`);
        HTMLAnchorElement.prototype.click = function click() {
            globalThis.done.push(`download ${this.download}`);
        };
    });
    await enter(page, "60", "20");
    await waitForDescription(page, "Spirála je hotová, nakreslená do 60°.");
    // The link's box copies the link with its default button.
    for (const keys of [["Alt+C"], ["Alt+U"], ["Alt+A"], ["Alt+L", "Enter"]]) {
        const count = (await page.evaluate(() => globalThis.done)).length;
        for (const key of keys) await page.keyboard.press(key);
        await page.waitForFunction((count) => globalThis.done.length > count, count);
    }
    assert.deepEqual(await page.evaluate(() => globalThis.done), ["copy picture",
        "download spirala-60-20.png", "download spirala-60-20.gif", "link fi=60&a=20"]);
    await controls(page).angle.fill("5");
    await page.keyboard.press("Alt+N");
    assert.equal(await controls(page).angle.inputValue(), "60");
    await waitForDescription(page, "Spirála je hotová, nakreslená do 60°.");
    await context.close();
});
