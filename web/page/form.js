import { element } from "./dom.js";

// The designed form on the page: its controls, built from the core's description of them.
export class DesignedForm {
    constructor(design) {
        this.design = design;
        this.controls = new Map();
    }

    // A field of the core's by its number: 0 the angle, 1 the coefficient.
    field(field) {
        return this.controls.get(this.design.fields[field]);
    }

    // The controls at their designed places, in creation order, each told its place in reading
    // order for the layouts that flow; Tab follows the designed chain. The plot stands apart from
    // the panel of the other controls, which the page's own controls join: where the screen is
    // touched, the panel goes beside the plot or above it.
    build() {
        const main = element("main", { className: "form", id: "Form1" });
        const panel = element("div", { className: "panel" });
        document.title = this.design.caption;
        const descriptions = element("div", { hidden: true });
        const readingOrder = [...this.design.controls].sort((a, b) =>
            (a.top + a.height / 2) - (b.top + b.height / 2) || a.left - b.left);
        for (const c of this.design.controls) {
            const control = this.control(c);
            control.id = c.name;
            // Its designed place, size and font, in the form's pixels and points, which the style
            // sheet scales for each layout.
            control.style.cssText = `--left: ${c.left}; --top: ${c.top}; --width: ${c.width};`
                + ` --height: ${c.height}; --order: ${readingOrder.indexOf(c)};`
                + (c.pointSize ? ` --points: ${c.pointSize};` : "");
            if (c.pointSize) control.classList.add("sized");
            if (c.red) control.classList.add("red");
            const parent = c.parent ? this.controls.get(c.parent)
                : c.kind === "image" ? main : panel;
            parent.append(control);
            this.controls.set(c.name, control);
        }
        for (const { label, field } of this.design.buddies) this.controls.get(label).htmlFor = field;
        for (const a of this.design.accessibility) {
            const control = this.controls.get(a.name);
            if (a.accessibleName) control.setAttribute("aria-label", a.accessibleName);
            const description = element("span", { id: `${a.name}-description` }, a.description ?? "");
            descriptions.append(description);
            control.setAttribute("aria-describedby", description.id);
        }
        // Tab follows the document's order: each control of the chain goes after the others of
        // its parent, in the chain's order.
        for (const name of this.design.tabChain) {
            const control = this.controls.get(name);
            control.parentElement.append(control);
        }
        // What the layouts scale the form by: the extent of its controls, the plot's place and
        // size, and its font.
        const top = this.design.controls.filter((c) => !c.parent);
        const plot = this.design.controls.find((c) => c.kind === "image");
        main.style.cssText = `--content-left: ${Math.min(...top.map((c) => c.left))};`
            + ` --content-top: ${Math.min(...top.map((c) => c.top))};`
            + ` --content-right: ${Math.max(...top.map((c) => c.left + c.width))};`
            + ` --content-bottom: ${Math.max(...top.map((c) => c.top + c.height))};`
            + ` --plot-left: ${plot.left}; --plot-top: ${plot.top}; --plot-width: ${plot.width};`
            + ` --plot-height: ${plot.height}; --points: ${this.design.pointSize};`;
        main.append(panel);
        document.body.prepend(main, descriptions);
        this.element = main;
        this.panel = panel;
        this.plot = this.controls.get(plot.name);
    }

    control(c) {
        switch (c.kind) {
        case "image": {
            const canvas = element("canvas", { className: "plot", width: 0, height: 0 });
            canvas.setAttribute("role", "img");
            return canvas;
        }
        case "groupBox":
            return element("fieldset", { className: "group" }, element("legend", {}, c.text));
        case "edit":
            // Any text, however long; the browser selects the whole text when Tab enters a field.
            // A touch keyboard offers digits with the decimal point and the minus sign.
            return element("input", { type: "text", value: c.text, spellcheck: false,
                autocomplete: "off", inputMode: "decimal" });
        case "button":
            return element("button", { type: "button" }, c.text);
        default: {
            const isBuddy = this.design.buddies.some((b) => b.label === c.name);
            return element(isBuddy ? "label" : "p", { className: "label" }, c.text);
        }
        }
    }
}
