// The page of the web edition: builds the designed form from the core's description of it, hands
// the core the canvas and the fields, and shows what the core reports. The rules, the numbers, the
// texts and the order of the commands' steps are all the core's.

const svgNamespace = "http://www.w3.org/2000/svg";

function element(tag, properties = {}, ...children) {
    const node = document.createElement(tag);
    Object.assign(node, properties);
    node.append(...children);
    return node;
}

function svg(tag, attributes, ...children) {
    const node = document.createElementNS(svgNamespace, tag);
    for (const [name, value] of Object.entries(attributes)) node.setAttribute(name, value);
    node.append(...children);
    return node;
}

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

function icon(kind, texts) {
    return svg("svg", { class: "icon", viewBox: "0 0 32 32", role: "img",
        "aria-label": texts[signs[kind].name] }, ...signs[kind].shapes());
}

// A text of the core's with its "%1", "%2", ... filled in, in one pass.
function fillIn(text, ...values) {
    return text.replace(/%([1-9])/g, (mark, n) => values[n - 1] ?? mark);
}

// A key sequence as the core writes it ("Ctrl+Shift+C"), and whether a key press is it.
function keySequence(text) {
    const parts = text.split("+");
    const key = parts.pop().toLowerCase();
    return {
        ariaKeyShortcuts: text.replace("Ctrl", "Control"),
        matches: (event) => event.key.toLowerCase() === key
            && (event.ctrlKey || event.metaKey) === parts.includes("Ctrl")
            && event.shiftKey === parts.includes("Shift") && event.altKey === parts.includes("Alt"),
    };
}

// A modal box of the page: a title, an optional icon, the text and its buttons. Resolves with the
// name of the button pressed; Esc presses the cancel button. A button's caption marks its
// accelerator letter with "&" ("&Yes"); the letter, shown underlined, presses it too.
function showBox({ title, text, iconKind, buttons, cancel, texts }) {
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
function showOkBox(design, text, iconKind) {
    return showBox({ title: design.applicationTitle, text, iconKind, texts: design.texts,
        buttons: [{ name: "ok", caption: design.texts.okCaption, isDefault: true }], cancel: "ok" });
}

class Page {
    constructor(design) {
        this.design = design;
        this.controls = new Map();
        this.context = null;
    }

    // What the core draws with and reads from.
    bridge() {
        const plot = () => this.controls.get("Image1");
        return {
            plotWidth: () => plot().offsetWidth,
            plotHeight: () => plot().offsetHeight,
            plotRatio: () => this.ratio,
            makeBitmap: (width, height, ratio, rescale) =>
                this.makeBitmap(width, height, ratio, rescale),
            fill: (left, top, width, height, rgb) => {
                this.context.fillStyle = colour(rgb);
                this.context.fillRect(left, top, width, height);
            },
            stroke: (x0, y0, x1, y1, width, flat, rgb) => {
                const c = this.context;
                c.strokeStyle = colour(rgb);
                c.lineWidth = width;
                c.lineCap = flat ? "butt" : "round";
                c.lineJoin = "round";
                c.beginPath();
                c.moveTo(x0, y0);
                c.lineTo(x1, y1);
                c.stroke();
            },
            setPlotVisible: (visible) => plot().classList.toggle("hidden", !visible),
            fieldText: (field) => this.field(field).value,
            setFieldText: (field, text) => { this.field(field).value = text; },
            focusField: (field) => this.field(field).focus(),
        };
    }

    field(field) {
        return this.controls.get(this.design.fields[field]);
    }

    makeBitmap(width, height, ratio, rescale) {
        const canvas = this.controls.get("Image1");
        const before = rescale && this.context ? copyOf(canvas) : null;
        canvas.width = Math.ceil(width * ratio);
        canvas.height = Math.ceil(height * ratio);
        this.context = canvas.getContext("2d");
        const c = this.context;
        c.setTransform(1, 0, 0, 1, 0, 0);
        if (before) {
            c.imageSmoothingQuality = "high";
            c.drawImage(before, 0, 0, canvas.width, canvas.height);
        } else {
            c.fillStyle = "#ffffff";
            c.fillRect(0, 0, canvas.width, canvas.height);
        }
        c.setTransform(ratio, 0, 0, ratio, 0, 0);
    }

    build() {
        const form = element("main", { className: "form", id: "Form1" });
        document.title = this.design.caption;
        const descriptions = element("div", { hidden: true });
        for (const c of this.design.controls) {
            const control = this.control(c);
            control.id = c.name;
            // Labels take at least their designed size, more where the font runs wider.
            const size = control.classList.contains("label") ? ["minWidth", "minHeight"]
                : ["width", "height"];
            Object.assign(control.style, { left: `${c.left}px`, top: `${c.top}px`,
                [size[0]]: `${c.width}px`, [size[1]]: `${c.height}px` });
            if (c.pointSize) control.style.fontSize = `${c.pointSize}pt`;
            if (c.red) control.classList.add("red");
            const parent = c.parent ? this.controls.get(c.parent) : form;
            parent.append(control);
            this.controls.set(c.name, control);
        }
        for (const { label, field } of this.design.buddies) this.controls.get(label).htmlFor = field;
        for (const a of this.design.accessibility) {
            const control = this.controls.get(a.name);
            if (a.accessibleName) control.setAttribute("aria-label", a.accessibleName);
            const description = element("span", { id: `${a.name}-description` }, a.description ?? "");
            descriptions.append(description);
            control.setAttribute("aria-describedby", description.id);
        }
        // Tab follows the document's order: each control of the chain goes after the others of
        // its parent, in the chain's order.
        for (const name of this.design.tabChain) {
            const control = this.controls.get(name);
            control.parentElement.append(control);
        }
        const extent = this.design.controls.filter((c) => !c.parent);
        this.width = Math.max(...extent.map((c) => c.left + c.width));
        this.height = Math.max(...extent.map((c) => c.top + c.height));
        Object.assign(form.style, { width: `${this.width}px`, height: `${this.height}px` });
        document.body.prepend(form, descriptions);
        this.form = form;
    }

    control(c) {
        switch (c.kind) {
        case "image": {
            const canvas = element("canvas", { className: "plot", width: 0, height: 0 });
            canvas.setAttribute("role", "img");
            return canvas;
        }
        case "groupBox":
            return element("fieldset", { className: "group" }, element("legend", {}, c.text));
        case "edit":
            // Any text, however long; the browser selects the whole text when Tab enters a field.
            return element("input", { type: "text", value: c.text, spellcheck: false,
                autocomplete: "off" });
        case "button":
            return element("button", { type: "button" }, c.text);
        default: {
            const isBuddy = this.design.buddies.some((b) => b.label === c.name);
            return element(isBuddy ? "label" : "p", { className: "label" }, c.text);
        }
        }
    }
}

function colour(rgb) {
    return `#${rgb.toString(16).padStart(6, "0")}`;
}

function copyOf(canvas) {
    const copy = document.createElement("canvas");
    copy.width = canvas.width;
    copy.height = canvas.height;
    copy.getContext("2d").drawImage(canvas, 0, 0);
    return copy;
}

async function start(createCore) {
    const page = {};
    const core = await createCore({ page });
    const design = JSON.parse(core.UTF8ToString(core._spirala_form()));
    const form = new Page(design);
    Object.assign(page, form.bridge());
    form.build();
    new Program(core, form, design);
    performance.mark("spirala-ready");
}

// The program's window on the page: its handlers, its timer and the picture commands.
class Program {
    constructor(core, form, design) {
        this.core = core;
        this.form = form;
        this.design = design;
        this.texts = design.texts;
        this.Report = design.reports;
        this.modal = false;
        this.running = false;
        this.ended = false;
        const c = (name) => form.controls.get(name);
        this.Image1 = c("Image1");
        this.Edit1 = c("Edit1");
        this.Button1 = c("Button1");
        this.Button3 = c("Button3");
        this.Button2 = c("Button2");
        this.Button1.addEventListener("click", () => this.dispatch(() => this.Button1Click()));
        this.Button3.addEventListener("click", () => this.dispatch(() => this.Button3Click()));
        this.Button2.addEventListener("click", () => this.dispatch(() => this.Button2Click()));
        this.onBeforeUnload = (event) => {
            if (this.core._spirala_spiral_drawn()) event.preventDefault();
        };
        window.addEventListener("beforeunload", this.onBeforeUnload);
        this.setUpPictureCommands();
        this.followScreen();
        this.updatePlotState();
        this.Edit1.focus();
        this.Timer2 = setInterval(() => this.Timer2Timer(), design.timerInterval);
    }

    // Runs one handler at a time, as the desktop's event loop does: a button pressed while a
    // command waits between its boxes starts nothing.
    async dispatch(handler) {
        if (this.ended || this.running) return;
        this.running = true;
        try {
            await handler();
        } finally {
            this.running = false;
        }
        this.updatePlotState();
    }

    async modalBox(show) {
        this.closeMenu();
        this.modal = true;
        try {
            return await show();
        } finally {
            this.modal = false;
        }
    }

    // A message plainly, the report of an error that ended a command with the stop sign.
    async showReport(kind) {
        const text = this.core.UTF8ToString(this.core._spirala_report_text());
        await this.modalBox(() => showOkBox(this.design, text,
            kind === this.Report.errorReport ? "stop" : null));
    }

    showWarning(text) {
        return this.modalBox(() => showOkBox(this.design, text, "warning"));
    }

    Timer2Timer() {
        const kind = this.core._spirala_tick();
        if (kind !== this.Report.none && !this.modal) this.showReport(kind);
        this.updatePlotState();
    }

    // OK stops at each report until the user has closed it; the timer goes on meanwhile.
    async Button1Click() {
        let kind = this.core._spirala_ok();
        while (kind !== this.Report.none) {
            this.updatePlotState();
            await this.showReport(kind);
            kind = this.core._spirala_ok_resume();
        }
    }

    async Button3Click() {
        const kind = this.core._spirala_new_input();
        if (kind !== this.Report.none) await this.showReport(kind);
    }

    async Button2Click() {
        if (await this.FormCloseQuery()) this.end();
    }

    async FormCloseQuery() {
        const t = this.texts;
        const answer = await this.modalBox(() => showBox({
            title: t.quitTitle, text: t.quitQuestion, iconKind: "question", texts: t,
            buttons: [{ name: "yes", caption: t.yesCaption, isDefault: true },
                { name: "no", caption: t.noCaption }],
            cancel: "no",
        }));
        return answer === "yes";
    }

    // The program ends: the timer stops and the page closes where the browser lets it; where it
    // does not, the page says that the program has ended and how to start it again.
    end() {
        this.ended = true;
        clearInterval(this.Timer2);
        window.removeEventListener("beforeunload", this.onBeforeUnload);
        window.close();
        const t = this.texts;
        const again = element("button", { type: "button" }, t.restartCaption);
        again.addEventListener("click", () => location.reload());
        const notice = element("main", { className: "ended" },
            element("h1", {}, t.endedHeading), element("p", {}, t.endedHint), again);
        document.body.replaceChildren(notice);
        document.title = fillIn(t.endedTitle, this.design.caption);
        again.focus();
    }

    // What depends on the picture: whether it can be copied and saved, and what a screen reader
    // says of it, read anew only when the core says they changed.
    updatePlotState() {
        if (!this.core._spirala_plot_changed()) return;
        const available = Boolean(this.core._spirala_picture_shown());
        if (available !== this.pictureAvailable) {
            this.pictureAvailable = available;
            for (const item of this.menuItems) item.setAttribute("aria-disabled", String(!available));
        }
        const description = this.core.UTF8ToString(this.core._spirala_description());
        document.getElementById("Image1-description").textContent = description;
    }

    setUpPictureCommands() {
        const t = this.texts;
        const commands = [
            { text: t.copyPictureText, keys: keySequence(t.copyPictureKeys), run: () => this.copyPicture() },
            { text: t.savePictureText, keys: keySequence(t.savePictureKeys), run: () => this.savePicture() },
        ];
        this.menuItems = commands.map((c) => this.menuItem(c));
        this.Image1.addEventListener("contextmenu", (event) => {
            event.preventDefault();
            this.openMenu(event.clientX, event.clientY);
        });
        document.addEventListener("keydown", (event) => {
            if (this.ended || this.running || this.modal) return;
            const command = commands.find((c) => c.keys.matches(event));
            if (command) {
                event.preventDefault();
                command.run();
            }
        });
        document.addEventListener("pointerdown", (event) => {
            if (this.menu && !this.menu.contains(event.target)) this.closeMenu();
        });
    }

    menuItem({ text, keys, run }) {
        const item = element("button", { type: "button", tabIndex: -1 }, text);
        item.setAttribute("role", "menuitem");
        item.setAttribute("aria-keyshortcuts", keys.ariaKeyShortcuts);
        item.addEventListener("click", () => {
            if (item.getAttribute("aria-disabled") === "true") return;
            this.closeMenu();
            run();
        });
        return item;
    }

    openMenu(x, y) {
        this.closeMenu();
        const menu = element("div", { className: "menu" }, ...this.menuItems);
        menu.setAttribute("role", "menu");
        menu.setAttribute("aria-label", this.texts.pictureMenuName);
        menu.style.left = `${x}px`;
        menu.style.top = `${y}px`;
        menu.addEventListener("keydown", (event) => {
            const items = this.menuItems;
            const at = items.indexOf(document.activeElement);
            if (event.key === "Escape" || event.key === "Tab") {
                event.preventDefault();
                this.closeMenu();
            } else if (event.key === "ArrowDown" || event.key === "ArrowUp") {
                event.preventDefault();
                const step = event.key === "ArrowDown" ? 1 : items.length - 1;
                items[(at + step) % items.length].focus();
            }
        });
        this.returnFocus = document.activeElement;
        document.body.append(menu);
        this.menu = menu;
        this.menuItems[0].focus();
    }

    closeMenu() {
        if (!this.menu) return;
        this.menu.remove();
        this.menu = null;
        this.returnFocus?.focus();
    }

    // The picture as the plot shows it, at the resolution it is shown in.
    pictureBlob() {
        return new Promise((resolve, reject) => this.Image1.toBlob(
            (blob) => (blob ? resolve(blob) : reject(new Error(this.texts.emptyPicture))),
            "image/png"));
    }

    async savePicture() {
        if (!this.pictureAvailable) return;
        const name = this.core.UTF8ToString(this.core._spirala_file_name());
        try {
            const url = URL.createObjectURL(await this.pictureBlob());
            const link = element("a", { href: url, download: name });
            link.click();
            setTimeout(() => URL.revokeObjectURL(url), 60000);
        } catch (error) {
            await this.showWarning(fillIn(this.texts.saveFailure, name, error.message));
        }
    }

    async copyPicture() {
        if (!this.pictureAvailable) return;
        try {
            await navigator.clipboard.write([new ClipboardItem({ "image/png": this.pictureBlob() })]);
        } catch (error) {
            await this.showWarning(fillIn(this.texts.copyFailure, error.message));
        }
    }

    // The form fits the page's width, never scaled up; the plot is drawn at as many device pixels
    // as the page shows each of its pixels with, again whenever that changes (another screen, the
    // browser's zoom, a narrower window).
    followScreen() {
        const fit = () => {
            const available = document.documentElement.clientWidth;
            const scale = Math.min(1, available / this.form.width);
            this.form.form.style.transform = scale < 1 ? `scale(${scale})` : "";
            this.form.form.style.marginBottom = `${(scale - 1) * this.form.height}px`;
            this.form.ratio = window.devicePixelRatio * scale;
            this.core._spirala_follow_ratio();
        };
        const watchRatio = () => {
            const query = matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`);
            query.addEventListener("change", () => {
                fit();
                watchRatio();
            }, { once: true });
        };
        window.addEventListener("resize", fit);
        watchRatio();
        fit();
    }
}

start(globalThis.createSpiralaCore);
