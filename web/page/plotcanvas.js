// The plot's canvas as the core paints it. The core draws into a bitmap of the size it asks for,
// in device pixels, holding its own pixels or with rectangles filled and lines stroked where it
// says; the canvas on the page shows that bitmap and, over it, what the core shows over the plot
// and never puts into its picture: the polar grid, only where the bitmap is lighter (under the
// spiral and the axes), and the tip's position. The picture to copy, save or share is the bitmap.

function colour(rgb) {
    return `#${rgb.toString(16).padStart(6, "0")}`;
}

export class PlotCanvas {
    constructor(canvas, designedWidth) {
        this.canvas = canvas;
        this.designedWidth = designedWidth;
        this.bitmap = document.createElement("canvas");
        this.context = null;
        this.overlay = null;
        this.pending = false;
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
        if (!o || (!o.grid && !o.position) || this.canvas.width === 0) return;
        const ratio = this.canvas.width / this.designedWidth;
        c.setTransform(ratio, 0, 0, ratio, 0, 0);
        const thin = Math.max(1, o.thinnestLine / ratio);
        const s = o.style;
        const [cx, cy] = [o.centre[0] + 0.5, o.centre[1] + 0.5];
        if (o.grid) {
            c.globalCompositeOperation = "darken";
            c.strokeStyle = s.grid;
            c.lineWidth = thin;
            c.beginPath();
            for (const r of o.circles) {
                c.moveTo(cx + r, cy);
                c.arc(cx, cy, r, 0, 2 * Math.PI);
            }
            for (const [x, y] of o.rays) {
                c.moveTo(cx, cy);
                c.lineTo(x, y);
            }
            c.stroke();
            c.fillStyle = s.gridLabel;
            c.font = `${s.gridLabelSize}px sans-serif`;
            c.textAlign = "center";
            c.textBaseline = "middle";
            for (const label of o.labels) c.fillText(label.text, label.at[0], label.at[1]);
            c.globalCompositeOperation = "source-over";
        }
        if (o.position) {
            const [tx, ty] = [o.tip[0] + 0.5, o.tip[1] + 0.5];
            c.strokeStyle = s.tip;
            c.lineWidth = thin;
            c.beginPath();
            c.moveTo(cx, cy);
            c.lineTo(tx, ty);
            c.stroke();
            c.fillStyle = s.tip;
            c.beginPath();
            c.arc(tx, ty, s.tipDot, 0, 2 * Math.PI);
            c.fill();
            c.font = `${s.readoutSize}px sans-serif`;
            c.textAlign = "left";
            c.textBaseline = "middle";
            const width = c.measureText(o.readout).width;
            const m = s.readoutMargin;
            const height = s.readoutSize * 1.4;
            c.globalAlpha = s.readoutOpacity;
            c.fillStyle = s.readoutBackground;
            c.fillRect(m, m, width + 2 * m, height);
            c.globalAlpha = 1;
            c.fillStyle = s.readout;
            c.fillText(o.readout, 2 * m, m + height / 2);
        }
        c.setTransform(1, 0, 0, 1, 0, 0);
    }
}
