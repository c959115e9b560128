// The first script the browser reads, right after the form's markup and before the rest of the
// page: the focus goes to the angle field at once, and a press of a button is held, and a screen
// reader told so, until the program runs, which takes it with takeHeldPress() and presses it
// again. A plain script, not one of the page's modules, so that the form takes the focus before
// the browser reads the rest.
(() => {
    "use strict";
    const form = document.getElementById("Form1");
    const preparing = document.getElementById("preparing");
    let held = null;
    const hold = (event) => {
        const button = event.target.closest?.("button");
        if (!button) return;
        held = button;
        preparing.textContent = preparing.dataset.text;
    };
    form.addEventListener("click", hold);
    globalThis.takeHeldPress = () => {
        form.removeEventListener("click", hold);
        preparing.remove();
        return held;
    };
    document.getElementById(form.dataset.firstField).focus();
    performance.mark("spirala-form");
})();
