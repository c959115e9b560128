// After the core's factory, which emscripten writes: the factory handed on with the core's
// WebAssembly as bytes, decoded when the page asks for the core from the base64 text of the data
// block before this script, which the browser only reads past (as a string in the script, it would
// be read once more as the script is compiled). Browsers without Uint8Array.fromBase64 take the
// byte loop. The core's script comes after the page's, which has shown the form before the browser
// reads this one: the page finds the factory on globalThis, or is told when it is there.
globalThis.createSpiralaCore = ((factory) => (settings) => {
    const base64 = document.getElementById("core-wasm").textContent;
    let wasmBinary;
    if (Uint8Array.fromBase64) {
        wasmBinary = Uint8Array.fromBase64(base64);
    } else {
        const bytes = atob(base64);
        wasmBinary = new Uint8Array(bytes.length);
        for (let i = 0; i < bytes.length; ++i) wasmBinary[i] = bytes.charCodeAt(i);
    }
    return factory(Object.assign({ wasmBinary }, settings));
})(createSpiralaCore);
dispatchEvent(new Event("spirala-core"));
