// A key sequence as the core writes it ("Ctrl+Shift+C", "Alt+P"), what screen readers are told of
// it, and whether a key press is it. A letter counts by its key or by where it sits, as Alt with a
// letter types another character on some keyboards (a Mac's Option).
export function keySequence(text) {
    const parts = text.split("+");
    const key = parts.pop().toLowerCase();
    const letter = /^[a-z]$/.test(key) ? `Key${key.toUpperCase()}` : null;
    return {
        text,
        ariaKeyShortcuts: text.replace("Ctrl", "Control"),
        matches: (event) => (event.key.toLowerCase() === key || event.code === letter)
            && (event.ctrlKey || event.metaKey) === parts.includes("Ctrl")
            && event.shiftKey === parts.includes("Shift") && event.altKey === parts.includes("Alt"),
    };
}
