"""The designed form as the page's markup, written into the page when it is put together, so that
the browser shows the form as it reads the page, before any script runs: each control at its
designed place, in creation order, its place in reading order for the layouts that flow, Tab along
the designed chain. The plot stands apart from the panel of the other controls, which the page's
own controls join later. What the style sheet scales each control by (its designed place, size and
font, as plain numbers) goes into rules of the style sheet by the control's id, as a content
security policy that allows one style sheet takes no style attributes."""

from html import escape


def _attributes(values):
    return "".join(f' {name}="{escape(str(value))}"' if value is not True else f" {name}"
                   for name, value in values.items() if value is not None)


class _Node:
    def __init__(self, tag, attributes=None, text=""):
        self.tag, self.attributes, self.text, self.children = tag, attributes or {}, text, []

    def html(self):
        start = f"<{self.tag}{_attributes(self.attributes)}>"
        if self.tag == "input":
            return start
        inner = escape(self.text, quote=False) + "".join(c.html() for c in self.children)
        return f"{start}{inner}</{self.tag}>"


def _variables(values):
    return " ".join(f"--{name}: {value};" for name, value in values.items())


def form_markup(design):
    """The form's markup and the style rules of its controls, from the core's design."""
    controls = design["controls"]
    buddies = {b["label"]: b["field"] for b in design["buddies"]}
    reading = sorted(controls, key=lambda c: (c["top"] + c["height"] / 2, c["left"]))
    nodes, rules = {}, []
    main = _Node("main", {"class": "form", "id": "Form1"})
    panel = _Node("div", {"class": "panel"})
    for c in controls:
        kind = c["kind"]
        classes = []
        if kind == "image":
            node = _Node("canvas", {"class": "plot", "width": 0, "height": 0, "role": "img"})
        elif kind == "groupBox":
            node = _Node("fieldset", {"class": "group"})
            node.children.append(_Node("legend", text=c["text"]))
        elif kind == "edit":
            # Any text, however long; the browser selects the whole text when Tab enters a field.
            # A touch keyboard offers digits with the decimal point and the minus sign.
            node = _Node("input", {"type": "text", "value": c["text"] or None, "spellcheck": "false",
                                   "autocomplete": "off", "inputmode": "decimal"})
        elif kind == "button":
            node = _Node("button", {"type": "button"}, c["text"])
        else:
            node = _Node("label" if c["name"] in buddies else "p", {"for": buddies.get(c["name"])},
                         c["text"])
            classes.append("label")
        if c["pointSize"]:
            classes.append("sized")
        if c["red"]:
            classes.append("red")
        if classes:
            node.attributes["class"] = " ".join([node.attributes.get("class", "")] + classes).strip()
        node.attributes["id"] = c["name"]
        variables = {"left": c["left"], "top": c["top"], "width": c["width"],
                     "height": c["height"], "order": reading.index(c)}
        if c["pointSize"]:
            variables["points"] = c["pointSize"]
        rules.append(f"#{c['name']} {{ {_variables(variables)} }}")
        parent = nodes[c["parent"]] if c["parent"] else main if kind == "image" else panel
        parent.children.append(node)
        node.parent = parent
        nodes[c["name"]] = node
    descriptions = _Node("div", {"hidden": True})
    for a in design["accessibility"]:
        node = nodes[a["name"]]
        if a["accessibleName"]:
            node.attributes["aria-label"] = a["accessibleName"]
        node.attributes["aria-describedby"] = f"{a['name']}-description"
        descriptions.children.append(
            _Node("span", {"id": f"{a['name']}-description"}, a["description"] or ""))
    # Tab follows the document's order: each control of the chain goes after the others of its
    # parent, in the chain's order.
    for name in design["tabChain"]:
        node = nodes[name]
        node.parent.children.remove(node)
        node.parent.children.append(node)
    # The angle field takes the focus as the page opens (formshown.js); the browser's autofocus
    # would come later, and complain of the focus already given.
    main.attributes["data-first-field"] = design["fields"][0]
    # The tip's read-out where the plot shows too small for it over the plot: in the column of
    # controls, or after the plot where the layout flows. Screen readers hear it with the plot's
    # description.
    readout = design["readoutPlace"]
    panel.children.append(_Node("p", {"id": "ReadoutLine", "class": "readout", "hidden": True,
                                      "aria-hidden": "true"}))
    rules.append("#ReadoutLine { " + _variables({
        "left": readout["left"], "top": readout["top"], "width": readout["width"],
        "height": readout["height"]}) + " }")
    main.children.append(panel)
    # What the designed layout scales the form by: the right and bottom edges of its controls, and
    # its font.
    extent = design["extent"]
    rules.append("#Form1 { " + _variables({
        "content-right": extent["left"] + extent["width"],
        "content-bottom": extent["top"] + extent["height"],
        "points": design["pointSize"]}) + " }")
    # What a screen reader is told of a press of a button before the program runs.
    preparing = _Node("p", {"id": "preparing", "class": "visually-hidden", "aria-live": "polite",
                            "data-text": design["texts"]["PreparingText"]})
    return main.html() + descriptions.html() + preparing.html(), "\n".join(rules)
