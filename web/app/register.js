// Served over http(s), the page keeps itself for offline use through its worker, sw.js beside it,
// once it has loaded; a page opened from a file has no worker.
if (location.protocol === "https:" || location.protocol === "http:") {
    addEventListener("load", () => navigator.serviceWorker?.register("sw.js"));
}
