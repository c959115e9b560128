// The keyboard, the accessibility tree, the picture's save and copy, and the colour scheme, in
// Chromium.
import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";
import { launchChromium, pageUrl, testPageUrl } from "./browsers.js";
import {
    angleLabel, angleMessage, bitmapSize, coefficientLabel, controls, drawing, enter,
    listenToAnnouncements, openProgram, pixels, textContrasts, waitForDescription, white, yellow,
} from "./helpers.js";

let browser;
before(async () => { browser = await launchChromium(); });
after(async () => { await browser?.close(); });

const focusedName = (page) => page.evaluate(() => {
    const e = document.activeElement;
    return e.labels?.[0]?.textContent ?? e.textContent;
});

describe("keyboard", () => {
    it("starts in the angle field; Tab runs angle, OK, New input, coefficient, End", async () => {
        const { context, page } = await openProgram(browser);
        const order = [await focusedName(page)];
        for (let i = 0; i < 4; ++i) {
            await page.keyboard.press("Tab");
            order.push(await focusedName(page));
        }
        assert.deepEqual(order, [angleLabel, "OK", "Nové zadání", coefficientLabel, "Konec"]);
        await page.keyboard.press("Shift+Tab");
        assert.equal(await focusedName(page), coefficientLabel);
        await context.close();
    });

    it("Tab into a field selects its whole text", async () => {
        const { context, page } = await openProgram(browser);
        await controls(page).coefficient.fill("20");
        await controls(page).newInput.focus();
        await page.keyboard.press("Tab");
        assert.equal(await page.evaluate(() => {
            const e = document.activeElement;
            return e.value.slice(e.selectionStart, e.selectionEnd);
        }), "20");
        await context.close();
    });

    for (const key of ["Enter", "Escape"]) {
        it(`${key} in either field starts nothing`, async () => {
            const { context, page } = await openProgram(browser);
            for (const field of [controls(page).angle, controls(page).coefficient]) {
                await field.fill("800");
                await field.press(key);
            }
            assert.equal(await page.locator("dialog").count(), 0);
            assert.deepEqual(await drawing(page), []);
            await context.close();
        });
    }

    for (const key of ["Enter", " "]) {
        it(`${key === " " ? "Space" : key} presses the focused button`, async () => {
            const { context, page } = await openProgram(browser);
            await controls(page).ok.focus();
            await page.keyboard.press(key);
            await page.getByRole("dialog", { name: "Spirala" }).getByText(/^Úhel musí být/).waitFor();
            await page.keyboard.press("Enter");
            await page.getByRole("dialog", { name: "Spirala" }).getByText(/^a musí být/).waitFor();
            await page.keyboard.press("Enter");
            await page.waitForFunction(() => !document.querySelector("dialog"));
            await controls(page).end.focus();
            await page.keyboard.press(key);
            await page.getByRole("dialog", { name: "Confirm" }).waitFor();
            await context.close();
        });
    }
});

// The page's accessibility tree as Chromium gives it to screen readers.
async function accessibilityTree(context, page) {
    const session = await context.newCDPSession(page);
    const { nodes } = await session.send("Accessibility.getFullAXTree");
    return nodes.filter((n) => !n.ignored).map((n) => ({
        role: n.role?.value, name: n.name?.value ?? "", description: n.description?.value ?? "",
    }));
}

function find(tree, role, name) {
    const found = tree.filter((n) => n.role === role && n.name === name);
    assert.equal(found.length, 1, `${role} "${name}" in ${JSON.stringify(tree)}`);
    return found[0];
}

describe("accessibility tree", () => {
    it("names every control as the desktop does, with its description", async () => {
        const { context, page } = await openProgram(browser);
        const tree = await accessibilityTree(context, page);
        const rows = [
            ["textbox", angleLabel, "Úhel pootočení spirály ve stupních, například 800."],
            ["textbox", coefficientLabel,
                "Koeficient a spirály v pixelech na radián, pro první kreslení 20."],
            ["button", "OK", "Nakreslí osy a začne kreslit spirálu podle zadaných hodnot."],
            ["button", "Nové zadání", "Vymaže obě pole i obrázek pro nové zadání."],
            ["button", "Konec", "Po potvrzení ukončí program."],
            ["group", "Pohyb po spirále", "Zadání úhlu a koeficientu a spirály."],
            ["image", "Obrázek spirály", "Prázdná plocha pro obrázek spirály."],
        ];
        for (const [role, name, description] of rows) {
            assert.equal(find(tree, role, name).description, description, `${role} ${name}`);
        }
        assert.equal(await page.title(), "Archimédova spirála");
        await context.close();
    });

    it("the plot's description follows the drawing", async () => {
        const { context, page } = await openProgram(browser);
        const description = async () =>
            find(await accessibilityTree(context, page), "image", "Obrázek spirály").description;
        await enter(page, "12", "20");
        await waitForDescription(page, "Spirála je hotová, nakreslená do 12°.");
        assert.equal(await description(), "Spirála je hotová, nakreslená do 12°.");
        await enter(page, "-5", "20");
        assert.equal(await description(), "Spirála je hotová, nakreslená do 12°.");
        await controls(page).newInput.click();
        const tree = await accessibilityTree(context, page);
        assert.equal(tree.filter((n) => n.role === "image").length, 0, "a hidden plot is not there");
        await enter(page, "-5", "20");
        assert.equal(await description(), "Žluté osy, spirála zatím není nakreslena.");
        await enter(page, "1e9", "1");
        await page.waitForFunction(() => /^Spirála nakreslená do \d+° z požadovaných 1\u00a0000\u00a0000\u00a0000°\.$/
            .test(document.getElementById("Image1-description").textContent));
        await context.close();
    });

    it("announces a box as a modal dialog with its title and text", async () => {
        const { context, page } = await openProgram(browser);
        await controls(page).ok.click();
        await controls(page).dialog.waitFor();
        const tree = await accessibilityTree(context, page);
        assert.equal(find(tree, "dialog", "Spirala").description, angleMessage);
        assert.ok(tree.every((n) => n.role !== "button" || n.name === "OK"),
            "the page behind the box is inert");
        await context.close();
    });
});

describe("the picture", () => {
    // The width and height a PNG file declares.
    const pngSize = (data) => [data.readUInt32BE(16), data.readUInt32BE(20)];

    for (const ratio of [1, 2]) {
        it(`Alt+U saves spirala-<fi>-<a>.png at the screen's resolution, ratio ${ratio}`,
            async () => {
                const { context, page } = await openProgram(browser, { deviceScaleFactor: ratio });
                await enter(page, "60", "20");
                await waitForDescription(page, "Spirála je hotová, nakreslená do 60°.");
                const [download] = await Promise.all([page.waitForEvent("download"),
                    page.keyboard.press("Alt+U")]);
                assert.equal(download.suggestedFilename(), "spirala-60-20.png");
                const path = await download.path();
                const { readFileSync } = await import("node:fs");
                const data = readFileSync(path);
                assert.deepEqual(pngSize(data), [561 * ratio, 577 * ratio]);
                // The saved picture is the plot as shown.
                const shown = await page.evaluate(
                    () => document.querySelector("canvas[role=img]").toDataURL());
                assert.equal(data.toString("base64"), shown.split(",")[1]);
                await context.close();
            });
    }

    it("the plot's context menu copies and saves; its items are disabled until there is a picture",
        async () => {
            const { context, page } = await openProgram(browser);
            await context.grantPermissions(["clipboard-read", "clipboard-write"]);
            const c = controls(page);
            await c.plot.click({ button: "right" });
            const copy = page.getByRole("menuitem", { name: "Kopírovat obrázek" });
            const save = page.getByRole("menuitem", { name: "Uložit obrázek jako…" });
            assert.equal(await copy.getAttribute("aria-disabled"), "true");
            assert.equal(await save.getAttribute("aria-disabled"), "true");
            await page.keyboard.press("Escape");
            assert.equal(await page.getByRole("menu").count(), 0);
            await enter(page, "800,5", "20");
            await page.keyboard.press("Enter");
            await waitForDescription(page, "Spirála je hotová, nakreslená do 804°.");
            await c.plot.click({ button: "right" });
            assert.equal(await copy.getAttribute("aria-disabled"), "false");
            const [download] = await Promise.all([page.waitForEvent("download"), save.click()]);
            assert.equal(download.suggestedFilename(), "spirala-800-20.png");
            await c.plot.click({ button: "right" });
            // Down through every item and round to the first again, then down to the copy.
            const items = await page.getByRole("menu").locator("[role^=menuitem]").count();
            assert.ok(items >= 4);
            const focused = () => page.evaluate(() => document.activeElement.textContent);
            const first = await focused();
            for (let i = 0; i < items; ++i) await page.keyboard.press("ArrowDown");
            assert.equal(await focused(), first);
            for (let i = 0; i < items && !(await focused()).startsWith("Kopírovat obrázek"); ++i) {
                await page.keyboard.press("ArrowDown");
            }
            assert.match(await focused(), /^Kopírovat obrázek/);
            await page.keyboard.press("Enter");
            // The copy is done once the clipboard holds a picture.
            const copied = await page.evaluate(async () => {
                for (;;) {
                    const [item] = await navigator.clipboard.read();
                    if (item?.types.includes("image/png")) {
                        const bitmap = await createImageBitmap(await item.getType("image/png"));
                        return [bitmap.width, bitmap.height];
                    }
                    await new Promise(requestAnimationFrame);
                }
            });
            assert.deepEqual(copied, [561, 577]);
            await c.newInput.click();
            await c.plot.click({ button: "right", force: true }).catch(() => {});
            assert.equal(await page.getByRole("menu").count(), 0, "no menu on a hidden plot");
            await context.close();
        });
});

it("says so with a warning when the browser refuses the clipboard", async () => {
    const { context, page } = await openProgram(browser);
    await enter(page, "60", "20");
    await waitForDescription(page, "Spirála je hotová, nakreslená do 60°.");
    await page.evaluate(() => {
        navigator.clipboard.write = () => Promise.reject(new Error("odmítnuto"));
    });
    await controls(page).plot.click({ button: "right" });
    await page.getByRole("menuitem", { name: "Kopírovat obrázek" }).click();
    const box = page.getByRole("dialog", { name: "Spirala" });
    await box.getByText("Obrázek se nepodařilo zkopírovat do schránky: odmítnuto").waitFor();
    assert.equal(await box.getByRole("img", { name: "Upozornění" }).count(), 1);
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => !document.querySelector("dialog"));
    await context.close();
});

it("says why in Czech where the browser gives the page no clipboard", async () => {
    const { context, page } = await openProgram(browser);
    await enter(page, "60", "20");
    await waitForDescription(page, "Spirála je hotová, nakreslená do 60°.");
    // As on an address without https.
    await page.evaluate(() => Object.defineProperty(Navigator.prototype, "clipboard",
        { get: () => undefined, configurable: true }));
    for (const [item, warning] of [["Kopírovat obrázek", "Obrázek"], ["Kopírovat odkaz", "Odkaz"]]) {
        await controls(page).plot.click({ button: "right" });
        await page.getByRole("menuitem", { name: item }).click();
        const box = page.getByRole("dialog", { name: "Spirala" });
        await box.getByText(`${warning} se nepodařilo zkopírovat do schránky: schránka tu není k dispozici`,
            { exact: true }).waitFor();
        await page.keyboard.press("Enter");
        await page.waitForFunction(() => !document.querySelector("dialog"));
    }
    await context.close();
});

it("follows a dark colour scheme for the window's face, not for the plot", async () => {
    const faces = {};
    for (const colorScheme of ["light", "dark"]) {
        const { context, page } = await openProgram(browser, { colorScheme });
        faces[colorScheme] = await page.evaluate(
            () => getComputedStyle(document.documentElement).backgroundColor);
        await enter(page, "-100", "20");
        await waitForDescription(page, "Žluté osy, spirála zatím není nakreslena.");
        assert.deepEqual(await pixels(page, [[100, 288], [100, 100]]), [yellow, white]);
        assert.deepEqual(await bitmapSize(page), [561, 577]);
        await context.close();
    }
    const brightness = (css) => css.match(/\d+/g).slice(0, 3).reduce((s, v) => s + Number(v), 0);
    assert.ok(brightness(faces.dark) < 3 * 128 && brightness(faces.light) > 3 * 200,
        JSON.stringify(faces));
});

describe("colours that can be read", () => {
    for (const [name, colorScheme, contrast, forcedColors] of [
        ["dark scheme", "dark", "no-preference", "none"],
        ["more contrast", "light", "more", "none"],
        ["more contrast, dark", "dark", "more", "none"],
        ["forced colours", "light", "no-preference", "active"]]) {
        it(`${name}: every text at 4.5 : 1 or more, in the form, a box and the menu`, async () => {
            const { context, page } = await openProgram(browser,
                { colorScheme, contrast, forcedColors });
            await enter(page, "800", "20");
            await waitForDescription(page, "Spirála je hotová, nakreslená do 804°.");
            const check = async (where) => {
                const seen = await textContrasts(page);
                assert.ok(seen.length > 8, where);
                for (const t of seen) assert.ok(t.ratio >= 4.5, `${where}: ${t.text} ${t.ratio}`);
            };
            await check("the form");
            await controls(page).plot.click({ button: "right" });
            await check("the menu");
            await page.keyboard.press("Escape");
            await controls(page).end.click();
            await controls(page).dialog.waitFor();
            await check("the quit box");
            await page.keyboard.press("Escape");
            await context.close();
        });
    }

    it("the light scheme keeps the designed colours", async () => {
        const { context, page } = await openProgram(browser, { colorScheme: "light" });
        assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById("Label1"))
            .color), "rgb(255, 0, 0)");
        await context.close();
    });
});

describe("screen readers", () => {
    it("hear the end of the drawing once, and an error that stops a command", async () => {
        const { context, page } = await openProgram(browser, { clock: true });
        await listenToAnnouncements(page);
        await enter(page, "60", "20");
        await waitForDescription(page, "Spirála je hotová, nakreslená do 60°.");
        // Three more of the timer's ticks tell nothing new.
        await page.clock.runFor(350);
        assert.deepEqual(await page.evaluate(() => globalThis.told),
            ["Spirála je hotová, nakreslená do 60°."]);
        await enter(page, "1e400", "20");
        await controls(page).dialog.waitFor();
        assert.deepEqual(await page.evaluate(() => globalThis.told.slice(1)),
            ["Floating point overflow."]);
        await context.close();
    });

    for (const key of ["Shift+F10", "ContextMenu"]) {
        it(`open the plot's menu with ${key} from a field; its items show their keys`, async () => {
            const { context, page } = await openProgram(browser);
            await enter(page, "60", "20");
            await controls(page).coefficient.focus();
            await page.keyboard.press(key);
            const menu = page.getByRole("menu", { name: "Obrázek" });
            await menu.waitFor();
            assert.deepEqual(await menu.locator("[role^=menuitem]").allTextContents(),
                ["PozastavitAlt+P", "KrokAlt+K", "½×", "1×", "2×", "4×", "Ukazovat polohuAlt+O",
                    "Ukazovat mřížkuAlt+M", "Úhly v radiánechAlt+G", "Ukazovat vzdálenost závitů",
                    "Značka o dílek zpětAlt+,", "Značka o dílek dálAlt+.", "Přidat do porovnání",
                    "Smazat porovnání", "Tabulka hodnotAlt+X", "Kopírovat obrázekAlt+C",
                    "Uložit obrázek jako…Alt+U", "Uložit animaci…Alt+A", "Kopírovat odkazAlt+L",
                    "Přehrát znovuAlt+N", "PromítatCtrl+Shift+F"]);
            assert.equal(await menu.getByRole("group", { name: /^Rychlost/ }).getAttribute(
                "aria-keyshortcuts"), "Alt+R");
            assert.match(await page.evaluate(() => document.activeElement.getAttribute("role")),
                /^menuitem/);
            await page.keyboard.press("Escape");
            assert.equal(await page.getByRole("menu").count(), 0);
            assert.equal(await page.evaluate(() => document.activeElement.id), "Edit2");
            // The designed Tab order is as it was.
            await page.keyboard.press("Tab");
            assert.equal(await page.evaluate(() => document.activeElement.id), "Button2");
            await context.close();
        });
    }
});

it("says why in one Czech sentence where WebAssembly is unavailable", async () => {
    const context = await browser.newContext();
    await context.addInitScript(() => { delete globalThis.WebAssembly; });
    const page = await context.newPage();
    await page.goto(testPageUrl);
    const alert = page.getByRole("alert");
    await alert.waitFor();
    assert.match(await alert.textContent(), /^Program Spirála se nepodařilo spustit, .*WebAssembly/s);
    assert.equal(await page.getByRole("button").count(), 0);
    await context.close();
});

// The form is in the page's markup, but without scripts it would do nothing: only the sentence
// shows.
it("says so, and shows no form, where scripts do not run", async () => {
    const context = await browser.newContext({ javaScriptEnabled: false });
    const page = await context.newPage();
    await page.goto(pageUrl);
    assert.equal((await page.locator("body").innerText()).trim(),
        "Program Spirála potřebuje zapnutý JavaScript.");
    assert.equal(await page.getByRole("button").count(), 0);
    assert.equal(await page.getByRole("textbox").count(), 0);
    await context.close();
});
