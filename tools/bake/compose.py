"""Expands parts into plain, self-contained SVG.

Each <use href="#id"> becomes a copy of that part, so a class on the <use> (a coat, a skin tone) recolours the copy.
A document holds only the definitions and style rules that it can use, so its hash changes only when its looks may.
"""
import copy
import re
import xml.etree.ElementTree as ET
from html import escape

from files import BakeError, digest, files_below

# Elements that are never drawn in place, but named by url(#id).
DEFINITIONS = {"clipPath", "mask", "pattern", "linearGradient", "radialGradient", "filter", "marker"}
PLACEHOLDER = re.compile(r"\{([\w-]+)\}")
URL = re.compile(r"url\(#([^)]+)\)")


def fill(text, values):
    try:
        return PLACEHOLDER.sub(lambda match: str(values[match[1]]), text)
    except KeyError as missing:
        raise BakeError(f"no value for {{{missing.args[0]}}}") from None


def read_svg(path):
    try:
        root = ET.parse(path).getroot()
    except ET.ParseError as error:
        raise BakeError(f"{path}:{error.position[0]}: {error}") from None
    for node in root.iter():
        node.tag = node.tag.rpartition("}")[2]
        node.attrib = {name.rpartition("}")[2]: value for name, value in node.items()}
    return root


def use(part, classes="", size=None):
    node = ET.Element("use", {"href": f"#{part}", "class": classes})
    if size:
        node.attrib.update(width=str(size[0]), height=str(size[1]))
    return node


def _stretched(part, width, height):
    """Grows a part as a nine-slice would: its rects, except in the direction that their data-keep names."""
    if "data-size" not in part.attrib:
        raise BakeError(f'"{part.get("id")}" has no data-size, so it cannot be given a width and height')
    part = copy.deepcopy(part)
    for side, wanted, base in zip(("width", "height"), (width, height), part.get("data-size").split()):
        for rect in part.iter("rect"):
            if wanted and rect.get("data-keep") != side[0]:
                rect.set(side, str(float(rect.get(side)) + float(wanted) - float(base)))
    return part


def _element(tag, attributes, inner):
    listed = "".join(f' {name}="{escape(value)}"' for name, value in attributes.items() if value)
    return f"<{tag}{listed}>{inner}</{tag}>"


class Styles:
    """The rules of all style sheets, one selector each."""

    def __init__(self, paths):
        self._rules = []
        self._chosen = {}
        for path in paths:
            text = re.sub(r"/\*.*?\*/", "", path.read_text(encoding="utf-8"), flags=re.S)
            if text.count("{") != text.count("}"):
                raise BakeError(f"{path}: unbalanced braces")
            for selectors, body in re.findall(r"([^{}]+)\{([^{}]*)\}", text):
                for selector in selectors.split(","):
                    needed = frozenset(re.findall(r"\.([\w-]+)", re.sub(r"\(.*?\)|\[.*?\]", "", selector)))
                    self._rules.append((needed, " ".join(f"{selector.strip()}{{{body}}}".split())))

    def matching(self, markup):
        classes = frozenset(" ".join(re.findall(r' class="([^"]*)"', markup)).split())
        if classes not in self._chosen:
            self._chosen[classes] = "".join(rule for needed, rule in self._rules if needed <= classes)
        return self._chosen[classes]


class Library:
    """Every part and style rule of an art folder."""

    def __init__(self, art_dir):
        self._styles = Styles(files_below(art_dir, "*.css"))
        self._parts = {}
        self._homes = {}
        self._definitions = {}
        # Most nodes hold no {name}; they are expanded once. Counting the fills tells which.
        self._constant = {}
        self._fills = 0
        for path in files_below(art_dir / "parts", "*.svg"):
            self.add(path)

    def __contains__(self, part):
        return part in self._parts

    def add(self, path):
        root = read_svg(path)
        for node in root.iter():
            name = node.get("id")
            if name in self._parts:
                raise BakeError(f'{path}: the id "{name}" is already used in {self._homes[name]}')
            if name:
                self._parts[name], self._homes[name] = node, path
        return root

    def document(self, node, values):
        """A whole SVG document that draws `node` in its own units."""
        try:
            body = self._expand(node, values)
        except RecursionError:
            raise BakeError("a part uses itself") from None
        definitions = {}
        while True:
            markup = body + "".join(definitions.values())
            rules = self._link(self._styles.matching(markup), values)
            missing = sorted(set(URL.findall(markup + rules)) - definitions.keys())
            if not missing:
                break
            definitions.update((name, self._definitions[name]) for name in missing)
        # The definitions stand inside the outer classes, so that a coat can colour a pattern or a gradient.
        defs = _element("defs", {"class": fill(node.get("class", ""), values)}, "".join(definitions.values()))
        return f'<svg xmlns="http://www.w3.org/2000/svg"><style>{escape(rules, False)}</style>{defs}{body}</svg>'

    def _part(self, name):
        if name not in self._parts:
            raise BakeError(f'no part "{name}"')
        return self._parts[name]

    def _fill(self, text, values):
        if not text or "{" not in text:
            return text or ""
        self._fills += 1
        return fill(text, values)

    def _link(self, text, values):
        return URL.sub(lambda match: f"url(#{self._define(match[1], values)})", text) if "url(" in text else text

    def _define(self, name, values):
        """Expands a definition and returns its new id, which differs where the values make it differ."""
        node = self._part(name)
        if node.tag not in DEFINITIONS:
            raise BakeError(f'url(#{name}) names a <{node.tag}>')
        markup = self._expand(node, values)
        name = f"{name}-{digest(markup)[:8]}"
        self._definitions[name] = markup.replace(f"<{node.tag}", f'<{node.tag} id="{name}"', 1)
        return name

    def _expand(self, node, outer, clipping=False):
        if (node, clipping) in self._constant:
            return self._constant[node, clipping]
        fills = self._fills
        own = {key[5:]: self._fill(text, outer) for key, text in node.items()
               if key.startswith("data-") and key[5:] not in outer}
        values = own | outer if own else outer
        attributes = {key: self._link(self._fill(text, values), values) for key, text in node.items()
                      if key != "id" and not key.startswith("data-")}
        if node.tag == "use":
            markup = self._copy(attributes, values, clipping)
        else:
            inner = escape(self._fill(node.text, values).strip("\n"), False) if node.tag in ("text", "tspan") else ""
            for child in node:
                if child.tag not in DEFINITIONS and child.tag != "defs":
                    inner += self._expand(child, values, node.tag == "clipPath")
                if child.tag == "tspan":
                    inner += escape(self._fill(child.tail, values), False)
            markup = _element("g" if node.tag == "svg" else node.tag, attributes, inner)
        if fills == self._fills:
            self._constant[node, clipping] = markup
        return markup

    def _copy(self, attributes, values, clipping):
        take = attributes.pop
        name = take("href", "")[1:]
        if name.endswith("-none"):
            return ""
        part = self._part(name)
        if "width" in attributes or "height" in attributes:
            part = _stretched(part, take("width", None), take("height", None))
        transform = f"translate({take('x', 0)} {take('y', 0)}) {take('transform', '')}".strip()
        if clipping:  # A clip path may hold shapes, but no groups.
            part = copy.deepcopy(part)
            part.set("transform", f"{transform} {part.get('transform', '')}".strip())
        try:
            inner = self._expand(part, values, clipping)
        except BakeError as error:
            raise BakeError(f'{error}, in "{name}"') from None
        return inner if clipping else _element("g", attributes | {"transform": transform}, inner)
