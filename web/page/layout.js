import { PlotSizeObserver } from "./plotsize.js";

// Where the form shows and how large is the style sheet's to say: as designed where a mouse
// points, for a finger where the screen is touched or the page is narrow, over the whole screen in
// the presentation view. The layout asks the browser for that view, tells when it starts and ends,
// and reports the plot's size in device pixels as the browser lays it out.
export class Layout extends EventTarget {
    // plotShown(deviceWidth, deviceHeight, cssWidth): the plot shows at another size, on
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
        new PlotSizeObserver(form.plot, plotShown, signal);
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
        this.fillsWindow = false;
        document.documentElement.removeAttribute("data-presenting");
        if (document.fullscreenElement) document.exitFullscreen();
    }
}
