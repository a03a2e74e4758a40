"""What the tables in api/ describe. api/README.md gives the notation."""

import re
from dataclasses import dataclass, field


@dataclass
class Parameter:
    kind: str  # value, in, out, inout, heap, text or raw
    type: str
    name: str
    optional: bool = False
    size: str = ""  # the element count of an array
    at_most: bool = False  # size is a bound, not the count

    @property
    def fixed(self):
        return not self.at_most and bool(re.fullmatch(r"\d+|[A-Z][A-Z0-9_]*", self.size))

    @property
    def element(self):
        if self.kind != "in":
            return self.type
        return f"{self.type} const" if self.type.endswith("*") else f"const {self.type}"

    def declaration(self, suffix=""):
        name = self.name + suffix
        if self.kind == "raw":
            return re.sub(rf"\b{self.name}\b", name, self.type) if self.name else self.type
        if self.kind == "value":
            return f"{self.type} {name}"
        if self.kind == "text":
            return f"const char *{name}"
        if self.fixed:
            return f"{self.element} {name}[{self.size}]"
        stars = "**" if self.kind == "heap" else "*"
        return f"{self.element} {stars}{name}".replace("* *", "**")


@dataclass
class Export:
    name: str
    form: str  # Hnd, M, plain, or fn for a function that has no reader


@dataclass
class Function:
    """One parameter list and one call, exported under one or more names."""

    parameters: list
    exports: list
    call: str = ""  # empty: the export is written by hand
    targets: list = field(default_factory=list)
    returns: str = "QOR_STATUS"
    failure: str = "QOR_NO_MEMORY_ERROR"
    null: dict = field(default_factory=dict)
    quiet: bool = False
    quiet_names: list = field(default_factory=list)
    note: str = ""
    before: str = ""  # a call made before the pointers are checked
    handle_optional: bool = False  # the call sees `handle`, which may be null, and no `reader`

    @property
    def has_reader(self):
        return self.exports[0].form != "fn"

    def signature(self, export):
        declarations = [p.declaration() for p in self.parameters]
        if export.form in ("Hnd", "M"):
            declarations.insert(0, "QOR_HANDLE *handle")
        gap = "" if self.returns.endswith("*") else " "
        return f"{self.returns}{gap}{export.name}(", declarations or ["void"]


@dataclass
class Operation:
    doc: list
    functions: list


@dataclass
class Data:
    doc: list
    declaration: str
    name: str


@dataclass
class Verbatim:
    lines: list


@dataclass
class Table:
    path: str  # below api/, without the ending
    doc: list = field(default_factory=list)
    includes: list = field(default_factory=list)
    uses: list = field(default_factory=list)
    named_enums: list = field(default_factory=list)
    items: list = field(default_factory=list)

    @property
    def functions(self):
        return [f for item in self.items if isinstance(item, Operation) for f in item.functions]

    @property
    def names(self):
        data = [item.name for item in self.items if isinstance(item, Data)]
        return data + [export.name for f in self.functions for export in f.exports]
