// The texts the page paints on the plot's canvas, for the tests and for bench/web_devices.mjs: each
// text at its size in CSS pixels as it shows (the font's size times the canvas's transform, times
// the CSS pixels of one of the canvas's pixels), from the last time it was painted.

// Run in the page before its own scripts (page.addInitScript).
export function noteOverlayTexts() {
    globalThis.overlayTexts = new Map();
    const fillText = CanvasRenderingContext2D.prototype.fillText;
    CanvasRenderingContext2D.prototype.fillText = function noted(text, ...rest) {
        const canvas = this.canvas;
        if (canvas.getAttribute?.("role") === "img") {
            const shown = canvas.getBoundingClientRect().width / canvas.width;
            globalThis.overlayTexts.set(text,
                parseFloat(this.font) * this.getTransform().a * shown);
        }
        return fillText.call(this, text, ...rest);
    };
}

// Forgets what was painted so far.
export function forgetOverlayTexts(page) {
    return page.evaluate(() => globalThis.overlayTexts.clear());
}

// [{ text, size }] painted since they were last forgotten, once there are any.
export async function overlayTexts(page) {
    await page.waitForFunction(() => globalThis.overlayTexts.size > 0);
    return page.evaluate(() => [...globalThis.overlayTexts].map(([text, size]) => ({ text, size })));
}
