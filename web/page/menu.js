import { element } from "./dom.js";
import { keySequence } from "./keys.js";

// The plot's menu: the core's items in its order, each showing its key, available as the core
// says. It opens by the plot's context menu, Shift+F10 or the context-menu key anywhere in the
// form, and from the control beside the plot where the screen is touched; arrows move within it,
// Esc and Tab close it.
export class PlotMenu {
    // `run(command)` gives the command of a chosen item.
    constructor(design, run) {
        this.name = design.texts.pictureMenuName;
        this.menu = null;
        this.items = design.menu.map((item) => {
            const node = element("button", { type: "button", tabIndex: -1 },
                element("span", {}, item.text));
            node.setAttribute("role", "menuitem");
            node.setAttribute("aria-disabled", "true");
            if (item.keys) {
                const keys = keySequence(item.keys);
                node.setAttribute("aria-keyshortcuts", keys.ariaKeyShortcuts);
                const shown = element("span", { className: "keys" }, keys.text);
                shown.setAttribute("aria-hidden", "true");
                node.append(shown);
            }
            node.addEventListener("click", () => {
                if (node.getAttribute("aria-disabled") === "true") return;
                this.close();
                run(item.command);
            });
            return { command: item.command, node };
        });
    }

    // `available` has bit n set for each command n that can act.
    follow(available) {
        for (const { command, node } of this.items) {
            node.setAttribute("aria-disabled", String(!(available & (1 << command))));
        }
    }

    get isOpen() {
        return this.menu !== null;
    }

    open(x, y) {
        this.close();
        const nodes = this.items.map((item) => item.node);
        const menu = element("div", { className: "menu" }, ...nodes);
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
        this.returnFocus = document.activeElement;
        document.body.append(menu);
        // Within the window, however near its edge the menu was asked for.
        const box = menu.getBoundingClientRect();
        menu.style.left = `${Math.max(0, Math.min(x, window.innerWidth - box.width))}px`;
        menu.style.top = `${Math.max(0, Math.min(y, window.innerHeight - box.height))}px`;
        this.menu = menu;
        nodes[0].focus();
    }

    close() {
        if (!this.menu) return;
        this.menu.remove();
        this.menu = null;
        this.returnFocus?.focus();
    }
}
