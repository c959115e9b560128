// The page of the web edition: builds the designed form from the core's description of it, lays it
// out for the screen, hands the core the canvas and the fields, and shows what the core reports.
// The rules, the numbers, the texts and the order of the commands' steps are all the core's.

import { DesignedForm } from "./form.js";
import { Program } from "./program.js";

async function start(createCore) {
    const page = {};
    let core;
    try {
        if (typeof WebAssembly !== "object") throw new Error("no WebAssembly");
        core = await createCore({ page });
    } catch (error) {
        // The page's own sentence says why nothing else shows, and what to do.
        document.getElementById("failed").hidden = false;
        console.error(error);
        return;
    }
    // The designed form and the texts, as the core wrote them when the page was put together.
    const design = JSON.parse(document.getElementById("design").textContent);
    const form = new DesignedForm(design);
    Object.assign(page, form.bridge());
    form.build();
    new Program(core, form, design);
    performance.mark("spirala-ready");
}

start(globalThis.createSpiralaCore);
