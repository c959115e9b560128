// A key sequence as the core writes it ("Ctrl+Shift+C"), what screen readers are told of it, and
// whether a key press is it.
export function keySequence(text) {
    const parts = text.split("+");
    const key = parts.pop().toLowerCase();
    return {
        text,
        ariaKeyShortcuts: text.replace("Ctrl", "Control"),
        matches: (event) => event.key.toLowerCase() === key
            && (event.ctrlKey || event.metaKey) === parts.includes("Ctrl")
            && event.shiftKey === parts.includes("Shift") && event.altKey === parts.includes("Alt"),
    };
}
