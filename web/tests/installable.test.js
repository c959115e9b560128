// The installable page, in Chromium: the web zip unpacked into a folder of a school's web server
// on the loopback, which the test starts and stops, in a profile kept as a user's is. The page
// reads its manifest, installs as an app, is controlled by its worker once reloaded, and runs
// 800/20 exactly with the server stopped; a new build's worker replaces the old build and what it
// kept. From a file, the same page has no worker and works as the single page does.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { readFileSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { afterEach, beforeEach, it } from "node:test";
import { pathToFileURL } from "node:url";
import { launchChromium, launchChromiumWithProfile, pagePath } from "./browsers.js";
import {
    canvasColours, enter, nativePicture, waitForDescription, waitUntilReady,
} from "./helpers.js";
import { scratchFolder, serve, webZip } from "./hosting.js";

// Any folder of the server.
const where = "skola/matematika/spirala";

let folder;
let server;
let context;
beforeEach(async () => {
    folder = scratchFolder();
    folder.unpack(webZip, where);
    server = await serve(folder.path);
    context = await launchChromiumWithProfile(join(folder.path, "profile"),
        { viewport: { width: 1280, height: 800 } });
});
afterEach(async () => {
    await context.close();
    await server.stop();
    folder.remove();
});

// The page opened at `url`, once ready, with the errors it meets and what its policy refuses.
async function open(page, url) {
    const errors = [];
    page.on("pageerror", (error) => errors.push(error.message));
    page.on("console", (message) => {
        if (/Content Security Policy|Manifest/.test(message.text())) errors.push(message.text());
    });
    await page.goto(url);
    await waitUntilReady(page);
    return errors;
}

async function openHosted() {
    const page = context.pages()[0] ?? await context.newPage();
    return { page, errors: await open(page, `${server.url}${where}/`) };
}

// Waits until the page's worker is active, what it keeps kept; the address of its script.
const workerReady = (page) => page.evaluate(
    async () => (await navigator.serviceWorker.ready).active.scriptURL);

// What the page's workers keep: each name, and the files under it by their names in the folder.
const keptFiles = (page) => page.evaluate(async () => Promise.all((await caches.keys()).map(
    async (name) => ({ name, files: (await (await caches.open(name)).keys())
        .map((request) => request.url.slice(request.url.lastIndexOf("/") + 1)) }))));

it("reads its manifest and installs as an app, its window the page's colour", async () => {
    const { page, errors } = await openHosted();
    const cdp = await context.newCDPSession(page);
    const { url, errors: manifestErrors, data } = await cdp.send("Page.getAppManifest");
    assert.equal(url, `${server.url}${where}/manifest.webmanifest`);
    assert.deepEqual(manifestErrors, []);
    const manifest = JSON.parse(data);
    assert.equal(manifest.name, "Archimédova spirála");
    assert.equal(manifest.short_name, "Spirála");
    assert.equal(await workerReady(page), `${server.url}${where}/sw.js`);
    assert.deepEqual((await cdp.send("Page.getInstallabilityErrors")).installabilityErrors, []);
    // The app's window shows this colour until the page shows.
    const face = await page.evaluate(() => {
        const probe = document.createElement("canvas").getContext("2d");
        probe.fillStyle = getComputedStyle(document.documentElement).backgroundColor;
        return probe.fillStyle;
    });
    assert.equal(face, manifest.background_color);
    assert.deepEqual(errors, []);
});

it("is controlled by its worker once reloaded, and runs 800/20 exactly with the server stopped",
    async () => {
        const { page, errors } = await openHosted();
        await workerReady(page);
        await page.reload();
        await waitUntilReady(page);
        assert.equal(await page.evaluate(() => navigator.serviceWorker.controller?.scriptURL),
            `${server.url}${where}/sw.js`);
        await server.stop();
        // The page's timers on the test's clock, which moves on to the end of the drawing.
        await context.clock.install();
        const offline = await page.reload();
        assert.ok(offline.fromServiceWorker(), "the page from its worker");
        await waitUntilReady(page);
        await enter(page, "800", "20");
        await page.clock.runFor(14000);
        await waitForDescription(page, "Spirála je hotová, nakreslená do 804°.");
        const shown = await canvasColours(page);
        const expected = nativePicture("800", "20");
        assert.equal(shown.pixels.filter((c, i) => c !== expected.pixels[i]).length, 0);
        // The icons too, for the app's window and the system's launcher.
        const [kept] = await keptFiles(page);
        assert.deepEqual(kept.files.sort(), ["icon-192.png", "icon-512.png", "index.html",
            "manifest.webmanifest", "sw.js"]);
        assert.deepEqual(errors, []);
    });

// Another build, as the build makes it: the same page under another title, and the manifest and
// the worker made for it.
function buildAnew(title) {
    const app = join(folder.path, where);
    const index = join(app, "index.html");
    writeFileSync(index, readFileSync(index, "utf8").replace(/<title>[^<]*<\/title>/,
        `<title>${title}</title>`));
    const source = (file) => new URL(`../app/${file}`, import.meta.url).pathname;
    execFileSync("python3", [source("webapp.py"), "--names", join(dirname(pagePath), "app.json"),
        "--worker", source("sw.js"), "--folder", app,
        join(app, "icon-192.png"), join(app, "icon-512.png")]);
}

// Until what the worker kept under `old` is gone: the names kept then.
const oldBuildGone = (page, old) => page.evaluate(async (old) => {
    const registration = await navigator.serviceWorker.ready;
    for (;;) {
        // Whatever happens next to the workers: another one found, or one's next state.
        const next = new Promise((resolve) => {
            registration.addEventListener("updatefound", resolve, { once: true });
            for (const worker of [registration.installing, registration.waiting,
                registration.active]) {
                worker?.addEventListener("statechange", resolve, { once: true });
            }
        });
        const names = await caches.keys();
        if (!names.includes(old)) return names;
        await next;
    }
}, old);

it("a new build's worker takes over and removes what the old build kept", { timeout: 60000 },
    async () => {
        const { page } = await openHosted();
        await workerReady(page);
        const [old] = await keptFiles(page);
        buildAnew("Nová stavba");
        // The browser looks for another worker as the page is opened again and installs it; it
        // takes over at once and removes what the old one kept.
        await page.reload();
        const now = await oldBuildGone(page, old.name);
        assert.equal(now.length, 1);
        await page.reload();
        assert.equal(await page.title(), "Nová stavba");
        await server.stop();
        await page.reload();
        assert.equal(await page.title(), "Nová stavba");
    });

it("from a file, has no worker and works as the single page does", async () => {
    const browser = await launchChromium();
    const fileContext = await browser.newContext({ viewport: { width: 1280, height: 800 } });
    const page = await fileContext.newPage();
    const requests = [];
    page.on("request", (request) => requests.push(request.url()));
    const errors = await open(page, pathToFileURL(join(folder.path, where, "index.html")).href);
    await enter(page, "60", "20");
    await waitForDescription(page, "Spirála je hotová, nakreslená do 60°.");
    assert.equal(await page.evaluate(() => navigator.serviceWorker?.controller ?? null), null);
    assert.ok(requests.every((url) => !url.endsWith("sw.js")), `requests: ${requests}`);
    assert.deepEqual(errors, []);
    await browser.close();
});
