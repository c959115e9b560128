// The page of the web edition: the designed form shows as the browser reads the page, which holds
// its markup, with the focus in the angle field (formshown.js); the core is made after it, compiled
// while the user reads; then the program runs on the core, and a button pressed before it did is
// pressed again.

import { loadCore } from "./core.js";
import { DesignedForm } from "./form.js";
import { LearningPlatform } from "./learningplatform.js";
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
    const page = {};
    let core;
    try {
        // Without WebAssembly the core's script cannot even make its factory.
        if (typeof WebAssembly !== "object") throw new Error("no WebAssembly");
        core = await loadCore(await coreFactory(), page);
    } catch (error) {
        // The page's own sentence says why nothing else shows, and what to do.
        globalThis.takeHeldPress();
        form.element.remove();
        document.getElementById("failed").hidden = false;
        console.error(error);
        return;
    }
    new Program(core, page, form, design, LearningPlatform.find());
    performance.mark("spirala-ready");
    globalThis.takeHeldPress()?.click();
}

start();
