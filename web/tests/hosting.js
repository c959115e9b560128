// The page's packages as the tests host them: each zip, beside the page, unpacked into a folder of
// its own, and a static web server on the loopback for a folder, as a school's server or a
// learning platform serves files: each file with its type, a folder's address with its index.html.
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { readFile } from "node:fs/promises";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import { dirname, extname, join, resolve, sep } from "node:path";
import { pagePath } from "./browsers.js";

export const scormZip = join(dirname(pagePath), "spirala-scorm.zip");
export const webZip = join(dirname(pagePath), "spirala-web.zip");

// A folder of its own, removed by `remove()`; `unpack(zip, into)` unpacks a zip into it.
export function scratchFolder() {
    const path = mkdtempSync(join(tmpdir(), "spirala-hosted-"));
    return {
        path,
        unpack: (zip, into = ".") => {
            execFileSync("python3", ["-m", "zipfile", "-e", zip, join(path, into)]);
            return join(path, into);
        },
        remove: () => rmSync(path, { recursive: true, force: true }),
    };
}

const types = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".webmanifest": "application/manifest+json",
    ".png": "image/png",
    ".xml": "application/xml",
};

// Serves `root` at http://<host>:<port>/ until stopped; `host` another name of the loopback
// makes another origin.
export async function serve(root, host = "127.0.0.1") {
    const base = resolve(root);
    const server = createServer(async (request, response) => {
        const path = decodeURIComponent(new URL(request.url, "http://server").pathname);
        const file = join(base, path, path.endsWith("/") ? "index.html" : "");
        try {
            if (!file.startsWith(base + sep)) throw new Error("outside the folder");
            const body = await readFile(file);
            response.writeHead(200, { "Cache-Control": "no-cache",
                "Content-Type": types[extname(file)] ?? "application/octet-stream" });
            response.end(body);
        } catch {
            response.writeHead(404);
            response.end();
        }
    });
    await new Promise((done) => server.listen(0, host, done));
    return {
        url: `http://${host}:${server.address().port}/`,
        // Open connections too, so that nothing more is answered.
        stop: () => new Promise((done) => {
            server.close(done);
            server.closeAllConnections();
        }),
    };
}
