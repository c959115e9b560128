// The page's test build: globalThis.spirala.drawing(), what the core has drawn (drawinghook.cpp),
// and state(), what the session shows besides the plot: the menu with its toggles and speed, what
// shows over the plot and the time between ticks; overlay() is the shapes the page paints over the
// plot now. Made with the core's module, before the page's program runs. A script and not a
// constructor of the core's, so that the test build's core, too, has run its constructors as it was
// linked.
globalThis.spirala = Object.freeze({
    drawing: () => JSON.parse(UTF8ToString(Module._spirala_drawing())),
    overlay: () => JSON.parse(UTF8ToString(Module._spirala_overlay())),
    state: () => ({
        menu: JSON.parse(UTF8ToString(Module._spirala_menu())),
        overlay: globalThis.spirala.overlay(),
        interval: Module._spirala_timer_interval(),
    }),
});
