import { element } from "./dom.js";

// A file into the browser's downloads.
function download(blob, name) {
    const url = URL.createObjectURL(blob);
    element("a", { href: url, download: name }).click();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
}

// The picture, the link and the table of values leave the page: a download, the clipboard, the
// system's share sheet.
// Each is asked for by the core and reports its failure back to it, with the reason the browser
// gives: `failed(command, reason, where)`, and what was done: `done(command)`.
export class Sharing {
    // `canvas` holds the picture, the plot's bitmap without what shows over it.
    constructor(canvas, design, failed, done) {
        this.canvas = canvas;
        this.design = design;
        this.commands = design.commands;
        this.failed = failed;
        this.done = done;
    }

    // The picture as the plot shows it, at the resolution it is shown in.
    pictureBlob() {
        return new Promise((resolve, reject) => this.canvas.toBlob(
            (blob) => (blob ? resolve(blob) : reject(new Error(this.design.texts.EmptyPicture))),
            "image/png"));
    }

    async savePicture(name, command = this.commands.savePicture) {
        try {
            download(await this.pictureBlob(), name);
        } catch (error) {
            this.failed(command, error.message, name);
        }
    }

    // The animation's GIF, as the core made it: into the downloads, or where the screen is
    // touched and the browser has a share sheet for files, to the share sheet, as the picture goes
    // there from the control beside the plot.
    async saveAnimation(name, bytes) {
        const command = this.commands.saveAnimation;
        const file = new File([bytes], name, { type: "image/gif" });
        try {
            if (matchMedia("(pointer: coarse)").matches && navigator.canShare?.({ files: [file] })) {
                await navigator.share({ files: [file], title: this.design.caption });
            } else {
                download(file, name);
            }
        } catch (error) {
            if (error.name !== "AbortError") this.failed(command, error.message, name);
        }
    }

    async copyPicture() {
        await this.copy(this.commands.copyPicture,
            typeof ClipboardItem !== "undefined" && navigator.clipboard?.write,
            (clipboard) => clipboard.write([new ClipboardItem({ "image/png": this.pictureBlob() })]));
    }

    // The system's share sheet with the picture where the browser offers one for files; where it
    // does not, the picture is saved.
    async sharePicture(name) {
        const command = this.commands.sharePicture;
        let file;
        try {
            file = new File([await this.pictureBlob()], name, { type: "image/png" });
        } catch (error) {
            this.failed(command, error.message, name);
            return;
        }
        if (!navigator.canShare?.({ files: [file] })) {
            await this.savePicture(name, command);
            return;
        }
        try {
            await navigator.share({ files: [file], title: this.design.caption });
        } catch (error) {
            // Closing the share sheet is no failure.
            if (error.name !== "AbortError") this.failed(command, error.message, name);
        }
    }

    // The page's own address with the fragment the core made.
    async copyLink(fragment) {
        await this.copy(this.commands.copyLink, navigator.clipboard?.writeText,
            (clipboard) => clipboard.writeText(`${location.href.split("#")[0]}#${fragment}`));
    }

    // The table of values as the core wrote it, tab-separated, for a spreadsheet.
    async copyTable(text) {
        await this.copy(this.commands.copyTable, navigator.clipboard?.writeText,
            (clipboard) => clipboard.writeText(text));
    }

    // `copy(clipboard)` where the browser gives the page a clipboard that can do it (`available`);
    // none at all on an address without https, say, which the core's words tell.
    async copy(command, available, copy) {
        if (!available) {
            this.failed(command, this.design.texts.ClipboardUnavailable);
            return;
        }
        try {
            await copy(navigator.clipboard);
        } catch (error) {
            this.failed(command, error.message);
            return;
        }
        this.done(command);
    }
}
