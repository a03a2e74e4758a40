"""Writes the public C headers."""

import re

from model import Data, Verbatim

WIDTH = 100
ACCESS = {"in": "read", "out": "written", "inout": "read and written"}


def comment(lines):
    if len(lines) == 1 and len(lines[0]) <= WIDTH - 7:
        return [f"/** {lines[0]} */"]
    return ["/**"] + [f" * {line}".rstrip() for line in lines] + [" */"]


def prototype(function, export):
    start, declarations = function.signature(export)
    lines = ["QOR_API " + start]
    for index, declaration in enumerate(declarations):
        piece = declaration + (");" if index == len(declarations) - 1 else ",")
        gap = " " if index else ""
        if len(lines[-1] + gap + piece) > WIDTH:
            lines.append("    " + piece)
        else:
            lines[-1] += gap + piece
    return lines


def buffer_notes(functions):
    """What the prototypes cannot show: sizes that are not constants, ownership, null pointers."""
    notes = []
    for parameter in (p for function in functions for p in function.parameters):
        facts = []
        if parameter.size and not parameter.fixed:
            unit = "bytes" if parameter.type in ("uint8_t", "char") else "elements"
            bound = "at most " if parameter.at_most else ""
            facts.append(f"{bound}`{parameter.size}` {unit}, {ACCESS[parameter.kind]}")
        if parameter.kind == "heap":
            facts.append("allocated on success; release it with VXFree()")
        if parameter.optional:
            facts.append("may be null")
        if facts:
            notes.append(f"- `{parameter.name}`: {'; '.join(facts)}.")
    return list(dict.fromkeys(notes))


def operation_lines(operation):
    notes = buffer_notes(operation.functions)
    doc = operation.doc + ([""] + notes if notes else [])
    prototypes = []
    for function in operation.functions:
        prototypes += [f"/* {function.note} */"] if function.note else []
        for export in function.exports:
            prototypes += prototype(function, export)
    exports = [export for function in operation.functions for export in function.exports]
    if len(exports) == 1:
        return comment(doc) + prototypes
    title = min(exports, key=lambda export: (export.form in ("Hnd", "M"), len(export.name))).name
    return comment([f"@name {title}"] + doc + ["@{"]) + prototypes + ["/** @} */"]


def frame(path, doc, includes, body):
    guard = "QOR_" + re.sub(r"\W", "_", path).upper() + "_H"
    lines = ["/* Generated from api/ by scripts/format. Do not edit. */"]
    lines += comment(["@file"] + doc) + [f"#ifndef {guard}", f"#define {guard}", ""]
    lines += [f"#include {include}" for include in includes] + [""]
    if body:
        lines += ["QOR_BEGIN_DECLS", ""] + body + ["QOR_END_DECLS", ""]
    return "\n".join(lines + ["#endif", ""])


def header(table):
    body, previous_doc = [], None
    for item in table.items:
        if isinstance(item, Verbatim):
            body += item.lines
        elif isinstance(item, Data):
            if item.doc is previous_doc:  # a list of objects under one comment
                body.pop()
            else:
                body += comment(item.doc)
            body.append(f"QOR_API extern {item.declaration};")
            previous_doc = item.doc
        else:
            body += operation_lines(item)
        body.append("")
    return frame(table.path, table.doc, ["<qor/common.h>"] + table.includes, body)


def headers(tables):
    files = {f"{table.path}.h": header(table) for table in tables}
    everyday = [f"<qor/{table.path}.h>" for table in tables if "/" not in table.path]
    files["qor.h"] = frame("qor", [
        "The everyday API of libqor. Building blocks with short, generic names are left out:",
        "include them one by one from <qor/lowlevel/...>."], everyday, [])
    return files
