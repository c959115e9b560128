import { element } from "./dom.js";
import { showBox } from "./boxes.js";
import { keySequence } from "./keys.js";
import { Layout } from "./layout.js";
import { PlotMenu } from "./menu.js";
import { PlotCanvas } from "./plotcanvas.js";
import { Sharing } from "./sharing.js";
import { TouchTyping } from "./touchtyping.js";
import { ValueTableDialog } from "./valuetable.js";

// The program's window on the page, as a set of devices for the core's session: the page hands
// every action and tick of the timer to the core, shows the boxes the core asks for one at a time,
// and paints, copies, saves, shares and moves the focus when the core asks. The rules, the state
// and the order of every command's steps are the core's.
export class Program {
    // `page` is the object the core calls back; the program fills it in. `platform` is the
    // learning platform the page runs in, or null.
    constructor(core, page, form, design, platform) {
        this.core = core;
        this.platform = platform;
        this.form = form;
        this.design = design;
        this.texts = design.texts;
        this.changes = design.changes;
        this.showingBoxes = false;
        this.ended = false;
        // Every listener the program registers goes with it when it ends.
        this.listening = new AbortController();
        const signal = this.listening.signal;
        const c = (name) => form.controls.get(name);
        this.plot = c("Image1");
        const plotDesign = design.controls.find((control) => control.kind === "image");
        this.canvas = new PlotCanvas(this.plot, plotDesign.width);
        this.sharing = new Sharing(this.canvas.bitmap, design,
            // Told once the core's call that asked for the work is over, even where the work
            // fails at once.
            (command, reason, where) =>
                queueMicrotask(() => this.act(() => core.failed(command, reason, where))),
            (command) => queueMicrotask(() => this.act(() => core.done(command))));
        this.valueTable = new ValueTableDialog(
            (step) => this.act(() => core.chooseTableStep(step)),
            () => this.act(() => core.press(design.commands.copyTable)));
        this.readoutLine = document.getElementById("ReadoutLine");
        Object.assign(page, this.devices());

        for (const control of design.controls) {
            if (control.command !== null) {
                c(control.name).addEventListener("click",
                    () => this.act(() => core.press(control.command)), { signal });
            }
        }
        window.addEventListener("beforeunload", (event) => {
            if (core.spiralUnderWay()) event.preventDefault();
        }, { signal });
        this.announcer = element("p", { className: "visually-hidden" });
        this.announcer.setAttribute("aria-live", "polite");
        // The note shows what the announcer says, and goes by itself.
        this.note = element("p", { className: "note", hidden: true });
        this.note.setAttribute("aria-hidden", "true");
        document.body.append(this.announcer, this.note);
        this.setUpCommands(signal);
        new TouchTyping([0, 1].map((field) => form.field(field)),
            (field, byTouch) => this.act(() => core.enter(field, byTouch)), signal);
        this.layout = new Layout(form, {
            plotShown: (deviceWidth, deviceHeight, cssWidth) =>
                this.act(() => core.plotShown(deviceWidth, deviceHeight, cssWidth)),
            presentation: (width, height) => core.presentation(width, height),
        });
        this.setUpPresentation(signal);
        this.showChanges();
        form.field(0).focus();
        this.startTimer();
        // A link that starts a spiral, when the page opens with one and when another is opened
        // in it.
        const openLink = () => {
            if (location.hash) this.act(() => core.openLink());
        };
        window.addEventListener("hashchange", openLink, { signal });
        openLink();
    }

    // What the core calls: the canvas, the fields and the rest of the front end.
    devices() {
        const { canvas, form, sharing } = this;
        return {
            makeBitmap: (width, height, rescale) => canvas.makeBitmap(width, height, rescale),
            putPixels: (image, left, top) => canvas.putPixels(image, left, top),
            fill: (left, top, width, height, rgb) => canvas.fill(left, top, width, height, rgb),
            stroke: (x0, y0, x1, y1, width, flat, rgb) =>
                canvas.stroke(x0, y0, x1, y1, width, flat, rgb),
            setPlotVisible: (visible) => canvas.setVisible(visible),
            textAdvance: (text, size) => canvas.textAdvance(text, size),
            fieldText: (field) => form.field(field).value,
            setFieldText: (field, text) => { form.field(field).value = text; },
            focusField: (field, selectText) => {
                form.field(field).focus();
                if (selectText) form.field(field).select();
            },
            fragment: () => location.hash.slice(1),
            failure: () => ["", ""],
            copyPicture: () => sharing.copyPicture(),
            savePicture: (name) => sharing.savePicture(name),
            sharePicture: (name) => sharing.sharePicture(name),
            saveAnimation: (name, bytes) => sharing.saveAnimation(name, bytes),
            copyLink: (fragment) => sharing.copyLink(fragment),
            showTable: (table) => this.valueTable.show(table),
            copyTable: (text) => sharing.copyTable(text),
            // The view tells the core when it changes, which it must not do from within the core's
            // call: once the call is over.
            togglePresentation: () => queueMicrotask(() => this.layout.togglePresentation()),
            focus: (control) => form.controls.get(control)?.focus(),
            bringPlotIntoView: () => this.bringPlotIntoView(),
            quit: () => this.end(),
        };
    }

    // The animation's timer, at the interval the core's speed gives.
    startTimer() {
        clearInterval(this.timer);
        this.timer = setInterval(() => this.act(() => this.core.tick()),
            this.core.timerInterval());
    }

    // One action of the user's or the timer's, handed to the core; then what it changed shows.
    act(action) {
        if (this.ended) return;
        action();
        this.showChanges();
    }

    // What changed in the core: the plot's description, which commands can act, what a screen
    // reader is told, a box to show, and a spiral drawn to its end, which completes a lesson in a
    // learning platform.
    showChanges() {
        if (this.ended) return;
        const changes = this.core.changes();
        if (changes & this.changes.plot) {
            document.getElementById("Image1-description").textContent = this.core.description();
        }
        if (changes & this.changes.menu) {
            const entries = this.core.menu();
            this.menu.follow(entries);
            this.share.disabled = !this.core.available(this.design.commands.sharePicture);
            const pause = entries.find((e) => e.command === this.design.commands.pause);
            this.pause.textContent = pause.text;
            this.pause.disabled = !pause.available;
            const step = entries.find((e) => e.command === this.design.commands.step);
            this.step.hidden = !step.available;
            this.step.disabled = !step.available;
            this.presentButton.textContent = entries.find(
                (e) => e.command === this.design.commands.present).text;
        }
        if (changes & this.changes.timer) this.startTimer();
        if (changes & this.changes.overlay) this.showOverlay(this.core.overlay());
        if (changes & this.changes.announcement) this.announce(this.core.takeAnnouncement());
        if (changes & this.changes.note) this.showNote(this.core.takeNote());
        if (changes & this.changes.completed) this.platform?.completed();
        if (changes & this.changes.box) this.showBoxes();
    }

    // Over the plot; and the read-out in its line outside it, where the plot shows too small for it.
    showOverlay(overlay) {
        this.canvas.setOverlay(overlay);
        this.readoutLine.textContent = overlay.outsideReadout;
        this.readoutLine.hidden = !overlay.outsideReadout;
    }

    // The boxes the core asks for, one after another, each waiting for its answer while the timer
    // goes on.
    async showBoxes() {
        if (this.showingBoxes) return;
        this.showingBoxes = true;
        try {
            for (let box = this.core.takeBox(); box && !this.ended; box = this.core.takeBox()) {
                this.menu.close();
                const answer = await showBox(box, this.texts);
                this.act(() => this.core.answer(answer));
            }
        } finally {
            this.showingBoxes = false;
        }
    }

    // Tells a screen reader, politely, once; within the table of values while it is open, which
    // hides the page behind it.
    announce(text) {
        if (this.valueTable.isOpen) {
            this.valueTable.announce(text);
            return;
        }
        this.announcer.textContent = "";
        this.announcer.textContent = text;
    }

    // A short note on the screen that a command has acted, for a while; over the table of values
    // while it is open, as the page's top layer holds it.
    showNote(text) {
        const over = this.valueTable.isOpen ? this.valueTable.dialog : document.body;
        if (this.note.parentElement !== over) over.append(this.note);
        this.note.textContent = text;
        this.note.hidden = false;
        clearTimeout(this.noteTimer);
        this.noteTimer = setTimeout(() => { this.note.hidden = true; }, this.design.noteDuration);
    }

    // Once the focus has left the field, a touch keyboard closes and the page lays out anew.
    bringPlotIntoView() {
        const show = () => this.plot.scrollIntoView({ block: "nearest" });
        show();
        window.visualViewport?.addEventListener("resize", () => requestAnimationFrame(show),
            { once: true, signal: this.listening.signal });
    }

    // The program ends: the timer and every listener stop, and the page closes where the browser
    // lets it; where it does not, the page says that the program has ended and how to start it
    // again.
    end() {
        this.ended = true;
        clearInterval(this.timer);
        this.listening.abort();
        this.layout.stop();
        window.close();
        const t = this.texts;
        const again = element("button", { type: "button" }, t.RestartCaption);
        again.addEventListener("click", () => location.reload());
        const notice = element("main", { className: "ended" },
            element("h1", {}, t.EndedHeading), element("p", {}, t.EndedHint), again);
        document.body.replaceChildren(notice);
        document.title = this.design.endedTitle;
        again.focus();
    }

    // The plot's menu and the keys of its items anywhere on the page; where the screen is touched,
    // controls beside the plot pause and go on, add a piece while paused, share the picture, and
    // open the menu.
    setUpCommands(signal) {
        const t = this.texts;
        const commands = this.design.commands;
        const run = (command) => this.act(() => this.core.press(command));
        this.menu = new PlotMenu(t.PictureMenuName, run);
        // A click or a tap marks the spiral where it points, in the plot's own pixels.
        this.plot.addEventListener("click", (event) => {
            const box = this.plot.getBoundingClientRect();
            const scale = this.canvas.designedWidth / box.width;
            this.act(() => this.core.markAt((event.clientX - box.left) * scale,
                (event.clientY - box.top) * scale));
        }, { signal });
        this.plot.addEventListener("contextmenu", (event) => {
            event.preventDefault();
            this.menu.open(event.clientX, event.clientY);
        }, { signal });
        document.addEventListener("keydown", (event) => {
            if (this.showingBoxes || this.menu.isOpen || this.valueTable.isOpen) return;
            const item = this.menu.keys().find((k) => k.keys.matches(event));
            if (item) {
                event.preventDefault();
                run(item.command);
            } else if (event.key === "ContextMenu" || (event.key === "F10" && event.shiftKey)) {
                event.preventDefault();
                this.openMenuAtPlot();
            }
        }, { signal });
        document.addEventListener("pointerdown", (event) => {
            if (this.menu.isOpen && !this.menu.menu.contains(event.target)) this.menu.close();
        }, { signal });
        const button = (text, command) => {
            const node = element("button", { type: "button", tabIndex: -1, disabled: true }, text);
            node.addEventListener("click", () => run(command), { signal });
            return node;
        };
        this.pause = button(t.PauseText, commands.pause);
        this.step = button(t.StepText, commands.step);
        this.step.hidden = true;
        this.share = button(t.SharePictureText, commands.sharePicture);
        const more = element("button", { type: "button", tabIndex: -1 }, t.MoreCommandsText);
        more.setAttribute("aria-haspopup", "menu");
        more.addEventListener("click", () => {
            const box = more.getBoundingClientRect();
            this.menu.open(box.left, box.bottom);
        }, { signal });
        this.form.panel.append(element("div", { className: "tools" }, this.pause, this.step,
            this.share, more));
    }

    openMenuAtPlot() {
        if (this.plot.classList.contains("hidden")) return;
        const box = this.plot.getBoundingClientRect();
        this.menu.open(box.left + 16, box.top + 16);
    }

    // The page's own control for the presentation view, which says what it does; the core hears
    // when the view starts and ends, however that came about.
    setUpPresentation(signal) {
        const t = this.texts;
        const keys = keySequence(this.design.commandRows[this.design.commands.present].keys);
        const button = element("button", { type: "button", className: "present", tabIndex: -1 },
            t.PresentText);
        button.setAttribute("aria-keyshortcuts", keys.ariaKeyShortcuts);
        button.setAttribute("aria-description", t.PresentDescription);
        const follow = () => {
            const presented = this.layout.presented;
            button.title = `${presented ? t.EndPresentText : t.PresentDescription} (${keys.text})`;
            this.act(() => this.core.setPresenting(presented));
        };
        button.addEventListener("click",
            () => this.act(() => this.core.press(this.design.commands.present)), { signal });
        this.layout.addEventListener("presentationchange", follow, { signal });
        this.form.panel.append(button);
        this.presentButton = button;
        follow();
    }
}
