"""Writes, for fuzz/hostile_reader_fuzz.cpp, one driver for each function that talks to a reader.

A driver makes up arguments, with buffers of exactly the sizes that the table states.
"""

from model import Operation
from skin import BANNER


def argument(parameter):
    """The statement that makes one argument, and how it is passed."""
    name, type_ = parameter.name, parameter.type
    if parameter.kind == "raw":
        return "", "nullptr"
    if parameter.kind == "value":
        return f"const auto {name} = caller_.value<{type_}>();", name
    if parameter.kind == "text":
        return f"const char* {name} = caller_.text();", name
    if parameter.kind == "heap":
        return f"auto& {name} = caller_.heap<{type_}>();", f"&{name}"
    if parameter.size:
        maker = "output" if parameter.kind == "out" else "input"
        return f"auto* {name} = caller_.{maker}<{type_}>({parameter.size});", name
    if parameter.optional:
        return f"auto* {name} = &caller_.object<{type_}>();", name
    return f"auto& {name} = caller_.object<{type_}>();", f"&{name}"


def driver(function):
    export = function.exports[0]
    # Sizes may name the other arguments, fixed arrays among them.
    ordered = sorted(function.parameters, key=lambda p: (bool(p.size), not p.fixed))
    passed = ["caller_.handle()"] * (export.form != "plain")
    passed += [argument(p)[1] for p in function.parameters]
    body = [argument(p)[0] for p in ordered] + [f"{export.name}({', '.join(passed)});"]
    return f'  {{"{export.name}", []([[maybe_unused]] Caller& caller_) {{ {" ".join(body)} }}}},\n'


def drivers(tables):
    files = {}
    for table in tables:
        operations = [item.functions for item in table.items
                      if isinstance(item, Operation) and item.functions[0].has_reader]
        if not operations:
            continue
        text = BANNER + f'#include <cstring>\n#include <qor/{table.path}.h>\n#include "caller.hpp"\n'
        text += "namespace qor::fuzz {\n"
        for index, functions in enumerate(operations):
            text += f"static const Operation operation_{index}{{{{\n"
            text += "".join(map(driver, functions)) + "}};\n"
        files[f"drivers/{table.path}.cpp"] = text + "}\n"
    return files
