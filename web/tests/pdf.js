// A PDF read back with Debian's poppler-utils: what pdfinfo says of it, its text, and its page
// rendered in grey.
import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";

export function pdfInfo(file) {
    return execFileSync("pdfinfo", [file], { encoding: "utf8" });
}

// Its text without its white space, the no-break space too: where a PDF places each word on its
// own, pdftotext guesses the spaces between them.
export function pdfText(file) {
    return withoutSpaces(execFileSync("pdftotext", [file, "-"], { encoding: "utf8" }));
}

export function withoutSpaces(text) {
    return text.replace(/\s+/g, "");
}

// Its only page at `dpi`, in grey: its size and the darkest grey near a point.
export function renderedPdf(file, dpi) {
    const prefix = `${file}-page`;
    execFileSync("pdftoppm", ["-gray", "-r", String(dpi), "-singlefile", file, prefix]);
    const bytes = readFileSync(`${prefix}.pgm`);
    // P5, its width, height and largest value, each after white space, then a byte a pixel.
    const header = bytes.subarray(0, 64).toString("latin1").match(/^P5\s+(\d+)\s+(\d+)\s+(\d+)\s/);
    const [, width, height] = header.map(Number);
    const pixels = bytes.subarray(header[0].length);
    const grey = (x, y) => pixels[y * width + x];
    return {
        width,
        height,
        darkestNear(x, y, reach) {
            let darkest = 255;
            for (let dy = -reach; dy <= reach; ++dy) {
                for (let dx = -reach; dx <= reach; ++dx) {
                    darkest = Math.min(darkest, grey(Math.round(x) + dx, Math.round(y) + dy));
                }
            }
            return darkest;
        },
    };
}
