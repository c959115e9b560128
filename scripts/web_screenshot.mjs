// Takes docs/screenshot-web.png: the web edition in headless Chromium with 800 and 20 entered and
// the spiral complete. Options: --scale=2 for a screen of twice the density, --dark for the dark
// colour scheme, --size=WxH for the page's size, --touch for a touch screen, --present for the
// presentation view, --box to show the quit question, --keys=Alt+O,Alt+M,Alt+X to press keys once
// the spiral is complete (the tip's position, the grid, the table of values), --compare for a
// lesson's comparison (four spirals kept with 800 and 25 drawn among them, the grid, a mark at 270°
// and the spacing of the turns; Chromium only; --compare=10,-20,20 keeps the spirals of the a
// given but the last, which is drawn among them, and --angle=720 sets their angle), --firefox for
// Firefox ESR in place of Chromium (without --touch), --out=FILE.
// Usage (after ./run.sh --web and npm ci in web/tests): node scripts/web_screenshot.mjs
//   node scripts/web_screenshot.mjs --touch --size=412x915 --scale=2.625 --out=docs/screenshot-phone.png
//   node scripts/web_screenshot.mjs --present --size=1920x1080 --out=docs/screenshot-projector.png
import { fileURLToPath } from "node:url";
import { launchChromium, launchFirefox, pageUrl } from "../web/tests/browsers.js";

const options = Object.fromEntries(process.argv.slice(2).map((a) => {
    const [name, value] = a.replace(/^--/, "").split("=");
    return [name, value ?? true];
}));
const [width, height] = (options.size ?? "1000x640").split("x").map(Number);
const scale = Number(options.scale ?? 1);
const out = options.out ?? fileURLToPath(new URL("../docs/screenshot-web.png", import.meta.url));
// The link that starts the spiral, as a pupil would get it.
const angle = options.angle ?? "800";
const compared = typeof options.compare === "string" ? options.compare.split(",")
    : ["20", "10", "30", "-20", "25"];
const url = `${pageUrl}#fi=${options.compare ? angle : "800"}&a=${options.compare ? compared[0] : "20"}`;
const complete = () => document.getElementById("Image1-description").textContent
    === "Spirála je hotová, nakreslená do 804°.";
const keys = options.keys ? options.keys.split(",") : [];
// Two frames, by which the page has painted what the keys asked for.
const painted = () => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));

// The first a from the link, then the others, each kept for comparison from the plot's menu but the
// last, drawn at 4× among them, with the grid, the spacing of the turns and a mark at 270°.
async function compareLesson(page) {
    const last = compared[compared.length - 1];
    const plot = page.getByRole("img", { name: "Obrázek spirály" });
    const choose = async (item) => {
        await plot.click({ button: "right", position: { x: 10, y: 10 } });
        await page.getByRole("menu").getByRole(/Ukazovat/.test(item) ? "menuitemcheckbox"
            : "menuitem", { name: new RegExp(`^${item}`) }).click();
    };
    await page.waitForFunction(() => document.getElementById("Image1-description").textContent
        .startsWith("Spirála"));
    await choose("Přidat do porovnání");
    for (const [i, a] of compared.slice(1).entries()) {
        await page.getByRole("button", { name: "Nové zadání" }).click();
        await page.getByLabel("Zadejte uhel").fill(angle);
        await page.getByLabel("Zadejte a").fill(a);
        await page.getByRole("button", { name: "OK", exact: true }).click();
        if (i < compared.length - 2) await choose("Přidat do porovnání");
    }
    await page.keyboard.press("Alt+R");
    await page.keyboard.press("Alt+R");
    await page.keyboard.press("Alt+M");
    await choose("Ukazovat vzdálenost závitů");
    await page.waitForFunction(() => document.getElementById("Image1-description").textContent
        .startsWith("Spirála je hotová"), null, { timeout: 30000 });
    const box = await plot.boundingBox();
    const r = Number(last) * 45 * Math.PI / 30;
    await plot.click({ position: { x: 280 * box.width / 561, y: (288 + r) * box.width / 561 } });
}

if (options.firefox) {
    if (options.touch) throw new Error("Firefox is driven here without touch");
    const { browser, close } = await launchFirefox();
    const page = await browser.newPage();
    await page.setViewport({ width, height, deviceScaleFactor: scale });
    if (options.dark) await page.emulateMediaFeatures([{ name: "prefers-color-scheme", value: "dark" }]);
    await page.goto(url);
    const button = (name) => page.waitForSelector(`::-p-aria([name="${name}"][role="button"])`);
    if (options.present) {
        await (await button("Promítat")).click();
        await button("Ukončit promítání");
    }
    await page.waitForFunction(complete, { timeout: 30000 });
    for (const key of keys) {
        const parts = key.split("+");
        const last = parts.pop();
        for (const modifier of parts) await page.keyboard.down(modifier);
        await page.keyboard.press(last.length === 1 ? `Key${last.toUpperCase()}` : last);
        for (const modifier of parts.reverse()) await page.keyboard.up(modifier);
    }
    if (options.box) {
        await (await button("Konec")).click();
        await page.waitForSelector("dialog[open]");
    }
    if (!keys.length) await page.evaluate(() => document.activeElement.blur());
    await page.evaluate(painted);
    await page.screenshot({ path: out });
    await close();
} else {
    const browser = await launchChromium();
    const context = await browser.newContext({ viewport: { width, height }, deviceScaleFactor: scale,
        colorScheme: options.dark ? "dark" : "light", isMobile: Boolean(options.touch),
        hasTouch: Boolean(options.touch) });
    const page = await context.newPage();
    await page.goto(url);
    if (options.present) {
        await page.getByRole("button", { name: "Promítat" }).click();
        await page.getByRole("button", { name: "Ukončit promítání" }).waitFor();
    }
    if (options.compare) await compareLesson(page);
    else await page.waitForFunction(complete, null, { timeout: 30000 });
    for (const key of keys) await page.keyboard.press(key);
    if (options.box) {
        await page.getByRole("button", { name: "Konec" }).click();
        await page.getByRole("dialog").waitFor();
    }
    // The focus ring of the field the page starts in is no part of the picture.
    if (!keys.length) await page.evaluate(() => document.activeElement.blur());
    await page.evaluate(painted);
    await page.screenshot({ path: out });
    await browser.close();
}
console.log(out);
