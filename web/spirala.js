// The page of the web edition: builds the designed form from the core's description of it, lays it
// out for the screen, hands the core the canvas and the fields, and shows what the core reports.
// The rules, the numbers, the texts and the order of the commands' steps are all the core's.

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

// The designed form on the page, and what the core draws with and reads from.
class Page {
    constructor(design) {
        this.design = design;
        this.controls = new Map();
        this.context = null;
        this.ratio = 1;
        const plot = design.controls.find((c) => c.kind === "image");
        this.plotSize = { width: plot.width, height: plot.height };
    }

    bridge() {
        return {
            plotWidth: () => this.plotSize.width,
            plotHeight: () => this.plotSize.height,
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
            setPlotVisible: (visible) => this.controls.get("Image1").classList.toggle("hidden", !visible),
            fieldText: (field) => this.field(field).value,
            setFieldText: (field, text) => { this.field(field).value = text; },
            focusField: (field) => this.field(field).focus(),
            fragment: () => location.hash.slice(1),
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

    // The controls at their designed places, in creation order, each told its place in reading
    // order for the layouts that flow; Tab follows the designed chain.
    build() {
        const form = element("main", { className: "form", id: "Form1" });
        document.title = this.design.caption;
        const descriptions = element("div", { hidden: true });
        const readingOrder = [...this.design.controls].sort((a, b) =>
            (a.top + a.height / 2) - (b.top + b.height / 2) || a.left - b.left);
        for (const c of this.design.controls) {
            const control = this.control(c);
            control.id = c.name;
            // Its designed place, size and font as properties of its own, which the layouts read.
            control.style.cssText = `--left: ${c.left}px; --top: ${c.top}px; --width: ${c.width}px;`
                + ` --height: ${c.height}px; --order: ${readingOrder.indexOf(c)};`
                + ` --aspect: ${c.width} / ${c.height};`
                + (c.pointSize ? ` --points: ${c.pointSize}pt;` : "");
            if (c.pointSize) control.classList.add("sized");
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
        const top = this.design.controls.filter((c) => !c.parent);
        this.content = {
            left: Math.min(...top.map((c) => c.left)), top: Math.min(...top.map((c) => c.top)),
            right: Math.max(...top.map((c) => c.left + c.width)),
            bottom: Math.max(...top.map((c) => c.top + c.height)),
        };
        form.style.setProperty("--width", `${this.content.right}px`);
        form.style.setProperty("--height", `${this.content.bottom}px`);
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
            // A touch keyboard offers digits with the decimal point and the minus sign.
            return element("input", { type: "text", value: c.text, spellcheck: false,
                autocomplete: "off", inputMode: "decimal" });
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

// Where the form shows and how large. Where a mouse points, as designed, one CSS pixel for each of
// the form's: browser zoom enlarges it, and the page scrolls where it no longer fits. Where the
// screen is touched, or the page is narrower than the form's group of controls would read well in,
// the same controls in their reading order, sized for a finger, with the plot as large as the
// screen allows beside or below them. In the presentation view (the browser's full screen) the
// whole form over the whole screen.
class Layout {
    // The smallest share of the screen's height the plot covers in the presentation view, where
    // the form as designed would leave it less: the controls' column then shrinks beside it.
    static presentedPlot = 0.84;
    // A page narrower than this is laid out as for touch.
    static narrowPage = 480;
    // The width the controls take beside the plot in the layout for touch, and the margins.
    static touchPanel = 340;
    static touchMargin = 12;

    constructor(form, ratioChanged) {
        this.form = form;
        this.ratioChanged = ratioChanged;
        this.touchQuery = matchMedia("(pointer: coarse)");
        // A query, not the window's width: reading that would lay out the page before its time.
        this.narrowQuery = matchMedia(`(max-width: ${Layout.narrowPage - 0.02}px)`);
        this.fullScreenQuery = matchMedia("(display-mode: fullscreen)");
        // Where the browser gives a page no full screen, the presentation view fills its window.
        this.presenting = false;
        const apply = () => this.apply();
        window.addEventListener("resize", apply);
        document.addEventListener("fullscreenchange", apply);
        this.touchQuery.addEventListener("change", apply);
        this.narrowQuery.addEventListener("change", apply);
        this.fullScreenQuery.addEventListener("change", apply);
        // The plot's size as laid out, once the browser has laid it out: a page that grows a
        // scroll bar narrows it.
        new ResizeObserver(([entry]) => this.followPlot(entry.contentRect.width))
            .observe(form.controls.get("Image1"));
        // Another screen or the browser's zoom changes the device pixels of a CSS pixel.
        const watchRatio = () => {
            matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener("change",
                () => {
                    apply();
                    watchRatio();
                }, { once: true });
        };
        watchRatio();
    }

    get presented() {
        return Boolean(document.fullscreenElement) || this.fullScreenQuery.matches || this.presenting;
    }

    // The presentation view, on and off: the browser's full screen where it has one.
    togglePresentation() {
        if (document.fullscreenElement) {
            document.exitFullscreen();
        } else if (this.presenting || !document.fullscreenEnabled) {
            this.presenting = !this.presenting;
            this.apply();
        } else {
            document.documentElement.requestFullscreen().catch(() => {
                this.presenting = true;
                this.apply();
            });
        }
    }

    // Lays the page out for the screen. The layout is chosen by media queries, which need no
    // layout of the page: as designed, the form is first laid out when it takes the focus.
    apply() {
        const root = document.documentElement;
        const mode = this.presented ? "presentation"
            : this.touchQuery.matches || this.narrowQuery.matches ? "touch" : "designed";
        root.dataset.layout = mode;
        const plot = this.form.controls.get("Image1");
        const size = this.form.plotSize;
        this.form.form.style.transform = "";
        this.formScale = 1;
        plot.style.removeProperty("--shown-width");
        plot.style.removeProperty("--shown-height");
        const scale = mode === "presentation" ? this.present(plot)
            : mode === "touch" ? this.touch() : 1;
        if (scale !== 1) {
            plot.style.setProperty("--shown-width", `${size.width * scale}px`);
            plot.style.setProperty("--shown-height", `${size.height * scale}px`);
        }
        this.followPlot(size.width * scale);
    }

    // The plot is drawn at as many device pixels as it is shown with: its width in CSS pixels, as
    // laid out or as set, times the form's scale in the presentation view.
    followPlot(width) {
        const shown = width * this.formScale;
        const ratio = window.devicePixelRatio * (shown > 0 ? shown / this.form.plotSize.width : 1);
        if (ratio === this.form.ratio) return;
        this.form.ratio = ratio;
        this.ratioChanged();
    }

    // The form as large as the screen allows, keeping its proportions; where that leaves the plot
    // short of its share of the height (a screen of 4 : 3), the plot takes that share and the
    // column of controls beside it the width that is left. Returns the plot's scale within the
    // form.
    present(plot) {
        const { left, top, right, bottom } = this.form.content;
        const size = this.form.plotSize;
        const column = parseFloat(plot.style.getPropertyValue("--left")) - left;
        const margin = 8;
        const width = window.innerWidth - 2 * margin;
        const height = window.innerHeight - 2 * margin;
        let formScale = Math.min(width / (right - left), height / (bottom - top));
        let plotScale = formScale;
        const wanted = Layout.presentedPlot * window.innerHeight / size.height;
        if (plotScale < wanted) {
            plotScale = Math.min(wanted, height / size.height);
            formScale = Math.min(plotScale, (width - size.width * plotScale) / column);
        }
        const shownWidth = column * formScale + size.width * plotScale;
        const shownHeight = Math.max((bottom - top) * formScale, size.height * plotScale);
        const x = (window.innerWidth - shownWidth) / 2 - left * formScale;
        const y = (window.innerHeight - shownHeight) / 2 - top * formScale;
        this.form.form.style.transform = `translate(${x}px, ${y}px) scale(${formScale})`;
        this.formScale = formScale;
        return plotScale / formScale;
    }

    // The plot beside the controls, at the screen's full height, or below them, at the page's full
    // width, whichever shows it larger without scrolling it; beside where both do alike.
    touch() {
        const root = document.documentElement;
        const size = this.form.plotSize;
        const margin = Layout.touchMargin;
        const width = window.innerWidth - 2 * margin;
        const height = window.innerHeight - 2 * margin;
        const below = Math.min(width / size.width, height / size.height);
        const beside = Math.min(height / size.height,
            (width - margin - Layout.touchPanel) / size.width);
        root.dataset.arrangement = beside >= below ? "beside" : "below";
        return Math.max(0.1, beside, below);
    }
}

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
    const form = new Page(design);
    Object.assign(page, form.bridge());
    form.build();
    new Program(core, form, design);
    performance.mark("spirala-ready");
}

// The program's window on the page: its handlers, its timer and the plot's commands.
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
        this.Edit2 = c("Edit2");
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
        this.announcer = element("p", { className: "visually-hidden" });
        this.announcer.setAttribute("aria-live", "polite");
        document.body.append(this.announcer);
        this.setUpCommands();
        this.setUpTouchTyping();
        this.layout = new Layout(form, () => this.core._spirala_follow_ratio());
        this.setUpPresentation();
        // Beside the plot, the other controls take a row each.
        form.form.style.setProperty("--panel-rows", form.form.children.length - 1);
        this.layout.apply();
        this.updatePlotState();
        this.Edit1.focus();
        this.Timer2 = setInterval(() => this.Timer2Timer(), design.timerInterval);
        // A link that starts a spiral: its texts as if typed, and OK.
        const openLink = () => {
            if (location.hash && !this.running && !this.modal && this.core._spirala_open_link()) {
                this.dispatch(() => this.Button1Click());
            }
        };
        window.addEventListener("hashchange", openLink);
        openLink();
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
        this.updateCommands();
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

    // A message plainly, the report of an error that ended a command with the stop sign; the
    // error is also told to a screen reader once.
    async showReport(kind) {
        const text = this.core.UTF8ToString(this.core._spirala_report_text());
        const error = kind === this.Report.errorReport;
        if (error) this.announce(text);
        await this.modalBox(() => showOkBox(this.design, text, error ? "stop" : null));
    }

    showWarning(text) {
        return this.modalBox(() => showOkBox(this.design, text, "warning"));
    }

    // Tells a screen reader, politely, once.
    announce(text) {
        this.announcer.textContent = "";
        this.announcer.textContent = text;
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

    // The last OK's spiral again from the start: New input, its texts and OK.
    async replay() {
        if (this.core._spirala_replay()) await this.Button1Click();
    }

    // The program ends: the timer stops and the page closes where the browser lets it; where it
    // does not, the page says that the program has ended and how to start it again.
    end() {
        this.ended = true;
        clearInterval(this.Timer2);
        window.removeEventListener("beforeunload", this.onBeforeUnload);
        if (document.fullscreenElement) document.exitFullscreen();
        window.close();
        const t = this.texts;
        const again = element("button", { type: "button" }, t.restartCaption);
        again.addEventListener("click", () => location.reload());
        const notice = element("main", { className: "ended" },
            element("h1", {}, t.endedHeading), element("p", {}, t.endedHint), again);
        document.body.replaceChildren(notice);
        document.documentElement.dataset.layout = "ended";
        document.title = fillIn(t.endedTitle, this.design.caption);
        again.focus();
    }

    // What depends on the plot: whether its picture can be copied, saved and shared, and what a
    // screen reader says of it, read anew only when the core says they changed; the end of the
    // drawing is told once.
    updatePlotState() {
        if (!this.core._spirala_plot_changed()) return;
        // While a spiral grows only its description changes.
        const available = Boolean(this.core._spirala_picture_shown());
        if (available !== this.pictureAvailable) {
            for (const command of this.commands) {
                if (command.needs === "picture") command.setAvailable(available);
            }
            this.share.disabled = !available;
            this.pictureAvailable = available;
        }
        const description = this.core.UTF8ToString(this.core._spirala_description());
        document.getElementById("Image1-description").textContent = description;
        const announcement = this.core.UTF8ToString(this.core._spirala_announcement());
        if (announcement) this.announce(announcement);
    }

    // Only a command changes whether there has been an OK to link to and replay.
    updateCommands() {
        const lastOk = Boolean(this.core._spirala_has_last_ok());
        for (const command of this.commands) {
            if (command.needs === "lastOk") command.setAvailable(lastOk);
        }
    }

    // The plot's menu: copy and save the picture (also by their keys anywhere on the page), copy
    // a link to the last spiral, draw it again. It opens by the plot's context menu, Shift+F10 or
    // the context-menu key anywhere in the form, and where the screen is touched by a control
    // beside the plot, with another that shares the picture.
    setUpCommands() {
        const t = this.texts;
        this.commands = [
            { text: t.copyPictureText, keys: keySequence(t.copyPictureKeys), needs: "picture",
                run: () => this.copyPicture() },
            { text: t.savePictureText, keys: keySequence(t.savePictureKeys), needs: "picture",
                run: () => this.savePicture() },
            { text: t.copyLinkText, needs: "lastOk", run: () => this.copyLink() },
            { text: t.replayText, needs: "lastOk", run: () => this.dispatch(() => this.replay()) },
        ];
        this.menuItems = this.commands.map((command) => this.menuItem(command));
        this.Image1.addEventListener("contextmenu", (event) => {
            event.preventDefault();
            this.openMenu(event.clientX, event.clientY);
        });
        document.addEventListener("keydown", (event) => {
            if (this.ended || this.running || this.modal) return;
            const command = this.commands.find((c) => c.keys?.matches(event));
            if (command) {
                event.preventDefault();
                command.run();
            } else if (event.key === "ContextMenu" || (event.key === "F10" && event.shiftKey)) {
                event.preventDefault();
                this.openMenuAtPlot();
            }
        });
        document.addEventListener("pointerdown", (event) => {
            if (this.menu && !this.menu.contains(event.target)) this.closeMenu();
        });
        this.share = element("button", { type: "button", tabIndex: -1, disabled: true },
            t.sharePictureText);
        this.share.addEventListener("click", () => this.sharePicture());
        const more = element("button", { type: "button", tabIndex: -1 }, t.moreCommandsText);
        more.setAttribute("aria-haspopup", "menu");
        more.addEventListener("click", () => {
            const box = more.getBoundingClientRect();
            this.openMenu(box.left, box.bottom);
        });
        this.form.form.append(element("div", { className: "tools" }, this.share, more));
    }

    menuItem(command) {
        const item = element("button", { type: "button", tabIndex: -1 },
            element("span", {}, command.text));
        item.setAttribute("role", "menuitem");
        if (command.keys) {
            item.setAttribute("aria-keyshortcuts", command.keys.ariaKeyShortcuts);
            const keys = element("span", { className: "keys" }, command.keys.text);
            keys.setAttribute("aria-hidden", "true");
            item.append(keys);
        }
        command.setAvailable = (available) =>
            item.setAttribute("aria-disabled", String(!available));
        command.setAvailable(false);
        item.addEventListener("click", () => {
            if (item.getAttribute("aria-disabled") === "true") return;
            this.closeMenu();
            command.run();
        });
        return item;
    }

    openMenuAtPlot() {
        if (this.Image1.classList.contains("hidden")) return;
        const box = this.Image1.getBoundingClientRect();
        this.openMenu(box.left + 16, box.top + 16);
    }

    openMenu(x, y) {
        this.closeMenu();
        const menu = element("div", { className: "menu" }, ...this.menuItems);
        menu.setAttribute("role", "menu");
        // The context-menu key that opened it brings no other menu over it.
        menu.addEventListener("contextmenu", (event) => event.preventDefault());
        menu.setAttribute("aria-label", this.texts.pictureMenuName);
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
        // Within the window, however near its edge the menu was asked for.
        const box = menu.getBoundingClientRect();
        menu.style.left = `${Math.max(0, Math.min(x, window.innerWidth - box.width))}px`;
        menu.style.top = `${Math.max(0, Math.min(y, window.innerHeight - box.height))}px`;
        this.menu = menu;
        this.menuItems[0].focus();
    }

    closeMenu() {
        if (!this.menu) return;
        this.menu.remove();
        this.menu = null;
        this.returnFocus?.focus();
    }

    // The page's own control and key for the presentation view, which say what they do.
    setUpPresentation() {
        const t = this.texts;
        const keys = keySequence(t.presentKeys);
        const button = element("button", { type: "button", className: "present", tabIndex: -1 });
        button.setAttribute("aria-keyshortcuts", keys.ariaKeyShortcuts);
        button.setAttribute("aria-description", t.presentDescription);
        const label = () => {
            const presented = this.layout.presented;
            button.textContent = presented ? t.endPresentText : t.presentText;
            button.title = `${presented ? t.endPresentText : t.presentDescription} (${keys.text})`;
        };
        button.addEventListener("click", () => this.layout.togglePresentation());
        document.addEventListener("keydown", (event) => {
            if (this.ended || this.modal || !keys.matches(event)) return;
            event.preventDefault();
            this.layout.togglePresentation();
        });
        document.addEventListener("fullscreenchange", label);
        window.addEventListener("resize", label);
        this.form.form.append(button);
        this.presentButton = button;
        label();
    }

    // A touch keyboard has no Tab: its Enter moves from the angle to the coefficient, and from the
    // coefficient presses OK. With a keyboard that has keys, Enter in a field does nothing, as in
    // the window. The field typed in stays in view above a touch keyboard.
    setUpTouchTyping() {
        this.Edit1.enterKeyHint = "next";
        this.Edit2.enterKeyHint = "go";
        let touched = false;
        document.addEventListener("pointerdown", (event) => {
            touched = event.pointerType === "touch" || event.pointerType === "pen";
        }, true);
        document.addEventListener("keydown", (event) => {
            if (event.key === "Tab") touched = false;
        }, true);
        this.Edit1.addEventListener("keydown", (event) => {
            if (event.key !== "Enter" || !touched) return;
            event.preventDefault();
            this.Edit2.focus();
            this.Edit2.select();
        });
        this.Edit2.addEventListener("keydown", (event) => {
            if (event.key !== "Enter" || !touched) return;
            event.preventDefault();
            this.Button1.click();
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
        window.visualViewport?.addEventListener("resize", keepInView);
        window.addEventListener("resize", keepInView);
    }

    // The picture as the plot shows it, at the resolution it is shown in.
    pictureBlob() {
        return new Promise((resolve, reject) => this.Image1.toBlob(
            (blob) => (blob ? resolve(blob) : reject(new Error(this.texts.emptyPicture))),
            "image/png"));
    }

    fileName() {
        return this.core.UTF8ToString(this.core._spirala_file_name());
    }

    async savePicture() {
        if (!this.pictureAvailable) return;
        const name = this.fileName();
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

    // The system's share sheet with the picture where the browser offers one for files; where it
    // does not, the picture is saved.
    async sharePicture() {
        if (!this.pictureAvailable) return;
        const name = this.fileName();
        let file;
        try {
            file = new File([await this.pictureBlob()], name, { type: "image/png" });
        } catch (error) {
            await this.showWarning(fillIn(this.texts.saveFailure, name, error.message));
            return;
        }
        if (!navigator.canShare?.({ files: [file] })) {
            await this.savePicture();
            return;
        }
        try {
            await navigator.share({ files: [file], title: this.design.caption });
        } catch (error) {
            // Closing the share sheet is no failure.
            if (error.name !== "AbortError") {
                await this.showWarning(fillIn(this.texts.saveFailure, name, error.message));
            }
        }
    }

    // The page's own address with the last OK's texts.
    async copyLink() {
        const fragment = this.core.UTF8ToString(this.core._spirala_link_fragment());
        if (!fragment) return;
        const address = `${location.href.split("#")[0]}#${fragment}`;
        try {
            await navigator.clipboard.writeText(address);
        } catch (error) {
            await this.showWarning(fillIn(this.texts.copyLinkFailure, error.message));
        }
    }
}

start(globalThis.createSpiralaCore);
