// The page of the web edition: shows the designed form at once, from the design written into the
// page when it was put together, and makes the core after it, compiled while the user reads; then
// the program runs on the core. A button pressed before the core is ready is pressed again as soon
// as it is.

import { loadCore } from "./core.js";
import { element } from "./dom.js";
import { DesignedForm } from "./form.js";
import { Program } from "./program.js";

// The core's factory, from the core's script, which runs after this one.
function coreFactory() {
    if (globalThis.createSpiralaCore) return Promise.resolve(globalThis.createSpiralaCore);
    return new Promise((resolve) => addEventListener("spirala-core",
        () => resolve(globalThis.createSpiralaCore), { once: true }));
}

async function start() {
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
    const page = {};
    let core;
    try {
        // Without WebAssembly the core's script cannot even make its factory.
        if (typeof WebAssembly !== "object") throw new Error("no WebAssembly");
        core = await loadCore(await coreFactory(), page);
    } catch (error) {
        // The page's own sentence says why nothing else shows, and what to do.
        form.element.remove();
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

start();
