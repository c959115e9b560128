// The picture as the plot shows it, Uložit obrázek s mřížkou…, in Chromium: the PNG the page
// downloads, decoded and held against the core's composition as the desktop paints it.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { after, before, describe, it } from "node:test";
import { launchChromium } from "./browsers.js";
import {
    choose, controls, enter, nativeAnimationCheck, nativeVertices, openProgram, waitForDescription,
} from "./helpers.js";

// The desktop's painting of the core's composition: SPIRALA_DESKTOP_PICTURE, or the tool in the
// build folder of ./test.sh.
const desktopPicture = resolve(process.env.SPIRALA_DESKTOP_PICTURE
    ?? new URL("../../build-ci/tests/spirala_desktop_picture", import.meta.url).pathname);

let browser;
const folder = mkdtempSync(join(tmpdir(), "spirala-shown-"));
before(async () => { browser = await launchChromium(); });
after(async () => {
    await browser?.close();
    rmSync(folder, { recursive: true, force: true });
});

// A PNG's pixels, decoded by ImageMagick: its size and a pixel's red, green and blue.
function decoded(file) {
    const [width, height] = execFileSync("identify", ["-format", "%w %h", file],
        { encoding: "utf8" }).split(" ").map(Number);
    const rgb = execFileSync("convert", [file, "-depth", "8", "rgb:-"],
        { maxBuffer: 64 << 20 });
    const at = (x, y) => [...rgb.subarray(3 * (y * width + x), 3 * (y * width + x) + 3)];
    return { width, height, rgb, at };
}

// Whether a pixel within one of (x, y) is near the colour.
const near = (picture, x, y, [r0, g0, b0]) => {
    for (let dy = -1; dy <= 1; ++dy) {
        for (let dx = -1; dx <= 1; ++dx) {
            const [r, g, b] = picture.at(x + dx, y + dy);
            if (Math.abs(r - r0) + Math.abs(g - g0) + Math.abs(b - b0) < 40) return true;
        }
    }
    return false;
};
const black = [0, 0, 0];
const blue = [0, 0x72, 0xB2];

const darkAt = (picture, x, y) => {
    for (let dy = -1; dy <= 1; ++dy) {
        for (let dx = -1; dx <= 1; ++dx) {
            const [r, g, b] = picture.at(x + dx, y + dy);
            if (r + g + b < 3 * 96) return true;
        }
    }
    return false;
};

// The dark pixels of a rectangle.
function darkIn(picture, left, top, width, height) {
    let count = 0;
    for (let y = top; y < top + height; ++y) {
        for (let x = left; x < left + width; ++x) {
            const [r, g, b] = picture.at(x, y);
            if (r + g + b < 3 * 96) ++count;
        }
    }
    return count;
}

describe("Uložit obrázek s mřížkou…", () => {
    it("downloads the picture as shown at twice its size, as the desktop paints it", async () => {
        const { context, page } = await openProgram(browser);
        await page.keyboard.press("Alt+R");
        await page.keyboard.press("Alt+R");
        await enter(page, "800", "20");
        await waitForDescription(page, "Spirála je hotová, nakreslená do 804°.");
        await page.keyboard.press("Alt+O");
        await controls(page).plot.click({ button: "right" });
        const [download] = await Promise.all([page.waitForEvent("download"),
            page.getByRole("menuitem", { name: "Uložit obrázek s mřížkou…" }).click()]);
        assert.equal(download.suggestedFilename(), "spirala-800-20-mrizka.png");
        const file = join(folder, "page.png");
        await download.saveAs(file);
        await context.close();

        const shown = decoded(file);
        assert.deepEqual([shown.width, shown.height], [1122, 1234]);
        const missed = nativeVertices(20, 0, 134).filter(([x, y]) => !darkAt(shown, 2 * x, 2 * y));
        assert.deepEqual(missed, []);

        const reference = join(folder, "desktop.png");
        execFileSync(desktopPicture, ["800", "20", "1", reference]);
        const desktop = decoded(reference);
        assert.deepEqual([desktop.width, desktop.height], [shown.width, shown.height]);
        // Pixel for pixel they differ only where each rasteriser antialiases edges and sets text.
        let total = 0;
        let far = 0;
        for (let i = 0; i < shown.rgb.length; ++i) {
            const d = Math.abs(shown.rgb[i] - desktop.rgb[i]);
            total += d;
            if (d > 96) ++far;
        }
        const mean = total / shown.rgb.length;
        assert.ok(mean < 1, `mean difference ${mean}`);
        assert.ok(far < shown.rgb.length / 1000, `${far} values far apart`);
        // The read-out over the corner and the caption in the middle of its band, in both.
        for (const picture of [shown, desktop]) {
            assert.ok(darkIn(picture, 12, 12, 500, 30) > 500);
            assert.ok(darkIn(picture, 461, 1174, 200, 40) > 300);
            assert.equal(darkIn(picture, 0, 1154, 300, 80), 0);
        }
        const caption = [shown, desktop].map((p) => darkIn(p, 300, 1154, 522, 80));
        assert.ok(Math.abs(caption[0] - caption[1]) < caption[1] / 5, `${caption}`);
    });

    it("shows a kept spiral in its colour and its legend, as the desktop paints them", async () => {
        const { context, page } = await openProgram(browser);
        await page.keyboard.press("Alt+R");
        await page.keyboard.press("Alt+R");
        await enter(page, "800", "10");
        await choose(page, "Přidat do porovnání");
        await controls(page).newInput.click();
        await enter(page, "800", "20");
        await waitForDescription(page,
            "Spirála je hotová, nakreslená do 804°. V porovnání: a = 10, φ = 800°.");
        const [download] = await Promise.all([page.waitForEvent("download"),
            choose(page, "Uložit obrázek s mřížkou…")]);
        const file = join(folder, "kept.png");
        await download.saveAs(file);
        await context.close();

        const shown = decoded(file);
        const reference = join(folder, "desktop-kept.png");
        execFileSync(desktopPicture, ["800", "20", "0", reference, "800", "10"]);
        const desktop = decoded(reference);
        // Blue (0x0072B2) at twice each vertex's plot pixel, where the black spiral leaves it.
        for (const picture of [shown, desktop]) {
            const clear = nativeVertices(10, 0, 134).filter(([x, y]) => ![-2, 0, 2].some(
                (d) => near(picture, 2 * x + d, 2 * y, black)
                    || near(picture, 2 * x, 2 * y + d, black)));
            assert.ok(clear.length > 100, `${clear.length}`);
            assert.deepEqual(clear.filter(([x, y]) => !near(picture, 2 * x, 2 * y, blue)),
                []);
        }
        let total = 0;
        for (let i = 0; i < shown.rgb.length; ++i) total += Math.abs(shown.rgb[i] - desktop.rgb[i]);
        assert.ok(total / shown.rgb.length < 1, `mean difference ${total / shown.rgb.length}`);
    });

    it("Uložit animaci s mřížkou… makes the designed animation's frames as the plot shows them",
        async () => {
            const { context, page } = await openProgram(browser);
            await enter(page, "800", "10");
            await choose(page, "Přidat do porovnání");
            await controls(page).newInput.click();
            await enter(page, "800", "20");
            const saved = async (item, name) => {
                const [download] = await Promise.all([page.waitForEvent("download"),
                    choose(page, item)]);
                assert.equal(download.suggestedFilename(), name);
                const file = join(folder, name);
                await download.saveAs(file);
                return file;
            };
            const designed = await saved("Uložit animaci…", "spirala-800-20.gif");
            const shown = await saved("Uložit animaci s mřížkou…", "spirala-800-20-mrizka.gif");
            await context.close();

            const plain = nativeAnimationCheck(designed, "800", "20");
            const asShown = nativeAnimationCheck(shown, "800", "20");
            assert.equal(plain.sameBytes, true);
            assert.equal(asShown.sameBytes, false);
            assert.equal(asShown.frames, plain.frames);
            assert.deepEqual(asShown.delays, plain.delays);
            assert.equal(asShown.loopsForever, true);
            execFileSync("convert", [shown, "-coalesce", join(folder, "frame-%d.png")]);
            const first = decoded(join(folder, "frame-0.png"));
            const last = decoded(join(folder, `frame-${plain.frames - 1}.png`));
            assert.deepEqual([first.width, first.height], [561, 617]);
            // The kept spiral from the first frame on, the spiral drawn now complete in the last.
            const kept = nativeVertices(10, 0, 134).filter(([x, y]) => !near(first, x, y, black));
            assert.ok(kept.length > 100, `${kept.length}`);
            assert.deepEqual(kept.filter(([x, y]) => !near(first, x, y, blue)), []);
            const drawn = nativeVertices(20, 0, 134).filter(([x, y]) => x < 561 && y < 577);
            assert.deepEqual(drawn.filter(([x, y]) => !near(last, x, y, black)), []);
            assert.ok(!near(first, ...nativeVertices(20, 120, 120)[0], black));
            for (const frame of [first, last]) assert.ok(darkIn(frame, 230, 577, 100, 40) > 50);
        });
});
