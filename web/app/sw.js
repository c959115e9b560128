// The installed page's worker: it keeps the page, its manifest, its icons and itself, so that the
// page opens and runs where the server cannot be reached, and answers from what it keeps first.
// Each build keeps its files apart, under its own name; a new build's worker takes over as soon as
// it is installed and removes what older builds of the page in the same folder kept.
const build = "@BUILD@";
const files = @FILES@;
// Other pages, and other copies of this one, may keep their own files on the same server.
const prefix = `spirala ${self.registration.scope} `;
const kept = prefix + build;

self.addEventListener("install", (event) => {
    event.waitUntil(caches.open(kept)
        .then((cache) => cache.addAll(files.map((file) => new Request(file, { cache: "reload" }))))
        .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
    event.waitUntil(caches.keys()
        .then((names) => Promise.all(names
            .filter((name) => name.startsWith(prefix) && name !== kept)
            .map((name) => caches.delete(name))))
        .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
    const request = event.request;
    if (request.method !== "GET") return;
    // The folder's own address is the page's.
    const asked = request.url === self.registration.scope ? "index.html" : request;
    event.respondWith(caches.open(kept)
        .then((cache) => cache.match(asked))
        .then((found) => found ?? fetch(request)));
});
