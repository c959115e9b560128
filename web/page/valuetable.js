import { element } from "./dom.js";

// The table of values as the core designs it, in a modal dialog of the page: its caption, the
// choice of the step between its rows, the rows under their columns' headers, each row headed by
// its angle, where it ends early, and its copy and close buttons. Screen readers read it as the
// table it is. The page's timer goes on while it is open.
export class ValueTableDialog {
    // `chooseStep(step)` hands the step chosen to the core, `copy()` the copy command.
    constructor(chooseStep, copy) {
        this.chooseStep = chooseStep;
        this.copy = copy;
        this.dialog = null;
    }

    get isOpen() {
        return Boolean(this.dialog?.open);
    }

    // Shows the table, or shows it anew where it is open, the focus where it was.
    show(table) {
        if (!this.dialog) this.build();
        this.fill(table);
        if (this.isOpen) return;
        this.returnFocus = document.activeElement;
        document.body.append(this.dialog);
        this.dialog.showModal();
        this.steps.focus();
    }

    // Tells a screen reader within the dialog, as the page behind it is hidden from it.
    announce(text) {
        this.status.textContent = "";
        this.status.textContent = text;
    }

    build() {
        const dialog = element("dialog", { className: "box table" });
        dialog.setAttribute("aria-labelledby", "table-title");
        this.title = element("h2", { id: "table-title" });
        this.stepLabel = element("label", { htmlFor: "table-step" });
        this.steps = element("select", { id: "table-step" });
        this.steps.addEventListener("change", () => this.chooseStep(this.steps.selectedIndex));
        this.caption = element("caption");
        this.head = element("thead");
        this.body = element("tbody");
        this.note = element("p", { className: "note-line" });
        this.copyButton = element("button", { type: "button" });
        this.copyButton.addEventListener("click", () => this.copy());
        this.closeButton = element("button", { type: "button" });
        this.closeButton.addEventListener("click", () => dialog.close());
        this.status = element("p", { className: "visually-hidden" });
        this.status.setAttribute("aria-live", "polite");
        dialog.addEventListener("close", () => {
            dialog.remove();
            this.returnFocus?.focus();
        });
        dialog.append(this.title,
            element("div", { className: "body" }, element("div", { className: "step" },
                this.stepLabel, this.steps),
            element("div", { className: "rows" },
                element("table", {}, this.caption, this.head, this.body)), this.note),
            element("div", { className: "buttons" }, this.copyButton, this.closeButton),
            this.status);
        this.dialog = dialog;
    }

    fill(table) {
        this.title.textContent = table.title;
        this.stepLabel.textContent = table.stepLabel;
        this.steps.replaceChildren(...table.steps.map((text) => element("option", {}, text)));
        this.steps.selectedIndex = table.step;
        this.caption.textContent = table.caption;
        const header = (text, scope) => {
            const cell = element("th", {}, text);
            cell.scope = scope;
            return cell;
        };
        this.head.replaceChildren(element("tr", {}, ...table.columns.map((c) => header(c, "col"))));
        this.body.replaceChildren(...table.rows.map(([angle, ...values]) => element("tr", {},
            header(angle, "row"), ...values.map((value) => element("td", {}, value)))));
        this.note.textContent = table.note;
        this.note.hidden = !table.note;
        this.copyButton.textContent = table.copy;
        this.closeButton.textContent = table.close;
    }
}
