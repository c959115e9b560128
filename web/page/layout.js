// Where the form shows and how large is the style sheet's to say: as designed where a mouse
// points, for a finger where the screen is touched or the page is narrow, over the whole screen in
// the presentation view. The layout asks the browser for that view, tells when it starts and ends,
// and reports the plot's size in device pixels as the browser lays it out.
export class Layout extends EventTarget {
    // plotShown(deviceWidth, deviceHeight): the plot shows at another size in device pixels, on
    // the first layout, in another layout or window size, with the browser's zoom or on another
    // screen. A "presentationchange" event says that the presentation view started or ended.
    constructor(form, { plotShown }) {
        super();
        this.stopping = new AbortController();
        const signal = this.stopping.signal;
        // The browser's own full screen (F11), which the page neither starts nor ends.
        this.browserFullScreen = matchMedia("(display-mode: fullscreen)");
        // Where the browser gives the page no full screen, the view fills its window.
        this.fillsWindow = false;
        const changed = () => this.dispatchEvent(new Event("presentationchange"));
        document.addEventListener("fullscreenchange", changed, { signal });
        this.browserFullScreen.addEventListener("change", changed, { signal });
        // Esc ends the view that fills the window as it ends a full screen, but not from a box or
        // the menu, which it closes.
        document.addEventListener("keydown", (event) => {
            if (event.key === "Escape" && this.fillsWindow && !event.defaultPrevented
                && !event.target.closest?.("dialog")) {
                this.fillWindow(false);
            }
        }, { signal });
        this.plotObserver = new PlotObserver(form.plot, plotShown, signal);
    }

    get presented() {
        return Boolean(document.fullscreenElement) || this.browserFullScreen.matches
            || this.fillsWindow;
    }

    // The presentation view, on and off: the browser's full screen where it has one.
    togglePresentation() {
        if (document.fullscreenElement) {
            document.exitFullscreen();
        } else if (this.fillsWindow || !document.fullscreenEnabled) {
            this.fillWindow(!this.fillsWindow);
        } else {
            document.documentElement.requestFullscreen().catch(() => this.fillWindow(true));
        }
    }

    fillWindow(on) {
        this.fillsWindow = on;
        document.documentElement.toggleAttribute("data-presenting", on);
        this.dispatchEvent(new Event("presentationchange"));
    }

    // The program has ended: nothing of the form is shown or reported any more.
    stop() {
        this.stopping.abort();
        this.plotObserver.disconnect();
        this.fillsWindow = false;
        document.documentElement.removeAttribute("data-presenting");
        if (document.fullscreenElement) document.exitFullscreen();
    }
}

// The plot's size in device pixels as laid out: the browser's own count of them, which also
// follows the zoom and another screen, where it has one and where that agrees with the plot's size
// in CSS pixels times the device pixel ratio; that product otherwise, taken again when the ratio
// changes. (An emulated ratio, as in the browsers' developer tools, changes the ratio and the
// picture but not the count.)
class PlotObserver {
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
        if (width === 0 || (width === this.width && height === this.height)) return;
        this.width = width;
        this.height = height;
        this.shown(width, height);
    }

    disconnect() {
        this.observer.disconnect();
    }
}

function devicePixels(counted, product) {
    return counted !== undefined && Math.abs(counted - product) <= 1 ? counted : Math.round(product);
}
