// After the core's factory, which emscripten writes: the factory handed on with the core's
// WebAssembly as bytes. The data block before this script holds them deflated, as base64 text,
// which the browser only reads past (as a string in the script, it would be read once more as the
// script is compiled); the browser's own DecompressionStream inflates them, started as soon as
// this script runs, right after the block, and awaited only once the page asks for the core. Browsers without
// Uint8Array.fromBase64 take the byte loop; a browser without DecompressionStream fails the core
// as one without WebAssembly does. The core's script comes after the page's, which has shown the
// form before the browser reads this one: the page finds the factory on globalThis, or is told
// when it is there.
globalThis.createSpiralaCore = ((factory, wasm) => {
    // A failure is the page's to report, once it asks for the core.
    wasm.catch(() => {});
    return async (settings) => factory(Object.assign({ wasmBinary: await wasm }, settings));
})(createSpiralaCore, (async () => {
    const base64 = document.getElementById("core-wasm").textContent;
    let bytes;
    if (Uint8Array.fromBase64) {
        bytes = Uint8Array.fromBase64(base64);
    } else {
        const text = atob(base64);
        bytes = new Uint8Array(text.length);
        for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
    }
    // Written straight into the stream: a Blob's stream would read the bytes back from the
    // browser's store of blobs, which takes longer than the inflation itself.
    const inflation = new DecompressionStream("deflate-raw");
    const writer = inflation.writable.getWriter();
    const [, , inflated] = await Promise.all([writer.write(bytes), writer.close(),
        new Response(inflation.readable).arrayBuffer()]);
    return new Uint8Array(inflated);
})());
dispatchEvent(new Event("spirala-core"));
