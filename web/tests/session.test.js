// What the page does because the core's session runs it, in Chromium: a button pressed before the
// core is made, a link opened while a spiral is drawn or while a box is open, a link that cannot be
// made, a warning that comes while a message is open, the plot's bitmap held within its size at a
// high zoom, and OK from a touch keyboard, which closes the keyboard and brings the plot into view.
import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";
import { launchChromium, testPageUrl } from "./browsers.js";
import {
    angleMessage, bitmapSize, coefficientMessage, controls, devices, drawing, enter,
    openProgram, spiralLines, waitForDescription,
} from "./helpers.js";

let browser;
before(async () => { browser = await launchChromium(); });
after(async () => { await browser?.close(); });

async function boxText(page) {
    const dialog = controls(page).dialog;
    await dialog.waitFor();
    return dialog.evaluate((d) => document.getElementById(d.getAttribute("aria-describedby"))
        .textContent);
}

describe("links opened in a page that runs", () => {
    // The same picture as the same link in a fresh page, not the old spiral going on from its tip.
    it("while a spiral is drawn: the link's spiral from the start", async () => {
        const { context, page } = await openProgram(browser);
        await enter(page, "800", "20");
        await page.waitForFunction(() => globalThis.spirala.drawing().length > 20);
        await page.evaluate(() => { location.hash = "fi=60&a=-10"; });
        await waitForDescription(page, "Spirála je hotová, nakreslená do 60°.");
        const fresh = await openProgram(browser, { url: `${page.url()}` });
        await waitForDescription(fresh.page, "Spirála je hotová, nakreslená do 60°.");
        assert.deepEqual(await drawing(page), await drawing(fresh.page));
        await fresh.context.close();
        await context.close();
    });

    it("while a box is open: the link waits until it is closed", async () => {
        const { context, page } = await openProgram(browser);
        await enter(page, "x", "20");
        assert.equal(await boxText(page), angleMessage);
        await page.evaluate(() => new Promise((resolve) => {
            addEventListener("hashchange", resolve, { once: true });
            location.hash = "fi=6&a=20";
        }));
        // The open box holds the link back: the fields are still the user's.
        assert.equal(await controls(page).angle.inputValue(), "x");
        await page.keyboard.press("Enter");
        await waitForDescription(page, "Spirála je hotová, nakreslená do 6°.");
        assert.equal(await controls(page).angle.inputValue(), "6");
        assert.equal(spiralLines(await drawing(page)).length, 1);
        await context.close();
    });
});

// The form shows and takes typing before the core is made; a press of a button meanwhile is told
// to a screen reader and pressed again, once, when the program runs. The core's script is held back
// here by its signal, which the test lets through.
it("a button pressed before the core is made is told, then pressed once it is", async () => {
    const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
    const page = await context.newPage();
    await page.addInitScript(() => {
        addEventListener("spirala-core", (event) => {
            if (!globalThis.coreLetThrough) event.stopImmediatePropagation();
        }, { capture: true });
    });
    await page.goto(testPageUrl);
    await page.waitForFunction(() => performance.getEntriesByName("spirala-form").length > 0);
    const c = controls(page);
    assert.equal(await page.evaluate(() => document.activeElement.id), "Edit1");
    await c.angle.fill("-100");
    await c.coefficient.fill("20");
    await c.ok.click();
    const preparing = await page.evaluate(() => {
        const region = document.getElementById("preparing");
        return { text: region.textContent, expected: region.dataset.text,
            live: region.getAttribute("aria-live") };
    });
    const told = "Program se ještě spouští, tlačítko se provede za okamžik.";
    assert.equal(preparing.expected, told);
    assert.equal(preparing.text, told);
    assert.equal(preparing.live, "polite");
    assert.equal(await page.evaluate(() => performance.getEntriesByName("spirala-ready").length), 0);
    await page.evaluate(() => {
        globalThis.coreLetThrough = true;
        dispatchEvent(new Event("spirala-core"));
    });
    await waitForDescription(page, "Žluté osy, spirála zatím není nakreslena.");
    assert.equal((await drawing(page)).filter(([kind]) => kind === "line").length, 2);
    assert.equal(await page.evaluate(() => document.getElementById("preparing")), null);
    await context.close();
});

it("a link of a text beyond the link's limit is told, not copied", async () => {
    const { context, page } = await openProgram(browser);
    await context.grantPermissions(["clipboard-read", "clipboard-write"]);
    await page.evaluate(() => navigator.clipboard.writeText("before"));
    await enter(page, "8".repeat(101), "20");
    await controls(page).plot.click({ button: "right" });
    await page.getByRole("menuitem", { name: "Kopírovat odkaz" }).click();
    assert.equal(await boxText(page),
        "Odkaz nelze vytvořit: text v některém poli je delší než 100 bajtů.");
    await page.keyboard.press("Enter");
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), "before");
    await context.close();
});

// The clipboard fails while OK's message is open: the warning follows the message, and OK goes
// on to its next message only after both.
it("a warning that comes while a message is open waits for it", async () => {
    const { context, page } = await openProgram(browser);
    await enter(page, "60", "20");
    await waitForDescription(page, "Spirála je hotová, nakreslená do 60°.");
    await page.evaluate(() => {
        navigator.clipboard.write = () => new Promise((resolve, reject) => {
            globalThis.failClipboard = () => reject(new Error("schránka je obsazená"));
        });
    });
    await page.keyboard.press("Alt+C");
    await page.waitForFunction(() => typeof globalThis.failClipboard === "function");
    await enter(page, "x", "y");
    assert.equal(await boxText(page), angleMessage);
    await page.evaluate(() => globalThis.failClipboard());
    // Still the message, alone.
    await page.waitForFunction(() => document.querySelectorAll("dialog").length === 1);
    assert.equal(await boxText(page), angleMessage);
    await page.keyboard.press("Enter");
    assert.equal(await boxText(page),
        "Obrázek se nepodařilo zkopírovat do schránky: schránka je obsazená");
    assert.equal(await page.locator("dialog").count(), 1);
    await page.keyboard.press("Enter");
    assert.equal(await boxText(page), coefficientMessage);
    await page.keyboard.press("Enter");
    await page.locator("dialog").waitFor({ state: "detached" });
    await context.close();
});

// Browser zoom of 500 % on a screen of 2560 x 1440 at two device pixels a CSS pixel would ask for a
// bitmap of 5610 x 5770; it is held within 8 megapixels, drawn sharp from the kept drawing.
it("the plot's bitmap is held within its size at the highest zoom", async () => {
    const { context, page } = await openProgram(browser,
        { viewport: { width: 512, height: 288 }, deviceScaleFactor: 10 });
    await enter(page, "60", "20");
    await waitForDescription(page, "Spirála je hotová, nakreslená do 60°.");
    const [width, height] = await bitmapSize(page);
    assert.ok(width * height <= 1 << 23, `${width} x ${height}`);
    assert.ok(width >= 2800, `${width} x ${height}`);
    assert.equal(Math.round(height / width * 561), 577);
    await context.close();
});

it("OK from a touch keyboard closes it and brings the plot into view", async () => {
    const { context, page } = await openProgram(browser, devices.phonePortrait);
    const c = controls(page);
    await c.angle.tap();
    await page.keyboard.type("60");
    await page.keyboard.press("Enter");
    await page.keyboard.type("20");
    await page.keyboard.press("Enter");
    // The focus is on OK, where no keyboard shows, and Tab goes on from there as designed.
    assert.equal(await page.evaluate(() => document.activeElement.id), "Button1");
    await page.waitForFunction(() => {
        const plot = document.querySelector("canvas[role=img]").getBoundingClientRect();
        return plot.top >= 0 && plot.bottom <= window.innerHeight + 1;
    });
    await waitForDescription(page, "Spirála je hotová, nakreslená do 60°.");
    await page.keyboard.press("Tab");
    assert.equal(await page.evaluate(() => document.activeElement.id), "Button3");
    await context.close();
});
