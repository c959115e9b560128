import { svg } from "./dom.js";

// A drawing the core composed whole, painted as it is: as SVG for print, where its texts stay
// text and its lines sharp at any resolution.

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
