// What a user sees of the page as it is laid out, in CSS pixels, for the tests and for
// bench/web_devices.mjs: every tap target that shows (buttons, fields, menu items) and every text
// that shows, with its size on the screen, the plot's box, whether the page scrolls sideways, the
// layout by the controls that show (the control that ends the presentation view, the controls for
// touch beside the plot, or neither: as designed) and whether the plot shows beside the controls
// or below them.
export function laidOut(page) {
    return page.evaluate(() => {
        const shows = (e) => {
            const r = e.getBoundingClientRect();
            return r.width > 0 && r.height > 0 && getComputedStyle(e).visibility !== "hidden"
                && !e.closest("[hidden], .visually-hidden");
        };
        // How much larger than its own CSS size an element is shown, by the transforms around it.
        const scale = (e) => {
            let s = 1;
            for (let at = e; at; at = at.parentElement) {
                const t = getComputedStyle(at).transform;
                if (t !== "none") s *= new DOMMatrix(t).a;
            }
            return s;
        };
        const targets = [...document.querySelectorAll("button, input, [role=menuitem]")]
            .filter(shows).map((e) => {
                const r = e.getBoundingClientRect();
                return { name: e.id || e.textContent.trim(), x: r.x, y: r.y, width: r.width,
                    height: r.height };
            });
        const texts = [];
        const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
        for (let node = walker.nextNode(); node; node = walker.nextNode()) {
            const e = node.parentElement;
            if (node.textContent.trim() && shows(e)) {
                texts.push({ text: node.textContent.trim(),
                    size: parseFloat(getComputedStyle(e).fontSize) * scale(e) });
            }
        }
        for (const input of document.querySelectorAll("input")) {
            if (shows(input)) {
                texts.push({ text: input.id,
                    size: parseFloat(getComputedStyle(input).fontSize) * scale(input) });
            }
        }
        const plot = document.querySelector("canvas[role=img]").getBoundingClientRect();
        const { texts: t } = JSON.parse(document.getElementById("design").textContent);
        const named = (name) => [...document.querySelectorAll("button")]
            .some((e) => e.textContent === name && shows(e));
        const layout = named(t.EndPresentText) ? "presentation"
            : named(t.SharePictureText) ? "touch" : "designed";
        const end = document.getElementById("Button2").getBoundingClientRect();
        const arrangement = plot.left >= end.right ? "beside"
            : plot.top >= end.bottom ? "below" : "among";
        const root = document.documentElement;
        return { targets, texts, plot: plot.toJSON(), layout, arrangement,
            viewport: [innerWidth, innerHeight], scrollsSideways: root.scrollWidth > root.clientWidth };
    });
}
