// Kopírovat odkaz's box in Chromium: the link as text and its QR code, which zbar's decoder reads
// back as exactly the link, as large as a projector needs; Kopírovat, Zavřít and their keys; the
// link copied from the box opens the same lesson in a new page; a screen reader hears the box; a
// page opened from a file says where its link works.
import assert from "node:assert/strict";
import { basename, dirname, join } from "node:path";
import { after, before, describe, it } from "node:test";
import { launchChromium, testPagePath, testPageUrl } from "./browsers.js";
import {
    accessibilityTree, colourCount, controls, decodeQrCode, drawing, enter, findInTree,
    openProgram, spiralLines,
} from "./helpers.js";
import { scratchFolder, serve } from "./hosting.js";

let browser;
let server;
let scratch;
// The test build as a school's web server serves it, so that its link leads to a web page.
let pageAddress;
before(async () => {
    browser = await launchChromium();
    server = await serve(dirname(testPagePath));
    pageAddress = server.url + basename(testPagePath);
    scratch = scratchFolder();
});
after(async () => {
    await browser?.close();
    await server?.stop();
    scratch?.remove();
});

const linkBox = (page) => page.getByRole("dialog", { name: "Odkaz na spirálu" });
const code = (page) => linkBox(page).getByRole("img", { name: "QR kód odkazu" });
const linkText = (page) => linkBox(page).locator(".address");

// 800 and 20 with the grid, the tip's position and 2×, each by its key, then the link's box.
async function lessonLink(page) {
    await enter(page, "800", "20");
    for (const key of ["Alt+M", "Alt+O", "Alt+R", "Alt+L"]) await page.keyboard.press(key);
    await linkBox(page).waitFor();
}

// The clipboard's writes, noted rather than made.
async function noteCopies(page) {
    await page.evaluate(() => {
        globalThis.copied = [];
        navigator.clipboard.writeText = async (text) => { globalThis.copied.push(text); };
    });
}

const copied = (page) => page.evaluate(() => globalThis.copied);

describe("the link's box on a page from a web server", () => {
    // Projectors of 1920 x 1080 and 1024 x 768 in the presentation view, and a phone.
    const screens = [
        { name: "a projector of 1920 x 1080", viewport: { width: 1920, height: 1080 }, present: true },
        { name: "a projector of 1024 x 768", viewport: { width: 1024, height: 768 }, present: true },
        { name: "a phone", viewport: { width: 412, height: 915 }, deviceScaleFactor: 2.625,
            isMobile: true, hasTouch: true },
    ];
    for (const { name, present, ...options } of screens) {
        it(`shows the link and a QR code that reads back as exactly the link, on ${name}`,
            async () => {
                const { context, page, errors } = await openProgram(browser,
                    { url: pageAddress, ...options });
                if (present) await page.keyboard.press("Control+Shift+F");
                await lessonLink(page);
                const link = `${pageAddress}#fi=800&a=20&g=1&p=1&s=2`;
                assert.equal(await linkText(page).textContent(), link);
                const file = join(scratch.path, `${options.viewport.width}.png`);
                await code(page).screenshot({ path: file });
                assert.equal(decodeQrCode(file), link);
                // Crisp squares: black and white alone, no shade between them.
                assert.equal(colourCount(file), 2);
                const [box, square] = await Promise.all([linkBox(page).boundingBox(),
                    code(page).boundingBox()]);
                assert.equal(square.width, square.height);
                assert.ok(square.width >= 0.6 * Math.min(box.width, box.height),
                    `a code of ${square.width} px in a box of ${box.width} x ${box.height}`);
                // The whole box on the screen.
                assert.ok(box.y >= 0 && box.y + box.height <= options.viewport.height);
                if (present) {
                    assert.ok(square.width >= 0.55 * options.viewport.height,
                        `a code of ${square.width} px on a screen ${options.viewport.height} high`);
                }
                assert.deepEqual(errors, []);
                await context.close();
            });
    }

    it("copies the link with Kopírovat, which opens the same lesson in a new page", async () => {
        const { context, page } = await openProgram(browser, { url: pageAddress, clock: true });
        await context.grantPermissions(["clipboard-read", "clipboard-write"]);
        await lessonLink(page);
        const shown = await linkText(page).textContent();
        await linkBox(page).getByRole("button", { name: "Kopírovat" }).click();
        await page.locator(".note", { hasText: "Odkaz je ve schránce." }).waitFor();
        assert.equal(await linkBox(page).count(), 0);
        const link = await page.evaluate(() => navigator.clipboard.readText());
        assert.equal(link, shown);
        // 134 ticks of 50 ms.
        const complete = async (p) => {
            await p.clock.runFor(134 * 50);
            assert.match(await p.evaluate(() => document.getElementById("Image1-description")
                .textContent), /^Spirála je hotová, nakreslená do 804°\./);
        };
        await complete(page);

        const opened = await openProgram(browser, { url: link, clock: true });
        await complete(opened.page);
        const c = controls(opened.page);
        assert.deepEqual([await c.angle.inputValue(), await c.coefficient.inputValue()],
            ["800", "20"]);
        const state = (p) => p.evaluate(() => globalThis.spirala.state());
        const [original, reopened] = [await state(page), await state(opened.page)];
        assert.deepEqual(reopened, original);
        assert.equal(reopened.interval, 50);
        const checked = reopened.menu.filter((e) => e.checked).map((e) => e.text);
        assert.deepEqual(checked, ["Ukazovat polohu", "Ukazovat mřížku"]);
        assert.deepEqual(reopened.menu.find((e) => e.kind === "choices").choices
            .filter((choice) => choice.checked).map((choice) => choice.text), ["2×"]);
        assert.deepEqual(spiralLines(await drawing(opened.page)), spiralLines(await drawing(page)));
        await opened.context.close();
        await context.close();
    });

    it("tells a screen reader its title, its text with the link, its buttons and the code", async () => {
        const { context, page } = await openProgram(browser, { url: pageAddress });
        await lessonLink(page);
        const tree = await accessibilityTree(context, page);
        const link = `${pageAddress}#fi=800&a=20&g=1&p=1&s=2`;
        assert.equal(findInTree(tree, "dialog", "Odkaz na spirálu").description,
            "Odkaz otevře tuto spirálu tak, jak je právě zobrazená. Žáci jej otevřou také "
            + `naskenováním QR kódu. ${link}`);
        findInTree(tree, "image", "QR kód odkazu");
        findInTree(tree, "button", "Kopírovat");
        findInTree(tree, "button", "Zavřít");
        await context.close();
    });

    // An address of more than the 2,331 bytes a code holds.
    it("says that a link too long for a code has none", async () => {
        const { context, page } = await openProgram(browser,
            { url: `${pageAddress}?${"x".repeat(2400)}` });
        await enter(page, "800", "20");
        await page.keyboard.press("Alt+L");
        await linkBox(page).getByText("Na QR kód je ale příliš dlouhý.").waitFor();
        assert.equal(await code(page).count(), 0);
        assert.equal(await linkText(page).textContent(), `${page.url()}#fi=800&a=20`);
        await context.close();
    });
});

describe("the link's box and its keys", () => {
    it("Enter copies the link, Esc closes the box, K and Z are Kopírovat and Zavřít", async () => {
        const { context, page } = await openProgram(browser, { url: pageAddress });
        await noteCopies(page);
        await enter(page, "60", "20");
        const link = `${pageAddress}#fi=60&a=20`;
        const steps = [["Enter", [link]], ["Escape", []], ["z", []], ["k", [link]],
            ["Shift+K", [link]]];
        for (const [key, copies] of steps) {
            await page.evaluate(() => { globalThis.copied = []; });
            await page.keyboard.press("Alt+L");
            await linkBox(page).waitFor();
            assert.equal(await page.evaluate(() => document.activeElement.textContent), "Kopírovat");
            await page.keyboard.press(key);
            // Closed once the page has taken it away, with the core told the answer.
            await page.waitForFunction(() => !document.querySelector("dialog"));
            if (copies.length) await page.waitForFunction(() => globalThis.copied.length > 0);
            assert.deepEqual(await copied(page), copies, key);
        }
        await context.close();
    });

    it("the link's text is reached by the keyboard and selected whole, for Ctrl+C", async () => {
        const { context, page } = await openProgram(browser, { url: pageAddress });
        await context.grantPermissions(["clipboard-read", "clipboard-write"]);
        await enter(page, "60", "20");
        await page.keyboard.press("Alt+L");
        await linkBox(page).waitFor();
        await page.keyboard.press("Shift+Tab");
        const link = `${pageAddress}#fi=60&a=20`;
        assert.equal(await page.evaluate(() => getSelection().toString()), link);
        await page.keyboard.press("Control+C");
        assert.equal(await page.evaluate(() => navigator.clipboard.readText()), link);
        // Copying the text by hand copies nothing else, and the box stays.
        assert.equal(await linkBox(page).count(), 1);
        await page.keyboard.press("Tab");
        assert.equal(await page.evaluate(() => document.activeElement.textContent), "Kopírovat");
        await context.close();
    });

    // The box waits its turn like any other, and the spiral goes on behind it.
    it("the spiral goes on while the box is open", async () => {
        const { context, page } = await openProgram(browser, { url: pageAddress, clock: true });
        await enter(page, "800", "20");
        await page.keyboard.press("Alt+L");
        await linkBox(page).waitFor();
        const lines = (await drawing(page)).length;
        await page.clock.runFor(1000);
        assert.ok((await drawing(page)).length >= lines + 10);
        await context.close();
    });
});

describe("the link's box on a page opened from a file", () => {
    it("says that the link works where the same file is opened, how to host it, and shows no code",
        async () => {
            const { context, page } = await openProgram(browser);
            await noteCopies(page);
            await enter(page, "800", "20");
            await page.keyboard.press("Alt+L");
            await linkBox(page).waitFor();
            const text = await linkBox(page).locator("p").first().textContent();
            assert.equal(text, "Odkaz otevře tuto spirálu tak, jak je právě zobrazená. Vede ale do "
                + "souboru v tomto počítači, a tak funguje jen tam, kde se otevře tentýž soubor, "
                + "třeba ze sdílené složky. Aby jej žáci otevřeli na svých telefonech a tabletech, "
                + "rozbalte archiv spirala-web.zip do složky na školním webu a odkaz zkopírujte ze "
                + "stránky otevřené odtamtud; ta ukáže i QR kód.");
            assert.equal(await code(page).count(), 0);
            const link = `${testPageUrl}#fi=800&a=20`;
            assert.equal(await linkText(page).textContent(), link);
            await page.keyboard.press("Enter");
            await page.waitForFunction(() => globalThis.copied.length > 0);
            assert.deepEqual(await copied(page), [link]);
            await context.close();
        });
});
