// Where the web edition's main thread spends the time from its "spirala-form" mark to its
// "spirala-ready" mark, from a Chromium trace of each start: the HTML parser, the scripts' compiling
// and running, the inflation of the core's WebAssembly, its compiling and instantiating, style and
// layout, and the time the thread waits. Each slice of the trace counts once, without the slices
// within it; each kind is summed per start and the median of the starts printed, with the slices
// that take longest by name. One start first is not counted, as in bench/web_startup.mjs.
// Usage: node bench/web_startup_trace.mjs [path of spirala.html] [--runs=N, 9 unless given]
import { resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { launchChromium, pagePath } from "../web/tests/browsers.js";

const options = process.argv.slice(2);
const runs = Number(options.find((o) => o.startsWith("--runs="))?.slice(7) ?? 9);
if (!Number.isInteger(runs) || runs < 1) throw new Error("--runs takes a whole number above 0");
const url = pathToFileURL(resolve(options.find((o) => !o.startsWith("--")) ?? pagePath)).href;
const categories = ["devtools.timeline", "disabled-by-default-devtools.timeline", "v8", "v8.wasm",
    "blink", "blink.user_timing", "loading"];

// The first rule whose pattern the slice's name matches gives its kind.
const kinds = [
    ["WebAssembly: inflating", /^DecompressionStream/],
    ["WebAssembly: instantiating", /Instantiate/],
    ["WebAssembly: compiling", /^(v8\.)?wasm\./],
    ["scripts: compiling", /^v8\.(compile|parse)/i],
    ["style and layout", /Style|Layout|recalc|Paint|Prepaint|Shape/],
    ["HTML parser", /^(ParseHTML|HTMLDocumentParser|HTMLParserScriptRunner|PendingScript)/],
    ["scripts: continuing after an await (a task's own time)", /^RunTask$/],
    ["scripts: running", /^(v8\.|V8\.|EvaluateScript|FunctionCall|RunMicrotasks|EventDispatch)/],
];
const kindOf = (name) => kinds.find(([, pattern]) => pattern.test(name))?.[0] ?? "other";

// Each slice's time within [from, to] less that of the slices within it, on one thread.
function selfTimes(slices, from, to) {
    const clipped = (s) => Math.max(0, Math.min(s.ts + s.dur, to) - Math.max(s.ts, from));
    const sorted = [...slices].sort((a, b) => a.ts - b.ts || b.dur - a.dur);
    const stack = [];
    const times = new Map();
    for (const slice of sorted) {
        while (stack.length && stack.at(-1).ts + stack.at(-1).dur <= slice.ts) stack.pop();
        const own = clipped(slice);
        times.set(slice, (times.get(slice) ?? 0) + own);
        if (stack.length) times.set(stack.at(-1), times.get(stack.at(-1)) - own);
        stack.push(slice);
    }
    return times;
}

function analyse(events) {
    const mark = (name) => events.find((e) => e.name === name && e.cat.includes("user_timing"));
    const form = mark("spirala-form");
    const ready = mark("spirala-ready");
    if (!form || !ready) throw new Error("the trace holds no spirala-form or spirala-ready mark");
    const slices = events.filter((e) => e.ph === "X" && e.pid === ready.pid && e.tid === ready.tid
        && e.dur > 0 && e.ts < ready.ts && e.ts + e.dur > form.ts);
    const byKind = new Map([...kinds.map(([kind]) => [kind, 0]), ["other", 0]]);
    const byName = new Map();
    let busy = 0;
    for (const [slice, time] of selfTimes(slices, form.ts, ready.ts)) {
        byKind.set(kindOf(slice.name), byKind.get(kindOf(slice.name)) + time);
        byName.set(slice.name, (byName.get(slice.name) ?? 0) + time);
        busy += time;
    }
    const total = ready.ts - form.ts;
    byKind.set("waiting", total - busy);
    return { total, byKind, byName };
}

const browser = await launchChromium();
const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
const starts = [];
for (let run = -1; run < runs; ++run) {
    const page = await context.newPage();
    await browser.startTracing(page, { categories });
    await page.goto(url);
    await page.waitForFunction(() => performance.getEntriesByName("spirala-ready").length > 0);
    const trace = JSON.parse((await browser.stopTracing()).toString());
    await page.close();
    if (run >= 0) starts.push(analyse(trace.traceEvents ?? trace));
}
await browser.close();

function median(values) {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = Math.floor(sorted.length / 2);
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}
const ms = (microseconds) => `${(microseconds / 1000).toFixed(2)} ms`;
const medianOf = (key, name) => median(starts.map((s) => s[key].get(name) ?? 0));

console.log(`spirala-form to spirala-ready on the main thread, traced, median of ${runs}:`,
    ms(median(starts.map((s) => s.total))));
for (const kind of starts[0].byKind.keys()) console.log(`  ${kind}: ${ms(medianOf("byKind", kind))}`);
const names = new Set(starts.flatMap((s) => [...s.byName.keys()]));
console.log("the slices that take longest:");
for (const [name, time] of [...names].map((n) => [n, medianOf("byName", n)])
    .sort((a, b) => b[1] - a[1]).slice(0, 10)) {
    console.log(`  ${name}: ${ms(time)}`);
}
