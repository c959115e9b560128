// OK's messages and their timing against the stored values, New input, and End with No and Yes,
// in Chromium.
import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";
import { launchChromium } from "./browsers.js";
import {
    angleMessage, coefficientMessage, controls, drawing, enter, nativeVertices, okCase,
    openProgram, plotDescription, spiralLines, waitForDescription,
} from "./helpers.js";

let browser;
before(async () => { browser = await launchChromium(); });
after(async () => { await browser?.close(); });

const axes = [["line", 1, 0xffff00, 551, 288, 10, 288], ["line", 1, 0xffff00, 280, 567, 280, 10]];

// The open box as a screen reader meets it: its name, its text and its buttons' names.
async function openBox(page) {
    const dialog = controls(page).dialog;
    await dialog.waitFor();
    return dialog.evaluate((d) => ({
        title: document.getElementById(d.getAttribute("aria-labelledby")).textContent,
        text: document.getElementById(d.getAttribute("aria-describedby")).textContent,
        icon: d.querySelector("[role=img]")?.getAttribute("aria-label") ?? null,
        buttons: [...d.querySelectorAll("button")].map((b) => b.textContent),
        focused: document.activeElement.textContent,
    }));
}

async function waitForPieces(page, count) {
    await page.waitForFunction((count) => globalThis.spirala.drawing()
        .filter(([kind, width]) => kind === "line" && width === 2).length >= count, count);
}

function pieces(lines) {
    return lines.map(([, , , x0, y0, x1, y1]) => [[x0, y0], [x1, y1]]);
}

// The pieces from step `first` to step `last` as the canvas keeps them: a piece whose ends fall on
// the same pixel paints nothing and is not kept.
function expectedPieces(a, first, last) {
    const v = nativeVertices(a, first, last);
    return v.slice(0, -1).map((p, i) => [p, v[i + 1]])
        .filter(([p, q]) => p[0] !== q[0] || p[1] !== q[1]);
}

// A few of OK's cases from the core's table: the page's controls reach the core, and each report
// shows as a box of the page with its sign.
describe("OK's reports", () => {
    for (const name of ["both empty: both messages in turn",
        "angle message comes before the coefficient's overflow",
        "coefficient beyond a double: angle stored, no axes", "negative angle: axes only"]) {
        const row = okCase(name);
        it(name, async () => {
            const { context, page } = await openProgram(browser);
            await enter(page, row.angle, row.coefficient);
            for (const [i, report] of row.reports.entries()) {
                const box = await openBox(page);
                assert.deepEqual(box, { title: "Spirala", text: report.text,
                    icon: report.kind === "errorReport" ? "Chyba" : null, buttons: ["OK"],
                    focused: "OK" });
                // Enter closes the first, Esc the next.
                await page.keyboard.press(i % 2 ? "Escape" : "Enter");
                await page.waitForFunction((text) => !document.querySelector("dialog")
                    || document.querySelector("dialog p").textContent !== text
                    || document.querySelectorAll("dialog").length > 1, report.text);
            }
            await page.waitForFunction(() => !document.querySelector("dialog"));
            const ops = await drawing(page);
            assert.deepEqual(ops.filter(([, width]) => width === 1), row.axes ? axes : []);
            assert.equal(await controls(page).plot.isVisible(), true);
            await context.close();
        });
    }
});

it("ticks go on while the angle message is open, with the a from before this OK", async () => {
    const { context, page } = await openProgram(browser);
    await enter(page, "60", "10");
    await waitForDescription(page, "Spirála je hotová, nakreslená do 60°.");
    await enter(page, "120,5", "40");
    assert.equal((await openBox(page)).text, angleMessage);
    await waitForPieces(page, 12);
    await page.keyboard.press("Enter");
    await waitForDescription(page, "Spirála je hotová, nakreslená do 120°.");
    // Pieces 11 onwards: those drawn while the message was open follow a = 10; the first after
    // it starts at the tip recomputed with a = 40. Only one step of closing fits.
    const later = pieces(spiralLines(await drawing(page))).slice(expectedPieces(10, 0, 10).length);
    const closedAt = [];
    for (let step = 11; step <= 20; ++step) {
        const expected = [...expectedPieces(10, 10, step), ...expectedPieces(40, step, 20)];
        if (JSON.stringify(later) === JSON.stringify(expected)) closedAt.push(step);
    }
    assert.equal(closedAt.length, 1, `closed at ${closedAt}`);
    assert.ok(closedAt[0] >= 12, `closed at ${closedAt}`);
    await context.close();
});

it("the coefficient is stored before its message: ticks use it while the message is open",
    async () => {
        const { context, page } = await openProgram(browser);
        await enter(page, "60", "15x");
        assert.equal((await openBox(page)).text, coefficientMessage);
        await waitForPieces(page, 2);
        // No axes yet: they come after the message is closed.
        assert.deepEqual((await drawing(page)).filter(([, width]) => width === 1), []);
        await page.keyboard.press("Escape");
        await waitForDescription(page, "Spirála je hotová, nakreslená do 60°.");
        const ops = await drawing(page);
        assert.deepEqual(pieces(spiralLines(ops)), expectedPieces(15, 0, 10));
        assert.equal(ops.filter(([, width]) => width === 1).length, 2);
        await context.close();
    });

it("New input empties the fields, wipes and hides the plot; the next OK starts afresh",
    async () => {
        const { context, page } = await openProgram(browser);
        const c = controls(page);
        await enter(page, "60", "20");
        await waitForDescription(page, "Spirála je hotová, nakreslená do 60°.");
        await c.newInput.click();
        assert.equal(await c.angle.inputValue(), "");
        assert.equal(await c.coefficient.inputValue(), "");
        assert.equal(await page.evaluate(() => document.activeElement.id), "Edit1");
        assert.equal(await plotDescription(page), "Obrázek je skrytý.");
        assert.equal(await c.plot.isVisible(), false);
        assert.deepEqual(await drawing(page), [["fill", 0, 0xffffff, 0, 0, 561, 577]]);
        await enter(page, "12", "20");
        await waitForDescription(page, "Spirála je hotová, nakreslená do 12°.");
        assert.deepEqual(pieces(spiralLines(await drawing(page))), expectedPieces(20, 0, 2));
        await context.close();
    });

describe("End", () => {
    for (const [name, answer] of [["No button", "No"], ["Esc", "Escape"], ["accelerator N", "n"]]) {
        it(`${name} keeps everything and the animation goes on`, async () => {
            const { context, page } = await openProgram(browser, { clock: true });
            await enter(page, "800", "20");
            await waitForPieces(page, 1);
            await controls(page).end.click();
            const box = await openBox(page);
            assert.deepEqual(box, { title: "Confirm", text: "Opravdu chcete skončit?",
                icon: "Otázka", buttons: ["Yes", "No"], focused: "Yes" });
            const before = spiralLines(await drawing(page)).length;
            await waitForPieces(page, before + 2);
            if (answer === "No") await page.getByRole("button", { name: "No", exact: true }).click();
            else await page.keyboard.press(answer);
            await page.waitForFunction(() => !document.querySelector("dialog"));
            await waitForPieces(page, before + 4);
            assert.equal(await controls(page).angle.inputValue(), "800");
            await context.close();
        });
    }

    for (const [name, answer] of [["Yes button", "Yes"], ["Enter", "Enter"], ["accelerator Y", "y"]]) {
        it(`${name} ends the program: the page says so and the timer stops`, async () => {
            const { context, page } = await openProgram(browser, { clock: true });
            await enter(page, "800", "20");
            await waitForPieces(page, 1);
            await controls(page).end.click();
            await openBox(page);
            if (answer === "Yes") await page.getByRole("button", { name: "Yes", exact: true }).click();
            else await page.keyboard.press(answer);
            await page.getByRole("heading", { name: "Program Spirála skončil." }).waitFor();
            assert.equal(await page.getByRole("button", { name: "Konec" }).count(), 0);
            // No tick runs any more: the drawing stays as it was over three of the timer's periods.
            const at = (await drawing(page)).length;
            await page.clock.runFor(350);
            assert.equal((await drawing(page)).length, at);
            // Leaving now asks nothing.
            let asked = false;
            page.on("dialog", (dialog) => { asked = true; dialog.accept(); });
            await page.close({ runBeforeUnload: true });
            assert.equal(asked, false);
            await context.close();
        });
    }

    it("Yes closes a page that the browser lets close", async () => {
        const { context, page } = await openProgram(browser);
        const [program] = await Promise.all([context.waitForEvent("page"),
            page.evaluate((url) => { window.open(url); }, page.url())]);
        await program.getByRole("button", { name: "Konec" }).click();
        await program.getByRole("dialog").waitFor();
        // The page may be gone before the key press has been told it is done.
        await Promise.all([program.waitForEvent("close"),
            program.keyboard.press("Enter").catch(() => {})]);
        await context.close();
    });
});

it("leaving the page while a spiral is drawn asks the browser's own confirmation", async () => {
    const { context, page } = await openProgram(browser);
    let asked = false;
    page.on("dialog", async (dialog) => {
        asked = dialog.type() === "beforeunload";
        await dialog.dismiss();
    });
    await page.close({ runBeforeUnload: true });
    assert.equal(asked, false, "nothing drawn: nothing asked");
    const second = await openProgram(browser);
    second.page.on("dialog", async (dialog) => {
        asked = dialog.type() === "beforeunload";
        await dialog.accept();
    });
    await enter(second.page, "800", "20");
    await waitForPieces(second.page, 1);
    await Promise.all([second.page.waitForEvent("close"),
        second.page.close({ runBeforeUnload: true })]);
    assert.equal(asked, true);
    await second.context.close();
    await context.close();
});

it("a 10 MB paste reaches the core as text and the page goes on", async () => {
    const { context, page, errors } = await openProgram(browser);
    const c = controls(page);
    await page.evaluate(() => {
        const field = document.getElementById("Edit1");
        field.value = `8${"0".repeat(10 * 1024 * 1024)}x`;
    });
    await c.coefficient.fill("20");
    await c.ok.click();
    const box = await openBox(page);
    assert.ok([angleMessage, "Floating point overflow."].includes(box.text), box.text);
    await page.keyboard.press("Enter");
    await c.newInput.click();
    await enter(page, "12", "20");
    await waitForDescription(page, "Spirála je hotová, nakreslená do 12°.");
    assert.deepEqual(errors, []);
    await context.close();
});
