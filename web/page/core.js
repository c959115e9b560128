// The bridge to the core: the WebAssembly module made for the page, and what the page asks of it,
// in the page's own terms. `page` is what the core calls back: the canvas, the fields and the rest
// of the front end; it may be filled in after the core is made, before the first call.

export async function loadCore(createCore, page) {
    const m = await createCore({ page });
    const text = (pointer) => m.UTF8ToString(pointer);
    return {
        press: (command) => m._spirala_press(command),
        tick: () => m._spirala_tick(),
        markAt: (x, y) => m._spirala_mark_at(x, y),
        openLink: () => Boolean(m._spirala_open_link()),
        enter: (field, byTouch) => m._spirala_enter(field, byTouch ? 1 : 0),
        requestClose: () => m._spirala_request_close(),
        // `page.failure()` answers [reason, where] meanwhile.
        failed: (command, reason, where = "") => {
            page.failure = () => [reason, where];
            m._spirala_failed(command);
        },
        done: (command) => m._spirala_done(command),
        plotShown: (deviceWidth, deviceHeight, cssWidth) =>
            m._spirala_plot_shown(deviceWidth, deviceHeight, cssWidth),
        chooseTableStep: (step) => m._spirala_choose_table_step(step),
        takeBox: () => {
            const box = text(m._spirala_take_box());
            return box ? JSON.parse(box) : null;
        },
        answer: (answer) => m._spirala_answer(answer),
        changes: () => m._spirala_changes(),
        available: (command) => Boolean(m._spirala_available(command)),
        menu: () => JSON.parse(text(m._spirala_menu())),
        overlay: () => JSON.parse(text(m._spirala_overlay())),
        timerInterval: () => m._spirala_timer_interval(),
        // The presentation view's layout over a window of that size: each of the style sheet's
        // values by its name, in CSS pixels.
        presentation: (width, height) => JSON.parse(text(m._spirala_presentation(width, height))),
        setPresenting: (presenting) => m._spirala_set_presenting(presenting ? 1 : 0),
        description: () => text(m._spirala_description()),
        takeAnnouncement: () => text(m._spirala_take_announcement()),
        takeNote: () => text(m._spirala_take_note()),
        spiralUnderWay: () => Boolean(m._spirala_spiral_under_way()),
    };
}
