import { element, svg } from "./dom.js";

// The page's modal boxes, drawn from what the core says of each.

// The stop, warning and question signs of the boxes; their text alternatives are the core's.
const signs = {
    stop: { name: "stopSignName", shapes: () => [
        svg("circle", { cx: 16, cy: 16, r: 15, fill: "#d32f2f" }),
        svg("path", { d: "M10 10 22 22M22 10 10 22", stroke: "#fff", "stroke-width": 3.5,
            "stroke-linecap": "round" })] },
    warning: { name: "warningSignName", shapes: () => [
        svg("path", { d: "M16 2 31 29H1Z", fill: "#f2b600", "stroke-linejoin": "round" }),
        svg("path", { d: "M16 11v9M16 24.5v.5", stroke: "#000", "stroke-width": 3.2,
            "stroke-linecap": "round" })] },
    question: { name: "questionSignName", shapes: () => [
        svg("circle", { cx: 16, cy: 16, r: 15, fill: "#1e6fd0" }),
        svg("text", { x: 16, y: 23, "text-anchor": "middle", "font-size": 21,
            "font-weight": "bold", "font-family": "sans-serif", fill: "#fff" }, "?")] },
};

export function icon(kind, texts) {
    return svg("svg", { class: "icon", viewBox: "0 0 32 32", role: "img",
        "aria-label": texts[signs[kind].name] }, ...signs[kind].shapes());
}

// A text of the core's with its "%1", "%2", ... filled in, in one pass.
export function fillIn(text, ...values) {
    return text.replace(/%([1-9])/g, (mark, n) => values[n - 1] ?? mark);
}

// A key sequence as the core writes it ("Ctrl+Shift+C"), and whether a key press is it.
export function keySequence(text) {
    const parts = text.split("+");
    const key = parts.pop().toLowerCase();
    return {
        text,
        ariaKeyShortcuts: text.replace("Ctrl", "Control"),
        matches: (event) => event.key.toLowerCase() === key
            && (event.ctrlKey || event.metaKey) === parts.includes("Ctrl")
            && event.shiftKey === parts.includes("Shift") && event.altKey === parts.includes("Alt"),
    };
}

// A modal box of the page: a title, an optional icon, the text and its buttons. Resolves with the
// name of the button pressed; Esc presses the cancel button. A button's caption marks its
// accelerator letter with "&" ("&Yes"); the letter, shown underlined, presses it too.
export function showBox({ title, text, iconKind, buttons, cancel, texts }) {
    return new Promise((resolve) => {
        const id = `box${++showBox.count}`;
        const dialog = element("dialog", { className: "box" });
        dialog.setAttribute("aria-labelledby", `${id}-title`);
        dialog.setAttribute("aria-describedby", `${id}-text`);
        const heading = element("h2", { id: `${id}-title` }, title);
        const body = element("div", { className: "body" });
        if (iconKind) body.append(icon(iconKind, texts));
        body.append(element("p", { id: `${id}-text` }, text));
        const row = element("div", { className: "buttons" });
        const accelerators = new Map();
        for (const button of buttons) {
            const node = element("button", { type: "button", value: button.name });
            const at = button.caption.indexOf("&");
            if (at >= 0 && at + 1 < button.caption.length) {
                const accelerator = button.caption[at + 1];
                node.append(button.caption.slice(0, at), element("u", {}, accelerator),
                    button.caption.slice(at + 2));
                node.setAttribute("aria-keyshortcuts", accelerator);
                accelerators.set(accelerator.toLowerCase(), button.name);
            } else {
                node.append(button.caption);
            }
            node.addEventListener("click", () => dialog.close(button.name));
            if (button.isDefault) node.autofocus = true;
            row.append(node);
        }
        dialog.append(heading, body, row);
        dialog.addEventListener("cancel", (event) => {
            event.preventDefault();
            dialog.close(cancel);
        });
        dialog.addEventListener("keydown", (event) => {
            const pressed = accelerators.get(event.key.toLowerCase());
            if (pressed && !event.ctrlKey && !event.metaKey) {
                event.preventDefault();
                dialog.close(pressed);
            }
        });
        dialog.addEventListener("close", () => {
            dialog.remove();
            resolve(dialog.returnValue || cancel);
        }, { once: true });
        document.body.append(dialog);
        dialog.showModal();
    });
}
showBox.count = 0;

// A box with one button that Enter and Esc both press, with the sign of `iconKind` if any;
// `design` gives its title and caption.
export function showOkBox(design, text, iconKind) {
    return showBox({ title: design.applicationTitle, text, iconKind, texts: design.texts,
        buttons: [{ name: "ok", caption: design.texts.okCaption, isDefault: true }], cancel: "ok" });
}

