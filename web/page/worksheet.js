import { element } from "./dom.js";
import { drawingSvg } from "./drawing.js";

// The worksheet to print: the page prints nothing else (its style sheet for print shows only this
// element, an A4 page). Whatever starts the printing, the browser's own Ctrl+P, its menu or the
// program's command, the page holds the core's worksheet of what the plot shows by then.
export class PrintedWorksheet {
    constructor(core, signal) {
        this.core = core;
        this.page = element("div", { className: "worksheet" });
        this.page.setAttribute("aria-hidden", "true");
        document.body.append(this.page);
        this.title = null;
        window.addEventListener("beforeprint", () => {
            if (this.title === null) this.show(this.core.worksheet());
        }, { signal });
        window.addEventListener("afterprint", () => this.restoreTitle(), { signal });
    }

    show(json) {
        this.page.replaceChildren(drawingSvg(JSON.parse(json), "mm"));
    }

    // The print dialog with the worksheet the core handed over, once the core's call is over; the
    // page's title, which names the browser's PDF, is the worksheet's meanwhile.
    print(json, title) {
        this.show(json);
        this.title = document.title;
        document.title = title;
        setTimeout(() => {
            window.print();
            this.restoreTitle();
        });
    }

    restoreTitle() {
        if (this.title === null) return;
        document.title = this.title;
        this.title = null;
    }
}
