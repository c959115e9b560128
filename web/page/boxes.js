import { element, svg } from "./dom.js";

// The stop, warning and question signs of the boxes; their text alternatives are the core's.
const signs = {
    stop: { name: "StopSignName", shapes: () => [
        svg("circle", { cx: 16, cy: 16, r: 15, fill: "#d32f2f" }),
        svg("path", { d: "M10 10 22 22M22 10 10 22", stroke: "#fff", "stroke-width": 3.5,
            "stroke-linecap": "round" })] },
    warning: { name: "WarningSignName", shapes: () => [
        svg("path", { d: "M16 2 31 29H1Z", fill: "#f2b600", "stroke-linejoin": "round" }),
        svg("path", { d: "M16 11v9M16 24.5v.5", stroke: "#000", "stroke-width": 3.2,
            "stroke-linecap": "round" })] },
    question: { name: "QuestionSignName", shapes: () => [
        svg("circle", { cx: 16, cy: 16, r: 15, fill: "#1e6fd0" }),
        svg("text", { x: 16, y: 23, "text-anchor": "middle", "font-size": 21,
            "font-weight": "bold", "font-family": "sans-serif", fill: "#fff" }, "?")] },
};

function icon(kind, texts) {
    return svg("svg", { class: "icon", viewBox: "0 0 32 32", role: "img",
        "aria-label": texts[signs[kind].name] }, ...signs[kind].shapes());
}

// A modal box of the page, as the core designs it: a title, an optional sign, the text and its
// buttons, each with the number of its answer. Resolves with the answer of the button pressed; Esc
// answers as the cancel button does. A button's caption marks its accelerator letter with "&"
// ("&Yes"); the letter, shown underlined, presses it too.
export function showBox(box, texts) {
    return new Promise((resolve) => {
        const id = `box${++showBox.count}`;
        const dialog = element("dialog", { className: "box" });
        dialog.setAttribute("aria-labelledby", `${id}-title`);
        dialog.setAttribute("aria-describedby", `${id}-text`);
        const heading = element("h2", { id: `${id}-title` }, box.title);
        const body = element("div", { className: "body" });
        if (box.icon) body.append(icon(box.icon, texts));
        body.append(element("p", { id: `${id}-text` }, box.text));
        const row = element("div", { className: "buttons" });
        const accelerators = new Map();
        for (const button of box.buttons) {
            const answer = String(button.answer);
            const node = element("button", { type: "button", value: answer });
            const at = button.caption.indexOf("&");
            if (at >= 0 && at + 1 < button.caption.length) {
                const accelerator = button.caption[at + 1];
                node.append(button.caption.slice(0, at), element("u", {}, accelerator),
                    button.caption.slice(at + 2));
                node.setAttribute("aria-keyshortcuts", accelerator);
                accelerators.set(accelerator.toLowerCase(), answer);
            } else {
                node.append(button.caption);
            }
            node.addEventListener("click", () => dialog.close(answer));
            if (button.answer === box.default) node.autofocus = true;
            row.append(node);
        }
        dialog.append(heading, body, row);
        const cancel = String(box.cancel);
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
            resolve(Number(dialog.returnValue || cancel));
        }, { once: true });
        document.body.append(dialog);
        dialog.showModal();
    });
}
showBox.count = 0;
