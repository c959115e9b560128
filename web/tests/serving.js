// The page served as a school's web server serves it, over HTTP on the loopback, so that its link
// leads to a web page and its box shows the link's QR code.
import { readFile } from "node:fs/promises";
import { createServer } from "node:http";
import { basename, dirname, join } from "node:path";
import { testPagePath } from "./browsers.js";

// Serves the test build's folder at http://127.0.0.1:<port>/ until stopped. A file is found by its
// name in whatever folder the address gives, so that the page can be served at an address of any
// length.
export async function servePage() {
    const root = dirname(testPagePath);
    const server = createServer(async (request, response) => {
        const name = basename(new URL(request.url, "http://server").pathname);
        try {
            const body = await readFile(join(root, name));
            response.writeHead(200, { "Content-Type": "text/html; charset=utf-8" });
            response.end(body);
        } catch {
            response.writeHead(404);
            response.end();
        }
    });
    await new Promise((done) => server.listen(0, "127.0.0.1", done));
    return {
        url: (path = "") => `http://127.0.0.1:${server.address().port}/${path}${basename(testPagePath)}`,
        stop: () => new Promise((done) => {
            server.close(done);
            server.closeAllConnections();
        }),
    };
}
