// A link that starts a spiral in the view it carries, and the plot's commands that copy such a
// link and draw the last spiral again, in Chromium.
import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";
import { launchChromium, testPageUrl } from "./browsers.js";
import {
    angleMessage, controls, drawing, openProgram, spiralLines, waitForDescription,
} from "./helpers.js";

let browser;
before(async () => { browser = await launchChromium(); });
after(async () => { await browser?.close(); });

async function openLink(fragment) {
    return openProgram(browser, { url: `${testPageUrl}#${fragment}` });
}

describe("a link that starts a spiral", () => {
    it("puts its texts into the fields and presses OK", async () => {
        const { context, page, errors } = await openLink("fi=800&a=20");
        const c = controls(page);
        assert.equal(await c.angle.inputValue(), "800");
        assert.equal(await c.coefficient.inputValue(), "20");
        await waitForDescription(page, "Spirála je hotová, nakreslená do 804°.");
        assert.equal(spiralLines(await drawing(page)).length, 134);
        assert.deepEqual(errors, []);
        await context.close();
    });

    it("gives the message a typed text gives", async () => {
        const { context, page } = await openLink("fi=2%2C5&a=%C4%8D");
        const dialog = controls(page).dialog;
        await dialog.getByText(angleMessage).waitFor();
        assert.equal(await controls(page).angle.inputValue(), "2,5");
        assert.equal(await controls(page).coefficient.inputValue(), "č");
        await context.close();
    });

    for (const fragment of ["a=20&fi=800", "fi=800", "spirala", "fi=800&a=20&b=1", "fi=%ZZ&a=1",
        `fi=${"8".repeat(101)}&a=20`, "fi=800&a=20&g=0", "fi=800&a=20&s=2&g=1", "fi=800&a=20&s=1",
        "fi=800&a=20&k=1"]) {
        it(`is ignored in any other form: #${fragment.slice(0, 20)}`, async () => {
            // A link is taken or not as the program starts, before the page says it is ready.
            const { context, page, errors } = await openLink(fragment);
            assert.equal(await controls(page).angle.inputValue(), "");
            assert.equal(await page.locator("dialog").count(), 0);
            assert.deepEqual(await drawing(page), []);
            assert.equal(await page.evaluate(() => document.activeElement.id), "Edit1");
            assert.deepEqual(errors, []);
            await context.close();
        });
    }

    it("opens the view it carries: the grid, the tip's position and the speed", async () => {
        const { context, page, errors } = await openLink("fi=60&a=20&g=1&p=1&s=4");
        await page.waitForFunction(() => document.getElementById("Image1-description").textContent
            .startsWith("Spirála je hotová, nakreslená do 60°."));
        const { menu, overlay, interval } = await page.evaluate(() => globalThis.spirala.state());
        assert.deepEqual(menu.filter((e) => e.checked).map((e) => e.text),
            ["Ukazovat polohu", "Ukazovat mřížku"]);
        assert.equal(interval, 25);
        assert.ok(overlay.shapes.some((shape) => shape.kind === "circle"));
        assert.deepEqual(errors, []);
        await context.close();
    });

    it("changed in the address of an open page starts that spiral", async () => {
        const { context, page } = await openProgram(browser);
        await page.evaluate(() => { location.hash = "fi=60&a=10"; });
        await waitForDescription(page, "Spirála je hotová, nakreslená do 60°.");
        assert.equal(await controls(page).coefficient.inputValue(), "10");
        await context.close();
    });
});

describe("the plot's menu", () => {
    it("copies a link to the last OK's texts, which starts that spiral", async () => {
        const { context, page } = await openProgram(browser);
        await context.grantPermissions(["clipboard-read", "clipboard-write"]);
        const c = controls(page);
        await c.plot.click({ button: "right" });
        const copyLink = page.getByRole("menuitem", { name: "Kopírovat odkaz" });
        assert.equal(await copyLink.getAttribute("aria-disabled"), "true");
        await page.keyboard.press("Escape");
        await c.angle.fill("1.5e2");
        await c.coefficient.fill("-7 ");
        await c.ok.click();
        await page.keyboard.press("Enter");
        await c.plot.click({ button: "right" });
        await copyLink.click();
        await page.getByRole("dialog", { name: "Odkaz na spirálu" }).getByRole("button",
            { name: "Kopírovat" }).click();
        await page.waitForFunction(() => !document.querySelector("dialog"));
        const address = await page.evaluate(() => navigator.clipboard.readText());
        assert.equal(address, `${testPageUrl}#fi=1.5e2&a=-7%20`);
        const opened = await openProgram(browser, { url: address });
        assert.equal(await controls(opened.page).angle.inputValue(), "1.5e2");
        assert.equal(await controls(opened.page).coefficient.inputValue(), "-7 ");
        await opened.context.close();
        await context.close();
    });

    it("replays the last spiral from the start, with the texts of its OK", async () => {
        const { context, page } = await openProgram(browser);
        const c = controls(page);
        await c.angle.fill("60");
        await c.coefficient.fill("20");
        await c.ok.click();
        await waitForDescription(page, "Spirála je hotová, nakreslená do 60°.");
        const first = spiralLines(await drawing(page));
        await c.angle.fill("999");
        await c.plot.click({ button: "right" });
        await page.getByRole("menuitem", { name: "Přehrát znovu" }).click();
        assert.equal(await c.angle.inputValue(), "60");
        await waitForDescription(page, "Spirála je hotová, nakreslená do 60°.");
        const ops = await drawing(page);
        assert.deepEqual(ops[0], ["fill", 0, 0xffffff, 0, 0, 561, 577]);
        assert.deepEqual(spiralLines(ops), first);
        await context.close();
    });
});
