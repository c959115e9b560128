// The plot's size in device pixels as the browser lays it out, and its width in CSS pixels,
// reported when it changes: the
// browser's own count of them, which also follows the zoom and another screen, where it has one and
// where that agrees with the plot's size in CSS pixels times the device pixel ratio; that product
// otherwise, taken again when the ratio changes. (An emulated ratio, as in the browsers' developer
// tools, changes the ratio and the picture but not the count.) It stops with `signal`.
export class PlotSizeObserver {
    constructor(plot, shown, signal) {
        this.shown = shown;
        this.width = 0;
        this.height = 0;
        this.observer = new ResizeObserver(([entry]) => {
            this.entry = entry;
            this.measure();
        });
        const counted = "devicePixelContentBoxSize" in ResizeObserverEntry.prototype;
        this.observer.observe(plot, { box: counted ? "device-pixel-content-box" : "content-box" });
        signal.addEventListener("abort", () => this.observer.disconnect());
        // The zoom sends a resize; another screen only changes the ratio.
        window.addEventListener("resize", () => this.measure(), { signal });
        const watchRatio = () => {
            matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener("change",
                () => {
                    this.measure();
                    watchRatio();
                }, { once: true, signal });
        };
        watchRatio();
    }

    measure() {
        if (!this.entry) return;
        const ratio = window.devicePixelRatio;
        const css = this.entry.contentBoxSize[0];
        const counted = this.entry.devicePixelContentBoxSize?.[0];
        const width = devicePixels(counted?.inlineSize, css.inlineSize * ratio);
        const height = devicePixels(counted?.blockSize, css.blockSize * ratio);
        if (width === 0 || (width === this.width && height === this.height
            && css.inlineSize === this.cssWidth)) return;
        this.width = width;
        this.height = height;
        this.cssWidth = css.inlineSize;
        this.shown(width, height, css.inlineSize);
    }
}

function devicePixels(counted, product) {
    return counted !== undefined && Math.abs(counted - product) <= 1 ? counted : Math.round(product);
}
