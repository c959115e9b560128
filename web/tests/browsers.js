// The browsers the tests drive, both Debian's own: Chromium through playwright-core, and
// Firefox ESR through puppeteer-core's WebDriver BiDi. Nothing is downloaded; the page is opened
// from its file.
import { existsSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";

export const chromiumPath = "/usr/bin/chromium";
export const firefoxPath = "/usr/bin/firefox-esr";

// The page as built and shipped: SPIRALA_HTML, or the web build's output beside the sources.
export const pagePath = resolve(process.env.SPIRALA_HTML
    ?? new URL("../../build-wasm/web/spirala.html", import.meta.url).pathname);
export const pageUrl = pathToFileURL(pagePath).href;
// Its test build, the same page whose plot notes what the core painted on it, which the tests read
// as globalThis.spirala.drawing(): SPIRALA_TEST_HTML, or beside the page.
export const testPagePath = resolve(process.env.SPIRALA_TEST_HTML
    ?? new URL("../../build-wasm/web/spirala-test.html", import.meta.url).pathname);
export const testPageUrl = pathToFileURL(testPagePath).href;

// Without the background-networking switches Chromium keeps trying to reach its services.
const chromiumArgs = ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic",
    "--no-first-run", "--disable-background-networking", "--disable-component-update",
    "--disable-sync", "--font-render-hinting=none"];

// A Chromium of its own; playwright gives each launch a fresh profile, removed when it closes.
// `args`: switches of its own on top of the tests', such as the screen's size.
export async function launchChromium(args = []) {
    const { chromium } = await import("playwright-core");
    return chromium.launch({ executablePath: chromiumPath, headless: true,
        args: [...chromiumArgs, ...args] });
}

// A Chromium whose profile, in the folder `profile`, is kept as a user's is rather than a fresh
// private one: what a page keeps offline stays in it, and a page can be installed from it.
export async function launchChromiumWithProfile(profile, options = {}) {
    const { chromium } = await import("playwright-core");
    return chromium.launchPersistentContext(profile,
        { executablePath: chromiumPath, headless: true, args: chromiumArgs, ...options });
}

export function haveFirefox() {
    return existsSync(firefoxPath);
}

// `prefs`: Firefox's own settings on top of the tests', such as a screen of another density.
export async function launchFirefox(prefs = {}) {
    const puppeteer = await import("puppeteer-core");
    const profile = mkdtempSync(join(tmpdir(), "spirala-firefox-"));
    const browser = await puppeteer.launch({
        browser: "firefox", executablePath: firefoxPath, headless: true, userDataDir: profile,
        protocol: "webDriverBiDi",
        extraPrefsFirefox: { "network.proxy.type": 0, "browser.shell.checkDefaultBrowser": false,
            ...prefs },
    });
    const close = async () => {
        await browser.close();
        rmSync(profile, { recursive: true, force: true });
    };
    return { browser, close };
}
