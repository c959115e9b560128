// The main job in Chromium: 800 and 20 until the spiral is complete, the same vertices as the
// desktop's core, each of them on the drawn spiral, and the axes' exact pixels.
import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";
import { launchChromium, pageUrl } from "./browsers.js";
import {
    bitmapSize, controls, dark, drawing, enter, nativeVertices, openProgram, pixels,
    pixelsAround, spiralLines, waitForDescription, white, yellow,
} from "./helpers.js";

let browser;
before(async () => { browser = await launchChromium(); });
after(async () => { await browser?.close(); });

// The yellow pixels of the axes at `ratio`: x from 11 to 551 on row 288 and y from 11 to 567 on
// column 280, in device pixels, with the white pixels just beyond each end and beside them.
async function checkAxes(page, ratio) {
    const yellowOnes = [];
    const whiteOnes = [];
    for (let d = 0; d < ratio; ++d) {
        for (let x = 11 * ratio; x < 552 * ratio; ++x) {
            if (Math.floor(x / ratio) !== 280) yellowOnes.push([x, 288 * ratio + d]);
        }
        for (let y = 11 * ratio; y < 568 * ratio; ++y) yellowOnes.push([280 * ratio + d, y]);
        whiteOnes.push([10 * ratio + d, 288 * ratio], [552 * ratio + d, 288 * ratio],
            [280 * ratio, 10 * ratio + d], [280 * ratio, 568 * ratio + d]);
    }
    for (let x = 11 * ratio; x < 552 * ratio; x += 7) {
        if (Math.floor(x / ratio) !== 280) whiteOnes.push([x, 288 * ratio - 1], [x, 289 * ratio]);
    }
    const seen = await pixels(page, [...yellowOnes, ...whiteOnes]);
    seen.slice(0, yellowOnes.length).forEach((p, i) =>
        assert.deepEqual(p, yellow, `axis pixel ${yellowOnes[i]}`));
    seen.slice(yellowOnes.length).forEach((p, i) =>
        assert.deepEqual(p, white, `pixel beside the axes ${whiteOnes[i]}`));
}

for (const ratio of [1, 2]) {
    describe(`at a device pixel ratio of ${ratio}`, () => {
        it("draws the axes exactly, the start pixel of each and not its end", async () => {
            const { context, page } = await openProgram(browser, { deviceScaleFactor: ratio });
            await enter(page, "-100", "20");
            await waitForDescription(page, "Žluté osy, spirála zatím není nakreslena.");
            assert.deepEqual(await bitmapSize(page), [561 * ratio, 577 * ratio]);
            await checkAxes(page, ratio);
            await context.close();
        });

        it("draws 800 and 20 to 804° with the desktop's vertices, each on the drawn spiral",
            async () => {
                const { context, page, requests, errors } =
                    await openProgram(browser, { deviceScaleFactor: ratio });
                await enter(page, "800", "20");
                await waitForDescription(page, "Spirála je hotová, nakreslená do 804°.");
                const lines = spiralLines(await drawing(page));
                const vertices = nativeVertices(20, 0, 134);
                assert.equal(lines.length, 134);
                lines.forEach(([, , colour, x0, y0, x1, y1], n) => {
                    assert.equal(colour, 0, `piece ${n + 1} is black`);
                    assert.deepEqual([[x0, y0], [x1, y1]], [vertices[n], vertices[n + 1]],
                        `piece ${n + 1}`);
                });
                assert.deepEqual(vertices[134], [309, 9]);
                const around = vertices.flatMap((v) => pixelsAround(v, ratio));
                (await pixels(page, around)).forEach((p, i) =>
                    assert.ok(dark(p), `pixel ${around[i]} by vertex ${vertices[i >> 2]}: ${p}`));
                assert.deepEqual(errors, []);
                assert.ok(requests.every((url) => url.startsWith("file:") || url.startsWith("data:")),
                    `requests: ${requests.filter((url) => !url.startsWith("file:"))}`);
                await context.close();
            });
    });
}

it("the page as shipped draws the spiral and carries no hook of the tests", async () => {
    const { context, page, errors } = await openProgram(browser, { url: pageUrl });
    await enter(page, "60", "20");
    await waitForDescription(page, "Spirála je hotová, nakreslená do 60°.");
    const around = nativeVertices(20, 0, 10).flatMap((v) => pixelsAround(v, 1));
    (await pixels(page, around)).forEach((p, i) => assert.ok(dark(p), `pixel ${around[i]}`));
    assert.equal(await page.evaluate(() => typeof globalThis.spirala), "undefined");
    assert.deepEqual(errors, []);
    await context.close();
});

// Chromium's emulation changes the ratio without the events a real change brings (a resize for
// the browser's zoom, the old ratio's media query for another screen): the resize is sent here as
// the zoom sends it.
async function changeRatio(context, page, ratio) {
    const session = await context.newCDPSession(page);
    await session.send("Emulation.setDeviceMetricsOverride",
        { width: 1280, height: 800, deviceScaleFactor: ratio, mobile: false });
    await page.evaluate(() => window.dispatchEvent(new Event("resize")));
    await page.waitForFunction((width) => document.querySelector("canvas[role=img]").width === width,
        561 * ratio);
}

it("draws the axes again exactly when the page's ratio changes", async () => {
    const { context, page } = await openProgram(browser);
    await enter(page, "-100", "20");
    await waitForDescription(page, "Žluté osy, spirála zatím není nakreslena.");
    await changeRatio(context, page, 2);
    await checkAxes(page, 2);
    await context.close();
});

it("draws the spiral again at the new ratio, not magnified", async () => {
    const { context, page } = await openProgram(browser);
    await enter(page, "800", "20");
    await waitForDescription(page, "Spirála je hotová, nakreslená do 804°.");
    await changeRatio(context, page, 2);
    // The same picture as one drawn at a ratio of 2 from the start: a magnified bitmap, sharp or
    // smoothed, would differ from it all along the spiral's edges.
    const direct = await openProgram(browser, { deviceScaleFactor: 2 });
    await enter(direct.page, "800", "20");
    await waitForDescription(direct.page, "Spirála je hotová, nakreslená do 804°.");
    const picture = (p) => p.evaluate(() => document.querySelector("canvas[role=img]").toDataURL());
    assert.ok(await picture(page) === await picture(direct.page), "the same picture as drawn at 2");
    await direct.context.close();
    const around = nativeVertices(20, 0, 134).flatMap((v) => pixelsAround(v, 2));
    (await pixels(page, around)).forEach((p, i) => assert.ok(dark(p), `pixel ${around[i]}`));
    await context.close();
});
