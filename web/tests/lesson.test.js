// The lesson's controls on the page, in Chromium: pause and on, one step, the speed, the tip's
// position and the polar grid over the plot but never in its picture, its rays in radians, the
// table of values, each by its key and from the plot's menu, the pause and step controls on a touch
// screen, and the presentation view's axes at least two device pixels wide. The page's timers run
// on the test's own clock, so that the ticks come when the test says.
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import { after, before, describe, it } from "node:test";
import { launchChromium } from "./browsers.js";
import {
    canvasColours, controls, devices, drawing, enter, listenToAnnouncements, nativePicture,
    openProgram, pixels, plotDescription, spiralLines, told, waitForDescription,
} from "./helpers.js";
import { forgetOverlayTexts, noteOverlayTexts, overlayTexts } from "./overlaytexts.js";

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

it("on a touch screen the pause is a control beside the plot, and a step one while paused",
    async () => {
        const { context, page } = await openProgram(browser, devices.phonePortrait);
        await listenToAnnouncements(page);
        const pause = page.getByRole("button", { name: "Pozastavit" });
        const step = page.getByRole("button", { name: "Krok", exact: true });
        assert.equal(await pause.isDisabled(), true);
        assert.equal(await step.count(), 0);
        await enter(page, "1e5120", "20");
        await pause.tap();
        await page.getByRole("button", { name: "Pokračovat" }).waitFor();
        assert.match((await told(page)).at(-1), /^Kreslení je pozastaveno u úhlu \d+°\.$/);
        // Beside the pause, a target for a finger, adding one piece a tap.
        const [pauseBox, stepBox] = [await page.getByRole("button", { name: "Pokračovat" })
            .boundingBox(), await step.boundingBox()];
        assert.ok(stepBox.width >= 44 && stepBox.height >= 44, JSON.stringify(stepBox));
        assert.ok(Math.abs(stepBox.y - pauseBox.y) < 1 && stepBox.x > pauseBox.x,
            `${JSON.stringify(pauseBox)} ${JSON.stringify(stepBox)}`);
        const before = await pieces(page);
        await step.tap();
        assert.equal(await pieces(page), before + 1);
        await step.tap();
        assert.equal(await pieces(page), before + 2);
        await page.getByRole("button", { name: "Pokračovat" }).tap();
        await page.getByRole("button", { name: "Pozastavit" }).waitFor();
        assert.equal((await told(page)).at(-1), "Kreslení pokračuje.");
        assert.equal(await step.count(), 0);
        await context.close();
    });

it("the rays are labelled in degrees with 0°, or in radians by their key", async () => {
    const { context, page } = await openProgram(browser, { initScript: noteOverlayTexts });
    await enter(page, "800", "20");
    await waitForDescription(page, "Spirála je hotová, nakreslená do 804°.");
    await page.keyboard.press("Alt+M");
    const names = async () => (await overlayTexts(page)).map((t) => t.text);
    const degrees = await names();
    for (const label of ["0°", "30°", "90°", "330°", "250 px"]) assert.ok(degrees.includes(label), label);
    await forgetOverlayTexts(page);
    await page.keyboard.press("Alt+G");
    const radians = await names();
    for (const label of ["0", "π/6", "π/3", "π/2", "2π/3", "5π/6", "π", "7π/6", "4π/3", "3π/2",
        "5π/3", "11π/6"]) {
        assert.ok(radians.includes(label), `${label} in ${radians}`);
    }
    assert.ok(!radians.includes("90°"), radians.join(" "));
    await controls(page).plot.click({ button: "right" });
    assert.equal(await page.getByRole("menuitemcheckbox", { name: /Úhly v radiánech$/ })
        .getAttribute("aria-checked"), "true");
    await context.close();
});

// A cell of the tab-separated text as a spreadsheet in a Czech locale takes it: a number where it
// is digits with a decimal comma, an optional sign, and nothing else.
function asNumber(cell) {
    return /^-?\d+(,\d+)?$/.test(cell) ? Number(cell.replace(",", ".")) : null;
}

describe("the table of values", () => {
    it("is a table by its roles, its rows the core's, another step shows it anew", async () => {
        const { context, page } = await openProgram(browser, { clock: true });
        await page.clock.pauseAt(Date.now() + 1000);
        await enter(page, "800", "20");
        await page.clock.runFor(14000);
        await waitForDescription(page, "Spirála je hotová, nakreslená do 804°.");
        await page.keyboard.press("Alt+X");
        const dialog = page.getByRole("dialog", { name: "Tabulka hodnot" });
        await dialog.waitFor();
        await dialog.getByRole("table",
            { name: "Hodnoty spirály r = a·φ pro a = 20 nakreslené do úhlu 804°, po 30°" }).waitFor();
        const table = dialog.getByRole("table");
        assert.deepEqual(await table.getByRole("columnheader").allTextContents(),
            ["φ [°]", "φ [rad]", "r = a·φ [px]", "x [px]", "y [px]"]);
        const rows = table.getByRole("row");
        assert.equal(await rows.count(), 28);
        const row = async (i) => [await rows.nth(i).getByRole("rowheader").textContent(),
            ...await rows.nth(i).getByRole("cell").allTextContents()];
        assert.deepEqual(await row(1), ["0", "0,00", "0,0", "0,0", "0,0"]);
        assert.deepEqual(await row(2), ["30", "0,52", "10,5", "9,1", "5,2"]);
        assert.deepEqual(await row(27), ["780", "13,61", "272,3", "136,1", "235,8"]);
        // The focus on the step's choice, which reads its label.
        const step = dialog.getByLabel("Řádek po");
        assert.equal(await step.evaluate((e) => e === document.activeElement), true);
        await step.selectOption("6°");
        await dialog.getByRole("table", { name: /po 6°$/ }).waitFor();
        assert.equal(await rows.count(), 136);
        assert.deepEqual(await row(135), ["804", "14,03", "280,6", "29,3", "279,1"]);
        // The keys of the plot's menu wait while it is open; Esc closes it, the focus back.
        await page.keyboard.press("Alt+M");
        await page.keyboard.press("Escape");
        await dialog.waitFor({ state: "detached" });
        assert.equal(await page.evaluate(() => document.activeElement.id), "Button1");
        await controls(page).plot.click({ button: "right" });
        assert.equal(await page.getByRole("menuitemcheckbox", { name: /Ukazovat mřížku$/ })
            .getAttribute("aria-checked"), "false");
        // Opened again from the menu, with the step chosen.
        await page.getByRole("menuitem", { name: /^Tabulka hodnot/ }).click();
        await dialog.getByRole("table", { name: /po 6°$/ }).waitFor();
        await context.close();
    });

    it("goes on drawing behind it, and is copied as text a spreadsheet reads as numbers",
        async () => {
            const { context, page } = await openProgram(browser, { clock: true });
            await context.grantPermissions(["clipboard-read", "clipboard-write"]);
            await page.clock.pauseAt(Date.now() + 1000);
            await listenToAnnouncements(page);
            await enter(page, "1e5120", "20");
            await page.clock.runFor(3000);
            await page.keyboard.press("Alt+X");
            const dialog = page.getByRole("dialog", { name: "Tabulka hodnot" });
            await dialog.waitFor();
            const shownRows = await dialog.getByRole("row").evaluateAll((rows) =>
                rows.map((r) => [...r.children].map((c) => c.textContent)));
            const drawn = await pieces(page);
            await page.clock.runFor(2000);
            assert.ok(await pieces(page) > drawn + 10);
            await dialog.getByRole("button", { name: "Kopírovat tabulku" }).click();
            await page.waitForFunction(() => globalThis.told.includes("Tabulka je ve schránce."));
            // Shown too, over the table.
            assert.equal(await dialog.locator(".note").textContent(), "Tabulka je ve schránce.");
            assert.equal(await dialog.locator(".note").isVisible(), true);
            const text = await page.evaluate(() => navigator.clipboard.readText());
            assert.ok(text.endsWith("\n"));
            const lines = text.slice(0, -1).split("\n").map((line) => line.split("\t"));
            // The table as it showed, the numbers without their groups of digits.
            assert.deepEqual(lines, shownRows.map((r) => r.map((c) => c.replaceAll("\u00a0", ""))));
            assert.deepEqual(lines[0].map(asNumber), [null, null, null, null, null]);
            for (const [i, line] of lines.slice(1).entries()) {
                const phi = (30 * i * Math.PI) / 180;
                const r = 20 * phi;
                const expected = [30 * i, phi, r, r * Math.cos(phi), r * Math.sin(phi)];
                const halfUnit = [0, 0.005, 0.05, 0.05, 0.05];
                line.forEach((cell, c) => assert.ok(
                    Math.abs(asNumber(cell) - expected[c]) <= halfUnit[c] + 1e-9, `${cell} ${c}`));
            }
            await dialog.getByRole("button", { name: "Zavřít" }).click();
            await dialog.waitFor({ state: "detached" });
            await context.close();
        });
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

// The picture's keys, the link's, the mark's and replay's, pressed: each runs its item's command
// (the clipboard and the downloads noted rather than used).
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
    for (const key of ["Alt+C", "Alt+U", "Alt+A", "Alt+L"]) {
        const count = (await page.evaluate(() => globalThis.done)).length;
        await page.keyboard.press(key);
        await page.waitForFunction((count) => globalThis.done.length > count, count);
    }
    assert.deepEqual(await page.evaluate(() => globalThis.done), ["copy picture",
        "download spirala-60-20.png", "download spirala-60-20.gif", "link fi=60&a=20"]);
    // The table of values, and the rays in radians.
    await page.keyboard.press("Alt+X");
    await page.getByRole("table", { name: /do úhlu 60°, po 30°$/ }).waitFor();
    await page.keyboard.press("Escape");
    await page.keyboard.press("Alt+G");
    await controls(page).plot.click({ button: "right" });
    assert.equal(await page.getByRole("menuitemcheckbox", { name: /Úhly v radiánech$/ })
        .getAttribute("aria-checked"), "true");
    await page.keyboard.press("Escape");
    // The mark's: a piece back from the tip, and on to it again.
    await listenToAnnouncements(page);
    for (const [key, angle] of [["Alt+,", 54], ["Alt+.", 60]]) {
        await page.keyboard.press(key);
        assert.match((await told(page)).at(-1), new RegExp(`^Značka: φ = ${angle}° `));
    }
    await controls(page).angle.fill("5");
    await page.keyboard.press("Alt+N");
    assert.equal(await controls(page).angle.inputValue(), "60");
    await waitForDescription(page, "Spirála je hotová, nakreslená do 60°.");
    await context.close();
});
