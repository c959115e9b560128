// Where the form shows and how large. Where a mouse points, as designed, one CSS pixel for each of
// the form's: browser zoom enlarges it, and the page scrolls where it no longer fits. Where the
// screen is touched, or the page is narrower than the form's group of controls would read well in,
// the same controls in their reading order, sized for a finger, with the plot as large as the
// screen allows beside or below them. In the presentation view (the browser's full screen) the
// whole form over the whole screen.
export class Layout {
    // The smallest share of the screen's height the plot covers in the presentation view, where
    // the form as designed would leave it less: the controls' column then shrinks beside it.
    static presentedPlot = 0.84;
    // A page narrower than this is laid out as for touch.
    static narrowPage = 480;
    // The width the controls take beside the plot in the layout for touch, and the margins.
    static touchPanel = 340;
    static touchMargin = 12;

    constructor(form, ratioChanged) {
        this.form = form;
        this.ratioChanged = ratioChanged;
        this.touchQuery = matchMedia("(pointer: coarse)");
        // A query, not the window's width: reading that would lay out the page before its time.
        this.narrowQuery = matchMedia(`(max-width: ${Layout.narrowPage - 0.02}px)`);
        this.fullScreenQuery = matchMedia("(display-mode: fullscreen)");
        // Where the browser gives a page no full screen, the presentation view fills its window.
        this.presenting = false;
        const apply = () => this.apply();
        window.addEventListener("resize", apply);
        document.addEventListener("fullscreenchange", apply);
        this.touchQuery.addEventListener("change", apply);
        this.narrowQuery.addEventListener("change", apply);
        this.fullScreenQuery.addEventListener("change", apply);
        // The plot's size as laid out, once the browser has laid it out: a page that grows a
        // scroll bar narrows it.
        new ResizeObserver(([entry]) => this.followPlot(entry.contentRect.width))
            .observe(form.controls.get("Image1"));
        // Another screen or the browser's zoom changes the device pixels of a CSS pixel.
        const watchRatio = () => {
            matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener("change",
                () => {
                    apply();
                    watchRatio();
                }, { once: true });
        };
        watchRatio();
    }

    get presented() {
        return Boolean(document.fullscreenElement) || this.fullScreenQuery.matches || this.presenting;
    }

    // The presentation view, on and off: the browser's full screen where it has one.
    togglePresentation() {
        if (document.fullscreenElement) {
            document.exitFullscreen();
        } else if (this.presenting || !document.fullscreenEnabled) {
            this.presenting = !this.presenting;
            this.apply();
        } else {
            document.documentElement.requestFullscreen().catch(() => {
                this.presenting = true;
                this.apply();
            });
        }
    }

    // Lays the page out for the screen. The layout is chosen by media queries, which need no
    // layout of the page: as designed, the form is first laid out when it takes the focus.
    apply() {
        const root = document.documentElement;
        const mode = this.presented ? "presentation"
            : this.touchQuery.matches || this.narrowQuery.matches ? "touch" : "designed";
        root.dataset.layout = mode;
        const plot = this.form.controls.get("Image1");
        const size = this.form.plotSize;
        this.form.form.style.transform = "";
        this.formScale = 1;
        plot.style.removeProperty("--shown-width");
        plot.style.removeProperty("--shown-height");
        const scale = mode === "presentation" ? this.present(plot)
            : mode === "touch" ? this.touch() : 1;
        if (scale !== 1) {
            plot.style.setProperty("--shown-width", `${size.width * scale}px`);
            plot.style.setProperty("--shown-height", `${size.height * scale}px`);
        }
        this.followPlot(size.width * scale);
    }

    // The plot is drawn at as many device pixels as it is shown with: its width in CSS pixels, as
    // laid out or as set, times the form's scale in the presentation view.
    followPlot(width) {
        const shown = width * this.formScale;
        const ratio = window.devicePixelRatio * (shown > 0 ? shown / this.form.plotSize.width : 1);
        if (ratio === this.form.ratio) return;
        this.form.ratio = ratio;
        this.ratioChanged();
    }

    // The form as large as the screen allows, keeping its proportions; where that leaves the plot
    // short of its share of the height (a screen of 4 : 3), the plot takes that share and the
    // column of controls beside it the width that is left. Returns the plot's scale within the
    // form.
    present(plot) {
        const { left, top, right, bottom } = this.form.content;
        const size = this.form.plotSize;
        const column = parseFloat(plot.style.getPropertyValue("--left")) - left;
        const margin = 8;
        const width = window.innerWidth - 2 * margin;
        const height = window.innerHeight - 2 * margin;
        let formScale = Math.min(width / (right - left), height / (bottom - top));
        let plotScale = formScale;
        const wanted = Layout.presentedPlot * window.innerHeight / size.height;
        if (plotScale < wanted) {
            plotScale = Math.min(wanted, height / size.height);
            formScale = Math.min(plotScale, (width - size.width * plotScale) / column);
        }
        const shownWidth = column * formScale + size.width * plotScale;
        const shownHeight = Math.max((bottom - top) * formScale, size.height * plotScale);
        const x = (window.innerWidth - shownWidth) / 2 - left * formScale;
        const y = (window.innerHeight - shownHeight) / 2 - top * formScale;
        this.form.form.style.transform = `translate(${x}px, ${y}px) scale(${formScale})`;
        this.formScale = formScale;
        return plotScale / formScale;
    }

    // The plot beside the controls, at the screen's full height, or below them, at the page's full
    // width, whichever shows it larger without scrolling it; beside where both do alike.
    touch() {
        const root = document.documentElement;
        const size = this.form.plotSize;
        const margin = Layout.touchMargin;
        const width = window.innerWidth - 2 * margin;
        const height = window.innerHeight - 2 * margin;
        const below = Math.min(width / size.width, height / size.height);
        const beside = Math.min(height / size.height,
            (width - margin - Layout.touchPanel) / size.width);
        root.dataset.arrangement = beside >= below ? "beside" : "below";
        return Math.max(0.1, beside, below);
    }
}
