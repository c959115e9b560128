import { PlotSizeObserver } from "./plotsize.js";

// Where the form shows and how large is the style sheet's to say: as designed where a mouse
// points, for a finger where the screen is touched or the page is narrow, over the whole screen in
// the presentation view, whose scales and places the core gives for the window's size. The layout
// asks the browser for that view, tells when it starts and ends, hands the style sheet the view's
// layout for the window as it is, and reports the plot's size in device pixels as the browser lays
// it out.
export class Layout extends EventTarget {
    // plotShown(deviceWidth, deviceHeight, cssWidth): the plot shows at another size, on
    // the first layout, in another layout or window size, with the browser's zoom or on another
    // screen. presentation(width, height): the view's layout over a window of that size, each of
    // the style sheet's values by its name. A "presentationchange" event says that the
    // presentation view started or ended.
    constructor(form, { plotShown, presentation }) {
        super();
        this.form = form.element;
        this.presentation = presentation;
        this.stopping = new AbortController();
        const signal = this.stopping.signal;
        // The browser's own full screen (F11), which the page neither starts nor ends.
        this.browserFullScreen = matchMedia("(display-mode: fullscreen)");
        // Where the browser gives the page no full screen, the view fills its window.
        this.fillsWindow = false;
        // The view is laid out for the window's size as it starts, before its first frame, and
        // again before each frame at another size while it shows.
        const follow = () => {
            if (this.presented) this.placeView();
        };
        window.addEventListener("resize", follow, { signal });
        this.changed = () => {
            follow();
            this.dispatchEvent(new Event("presentationchange"));
        };
        document.addEventListener("fullscreenchange", this.changed, { signal });
        this.browserFullScreen.addEventListener("change", this.changed, { signal });
        // The browser's full screen may hold the page already.
        follow();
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

    // The view's layout for the window's size, from the core, as the style sheet's values in CSS
    // pixels; the style sheet shows the view once the form has them.
    placeView() {
        const width = innerWidth;
        const height = innerHeight;
        if (width === this.placedWidth && height === this.placedHeight) return;
        this.placedWidth = width;
        this.placedHeight = height;
        for (const [name, pixels] of Object.entries(this.presentation(width, height))) {
            this.form.style.setProperty(`--presented-${name}`, `${pixels}px`);
        }
        this.form.dataset.placed = "";
    }

    // The presentation view, on and off: the browser's full screen where it has one, laid out
    // for the window as it is until the full screen gives it another size.
    togglePresentation() {
        if (document.fullscreenElement) {
            document.exitFullscreen();
        } else if (this.fillsWindow || !document.fullscreenEnabled) {
            this.fillWindow(!this.fillsWindow);
        } else {
            this.placeView();
            document.documentElement.requestFullscreen().catch(() => this.fillWindow(true));
        }
    }

    fillWindow(on) {
        this.fillsWindow = on;
        document.documentElement.toggleAttribute("data-presenting", on);
        this.changed();
    }

    // The program has ended: nothing of the form is shown or reported any more.
    stop() {
        this.stopping.abort();
        this.fillsWindow = false;
        document.documentElement.removeAttribute("data-presenting");
        if (document.fullscreenElement) document.exitFullscreen();
    }
}
