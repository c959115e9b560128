// Takes docs/screenshot-web.png: the web edition in headless Chromium with 800 and 20 entered and
// the spiral complete. Options: --scale=2 for a screen of twice the density, --dark for the dark
// colour scheme, --size=WxH for the page's size, --box to show the quit question, --out=FILE.
// Usage (after ./run.sh --web and npm ci in web/tests): node scripts/web_screenshot.mjs
import { fileURLToPath } from "node:url";
import { launchChromium, pageUrl } from "../web/tests/browsers.js";

const options = Object.fromEntries(process.argv.slice(2).map((a) => {
    const [name, value] = a.replace(/^--/, "").split("=");
    return [name, value ?? true];
}));
const [width, height] = (options.size ?? "1000x640").split("x").map(Number);
const out = options.out ?? fileURLToPath(new URL("../docs/screenshot-web.png", import.meta.url));

const browser = await launchChromium();
const context = await browser.newContext({ viewport: { width, height },
    deviceScaleFactor: Number(options.scale ?? 1), colorScheme: options.dark ? "dark" : "light" });
const page = await context.newPage();
await page.goto(pageUrl);
await page.getByLabel("Zadejte uhel pootočení spirály 0 < fi <= 800 ve stupních").fill("800");
await page.getByLabel("Zadejte a [20]").fill("20");
await page.getByRole("button", { name: "OK", exact: true }).click();
await page.waitForFunction(() => document.getElementById("Image1-description").textContent
    === "Spirála je hotová, nakreslená do 804°.", null, { timeout: 30000 });
if (options.box) {
    await page.getByRole("button", { name: "Konec" }).click();
    await page.getByRole("dialog").waitFor();
}
await page.screenshot({ path: out });
await browser.close();
console.log(out);
