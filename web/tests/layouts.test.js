// The page on the screens of a classroom, in Chromium: as designed where a mouse points and the
// form fits, larger with the browser's zoom, the whole form over a projector's screen in the
// presentation view, and a layout for touch screens with finger-sized controls and the plot as large
// as the screen allows.
import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";
import { launchChromium, testPageUrl } from "./browsers.js";
import {
    controls, corePresentation, dark, devices, enter, laidOut, nativeVertices, openProgram, pixels,
    waitForDescription, waitUntilReady,
} from "./helpers.js";
import { forgetOverlayTexts, noteOverlayTexts, overlayTexts } from "./overlaytexts.js";

let browser;
before(async () => { browser = await launchChromium(); });
after(async () => { await browser?.close(); });

// A browser that gives the page no full screen, as a phone's may, or a page in a frame that may not
// take it.
const noFullScreen = () =>
    Object.defineProperty(Document.prototype, "fullscreenEnabled", { get: () => false });

// The canvas's bitmap size and its ratio of device pixels to plot pixels.
function bitmap(page) {
    return page.evaluate(() => {
        const canvas = document.querySelector("canvas[role=img]");
        return { width: canvas.width, height: canvas.height, ratio: canvas.width / 561 };
    });
}

// After 800 and 20, each vertex of the spiral (the native core's) is dark on the scaled bitmap:
// some device pixel within one of the vertex's place at the bitmap's ratio.
async function checkVertices(page) {
    await waitForDescription(page, "Spirála je hotová, nakreslená do 804°.");
    const { ratio } = await bitmap(page);
    const vertices = nativeVertices(20, 0, 134);
    const around = vertices.flatMap(([x, y]) => {
        const dx = Math.round(x * ratio);
        const dy = Math.round(y * ratio);
        return [[dx - 1, dy - 1], [dx, dy - 1], [dx - 1, dy], [dx, dy]];
    });
    const seen = await pixels(page, around);
    vertices.forEach((v, i) => assert.ok(seen.slice(4 * i, 4 * i + 4).some(dark),
        `vertex ${v} at ratio ${ratio}`));
}

// The boxes of the form in the presentation view where the core's layout for a window of that size
// puts them, within the browser's rounding of CSS pixels to its units of layout: the plot, every
// control of the form (a label at its designed size at least, as it takes its text's), and the
// view's own control at its place.
async function checkFollowsTheCore(page, width, height) {
    const view = corePresentation(width, height);
    const shown = await page.evaluate((names) => {
        const box = (e) => {
            const r = e.getBoundingClientRect();
            return [r.x, r.y, r.width, r.height];
        };
        const { texts } = JSON.parse(document.getElementById("design").textContent);
        const end = [...document.querySelectorAll("button")]
            .find((e) => e.textContent === texts.EndPresentText);
        return { plot: box(document.querySelector("canvas[role=img]")), end: box(end),
            controls: Object.fromEntries(names.map((name) => {
                const e = document.getElementById(name);
                return [name, { box: box(e), label: e.classList.contains("label") }];
            })) };
    }, Object.keys(view.places));
    const near = (box, place, what) => assert.ok(box.every((v, i) => Math.abs(v - place[i]) <= 0.1),
        `${width} × ${height}, ${what}: ${box} where the core has ${place}`);
    near(shown.plot, view.plotPlace, "the plot");
    near(shown.end.slice(0, 2), view.endPlace.slice(0, 2), "the view's own control");
    for (const [name, place] of Object.entries(view.places)) {
        const { box, label } = shown.controls[name];
        near(box.slice(0, 2), place.slice(0, 2), name);
        if (label) {
            assert.ok(box[2] >= place[2] - 0.1 && box[3] >= place[3] - 0.1, `${name}: ${box}`);
        } else {
            near(box.slice(2), place.slice(2), name);
        }
    }
}

describe("as designed where a mouse points", () => {
    for (const [width, height] of [[1280, 800], [1366, 768], [1024, 768]]) {
        it(`${width} × ${height}: every control at its designed place, the plot one to one`,
            async () => {
                const { context, page } = await openProgram(browser,
                    { viewport: { width, height } });
                const shown = await laidOut(page);
                assert.equal(shown.layout, "designed");
                assert.deepEqual([shown.plot.x, shown.plot.y, shown.plot.width, shown.plot.height],
                    [416, 40, 561, 577]);
                const end = await controls(page).end.boundingBox();
                assert.deepEqual([end.x, end.y, end.width, end.height], [304, 392, 97, 33]);
                assert.equal(shown.scrollsSideways, false);
                await enter(page, "800", "20");
                await waitForDescription(page, "Spirála je hotová, nakreslená do 804°.");
                assert.deepEqual(await bitmap(page), { width: 561, height: 577, ratio: 1 });
                await context.close();
            });
    }

    // Browser zoom is a change of device pixels per CSS pixel with a narrower page.
    for (const [name, viewport] of [["1366 × 768", { width: 683, height: 384 }],
        ["1024 × 768", { width: 512, height: 384 }]]) {
        it(`zoom 200 % on ${name}: the form twice as large, the page scrolls`, async () => {
            const { context, page } = await openProgram(browser,
                { viewport, deviceScaleFactor: 2 });
            const shown = await laidOut(page);
            assert.equal(shown.layout, "designed");
            assert.ok(shown.plot.width * 2 >= 1.9 * 561, `plot ${shown.plot.width} CSS px`);
            assert.equal(shown.scrollsSideways, true);
            await enter(page, "800", "20");
            assert.deepEqual(await bitmap(page), { width: 1122, height: 1154, ratio: 2 });
            await checkVertices(page);
            await context.close();
        });
    }
});

describe("the presentation view", () => {
    for (const [width, height] of [[1920, 1080], [1024, 768]]) {
        for (const how of ["control", "key"]) {
            it(`${width} × ${height} by the page's ${how}: the plot over 80 % of the height, drawn`
                + " at its resolution with the axes grown", async () => {
                const { context, page } = await openProgram(browser,
                    { viewport: { width, height } });
                const present = page.getByRole("button", { name: "Promítat" });
                assert.match(await present.getAttribute("aria-description"), /celou obrazovku/);
                if (how === "control") await present.click();
                else await page.keyboard.press("Control+Shift+F");
                await page.getByRole("button", { name: "Ukončit promítání" }).waitFor();
                const shown = await laidOut(page);
                assert.equal(shown.layout, "presentation");
                assert.ok(shown.plot.height >= 0.8 * height, `plot ${shown.plot.height} high`);
                assert.ok(shown.plot.x >= 0 && shown.plot.x + shown.plot.width <= width);
                assert.ok(shown.plot.y >= 0 && shown.plot.y + shown.plot.height <= height);
                // Every control is still on the screen, in its place beside the plot.
                for (const name of ["OK", "Nové zadání", "Konec"]) {
                    const box = await page.getByRole("button", { name, exact: true }).boundingBox();
                    assert.ok(box.x >= 0 && box.y >= 0 && box.x + box.width <= shown.plot.x
                        && box.y + box.height <= height, `${name} at ${JSON.stringify(box)}`);
                }
                await enter(page, "800", "20");
                await checkVertices(page);
                const { ratio } = await bitmap(page);
                assert.ok(Math.abs(ratio - shown.plot.width / 561) < 0.01, `ratio ${ratio}`);
                // The horizontal axis is as thick as a plot pixel at that ratio, in device pixels.
                const column = await pixels(page, Array.from({ length: 8 },
                    (_, i) => [Math.round(100 * ratio), Math.floor(288 * ratio) - 2 + i]));
                const yellow = column.filter(([r, g, b]) => r > 200 && g > 200 && b < 100);
                assert.ok(yellow.length >= Math.floor(ratio), `axis ${JSON.stringify(column)}`);
                // The same control ends it.
                await page.getByRole("button", { name: "Ukončit promítání" }).click();
                await present.waitFor();
                assert.equal((await laidOut(page)).layout, "designed");
                // Drawn again at its designed size once the plot is laid out at it.
                await page.waitForFunction(() => document.querySelector("canvas[role=img]").width
                    === 561);
                await context.close();
            });
        }
    }
});

describe("the presentation view as the core lays it out", () => {
    const screens = [[1920, 1080], [1366, 768], [1024, 768], [1280, 1024], [1080, 1920],
        [800, 600], [3840, 2160]];
    for (const [width, height] of screens) {
        it(`${width} × ${height}: the plot, every control and the view's own control where the`
            + " core puts them", async () => {
            const { context, page } = await openProgram(browser, { viewport: { width, height } });
            await page.keyboard.press("Control+Shift+F");
            await page.getByRole("button", { name: "Ukončit promítání" }).waitFor();
            await checkFollowsTheCore(page, width, height);
            await context.close();
        });
    }
});

describe("the presentation view on other screens", () => {
    // [screen, device, where the plot shows, the layout the view returns to]
    const rows = [
        ["a monitor turned upright, 768 × 1024", { viewport: { width: 768, height: 1024 } },
            "below", "designed"],
        ["a page of 412 × 915 with a mouse", { viewport: { width: 412, height: 915 } },
            "below", "touch"],
        ["a phone held upright", devices.phonePortrait, "below", "touch"],
        ["a tablet held upright", devices.tabletPortrait, "below", "touch"],
        ["a phone held sideways", devices.phoneLandscape, "beside", "touch"],
    ];
    for (const [name, device, arrangement, after] of rows) {
        it(`${name}: the plot across the screen, every control in sight, and the control that`
            + " ends the view", async () => {
            const { context, page } = await openProgram(browser, device);
            const touch = Boolean(device.hasTouch);
            const press = (control) => (touch ? control.tap() : control.click());
            await press(page.getByRole("button", { name: "Promítat" }));
            const end = page.getByRole("button", { name: "Ukončit promítání" });
            await end.waitFor();
            const shown = await laidOut(page);
            const { width, height } = device.viewport;
            assert.equal(shown.layout, "presentation");
            assert.equal(shown.arrangement, arrangement);
            for (const t of shown.targets) {
                assert.ok(t.x >= 0 && t.y >= 0 && t.x + t.width <= width
                    && t.y + t.height <= height, `${t.name} at ${JSON.stringify(t)}`);
            }
            assert.ok(shown.targets.length >= 6, JSON.stringify(shown.targets));
            const { plot } = shown;
            assert.ok(plot.x >= 0 && plot.y >= 0 && plot.right <= width && plot.bottom <= height,
                JSON.stringify(plot));
            if (arrangement === "below") {
                assert.ok(plot.width >= 0.8 * width, `plot ${plot.width} wide`);
            } else {
                assert.ok(plot.height >= 0.84 * height - 1, `plot ${plot.height} high`);
            }
            if (touch) {
                const box = await end.boundingBox();
                assert.ok(box.width >= 44 && box.height >= 44, JSON.stringify(box));
            }
            await enter(page, "60", "20");
            await waitForDescription(page, "Spirála je hotová, nakreslená do 60°.");
            const ratio = (device.deviceScaleFactor ?? 1) * plot.width / 561;
            assert.ok(Math.abs((await bitmap(page)).ratio - ratio) < 0.01);
            await press(end);
            await page.getByRole("button", { name: "Promítat" }).waitFor();
            assert.equal((await laidOut(page)).layout, after);
            await context.close();
        });
    }

    it("where the browser gives no full screen, the view fills the window; Esc ends it, but"
        + " not when it closes a box", async () => {
        const { context, page } = await openProgram(browser,
            { viewport: { width: 1024, height: 768 } });
        await page.addInitScript(noFullScreen);
        await page.reload();
        const present = page.getByRole("button", { name: "Promítat" });
        await present.click();
        await page.getByRole("button", { name: "Ukončit promítání" }).waitFor();
        const shown = await laidOut(page);
        assert.equal(shown.layout, "presentation");
        assert.ok(shown.plot.height >= 0.84 * 768 - 1, `plot ${shown.plot.height} high`);
        assert.equal(await page.evaluate(() => document.fullscreenElement), null);
        await controls(page).end.click();
        await page.getByRole("dialog").waitFor();
        await page.keyboard.press("Escape");
        await page.waitForFunction(() => !document.querySelector("dialog"));
        assert.equal((await laidOut(page)).layout, "presentation");
        await page.keyboard.press("Escape");
        await present.waitFor();
        assert.equal((await laidOut(page)).layout, "designed");
        await context.close();
    });

    // The browser's own full screen is told by a media query, which the tests cannot start: its
    // rule is made to hold here, and the form must show as in the page's full screen.
    it("the browser's own full screen (F11) shows the form as the page's does", async () => {
        const { context, page } = await openProgram(browser,
            { viewport: { width: 1024, height: 768 } });
        // The place of every control of the form; the page's own control says something else
        // when the page knows of no full screen.
        const places = () => page.evaluate(() => [...document.querySelectorAll(
            "main canvas, main button, main input, main label, main legend")]
            .filter((e) => !["Promítat", "Ukončit promítání"].includes(e.textContent))
            .map((e) => {
                const r = e.getBoundingClientRect();
                return [e.id || e.textContent, ...[r.x, r.y, r.width, r.height].map(Math.round)];
            }));
        const designed = await places();
        await page.getByRole("button", { name: "Promítat" }).click();
        const end = page.getByRole("button", { name: "Ukončit promítání" });
        await end.waitFor();
        const presented = await places();
        assert.notDeepEqual(presented, designed);
        await end.click();
        await page.getByRole("button", { name: "Promítat" }).waitFor();
        assert.deepEqual(await places(), designed);
        assert.ok(await page.evaluate(() => {
            const rule = [...document.styleSheets].flatMap((sheet) => [...sheet.cssRules])
                .find((r) => r.conditionText === "(display-mode: fullscreen)");
            if (rule) rule.media.mediaText = "all";
            return Boolean(rule);
        }));
        assert.deepEqual(await places(), presented);
        await context.close();
    });
});

// The browser's own full screen, as F11 gives it, which takes the page to the size of the screen,
// 1366 × 768 (where headless Chromium keeps the page's size in the page's own full screen).
describe("the browser's own full screen", () => {
    let screen;
    before(async () => { screen = await launchChromium(["--screen-info={1366x768}"]); });
    after(async () => { await screen?.close(); });

    // A page whose size is its window's, and the browser's own full screen on and off.
    async function openWindow() {
        const context = await screen.newContext({ viewport: null });
        const page = await context.newPage();
        const session = await context.newCDPSession(page);
        const { windowId } = await session.send("Browser.getWindowForTarget");
        await session.send("Browser.setWindowBounds",
            { windowId, bounds: { left: 0, top: 0, width: 1000, height: 700 } });
        const fullScreen = async (on) => {
            await session.send("Browser.setWindowBounds",
                { windowId, bounds: { windowState: on ? "fullscreen" : "normal" } });
            await page.waitForFunction((on) => matchMedia("(display-mode: fullscreen)").matches === on
                && (innerWidth === 1366) === on, on);
        };
        return { context, page, fullScreen };
    }

    it("F11: each frame of the view is laid out as the core lays it out for the window's size,"
        + " and the view ends with F11", async () => {
        const { context, page, fullScreen } = await openWindow();
        await page.goto(testPageUrl);
        await waitUntilReady(page);
        // What each frame shows, as it is laid out before it is painted, from before the view
        // until a few frames after it has the screen's size.
        await page.evaluate(() => {
            globalThis.frames = [];
            const plot = document.querySelector("canvas[role=img]");
            const fullScreen = matchMedia("(display-mode: fullscreen)");
            let after = 0;
            const frame = () => {
                const r = plot.getBoundingClientRect();
                globalThis.frames.push({ fullScreen: fullScreen.matches, width: innerWidth,
                    height: innerHeight, plot: [r.x, r.y, r.width, r.height] });
                if (!fullScreen.matches || innerWidth !== 1366 || ++after < 5) {
                    requestAnimationFrame(frame);
                }
            };
            requestAnimationFrame(frame);
        });
        await fullScreen(true);
        await page.waitForFunction(() => globalThis.frames.filter((f) => f.fullScreen
            && f.width === 1366).length >= 5);
        const frames = await page.evaluate(() => globalThis.frames);
        for (const { width, height, plot } of frames.filter((f) => f.fullScreen)) {
            const place = corePresentation(width, height).plotPlace;
            assert.ok(plot.every((v, i) => Math.abs(v - place[i]) <= 0.1),
                `${width} × ${height}: the plot at ${plot}, where the core has ${place}`);
        }
        await checkFollowsTheCore(page, 1366, 768);
        assert.equal((await laidOut(page)).layout, "presentation");
        await fullScreen(false);
        assert.equal((await laidOut(page)).layout, "designed");
        await context.close();
    });

    it("a page opened in it shows nothing of the form until the core has laid the view out",
        async () => {
            const { context, page, fullScreen } = await openWindow();
            await fullScreen(true);
            // The core's script is read, but the page is told only once the test lets it.
            await page.addInitScript(() => addEventListener("spirala-core", (event) => {
                if (globalThis.releaseCore) return;
                event.stopImmediatePropagation();
                globalThis.releaseCore = () => dispatchEvent(new Event("spirala-core"));
            }, { capture: true }));
            await page.goto(testPageUrl);
            await page.waitForFunction(() => globalThis.releaseCore);
            const form = () => page.evaluate(() => ({
                opacity: getComputedStyle(document.getElementById("Form1")).opacity,
                focused: document.activeElement.id }));
            assert.deepEqual(await form(), { opacity: "0", focused: "Edit1" });
            await page.evaluate(() => globalThis.releaseCore());
            await waitUntilReady(page);
            assert.deepEqual(await form(), { opacity: "1", focused: "Edit1" });
            await checkFollowsTheCore(page, 1366, 768);
            await context.close();
        });
});

describe("after End", () => {
    const rows = [
        ["the browser's full screen", () => {}],
        ["the view that fills the window where the browser gives no full screen", noFullScreen],
    ];
    for (const [name, setUp] of rows) {
        it(`ended from ${name}: neither a resize nor a change of full screen touches the page`
            + " that says so", async () => {
            const { context, page, errors } = await openProgram(browser);
            await page.addInitScript(setUp);
            await page.reload();
            await page.getByRole("button", { name: "Promítat" }).click();
            await page.getByRole("button", { name: "Ukončit promítání" }).waitFor();
            await enter(page, "60", "20");
            await waitForDescription(page, "Spirála je hotová, nakreslená do 60°.");
            await page.evaluate(() => { globalThis.plotAtEnd = document.querySelector("canvas[role=img]"); });
            await controls(page).end.click();
            await page.getByRole("button", { name: "Yes", exact: true }).click();
            await page.getByRole("heading", { name: "Program Spirála skončil." }).waitFor();
            await page.waitForFunction(() => !document.fullscreenElement);
            const ended = () => page.evaluate(() => ({
                root: document.documentElement.getAttributeNames()
                    .map((a) => [a, document.documentElement.getAttribute(a)]),
                body: document.body.innerHTML,
                title: document.title,
                focused: document.activeElement.textContent,
                plot: [globalThis.plotAtEnd.width, globalThis.plotAtEnd.height],
            }));
            const before = await ended();
            // Another ratio, as on another screen or with the zoom, and the events that come with it.
            const session = await context.newCDPSession(page);
            await session.send("Emulation.setDeviceMetricsOverride",
                { width: 1280, height: 800, deviceScaleFactor: 2, mobile: false });
            await page.evaluate(() => {
                window.dispatchEvent(new Event("resize"));
                document.dispatchEvent(new Event("fullscreenchange"));
            });
            // Two frames: a resize observed would have been reported by then.
            await page.evaluate(() => new Promise((resolve) =>
                requestAnimationFrame(() => requestAnimationFrame(resolve))));
            assert.deepEqual(await ended(), before);
            assert.deepEqual(errors, []);
            await context.close();
        });
    }
});

// With the tip's position and the grid shown, every text over the plot shows at 12 CSS px at
// least; where the plot shows smaller than designed, the read-out is a line of the page's after the
// plot (below it, or beside it under the controls) rather than over it.
async function checkTextsOverThePlot(page, shown) {
    await page.keyboard.press("Alt+O");
    await forgetOverlayTexts(page);
    await page.keyboard.press("Alt+M");
    const texts = await overlayTexts(page);
    assert.ok(texts.length > 10, JSON.stringify(texts));
    for (const t of texts) assert.ok(t.size >= 12 - 1e-3, `${t.text}: ${t.size} px`);
    const readout = "φ = 804° = 14,03 rad   r = 20 · 14,03 = 280,6 px";
    const line = page.locator("#ReadoutLine");
    if (shown.plot.width >= 561) {
        assert.ok(texts.some((t) => t.text === readout), JSON.stringify(texts));
        assert.equal(await line.isVisible(), false);
        return;
    }
    assert.ok(!texts.some((t) => t.text.startsWith("φ")), JSON.stringify(texts));
    assert.equal(await line.textContent(), readout);
    assert.equal(await line.getAttribute("aria-hidden"), "true");
    const box = await line.boundingBox();
    const size = await line.evaluate((e) => parseFloat(getComputedStyle(e).fontSize));
    assert.ok(size >= 14, `${size} px`);
    // Both where they are now, as the page may have scrolled since it was laid out.
    const plot = await controls(page).plot.boundingBox();
    const apart = box.y >= plot.y + plot.height - 1 || box.x + box.width <= plot.x + 1;
    assert.ok(apart, `${JSON.stringify(box)} and the plot ${JSON.stringify(plot)}`);
    const { width } = page.viewportSize();
    assert.ok(box.x >= 0 && box.x + box.width <= width, JSON.stringify(box));
}

describe("where the screen is touched", () => {
    const rows = [
        ["phone portrait", devices.phonePortrait, "below"],
        ["phone landscape", devices.phoneLandscape, "beside"],
        // Beside the controls the plot would leave them too little room.
        ["small phone landscape", devices.smallPhoneLandscape, "below"],
        ["tablet landscape", devices.tabletLandscape, "beside"],
        ["tablet portrait", devices.tabletPortrait, "below"],
        ["large tablet portrait", devices.largeTabletPortrait, "below"],
    ];
    for (const [name, device, arrangement] of rows) {
        it(`${name}: finger-sized controls, readable text, the plot as large as the screen allows`,
            async () => {
                const { context, page } = await openProgram(browser,
                    { ...device, initScript: noteOverlayTexts });
                const shown = await laidOut(page);
                assert.equal(shown.layout, "touch");
                assert.equal(shown.arrangement, arrangement);
                for (const t of shown.targets) {
                    assert.ok(t.width >= 44 && t.height >= 44,
                        `${t.name}: ${t.width} × ${t.height}`);
                }
                assert.ok(shown.targets.length >= 7, JSON.stringify(shown.targets));
                for (const t of shown.texts) assert.ok(t.size >= 14, `${t.text}: ${t.size} px`);
                // As large as the screen allows: across the page below the controls (or as high
                // as the screen, where that is less), or as high as the screen beside them, never
                // off the side, and in the designed proportions.
                const { width, height } = device.viewport;
                assert.ok(shown.plot.x >= 0 && shown.plot.x + shown.plot.width <= width,
                    JSON.stringify(shown.plot));
                assert.ok(Math.abs(shown.plot.height / shown.plot.width - 577 / 561) < 0.005);
                if (arrangement === "below") {
                    assert.ok(shown.plot.width >= width - 24 - 1
                        || shown.plot.height >= height - 24 - 1);
                } else {
                    assert.ok(shown.plot.height >= height - 24 - 1);
                }
                assert.equal(shown.scrollsSideways, false);
                // The designed texts and Tab order; only sizes and places change.
                const order = [];
                await page.keyboard.press("Tab");
                for (let i = 0; i < 4; ++i) {
                    order.push(await page.evaluate(() => document.activeElement.id));
                    await page.keyboard.press("Tab");
                }
                assert.deepEqual(order, ["Button1", "Button3", "Edit2", "Button2"]);
                await enter(page, "800", "20");
                assert.ok(Math.abs((await bitmap(page)).ratio
                    - device.deviceScaleFactor * shown.plot.width / 561) < 0.01);
                await checkVertices(page);
                await checkTextsOverThePlot(page, shown);
                await context.close();
            });
    }

    it("a mouse on a page narrower than the controls read well in gets the same layout",
        async () => {
            const { context, page } = await openProgram(browser,
                { viewport: { width: 390, height: 844 } });
            const shown = await laidOut(page);
            assert.equal(shown.layout, "touch");
            assert.equal(shown.scrollsSideways, false);
            await context.close();
        });

    it("the touch keyboard offers digits with the point; its Enter moves on, then presses OK",
        async () => {
            const { context, page } = await openProgram(browser, devices.phonePortrait);
            const c = controls(page);
            assert.deepEqual(await page.evaluate(() => [...document.querySelectorAll("input")]
                .map((e) => [e.inputMode, e.enterKeyHint])), [["decimal", "next"], ["decimal", "go"]]);
            await c.angle.tap();
            await page.keyboard.type("60");
            await page.keyboard.press("Enter");
            assert.equal(await page.evaluate(() => document.activeElement.id), "Edit2");
            await page.keyboard.type("20");
            await page.keyboard.press("Enter");
            await waitForDescription(page, "Spirála je hotová, nakreslená do 60°.");
            await context.close();
        });

    it("the field typed in stays in view when the keyboard takes half the screen", async () => {
        const { context, page } = await openProgram(browser, devices.phonePortrait);
        await controls(page).coefficient.tap();
        // A keyboard that resizes the page leaves it this much of the screen.
        await page.setViewportSize({ width: 412, height: 380 });
        await page.waitForFunction(() => {
            const box = document.activeElement.getBoundingClientRect();
            const view = window.visualViewport;
            return box.top >= 0 && box.bottom <= view.height;
        });
        assert.equal(await page.evaluate(() => document.activeElement.id), "Edit2");
        await context.close();
    });

    it("saves the picture by touch where the browser has no share sheet", async () => {
        const { context, page } = await openProgram(browser, devices.phonePortrait);
        const share = page.getByRole("button", { name: "Sdílet obrázek" });
        assert.equal(await share.isDisabled(), true);
        await enter(page, "60", "20");
        await waitForDescription(page, "Spirála je hotová, nakreslená do 60°.");
        const [download] = await Promise.all([page.waitForEvent("download"), share.tap()]);
        assert.equal(download.suggestedFilename(), "spirala-60-20.png");
        await context.close();
    });

    it("offers the picture to the system's share sheet where there is one", async () => {
        const { context, page } = await openProgram(browser, devices.tabletLandscape);
        await page.evaluate(() => {
            globalThis.shared = [];
            Object.defineProperty(navigator, "canShare",
                { value: (data) => Array.isArray(data?.files) });
            Object.defineProperty(navigator, "share", { value: async (data) => {
                globalThis.shared.push(...data.files.map((f) => [f.name, f.type, f.size]));
            } });
        });
        await enter(page, "60", "20");
        await waitForDescription(page, "Spirála je hotová, nakreslená do 60°.");
        await page.getByRole("button", { name: "Sdílet obrázek" }).tap();
        await page.waitForFunction(() => globalThis.shared.length > 0);
        const [[name, type, size]] = await page.evaluate(() => globalThis.shared);
        assert.deepEqual([name, type], ["spirala-60-20.png", "image/png"]);
        assert.ok(size > 1000);
        // The plot's menu is a tap away too.
        await page.getByRole("button", { name: "Další příkazy" }).tap();
        const menu = page.getByRole("menu");
        for (const name of [/^Kopírovat obrázek/, /^Uložit animaci/, /^Pozastavit/]) {
            assert.equal(await menu.getByRole("menuitem", { name }).count(), 1, `${name}`);
        }
        await context.close();
    });
});
