// The learning platform the page runs in, where it runs in one: a platform such as Moodle opens
// the page in a frame of its own window and offers the SCORM 1.2 API there as `API`. The page
// begins the attempt, says it is complete once the core has drawn a spiral to its end, and ends it
// when the page is left. Outside a platform no window around the page offers the API, and the page
// tells nothing to anyone.

// How many windows up the API is looked for: a platform's frames are a few deep at most.
const FramesUp = 7;

// The API of `start` or of a window it is framed in, if any offers one.
function apiAbove(start) {
    let view = start;
    for (let up = 0; up <= FramesUp; ++up) {
        let api;
        // A window of another origin shows none of its own properties, only its parent.
        try {
            api = view.API;
        } catch {
            api = undefined;
        }
        if (typeof api?.LMSInitialize === "function") return api;
        if (view.parent === view) return null;
        view = view.parent;
    }
    return null;
}

export class LearningPlatform {
    // The platform around the page, or null outside one.
    static find() {
        const api = apiAbove(window) ?? (window.opener ? apiAbove(window.opener) : null);
        return api && String(api.LMSInitialize("")) === "true" ? new LearningPlatform(api) : null;
    }

    constructor(api) {
        this.api = api;
        // An attempt still "not attempted" as it ends is marked complete by the platform (Moodle
        // does): until a spiral is drawn it is under way. What an earlier attempt reached stays.
        if (api.LMSGetValue("cmi.core.lesson_status") === "not attempted") {
            api.LMSSetValue("cmi.core.lesson_status", "incomplete");
        }
        addEventListener("pagehide", () => api.LMSFinish(""), { once: true });
    }

    // The core has drawn a spiral to its end.
    completed() {
        this.api.LMSSetValue("cmi.core.lesson_status", "completed");
        this.api.LMSCommit("");
    }
}
