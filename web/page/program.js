import { element } from "./dom.js";
import { fillIn, keySequence, showBox, showOkBox } from "./boxes.js";
import { Layout } from "./layout.js";

// The program's window on the page: its handlers, its timer and the plot's commands.
export class Program {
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
        this.layout = new Layout(form, {
            // The core draws at the ratio of the plot's device pixels to its designed pixels.
            plotShown: (deviceWidth) => {
                form.ratio = deviceWidth / form.plotSize.width;
                this.core._spirala_follow_ratio();
            },
        });
        this.setUpPresentation();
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
        this.layout.stop();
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
        this.form.panel.append(element("div", { className: "tools" }, this.share, more));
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
        this.layout.addEventListener("presentationchange", label);
        this.form.panel.append(button);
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

