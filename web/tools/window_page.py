# SPDX-License-Identifier: MIT
"""The page's window, written from the desktop window's own tables.

Reads the control table (app/control_table.cpp) and the mode table
(app/mode_table.h), so that the page places, names and orders its controls
exactly as the desktop does, and gives the window's HTML and the CSS of its
wide layout (twips / 15 = CSS pixels).
"""
import html
import re

ROW = re.compile(
    r'\{"(?P<key>[\w()]+)",\s*(?P<kind>k\w+),\s*(?P<container>k\w+),\s*(?P<left>\d+),\s*'
    r'(?P<top>\d+),\s*(?P<width>\d+),\s*(?P<height>\d+),\s*(?P<content>"[^"]*"|k\w+),\s*'
    r'(?P<colour>k\w+)\}')
FIELD_ROW = re.compile(
    r'\{(?P<field>k\w+),\s*"(?P<control>Text1\(\d+\))",\s*(?P<role>k\w+),\s*"(?P<name>\w+)",\s*'
    r'"(?P<unit>\w*)"\}')
CAPTION = re.compile(r'\{"(?P<control>\w+)",\s*"(?P<name>[^"]+)"\}')
STEP = re.compile(r'\{"(?P<control>[\w()]+)",\s*(?P<enabled>true|false)\}')
TWIPS_PER_PIXEL = 15
BITMAPS = {"kBanner": "banner", "kCompute": "compute", "kExit": "exit"}
COLOURS = {
    "kWindowBackground": "var(--window-background)",
    "kButtonFace": "var(--button-face)",
    "kActiveBorder": "var(--active-border)",
    "kButtonText": "var(--button-text)",
    "kGreen": "rgb(0, 128, 0)",
    "kGrey": "rgb(128, 128, 128)",
    "kWhite": "rgb(255, 255, 255)",
}


def element_id(key):
    """Text1(3) -> Text1-3: an id that CSS selectors take as it is."""
    return key.replace("(", "-").replace(")", "")


def block(source, name):
    start = source.index(name)
    return source[start:source.index(");", start)]


class WindowTables:
    def __init__(self, control_table_source, mode_table_source):
        self.controls = [m.groupdict() for m in ROW.finditer(block(control_table_source, "kControls ="))]
        self.fields = [m.groupdict() for m in FIELD_ROW.finditer(block(control_table_source, "kFieldRows ="))]
        self.focus_order = re.findall(r'"([\w()]+)"', block(control_table_source, "kFocusOrder ="))
        self.captions = {m["control"]: m["name"] for m in
                         CAPTION.finditer(block(control_table_source, "kAccessibleCaptions ="))}
        self.modes = {}
        for mode in ("kFindDiffPressureMode", "kFindFlowMode"):
            start = mode_table_source.index(mode + " =")
            text = mode_table_source[start:mode_table_source.index("}};", start)]
            self.modes[mode] = [(m["control"], m["enabled"] == "true") for m in STEP.finditer(text)]
        self.by_key = {c["key"]: c for c in self.controls}
        # What the page shows before its script runs: the start-up state.
        self.disabled_at_start = {k for k, enabled in self.modes["kFindFlowMode"] if not enabled}
        if len(self.controls) < 40 or len(self.fields) != 11 or len(self.focus_order) < 17:
            raise SystemExit("window_page.py: the control table no longer reads as expected")

    def caption(self, key):
        content = self.by_key[key]["content"]
        return content[1:-1] if content.startswith('"') else ""

    def field_name(self, row):
        """As the desktop names a field for screen readers: 管径输入 (mm)."""
        name = self.caption(row["name"]).replace(" ", "").replace("：", "")
        name += "输入" if row["role"] == "kInput" else "结果"
        unit = self.caption(row["unit"]) if row["unit"] else ""
        return f"{name} ({unit})" if unit else name

    def tab_index(self, key):
        return self.focus_order.index(key) + 1 if key in self.focus_order else None

    # ---- HTML ----

    def control_html(self, c):
        key, kind = c["key"], c["kind"]
        ident = element_id(key)
        tab = self.tab_index(key)
        tab_attr = f' tabindex="{tab}"' if tab else ""
        if key in self.disabled_at_start:
            tab_attr += " disabled"
        if kind == "kShape" or kind == "kImage":
            return f'<div id="{ident}" class="{kind[1:].lower()}" aria-hidden="true"></div>'
        if kind == "kPictureBox":
            bitmap = BITMAPS[c["content"]]
            return (f'<div id="{ident}" class="picture-box" role="img" aria-label="'
                    f'{html.escape(self.captions[key])}"{tab_attr}>'
                    f'<img src="bitmaps/{bitmap}.png" srcset="bitmaps/{bitmap}@2x.png 2x" alt=""></div>')
        if kind == "kGraphicalButton":
            bitmap = BITMAPS[c["content"]]
            return (f'<button id="{ident}" class="graphical-button" type="button" aria-label="'
                    f'{html.escape(self.captions[key])}"{tab_attr}>'
                    f'<img src="bitmaps/{bitmap}.png" srcset="bitmaps/{bitmap}@2x.png 2x" alt=""></button>')
        if kind == "kOptionButton":
            checked = " checked" if key == "Option1(1)" else ""
            return (f'<label id="{ident}" class="option-button"><input type="radio" name="{ident}"'
                    f'{tab_attr}{checked}><span>{html.escape(self.caption(key))}</span></label>')
        if kind == "kGroupBox":
            raise ValueError("group boxes are written by window_html")
        raise ValueError(f"no field row holds {key}")

    def field_row_html(self, row):
        parts = [f'<div id="row-{element_id(row["control"])}" class="field-row">']
        name = self.by_key[row["name"]]
        parts.append(f'<span id="{name["key"]}" class="name-label" aria-hidden="true">'
                     f'{html.escape(self.caption(name["key"]))}</span>')
        ident = element_id(row["control"])
        parts.append(f'<input id="{ident}" class="text-field" type="text" inputmode="decimal" '
                     f'autocomplete="off" spellcheck="false" aria-label="{html.escape(self.field_name(row))}" '
                     f'tabindex="{self.tab_index(row["control"])}" value="0"'
                     + (" disabled" if row["control"] in self.disabled_at_start else "") + ">")
        if row["unit"]:
            parts.append(f'<span id="{row["unit"]}" class="unit-label" aria-hidden="true">'
                         f'{html.escape(self.caption(row["unit"]))}</span>')
        parts.append("</div>")
        return "".join(parts)

    def window_html(self):
        in_rows = {}
        for row in self.fields:
            for key in (row["control"], row["name"], row["unit"]):
                in_rows[key] = row
        containers = {"kForm": []}
        for c in self.controls:
            if c["kind"] == "kGroupBox":
                containers["k" + c["key"]] = []
        written = set()
        for c in self.controls:
            if c["kind"] == "kGroupBox":
                containers["kForm"].append(("group", c))
                continue
            row = in_rows.get(c["key"])
            if row:
                if row["control"] not in written:
                    written.add(row["control"])
                    containers[c["container"]].append(("row", row))
                continue
            containers[c["container"]].append(("control", c))

        def items(container):
            out = []
            for what, thing in containers[container]:
                if what == "row":
                    out.append(self.field_row_html(thing))
                elif what == "control":
                    out.append(self.control_html(thing))
                else:
                    ident = thing["key"]
                    out.append(f'<div id="{ident}" class="group-box" role="group" aria-labelledby="{ident}-caption">'
                               f'<span id="{ident}-caption" class="group-caption">{html.escape(self.caption(ident))}</span>'
                               + "".join(items("k" + ident)) + "</div>")
            return out
        return "\n".join(items("kForm"))

    # ---- CSS ----

    def layout_css(self):
        rules = []
        for c in self.controls:
            px = {k: int(c[k]) // TWIPS_PER_PIXEL for k in ("left", "top", "width", "height")}
            colour = COLOURS[c["colour"]]
            paint = "border-color" if c["kind"] == "kShape" else "background-color"
            rules.append(f'#{element_id(c["key"])} {{ left: {px["left"]}px; top: {px["top"]}px; '
                         f'width: {px["width"]}px; height: {px["height"]}px; {paint}: {colour}; }}')
        return "\n".join(rules)

    def narrow_order_css(self):
        """In one column the controls follow the window's focus order; the
        banner heads the column."""
        rules = []
        for key in self.focus_order:
            c = self.by_key[key]
            if c["kind"] == "kPictureBox":
                continue
            selector = f'#row-{element_id(key)}' if c["kind"] == "kTextField" else f'#{element_id(key)}'
            rules.append(f"{selector} {{ order: {self.focus_order.index(key) + 1}; }}")
        return "\n".join(rules)

    def modes_js(self):
        def steps(mode):
            return "[" + ", ".join(f'["{element_id(k)}", {str(e).lower()}]' for k, e in self.modes[mode]) + "]"
        fields = "[" + ", ".join(f'"{element_id(r["control"])}"' for r in self.fields) + "]"
        return ("// Written from the window's tables by web/tools/window_page.py.\n"
                "const windowTables = {\n"
                "  findDiffPressureMode: " + steps("kFindDiffPressureMode") + ",\n"
                "  findFlowMode: " + steps("kFindFlowMode") + ",\n"
                "  // Text1(0) to Text1(10), by field index.\n"
                "  fieldIds: " + fields + ",\n"
                "};\n")
