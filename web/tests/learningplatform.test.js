// The SCORM package in a learning platform, in Chromium: scorm-again's SCORM 1.2 runtime as the
// platform's side, in the page that frames the package's page (or opens it in a window of its
// own), all served over the loopback as a platform serves them. The attempt begins as the page
// starts, is complete once a spiral has been drawn to its end, and ends when the page is left;
// outside a platform, and in a frame of another origin's platform, the page tells nothing to
// anyone. The runtime marks an attempt complete that is left "not attempted", as Moodle does.
import assert from "node:assert/strict";
import { copyFileSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { join } from "node:path";
import { after, before, it } from "node:test";
import { launchChromium } from "./browsers.js";
import {
    canvasColours, enter, nativePicture, waitForDescription, waitUntilReady,
} from "./helpers.js";
import { scormZip, scratchFolder, serve } from "./hosting.js";

const complete = "Spirála je hotová, nakreslená do 804°.";

// The platform's page: the runtime as `API`, each call of it noted with its answer, and the
// package's page at `sco` in a frame, where there is one.
function platformPage(sco) {
    return `<!DOCTYPE html>
<html lang="cs"><head><meta charset="utf-8"><title>Platform</title>
<script src="scorm12.js"></script>
<script>
const api = new Scorm12API({ autoCompleteLessonStatus: true, logLevel: 5 });
globalThis.calls = [];
for (const name of ["LMSInitialize", "LMSGetValue", "LMSSetValue", "LMSCommit", "LMSFinish"]) {
    const call = api[name].bind(api);
    api[name] = (...args) => {
        const answer = call(...args);
        calls.push([name, ...args, answer]);
        return answer;
    };
}
window.API = api;
</script></head>
<body>
${sco ? `<iframe title="Lesson" width="1100" height="700" src="${sco}"></iframe>` : ""}
</body></html>`;
}

let browser;
let folder;
let server;
let otherOrigin;
before(async () => {
    browser = await launchChromium();
    folder = scratchFolder();
    folder.unpack(scormZip, "sco");
    const runtime = createRequire(import.meta.url).resolve("scorm-again/scorm12");
    copyFileSync(runtime, join(folder.path, "scorm12.js"));
    writeFileSync(join(folder.path, "framed.html"), platformPage("sco/index.html"));
    writeFileSync(join(folder.path, "opener.html"), platformPage(null));
    server = await serve(folder.path);
    otherOrigin = await serve(folder.path, "127.0.0.2");
    writeFileSync(join(folder.path, "elsewhere.html"),
        platformPage(`${otherOrigin.url}sco/index.html`));
});
after(async () => {
    await browser?.close();
    await server?.stop();
    await otherOrigin?.stop();
    folder?.remove();
});

// The platform's page `name`, with the errors that its windows meet and what the lesson's policy
// refuses. The pages' timers run on the test's clock, which the test moves on to the end of a
// drawing.
async function openPlatformPage(name) {
    const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
    await context.clock.install();
    const errors = [];
    context.on("weberror", (error) => errors.push(error.error().message));
    context.on("console", (message) => {
        if (/Content Security Policy/.test(message.text())) errors.push(message.text());
    });
    // Leaving a drawn spiral asks first; the pupil leaves all the same.
    context.on("dialog", (dialog) => dialog.accept());
    const page = await context.newPage();
    await page.goto(server.url + name);
    return { context, page, errors };
}

// The platform's page with the lesson's frame, once the lesson's page is ready.
async function openPlatform(name = "framed.html") {
    const opened = await openPlatformPage(name);
    const lesson = opened.page.frames().find((frame) => frame !== opened.page.mainFrame());
    await waitUntilReady(lesson);
    return { ...opened, lesson };
}

const calls = (page) => page.evaluate(() => globalThis.calls);
const status = (page) => page.evaluate(() => globalThis.API.cmi.core.lesson_status);

async function draw800(page, lesson) {
    await enter(lesson, "800", "20");
    await page.clock.runFor(14000);
    await waitForDescription(lesson, complete);
}

async function leave(page) {
    await page.evaluate(() => { document.querySelector("iframe").src = "about:blank"; });
    await page.waitForFunction(() => globalThis.calls.some(([name]) => name === "LMSFinish"));
}

it("begins the attempt, completes it once 800/20 is drawn to its end, and ends it on leaving",
    async () => {
        const { context, page, lesson, errors } = await openPlatform();
        assert.deepEqual(await calls(page), [
            ["LMSInitialize", "", "true"],
            ["LMSGetValue", "cmi.core.lesson_status", "not attempted"],
            ["LMSSetValue", "cmi.core.lesson_status", "incomplete", "true"],
        ]);
        await enter(lesson, "800", "20");
        await page.clock.runFor(6000);
        assert.equal(await status(page), "incomplete", "under way while the spiral is drawn");
        await page.clock.runFor(8000);
        await waitForDescription(lesson, complete);
        assert.equal(await status(page), "completed");
        const expected = nativePicture("800", "20");
        const shown = await canvasColours(lesson);
        assert.equal(shown.pixels.filter((c, i) => c !== expected.pixels[i]).length, 0);
        await leave(page);
        assert.deepEqual((await calls(page)).slice(3), [
            ["LMSSetValue", "cmi.core.lesson_status", "completed", "true"],
            ["LMSCommit", "", "true"],
            ["LMSFinish", "", "true"],
        ]);
        assert.equal(await status(page), "completed");
        assert.deepEqual(errors, []);
        await context.close();
    });

it("left before a spiral is complete, the attempt stays incomplete", async () => {
    const { context, page, lesson } = await openPlatform();
    await enter(lesson, "800", "20");
    await page.clock.runFor(3000);
    await leave(page);
    assert.equal(await status(page), "incomplete");
    assert.ok(!(await calls(page)).some(([, , value]) => value === "completed"));
    await context.close();
});

it("a spiral stopped by New input does not complete the attempt; the next one does", async () => {
    const { context, page, lesson } = await openPlatform();
    await enter(lesson, "60", "20");
    await lesson.getByRole("button", { name: "Nové zadání" }).click();
    await page.clock.runFor(2000);
    assert.equal(await status(page), "incomplete");
    await enter(lesson, "60", "20");
    await page.clock.runFor(2000);
    await waitForDescription(lesson, "Spirála je hotová, nakreslená do 60°.");
    assert.equal(await status(page), "completed");
    await context.close();
});

it("finds the platform's API in the window that opened it", async () => {
    const { context, page, errors } = await openPlatformPage("opener.html");
    const [lesson] = await Promise.all([page.waitForEvent("popup"),
        page.evaluate((url) => { open(url, "sco"); }, `${server.url}sco/index.html`)]);
    await waitUntilReady(lesson);
    await draw800(lesson, lesson);
    assert.equal(await status(page), "completed");
    await lesson.goto("about:blank");
    await page.waitForFunction(() => globalThis.calls.some(([name]) => name === "LMSFinish"));
    assert.deepEqual(errors, []);
    await context.close();
});

it("in a frame of another origin's platform, tells it nothing and works as alone", async () => {
    const { context, page, lesson, errors } = await openPlatform("elsewhere.html");
    await draw800(page, lesson);
    assert.deepEqual(await calls(page), []);
    assert.equal(await status(page), "not attempted");
    assert.deepEqual(errors, []);
    await context.close();
});
