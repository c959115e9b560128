// The designed form on the page: its controls, which the page's markup holds as the core's design
// describes them (written into the page when it was put together), found by their names.
export class DesignedForm {
    constructor(design) {
        this.design = design;
        this.controls = new Map(design.controls.map((c) => [c.name, document.getElementById(c.name)]));
        // The plot stands apart from the panel of the other controls, which the page's own
        // controls join: where the screen is touched, the panel goes beside the plot or above it.
        this.element = document.getElementById("Form1");
        this.panel = this.element.querySelector(".panel");
        this.plot = this.controls.get(design.controls.find((c) => c.kind === "image").name);
    }

    // A field of the core's by its number: 0 the angle, 1 the coefficient.
    field(field) {
        return this.controls.get(this.design.fields[field]);
    }
}
