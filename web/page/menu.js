import { element } from "./dom.js";
import { keySequence } from "./keys.js";

// The plot's menu, as the core's session describes it: its items in their order, each showing its
// key, available, on or reading otherwise as the core says; the speeds as a group of choices. It
// opens by the plot's context menu, Shift+F10 or the context-menu key anywhere in the form, and
// from the control beside the plot where the screen is touched; arrows move within it, Esc and Tab
// close it.
export class PlotMenu {
    // `run(command)` gives the command of a chosen item.
    constructor(name, run) {
        this.name = name;
        this.run = run;
        this.menu = null;
        this.entries = [];
    }

    // The items as the core says they are now.
    follow(entries) {
        this.entries = entries;
        if (this.menu) this.open(this.at.x, this.at.y);
    }

    // Every key of the menu's items, with its command.
    keys() {
        return this.entries.filter((e) => e.keys).map((e) =>
            ({ command: e.command, keys: keySequence(e.keys) }));
    }

    get isOpen() {
        return this.menu !== null;
    }

    item(text, command, { available = true, checked = null, role = "menuitem", keys = "" } = {}) {
        const node = element("button", { type: "button", tabIndex: -1 }, element("span", {}, text));
        node.setAttribute("role", role);
        node.setAttribute("aria-disabled", String(!available));
        if (checked !== null) node.setAttribute("aria-checked", String(checked));
        if (keys) {
            const sequence = keySequence(keys);
            node.setAttribute("aria-keyshortcuts", sequence.ariaKeyShortcuts);
            const shown = element("span", { className: "keys" }, sequence.text);
            shown.setAttribute("aria-hidden", "true");
            node.append(shown);
        }
        node.addEventListener("click", () => {
            if (node.getAttribute("aria-disabled") === "true") return;
            this.close();
            this.run(command);
        });
        return node;
    }

    build() {
        const nodes = [];
        const parts = [];
        for (const e of this.entries) {
            if (e.kind === "separator") {
                const line = element("div", { className: "separator" });
                line.setAttribute("role", "separator");
                parts.push(line);
            } else if (e.kind === "choices") {
                const options = e.choices.map((c) => this.item(c.text, c.command,
                    { available: e.available, checked: c.checked, role: "menuitemradio" }));
                const heading = element("div", { className: "heading" }, element("span", {}, e.text));
                if (e.keys) {
                    const shown = element("span", { className: "keys" }, keySequence(e.keys).text);
                    shown.setAttribute("aria-hidden", "true");
                    heading.append(shown);
                }
                heading.id = `menu-group-${e.command}`;
                const group = element("div", { className: "choices" }, heading,
                    element("div", { className: "options" }, ...options));
                group.setAttribute("role", "group");
                group.setAttribute("aria-labelledby", heading.id);
                if (e.keys) group.setAttribute("aria-keyshortcuts", keySequence(e.keys).ariaKeyShortcuts);
                nodes.push(...options);
                parts.push(group);
            } else {
                const node = this.item(e.text, e.command, { available: e.available, keys: e.keys,
                    checked: e.kind === "toggle" ? e.checked : null,
                    role: e.kind === "toggle" ? "menuitemcheckbox" : "menuitem" });
                nodes.push(node);
                parts.push(node);
            }
        }
        return { nodes, parts };
    }

    open(x, y) {
        const reopening = this.menu !== null;
        const focused = reopening ? this.nodes.indexOf(document.activeElement) : 0;
        this.remove();
        const { nodes, parts } = this.build();
        const menu = element("div", { className: "menu" }, ...parts);
        menu.setAttribute("role", "menu");
        menu.setAttribute("aria-label", this.name);
        // The context-menu key that opened it brings no other menu over it.
        menu.addEventListener("contextmenu", (event) => event.preventDefault());
        menu.addEventListener("keydown", (event) => {
            const at = nodes.indexOf(document.activeElement);
            if (event.key === "Escape" || event.key === "Tab") {
                event.preventDefault();
                this.close();
            } else if (event.key === "ArrowDown" || event.key === "ArrowUp") {
                event.preventDefault();
                const step = event.key === "ArrowDown" ? 1 : nodes.length - 1;
                nodes[(at + step) % nodes.length].focus();
            }
        });
        if (!reopening) this.returnFocus = document.activeElement;
        document.body.append(menu);
        // Within the window, however near its edge the menu was asked for.
        const box = menu.getBoundingClientRect();
        menu.style.left = `${Math.max(0, Math.min(x, window.innerWidth - box.width))}px`;
        menu.style.top = `${Math.max(0, Math.min(y, window.innerHeight - box.height))}px`;
        this.menu = menu;
        this.nodes = nodes;
        this.at = { x, y };
        nodes[Math.max(0, focused)]?.focus();
    }

    remove() {
        this.menu?.remove();
        this.menu = null;
    }

    close() {
        if (!this.menu) return;
        this.remove();
        this.returnFocus?.focus();
    }
}
