// The plot at one device pixel per plot pixel is the core's exact picture, pixel for pixel the
// desktop's, and the animation saved is the core's GIF, in Chromium.
import assert from "node:assert/strict";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, describe, it } from "node:test";
import { launchChromium } from "./browsers.js";
import {
    canvasColours, controls, enter, nativeAnimationCheck, nativePicture, openProgram,
    waitForDescription,
} from "./helpers.js";

let browser;
const downloads = mkdtempSync(join(tmpdir(), "spirala-gif-"));
before(async () => { browser = await launchChromium(); });
after(async () => {
    await browser?.close();
    rmSync(downloads, { recursive: true, force: true });
});

describe("at 100 % the page shows the core's exact picture", () => {
    for (const [angle, coefficient, reached] of [["800", "20", "804°"], ["360", "-10", "360°"],
        ["6", "20", "6°"]]) {
        it(`${angle} and ${coefficient}: every pixel the desktop's`, async () => {
            const { context, page } = await openProgram(browser);
            await enter(page, angle, coefficient);
            await waitForDescription(page, `Spirála je hotová, nakreslená do ${reached}.`);
            const shown = await canvasColours(page);
            const expected = nativePicture(angle, coefficient);
            assert.equal(shown.width, expected.width);
            assert.equal(shown.height, expected.height);
            const differing = shown.pixels.filter((c, i) => c !== expected.pixels[i]).length;
            assert.equal(differing, 0);
            await context.close();
        });
    }
});

describe("Uložit animaci…", () => {
    async function saveAnimation(page) {
        const [download] = await Promise.all([page.waitForEvent("download"),
            page.keyboard.press("Alt+A")]);
        const file = join(downloads, download.suggestedFilename());
        await download.saveAs(file);
        return { name: download.suggestedFilename(), file };
    }

    it("downloads the core's GIF of the last OK, made at once", async () => {
        const { context, page } = await openProgram(browser);
        await enter(page, "800", "20");
        const { name, file } = await saveAnimation(page);
        assert.equal(name, "spirala-800-20.gif");
        const check = nativeAnimationCheck(file, "800", "20");
        assert.equal(check.sameBytes, true);
        assert.equal(check.frames, 135);
        assert.equal(check.wrongFrame, null);
        assert.equal(check.loopsForever, true);
        assert.deepEqual(check.delays, [...Array(134).fill(10), 200]);
        await context.close();
    });

    it("says where an endless spiral's animation stops, then saves it", async () => {
        const { context, page } = await openProgram(browser);
        await enter(page, "1e5120", "20");
        await page.keyboard.press("Alt+A");
        const dialog = controls(page).dialog;
        await dialog.getByText("animace končí po 188 krocích").waitFor();
        const [download] = await Promise.all([page.waitForEvent("download"),
            page.keyboard.press("Enter")]);
        const file = join(downloads, "endless.gif");
        await download.saveAs(file);
        const check = nativeAnimationCheck(file, "1e5120", "20");
        assert.equal(check.sameBytes, true);
        assert.equal(check.frames, 189);
        assert.equal(check.wrongFrame, null);
        await context.close();
    });
});
