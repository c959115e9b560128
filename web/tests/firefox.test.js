// The main paths again in Debian's Firefox ESR, driven through WebDriver BiDi by puppeteer-core:
// the main job with the native core's vertices and the axes' pixels at ratios 1 and 2, the exact
// picture at 100 %, a change of ratio, OK's messages, the overflow error, New input, End with No
// and Yes, the keyboard, the layout of a phone, the presentation view, the mark and the texts over
// the plot, the plot on a screen of 150 % and a link that starts a spiral.
import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";
import { haveFirefox, launchFirefox, testPageUrl } from "./browsers.js";
import { angleLabel, angleMessage, coefficientLabel, coefficientMessage, dark,
    listenToAnnouncements, nativePicture, nativeVertices, overlappingTexts, overlayTexts,
    pixelsAround, white, yellow } from "./helpers.js";

const skip = haveFirefox() ? false : "Firefox ESR is not installed";
let firefox;
before(async () => { if (!skip) firefox = await launchFirefox(); });
after(async () => { await firefox?.close(); });

const aria = (role, name) => `::-p-aria([name=${JSON.stringify(name)}][role="${role}"])`;

async function openProgram(ratio = 1, { viewport = { width: 1280, height: 800 }, fragment = "" } = {}) {
    const page = await firefox.browser.newPage();
    await page.setViewport({ ...viewport, deviceScaleFactor: ratio });
    await page.goto(testPageUrl + fragment);
    await page.waitForFunction(() => performance.getEntriesByName("spirala-ready").length > 0);
    return page;
}

async function enter(page, angle, coefficient) {
    for (const [label, text] of [[angleLabel, angle], [coefficientLabel, coefficient]]) {
        const field = await page.waitForSelector(aria("textbox", label));
        await field.evaluate((e) => { e.value = ""; });
        await field.type(text);
    }
    await (await page.waitForSelector(aria("button", "OK"))).click();
}

const description = (page) =>
    page.evaluate(() => document.getElementById("Image1-description").textContent);

async function waitForDescription(page, text) {
    await page.waitForFunction((expected) =>
        document.getElementById("Image1-description").textContent === expected, {}, text);
}

async function waitForBox(page, text) {
    await page.waitForFunction((expected) => {
        const box = document.querySelector("dialog[open]");
        return box && box.textContent.includes(expected) && document.activeElement.closest("dialog");
    }, {}, text);
}

function pixels(page, points) {
    return page.evaluate((points) => {
        const canvas = document.querySelector("canvas[role=img]");
        const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
        return points.map(([x, y]) => [...data.slice((y * canvas.width + x) * 4,
            (y * canvas.width + x) * 4 + 3)]);
    }, points);
}

const spiralLines = (page) => page.evaluate(() => globalThis.spirala.drawing()
    .filter(([kind, width]) => kind === "line" && width === 2));

describe("Firefox ESR", { skip }, () => {
    for (const ratio of [1, 2]) {
        it(`draws 800 and 20 with the desktop's vertices and exact axes at ratio ${ratio}`,
            async () => {
                const page = await openProgram(ratio);
                await enter(page, "-100", "20");
                await waitForDescription(page, "Žluté osy, spirála zatím není nakreslena.");
                const r = ratio;
                const axis = [[11 * r, 288 * r], [551 * r, 288 * r + r - 1], [280 * r, 11 * r],
                    [280 * r + r - 1, 567 * r], [400 * r, 288 * r]];
                const beside = [[10 * r, 288 * r], [552 * r, 288 * r], [280 * r, 10 * r],
                    [280 * r, 568 * r], [400 * r, 288 * r - 1], [400 * r, 289 * r]];
                assert.deepEqual(await pixels(page, [...axis, ...beside]),
                    [...axis.map(() => yellow), ...beside.map(() => white)]);
                await enter(page, "800", "20");
                await waitForDescription(page, "Spirála je hotová, nakreslená do 804°.");
                const vertices = nativeVertices(20, 0, 134);
                const lines = await spiralLines(page);
                assert.deepEqual(lines.map(([, , , x0, y0, x1, y1]) => [[x0, y0], [x1, y1]]),
                    vertices.slice(0, -1).map((v, n) => [v, vertices[n + 1]]));
                const around = vertices.flatMap((v) => pixelsAround(v, ratio));
                (await pixels(page, around)).forEach((p, i) =>
                    assert.ok(dark(p), `pixel ${around[i]}: ${p}`));
                await page.close();
            });
    }

    it("shows the core's exact picture at 100 %, every pixel the desktop's", async () => {
        const page = await openProgram(1);
        await enter(page, "800", "20");
        await waitForDescription(page, "Spirála je hotová, nakreslená do 804°.");
        const expected = nativePicture("800", "20");
        const differing = await page.evaluate((expected) => {
            const canvas = document.querySelector("canvas[role=img]");
            const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height)
                .data;
            const colours = [0xffffff, 0xffff00, 0];
            let count = canvas.width * canvas.height === expected.length ? 0 : -1;
            for (let i = 0; count >= 0 && i < expected.length; ++i) {
                const rgb = (data[4 * i] << 16) | (data[4 * i + 1] << 8) | data[4 * i + 2];
                if (rgb !== colours[expected[i]]) ++count;
            }
            return count;
        }, expected.pixels);
        assert.equal(differing, 0);
        await page.close();
    });

    it("draws the picture again when the ratio changes", async () => {
        const page = await openProgram(1);
        await enter(page, "60", "20");
        await waitForDescription(page, "Spirála je hotová, nakreslená do 60°.");
        await page.setViewport({ width: 1280, height: 800, deviceScaleFactor: 2 });
        await page.waitForFunction(() => document.querySelector("canvas[role=img]").width === 1122);
        const around = nativeVertices(20, 0, 10).flatMap((v) => pixelsAround(v, 2));
        (await pixels(page, around)).forEach((p, i) => assert.ok(dark(p), `pixel ${around[i]}`));
        await page.close();
    });

    it("shows OK's messages in turn, closed by Enter and Esc, then the axes", async () => {
        const page = await openProgram();
        await enter(page, "", "");
        await waitForBox(page, angleMessage);
        assert.equal(await page.$eval("dialog h2", (e) => e.textContent), "Spirala");
        await page.keyboard.press("Enter");
        await waitForBox(page, coefficientMessage);
        await page.keyboard.press("Escape");
        await waitForDescription(page, "Žluté osy, spirála zatím není nakreslena.");
        assert.equal(await page.$("dialog"), null);
        await page.close();
    });

    // The core throws its overflow error and catches it itself, with WebAssembly's own exceptions.
    it("reports an overflow as the error with the stop sign, and draws no axes", async () => {
        const page = await openProgram();
        await enter(page, "1e400", "x");
        await waitForBox(page, "Floating point overflow.");
        assert.equal(await page.$eval("dialog [role=img]", (e) => e.getAttribute("aria-label")),
            "Chyba");
        await page.keyboard.press("Enter");
        await page.waitForFunction(() => !document.querySelector("dialog"));
        assert.deepEqual((await page.evaluate(() => globalThis.spirala.drawing()))
            .filter(([, width]) => width === 1), []);
        await page.close();
    });

    it("New input empties the fields and hides the plot", async () => {
        const page = await openProgram();
        await enter(page, "60", "20");
        await waitForDescription(page, "Spirála je hotová, nakreslená do 60°.");
        await (await page.waitForSelector(aria("button", "Nové zadání"))).click();
        assert.equal(await description(page), "Obrázek je skrytý.");
        assert.deepEqual(await page.evaluate(() => [document.getElementById("Edit1").value,
            document.getElementById("Edit2").value, document.activeElement.id]), ["", "", "Edit1"]);
        await page.close();
    });

    it("End: No keeps the animation going, Yes ends the program", async () => {
        const page = await openProgram();
        await enter(page, "800", "20");
        const end = await page.waitForSelector(aria("button", "Konec"));
        await end.click();
        await waitForBox(page, "Opravdu chcete skončit?");
        const before = (await spiralLines(page)).length;
        await page.keyboard.press("n");
        await page.waitForFunction((n) => globalThis.spirala.drawing().length > n + 2, {}, before);
        await end.click();
        await waitForBox(page, "Opravdu chcete skončit?");
        // A page that the automation opened is one that Firefox lets a script close.
        const closed = new Promise((resolve) => page.once("close", () => resolve("closed")));
        await page.keyboard.press("Enter").catch(() => {});
        const ending = await Promise.race([closed, page.waitForSelector(
            aria("heading", "Program Spirála skončil.")).then(() => "notice", () => closed)]);
        assert.ok(["closed", "notice"].includes(ending));
        if (!page.isClosed()) await page.close();
    });

    it("Tab runs angle, OK, New input, coefficient, End; Enter in a field starts nothing",
        async () => {
            const page = await openProgram();
            const order = [];
            for (let i = 0; i < 5; ++i) {
                order.push(await page.evaluate(() => document.activeElement.id));
                await page.keyboard.press("Tab");
            }
            assert.deepEqual(order, ["Edit1", "Button1", "Button3", "Edit2", "Button2"]);
            await page.focus("#Edit1");
            await page.keyboard.press("Enter");
            await page.keyboard.press("Escape");
            assert.equal(await page.$("dialog"), null);
            assert.deepEqual(await page.evaluate(() => globalThis.spirala.drawing()), []);
            await page.close();
        });

    it("a phone's page: the controls sized for a finger, the plot at the page's width", async () => {
        const page = await openProgram(2.625, { viewport: { width: 412, height: 915 } });
        const shown = await page.evaluate(() => {
            const boxes = [...document.querySelectorAll("main button, main input")]
                .filter((e) => e.getBoundingClientRect().width > 0)
                .map((e) => [e.id || e.textContent, e.getBoundingClientRect().width,
                    e.getBoundingClientRect().height]);
            const sizes = [...document.querySelectorAll("main .label, main legend, main button")]
                .map((e) => [e.id || e.textContent, parseFloat(getComputedStyle(e).fontSize)]);
            const plot = document.querySelector("canvas[role=img]").getBoundingClientRect();
            return { boxes, sizes, plot: [plot.width, plot.height],
                page: document.documentElement.clientWidth };
        });
        // The controls for touch beside the plot show.
        assert.ok(shown.boxes.some(([name]) => name === "Sdílet obrázek"), JSON.stringify(shown.boxes));
        for (const [name, width, height] of shown.boxes) {
            assert.ok(width >= 44 && height >= 44, `${name}: ${width} × ${height}`);
        }
        for (const [name, size] of shown.sizes) assert.ok(size >= 14, `${name}: ${size} px`);
        assert.ok(Math.abs(shown.plot[0] - (shown.page - 24)) < 1, `plot ${shown.plot}`);
        await enter(page, "60", "20");
        await waitForDescription(page, "Spirála je hotová, nakreslená do 60°.");
        await page.close();
    });

    it("the presentation view: the form over the whole screen, the plot drawn at its size",
        async () => {
            const page = await openProgram();
            await (await page.waitForSelector(aria("button", "Promítat"))).click();
            const end = await page.waitForSelector(aria("button", "Ukončit promítání"));
            const shown = await page.evaluate(() => {
                const box = (e) => e.getBoundingClientRect().toJSON();
                return { window: [innerWidth, innerHeight],
                    plot: box(document.querySelector("canvas[role=img]")),
                    controls: [...document.querySelectorAll("main button, main input")]
                        .filter((e) => e.getBoundingClientRect().width > 0).map(box) };
            });
            const [width, height] = shown.window;
            assert.ok(shown.plot.height >= 0.84 * height - 1, JSON.stringify(shown));
            for (const b of [shown.plot, ...shown.controls]) {
                assert.ok(b.x >= 0 && b.y >= 0 && b.right <= width && b.bottom <= height,
                    JSON.stringify(b));
            }
            await enter(page, "60", "20");
            await waitForDescription(page, "Spirála je hotová, nakreslená do 60°.");
            const ratio = await page.evaluate(() => document.querySelector("canvas[role=img]").width / 561);
            assert.ok(Math.abs(ratio - shown.plot.width / 561) < 0.01, `ratio ${ratio}`);
            await end.click();
            await page.waitForSelector(aria("button", "Promítat"));
            await page.waitForFunction(() => document.querySelector("canvas[role=img]").width === 561);
            await page.close();
        });

    // Each key of the plot's menu reaches the page in Firefox too, and does what its item does.
    it("the lesson's keys: pause, step, speed, the tip's position, the grid, the view", async () => {
        const page = await openProgram(1);
        await listenToAnnouncements(page);
        const withAlt = async (code) => {
            await page.keyboard.down("Alt");
            await page.keyboard.press(code);
            await page.keyboard.up("Alt");
        };
        await enter(page, "1e5120", "20");
        await page.waitForFunction(() => globalThis.spirala.drawing().length > 8);
        await withAlt("KeyP");
        await page.waitForFunction(() => globalThis.told.at(-1)?.startsWith("Kreslení je pozastaveno"));
        const pieces = (await spiralLines(page)).length;
        await withAlt("KeyK");
        assert.equal((await spiralLines(page)).length, pieces + 1);
        await withAlt("KeyR");
        await page.waitForFunction(() => globalThis.told.at(-1) === "Rychlost 2×.");
        await withAlt("KeyO");
        await page.waitForFunction(() => document.getElementById("Image1-description").textContent
            .includes("φ = "));
        const plain = await page.evaluate(() => {
            const canvas = document.querySelector("canvas[role=img]");
            return [...canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data]
                .filter((v, i) => i % 4 === 2 && v < 255).length;
        });
        await withAlt("KeyM");
        await page.waitForFunction((plain) => {
            const canvas = document.querySelector("canvas[role=img]");
            return [...canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data]
                .filter((v, i) => i % 4 === 2 && v < 255).length > plain + 1000;
        }, {}, plain);
        // The rays in radians: the menu's item is on.
        await withAlt("KeyG");
        await page.keyboard.down("Shift");
        await page.keyboard.press("F10");
        await page.keyboard.up("Shift");
        await page.waitForSelector("::-p-aria([role=\"menu\"])");
        assert.equal(await page.evaluate(() => [...document.querySelectorAll("[role=menuitemcheckbox]")]
            .find((e) => e.textContent.startsWith("Úhly v radiánech")).getAttribute("aria-checked")),
        "true");
        await page.keyboard.press("Escape");
        await page.waitForFunction(() => !document.querySelector("[role=menu]"));
        // The table of values, a table by its role.
        await withAlt("KeyX");
        await page.waitForSelector("::-p-aria([role=\"table\"])");
        assert.ok(await page.evaluate(() => document.querySelector("dialog[open] caption")
            .textContent.startsWith("Hodnoty spirály r = a·φ pro a = 20")));
        await page.keyboard.press("Escape");
        await page.waitForFunction(() => !document.querySelector("dialog[open]"));
        await withAlt("KeyP");
        await page.waitForFunction(() => globalThis.told.at(-1) === "Kreslení pokračuje.");
        // The picture's, the animation's and the link's, noted rather than used.
        await page.evaluate(() => {
            globalThis.done = [];
            navigator.clipboard.write = async () => globalThis.done.push("copy picture");
            navigator.clipboard.writeText = async (text) =>
                globalThis.done.push(`link ${text.split("#")[1]}`);
            HTMLAnchorElement.prototype.click = function click() {
                globalThis.done.push(`download ${this.download}`);
            };
        });
        for (const code of ["KeyC", "KeyU", "KeyL"]) {
            const count = await page.evaluate(() => globalThis.done.length);
            await withAlt(code);
            await page.waitForFunction((count) => globalThis.done.length > count, {}, count);
        }
        // The endless spiral's animation says first where it stops, then is saved.
        await withAlt("KeyA");
        await waitForBox(page, "animace končí");
        await page.keyboard.press("Enter");
        await page.waitForFunction(() => globalThis.done.length === 4);
        assert.deepEqual(await page.evaluate(() => globalThis.done), ["copy picture",
            "download spirala-inf-20.png", "link fi=1e5120&a=20", "download spirala-inf-20.gif"]);
        await withAlt("KeyN");
        await page.waitForFunction(() => globalThis.spirala.drawing().length < 20);
        await page.keyboard.down("Control");
        await page.keyboard.down("Shift");
        await page.keyboard.press("KeyF");
        await page.keyboard.up("Shift");
        await page.keyboard.up("Control");
        await page.waitForSelector(aria("button", "Ukončit promítání"));
        await page.close();
    });

    // The mark by a click and by its keys, Alt+, and Alt+., and the overlay's texts measured in
    // Firefox's own face as the core laid them out, none over another.
    it("marks the spiral by a click and by the keys; no text lies over another", async () => {
        const page = await openProgram(1);
        await listenToAnnouncements(page);
        await enter(page, "60", "20");
        await waitForDescription(page, "Spirála je hotová, nakreslená do 60°.");
        const item = async (role, name) => {
            const plot = await page.waitForSelector("canvas[role=img]");
            await plot.click({ button: "right", offset: { x: 10, y: 10 } });
            await (await page.waitForSelector(aria(role, name))).click();
        };
        await item("menuitem", "Přidat do porovnání");
        await item("menuitemcheckbox", "Ukazovat vzdálenost závitů");
        const [vertex] = nativeVertices(20, 5, 5);
        const plot = await page.waitForSelector("canvas[role=img]");
        await plot.click({ offset: { x: vertex[0] + 0.5, y: vertex[1] + 0.5 } });
        await page.waitForFunction(() => globalThis.told.at(-1)?.startsWith("Značka: φ = 30° "));
        for (const [code, angle] of [["Comma", 24], ["Period", 30]]) {
            await page.keyboard.down("Alt");
            await page.keyboard.press(code);
            await page.keyboard.up("Alt");
            await page.waitForFunction((angle) =>
                globalThis.told.at(-1)?.startsWith(`Značka: φ = ${angle}° `), {}, angle);
        }
        for (const code of ["KeyM", "KeyO"]) {
            await page.keyboard.down("Alt");
            await page.keyboard.press(code);
            await page.keyboard.up("Alt");
        }
        const texts = await overlayTexts(page);
        assert.ok(texts.length > 15, `${texts.length} texts`);
        for (const t of texts.filter((t) => t.advance !== undefined))
            assert.ok(Math.abs(t.advance - t.measured) < 1e-3, `${t.text}: ${t.advance}`);
        assert.deepEqual(overlappingTexts(texts), []);
        await page.close();
    });

    it("a link starts its spiral; one of another form is ignored", async () => {
        const page = await openProgram(1, { fragment: "#fi=800&a=%2020" });
        await waitForDescription(page, "Spirála je hotová, nakreslená do 804°.");
        assert.deepEqual(await page.evaluate(() => [document.getElementById("Edit1").value,
            document.getElementById("Edit2").value]), ["800", " 20"]);
        await page.close();
        // A link is taken or not as the program starts, before the page says it is ready.
        const other = await openProgram(1, { fragment: "#a=20&fi=800" });
        assert.deepEqual(await other.evaluate(() => [document.getElementById("Edit1").value,
            globalThis.spirala.drawing().length]), ["", 0]);
        await other.close();
    });
});

// A screen of 1.5 device pixels for each CSS pixel, as Firefox takes it from the system: unlike a
// ratio the tests emulate, the browser counts the plot's device pixels itself.
describe("Firefox ESR on a screen of 150 %", { skip }, () => {
    let dense;
    before(async () => { dense = await launchFirefox({ "layout.css.devPixelsPerPx": "1.5" }); });
    after(async () => { await dense?.close(); });

    it("draws the plot at the device pixels the browser counts for it", async () => {
        const page = await dense.browser.newPage();
        await page.goto(testPageUrl);
        await page.waitForSelector("#Button1");
        await enter(page, "-100", "20");
        await waitForDescription(page, "Žluté osy, spirála zatím není nakreslena.");
        const [counted, bitmap] = await page.evaluate(() => new Promise((resolve) => {
            const canvas = document.querySelector("canvas[role=img]");
            new ResizeObserver(([entry]) => {
                const [size] = entry.devicePixelContentBoxSize;
                resolve([[size.inlineSize, size.blockSize], [canvas.width, canvas.height]]);
            }).observe(canvas, { box: "device-pixel-content-box" });
        }));
        assert.equal(await page.evaluate(() => devicePixelRatio), 1.5);
        assert.equal(bitmap[0], counted[0]);
        assert.ok(Math.abs(bitmap[1] - counted[1]) <= 1, `${bitmap} for ${counted}`);
        // The horizontal axis at its place at that ratio, a plot pixel thick: 1.5 device pixels,
        // one of them yellow all through.
        const ratio = bitmap[0] / 561;
        const column = await pixels(page, [-1, 0, 1, 2].map((d) =>
            [Math.round(100 * ratio), Math.floor(288 * ratio) + d]));
        assert.ok(column.some(([r, g, b]) => r > 200 && g > 200 && b < 100), JSON.stringify(column));
        assert.deepEqual(column[0], white);
        await page.close();
    });
});
