// The page of the web edition: shows the designed form at once, from the design written into the
// page when it was put together, and makes the core meanwhile; then the program runs on the core.
// A button pressed before the core is ready is pressed again as soon as it is.

import { loadCore } from "./core.js";
import { element } from "./dom.js";
import { DesignedForm } from "./form.js";
import { Program } from "./program.js";

async function start(createCore) {
    const design = JSON.parse(document.getElementById("design").textContent);
    const form = new DesignedForm(design);
    form.build();
    form.field(0).focus();
    performance.mark("spirala-form");
    // Until the core is ready a press of a button is held, and a screen reader told so.
    let held = null;
    const early = new AbortController();
    const waiting = element("p", { className: "visually-hidden" });
    waiting.setAttribute("aria-live", "polite");
    document.body.append(waiting);
    for (const control of design.controls) {
        if (control.command === null) continue;
        form.controls.get(control.name).addEventListener("click", () => {
            held = control.name;
            waiting.textContent = design.texts.preparing;
        }, { signal: early.signal });
    }
    // The form is painted first; the core compiles while the user reads it.
    await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));
    const page = {};
    let core;
    try {
        core = await loadCore(createCore, page);
    } catch (error) {
        // The page's own sentence says why nothing else shows, and what to do.
        form.form.remove();
        document.getElementById("failed").hidden = false;
        console.error(error);
        return;
    }
    early.abort();
    waiting.remove();
    new Program(core, page, form, design);
    performance.mark("spirala-ready");
    if (held) form.controls.get(held).click();
}

start(globalThis.createSpiralaCore);
