// How a field was reached, for the core's rule of Enter: a touch keyboard has no Tab, so its Enter
// moves on or presses OK, while a keyboard with keys keeps Enter doing nothing in a field. A field
// counts as reached by touch when the last pointer was a finger or a pen and no Tab came since.
// The field typed in stays in view above a touch keyboard.
export class TouchTyping {
    // `enter(field, byTouch)` hands Enter in field 0 (the angle) or 1 (the coefficient) on.
    constructor(fields, enter, signal) {
        let touched = false;
        const listen = { capture: true, signal };
        document.addEventListener("pointerdown", (event) => {
            touched = event.pointerType === "touch" || event.pointerType === "pen";
        }, listen);
        document.addEventListener("keydown", (event) => {
            if (event.key === "Tab") touched = false;
        }, listen);
        fields.forEach((input, field) => {
            input.enterKeyHint = field === 0 ? "next" : "go";
            input.addEventListener("keydown", (event) => {
                if (event.key !== "Enter") return;
                if (touched) event.preventDefault();
                enter(field, touched);
            }, { signal });
        });
        // After the page has been laid out anew for the smaller view.
        const keepInView = () => requestAnimationFrame(() => {
            const field = document.activeElement;
            if (field?.tagName !== "INPUT" || !window.visualViewport) return;
            const box = field.getBoundingClientRect();
            const view = window.visualViewport;
            if (box.top < view.offsetTop || box.bottom > view.offsetTop + view.height) {
                field.scrollIntoView({ block: "center" });
            }
        });
        window.visualViewport?.addEventListener("resize", keepInView, { signal });
        window.addEventListener("resize", keepInView, { signal });
    }
}
