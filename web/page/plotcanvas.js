// The plot's canvas as the core paints it: a bitmap of the size the core asks for, in device
// pixels, holding the core's own pixels or with rectangles filled and lines stroked where the core
// says.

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

export class PlotCanvas {
    constructor(canvas) {
        this.canvas = canvas;
        this.context = null;
    }

    // A new bitmap, with the picture the old one held scaled onto it where `rescale` asks; the
    // core paints a new one whole before drawing on it.
    makeBitmap(width, height, rescale) {
        const canvas = this.canvas;
        const before = rescale && this.context ? copyOf(canvas) : null;
        canvas.width = width;
        canvas.height = height;
        this.context = canvas.getContext("2d");
        if (before) {
            this.context.imageSmoothingQuality = "high";
            this.context.drawImage(before, 0, 0, width, height);
        }
    }

    putPixels(image, left, top) {
        this.context.putImageData(image, left, top);
    }

    fill(left, top, width, height, rgb) {
        this.context.fillStyle = colour(rgb);
        this.context.fillRect(left, top, width, height);
    }

    stroke(x0, y0, x1, y1, width, flat, rgb) {
        const c = this.context;
        c.strokeStyle = colour(rgb);
        c.lineWidth = width;
        c.lineCap = flat ? "butt" : "round";
        c.lineJoin = "round";
        c.beginPath();
        c.moveTo(x0, y0);
        c.lineTo(x1, y1);
        c.stroke();
    }

    setVisible(visible) {
        this.canvas.classList.toggle("hidden", !visible);
    }
}
