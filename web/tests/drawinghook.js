// The page's test build: globalThis.spirala.drawing(), what the core has drawn (drawinghook.cpp),
// and globalThis.spirala.overlay(), the shapes the page paints over the plot now, made with the
// core's module, before the page's program runs. A script and not a constructor of the core's, so
// that the test build's core, too, has run its constructors as it was linked.
globalThis.spirala = Object.freeze({
    drawing: () => JSON.parse(UTF8ToString(Module._spirala_drawing())),
    overlay: () => JSON.parse(UTF8ToString(Module._spirala_overlay())),
});
