// The worksheet as the page prints it, in Chromium: the PDF that Chromium makes of the page, which
// prints with the page's style sheet for print as the print dialog's "Save as PDF" does, read back
// with poppler's tools and held against the core's worksheet.
import assert from "node:assert/strict";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, describe, it } from "node:test";
import { launchChromium } from "./browsers.js";
import {
    choose, controls, coreWorksheet, enter, nativeVertices, openProgram, waitForDescription,
} from "./helpers.js";
import { pdfInfo, pdfText, renderedPdf, withoutSpaces } from "./pdf.js";

let browser;
const folder = mkdtempSync(join(tmpdir(), "spirala-worksheet-"));
before(async () => { browser = await launchChromium(); });
after(async () => {
    await browser?.close();
    rmSync(folder, { recursive: true, force: true });
});

let printed = 0;
async function printedPdf(page) {
    const file = join(folder, `printed-${++printed}.pdf`);
    writeFileSync(file, await page.pdf({ preferCSSPageSize: true }));
    return file;
}

// The spiral of those texts drawn to its end, at 4×.
async function drawn(angle, coefficient, reached) {
    const opened = await openProgram(browser);
    await opened.page.keyboard.press("Alt+R");
    await opened.page.keyboard.press("Alt+R");
    await enter(opened.page, angle, coefficient);
    await waitForDescription(opened.page, `Spirála je hotová, nakreslená do ${reached}.`);
    return opened;
}

describe("the worksheet", () => {
    it("Pracovní list… opens the print dialog with the worksheet, titled for it", async () => {
        const { context, page } = await drawn("800", "20", "804°");
        await page.evaluate(() => {
            globalThis.printedTitles = [];
            window.print = () => globalThis.printedTitles.push(document.title);
        });
        await controls(page).plot.click({ button: "right" });
        await page.getByRole("menuitem", { name: "Pracovní list…" }).click();
        await page.waitForFunction(() => globalThis.printedTitles.length === 1);
        assert.deepEqual(await page.evaluate(() => globalThis.printedTitles),
            ["Pracovní list: spirála 800 a 20"]);
        // The page's own title again once the dialog has closed.
        assert.equal(await page.title(), "Archimédova spirála");
        await context.close();
    });

    it("prints one A4 page with the core's texts and nothing of the form", async () => {
        const { context, page } = await drawn("800", "20", "804°");
        const file = await printedPdf(page);
        const info = pdfInfo(file);
        assert.match(info, /Pages:\s+1\n/);
        assert.match(info, /Page size:\s+59[45](\.\d+)? x 84[12](\.\d+)? pts \(A4\)/);
        const text = pdfText(file);
        for (const expected of coreWorksheet("800", "20").texts) {
            assert.ok(text.includes(withoutSpaces(expected)), `${expected} in ${text}`);
        }
        assert.ok(text.includes(withoutSpaces("r = 20 · φ, φ = 0 … 800°")));
        assert.ok(!text.includes("Zadejtea"), text);
        assert.ok(!text.includes("Novézadání"), text);
        await context.close();
    });

    it("the browser's own print before any OK prints the worksheet of no spiral", async () => {
        const { context, page } = await openProgram(browser);
        const text = pdfText(await printedPdf(page));
        assert.ok(text.includes("r=a·φ"), text);
        assert.ok(text.includes(withoutSpaces("Najděte a, pro které by spirála po 720°")),
            text);
        assert.ok(!text.includes("Zadejtea"), text);
        await context.close();
    });

    for (const [coefficient, dpi] of [["20", 150], ["-10", 300]]) {
        it(`at ${dpi} dpi the vertices of 800 and ${coefficient} lie where the scale puts them`,
            async () => {
                const { context, page } = await drawn("800", coefficient, "804°");
                const rendering = renderedPdf(await printedPdf(page), dpi);
                const { plot: [left, top], mmPerPixel } = coreWorksheet("800", coefficient);
                const perMm = dpi / 25.4;
                const at = ([x, y]) =>
                    [(left + x * mmPerPixel) * perMm, (top + y * mmPerPixel) * perMm];
                const missed = nativeVertices(Number(coefficient), 0, 134)
                    .filter(([x, y]) => x >= 0 && y >= 0 && x <= 561 && y <= 577)
                    .filter((vertex) => rendering.darkestNear(...at(vertex), 1) >= 96);
                assert.deepEqual(missed, []);
                if (coefficient === "20") {
                    assert.ok(rendering.darkestNear(...at([313, 13]), 0) > 200);
                }
                await context.close();
            });
    }

    it("prints the kept spirals in grey in their line styles, with the legend's entries",
        async () => {
            const { context, page } = await openProgram(browser);
            await page.keyboard.press("Alt+R");
            await page.keyboard.press("Alt+R");
            for (const a of ["10", "-20"]) {
                await enter(page, "800", a);
                await choose(page, "Přidat do porovnání");
                await controls(page).newInput.click();
            }
            await enter(page, "800", "20");
            await waitForDescription(page, "Spirála je hotová, nakreslená do 804°. V porovnání: "
                + "a = 10, φ = 800°; a = -20, φ = 800°.");
            const file = await printedPdf(page);
            await context.close();
            const text = pdfText(file);
            for (const entry of ["a = 20, φ = 800°", "a = 10, φ = 800°", "a = -20, φ = 800°"]) {
                assert.ok(text.includes(withoutSpaces(entry)), entry);
            }
            const dpi = 200;
            const rendering = renderedPdf(file, dpi);
            const { plot: [left, top], mmPerPixel } = coreWorksheet("800", "20");
            const perMm = dpi / 25.4;
            const at = ([x, y]) => [(left + x * mmPerPixel) * perMm, (top + y * mmPerPixel) * perMm];
            // The solid line of a = 10 through each of its vertices, grey where the black spiral
            // does not cross it.
            const darkest = nativeVertices(10, 0, 134).map((v) => rendering.darkestNear(...at(v), 1));
            assert.deepEqual(darkest.filter((grey) => grey >= 160), []);
            assert.ok(darkest.filter((grey) => grey > 48).length > 100, `${darkest}`);
        });
});
