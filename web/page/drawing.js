import { svg } from "./dom.js";

// A drawing the core composed whole, painted as it is: as SVG for print, where its texts stay
// text and its lines sharp at any resolution, or onto a canvas of its size.

let clips = 0;

function common(shape) {
    const a = {};
    if (shape.opacity !== undefined) a.opacity = shape.opacity;
    if (shape.filled) {
        a.fill = shape.colour;
    } else {
        a.fill = "none";
        a.stroke = shape.colour;
        a["stroke-width"] = shape.width;
        a["stroke-linecap"] = shape.flat ? "butt" : "round";
        a["stroke-linejoin"] = shape.flat ? "miter" : "round";
        if (shape.dashes) a["stroke-dasharray"] = shape.dashes.join(" ");
    }
    return a;
}

function shapeElement(shape, face) {
    const [[x, y]] = shape.points;
    switch (shape.kind) {
    case "rectangle": {
        const [, [right, bottom]] = shape.points;
        return svg("rect", { x, y, width: right - x, height: bottom - y, ...common(shape) });
    }
    case "line":
        return svg("polyline", {
            points: shape.points.map((p) => p.join(",")).join(" "), ...common(shape),
        });
    case "circle":
        return svg("circle", { cx: x, cy: y, r: shape.radius, ...common(shape) });
    default:
        return svg("text", {
            x, y, fill: shape.colour, "font-family": `"${face}", Arial, Helvetica, sans-serif`,
            "font-size": shape.size, "font-weight": shape.bold ? "bold" : "normal",
            "text-anchor": shape.anchor,
        }, shape.text);
    }
}

// The drawing as an SVG element `unit` wide and high for each of its units ("mm").
export function drawingSvg(drawing, unit) {
    const id = `drawing-clip-${++clips}`;
    const [left, top, right, bottom] = drawing.clip;
    const root = svg("svg", {
        viewBox: `0 0 ${drawing.width} ${drawing.height}`,
        width: `${drawing.width}${unit}`, height: `${drawing.height}${unit}`,
    }, svg("clipPath", { id }, svg("rect", {
        x: left, y: top, width: right - left, height: bottom - top,
    })));
    for (const shape of drawing.shapes) {
        const node = shapeElement(shape, drawing.face);
        if (shape.clipped) node.setAttribute("clip-path", `url(#${id})`);
        root.append(node);
    }
    return root;
}

function trace(c, shape) {
    const [[x, y]] = shape.points;
    c.beginPath();
    if (shape.kind === "rectangle") {
        const [, [right, bottom]] = shape.points;
        c.rect(x, y, right - x, bottom - y);
    } else if (shape.kind === "circle") {
        c.arc(x, y, shape.radius, 0, 2 * Math.PI);
    } else {
        c.moveTo(x, y);
        for (const [px, py] of shape.points.slice(1)) c.lineTo(px, py);
    }
}

function paintShape(c, shape, face) {
    c.fillStyle = c.strokeStyle = shape.colour;
    if (shape.kind === "text") {
        const weight = shape.bold ? "bold " : "";
        c.font = `${weight}${shape.size}px "${face}", Arial, Helvetica, sans-serif`;
        c.textAlign = shape.anchor === "middle" ? "center" : shape.anchor;
        c.textBaseline = "alphabetic";
        c.fillText(shape.text, ...shape.points[0]);
        return;
    }
    trace(c, shape);
    if (shape.filled) {
        c.fill();
        return;
    }
    c.lineWidth = shape.width;
    c.lineCap = shape.flat ? "butt" : "round";
    c.lineJoin = shape.flat ? "miter" : "round";
    c.setLineDash(shape.dashes ?? []);
    c.stroke();
}

// Onto a canvas context whose units are the drawing's.
export function paintDrawing(c, drawing) {
    const [left, top, right, bottom] = drawing.clip;
    if ("fontKerning" in c) c.fontKerning = "none";
    for (const shape of drawing.shapes) {
        c.save();
        if (shape.clipped) {
            c.beginPath();
            c.rect(left, top, right - left, bottom - top);
            c.clip();
        }
        c.globalAlpha = shape.opacity ?? 1;
        c.globalCompositeOperation = shape.darken ? "darken" : "source-over";
        paintShape(c, shape, drawing.face);
        c.restore();
    }
}

// The drawing on a canvas of its size, white where it paints nothing.
function drawingCanvas(drawing, options) {
    const canvas = document.createElement("canvas");
    canvas.width = Math.ceil(drawing.width);
    canvas.height = Math.ceil(drawing.height);
    const c = canvas.getContext("2d", options);
    c.fillStyle = "#ffffff";
    c.fillRect(0, 0, canvas.width, canvas.height);
    paintDrawing(c, drawing);
    return c;
}

// As a PNG.
export function drawingPng(drawing) {
    const { canvas } = drawingCanvas(drawing);
    return new Promise((resolve) => canvas.toBlob(resolve, "image/png"));
}

// Its pixels into `pixels`, row after row, 0xRRGGBB.
export function drawingPixels(drawing, pixels) {
    const c = drawingCanvas(drawing, { willReadFrequently: true });
    const rgba = c.getImageData(0, 0, c.canvas.width, c.canvas.height).data;
    for (let i = 0; i < pixels.length; ++i) {
        pixels[i] = (rgba[4 * i] << 16) | (rgba[4 * i + 1] << 8) | rgba[4 * i + 2];
    }
}
