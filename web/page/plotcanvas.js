// The plot's canvas as the core paints it. The core draws into a bitmap of the size it asks for,
// in device pixels, holding its own pixels or with rectangles filled and lines stroked where it
// says; the canvas on the page shows that bitmap and, over it, what the core shows over the plot
// and never puts into its picture: the polar grid, only where the bitmap is lighter (under the
// spiral and the axes), and the tip's position. The picture to copy, save or share is the bitmap.

function colour(rgb) {
    return `#${rgb.toString(16).padStart(6, "0")}`;
}

// The face of the overlay's texts, `size` plot pixels high.
function face(size) {
    return `${size}px sans-serif`;
}

export class PlotCanvas {
    constructor(canvas, designedWidth) {
        this.canvas = canvas;
        this.designedWidth = designedWidth;
        this.bitmap = document.createElement("canvas");
        this.context = null;
        this.overlay = null;
        this.pending = false;
        this.measure = document.createElement("canvas").getContext("2d");
    }

    // How far a text reaches in the overlay's face, which the core lays the overlay out by.
    textAdvance(text, size) {
        this.measure.font = face(size);
        return this.measure.measureText(text).width;
    }

    // A new bitmap, with the picture the old one held scaled onto it where `rescale` asks; the
    // core paints a new one whole before drawing on it.
    makeBitmap(width, height, rescale) {
        let before = null;
        if (rescale && this.context) {
            before = document.createElement("canvas");
            before.width = this.bitmap.width;
            before.height = this.bitmap.height;
            before.getContext("2d").drawImage(this.bitmap, 0, 0);
        }
        this.bitmap.width = this.canvas.width = width;
        this.bitmap.height = this.canvas.height = height;
        this.context = this.bitmap.getContext("2d");
        if (before) {
            this.context.imageSmoothingQuality = "high";
            this.context.drawImage(before, 0, 0, width, height);
        }
        this.changed();
    }

    putPixels(image, left, top) {
        this.context.putImageData(image, left, top);
        this.changed();
    }

    fill(left, top, width, height, rgb) {
        this.context.fillStyle = colour(rgb);
        this.context.fillRect(left, top, width, height);
        this.changed();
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
        this.changed();
    }

    setVisible(visible) {
        this.canvas.classList.toggle("hidden", !visible);
    }

    setOverlay(overlay) {
        this.overlay = overlay;
        this.changed();
    }

    // Shown once the core's call is over, before anything else reads the canvas.
    changed() {
        if (this.pending) return;
        this.pending = true;
        queueMicrotask(() => {
            this.pending = false;
            this.show();
        });
    }

    show() {
        const c = this.canvas.getContext("2d");
        c.setTransform(1, 0, 0, 1, 0, 0);
        c.globalCompositeOperation = "copy";
        c.drawImage(this.bitmap, 0, 0);
        c.globalCompositeOperation = "source-over";
        const o = this.overlay;
        if (!o || o.shapes.length === 0 || this.canvas.width === 0) return;
        const ratio = this.canvas.width / this.designedWidth;
        c.setTransform(ratio, 0, 0, ratio, 0, 0);
        const thinnest = o.thinnestLine / ratio;
        for (const shape of o.shapes) {
            c.globalCompositeOperation = shape.under ? "darken" : "source-over";
            c.strokeStyle = c.fillStyle = shape.colour;
            const [x, y] = shape.points[0];
            if (shape.kind === "box") {
                this.box(c, x, y, shape.points[1][0] - x, shape.points[1][1] - y, shape);
                continue;
            }
            c.beginPath();
            if (shape.kind === "circle" || shape.kind === "dot") {
                c.arc(x, y, shape.radius, 0, 2 * Math.PI);
            } else if (shape.kind === "line") {
                c.moveTo(x, y);
                for (const [px, py] of shape.points.slice(1)) c.lineTo(px, py);
            }
            if (shape.kind === "circle" || shape.kind === "line") {
                c.lineWidth = Math.max(shape.width, thinnest);
                c.setLineDash(shape.dashes ?? []);
                c.stroke();
                c.setLineDash([]);
            } else if (shape.kind === "dot") {
                c.fill();
            } else {
                this.text(c, shape, o.boxLineHeight);
            }
        }
        c.globalCompositeOperation = "source-over";
        c.setTransform(1, 0, 0, 1, 0, 0);
    }

    // A text centred on its point, or in a box whose top left is its point.
    text(c, shape, lineHeight) {
        const [x, y] = shape.points[0];
        c.font = face(shape.size);
        c.textBaseline = "middle";
        if (!shape.box) {
            c.textAlign = "center";
            c.fillText(shape.text, x, y);
            return;
        }
        c.textAlign = "left";
        const height = shape.size * lineHeight;
        const pad = shape.boxPadding;
        this.box(c, x, y, shape.advance + 2 * pad, height, shape);
        c.fillStyle = shape.colour;
        c.fillText(shape.text, x + pad, y + height / 2);
    }

    box(c, x, y, width, height, shape) {
        c.globalAlpha = shape.boxOpacity;
        c.fillStyle = shape.box;
        c.fillRect(x, y, width, height);
        c.globalAlpha = 1;
    }
}
