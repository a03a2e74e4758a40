"""Writes the forwarding functions, the version script and the enum name lists."""

import re

from model import Verbatim

BANNER = "// Generated from api/. Do not edit.\n"


def suffix(parameter):
    """The C argument is NAME_ where NAME is going to be its checked C++ view."""
    return "" if parameter.kind in ("value", "raw") else "_"


def binding(parameter, refuse):
    """The null check of one argument, and its C++ view."""
    name, pointer = parameter.name, parameter.name + "_"
    if parameter.kind in ("value", "raw"):
        return []
    checks = [] if parameter.optional else [f"if (!{pointer}) {refuse}"]
    if parameter.kind == "text":
        view = f"skin::optional_text({pointer})" if parameter.optional else \
            f"std::string_view{{{pointer}}}"
        return checks + [f"[[maybe_unused]] const auto {name} = {view};"]
    if not parameter.size:
        view = f"auto* const {name} = {pointer}" if parameter.optional else \
            f"auto& {name} = *{pointer}"
        return checks + [f"[[maybe_unused]] {view};"]
    if parameter.fixed and not parameter.optional:
        span = f"std::span<{parameter.element}, {parameter.size}>"
        return checks + [f"[[maybe_unused]] const {span} {name}{{{pointer}, {parameter.size}}};"]
    size = re.sub(r"strlen\((\w+)\)", r"\1.size()", parameter.size)  # a text is a view by now
    if checks:
        checks = [f"if (!skin::is_buffer({pointer}, {size})) {refuse}"]
    return checks + [f"[[maybe_unused]] const auto {name} = skin::view({pointer}, {size});"]


def delivery(function):
    if function.returns == "void":
        return [f"static_cast<void>({function.call});"]
    if function.returns != "QOR_STATUS":
        return [f"return skin::value_or<{function.returns}>({function.call}, {function.failure});"]
    if not function.targets:
        return [f"return skin::status_of({function.call});"]

    values = [f"value_{index}" for index in range(len(function.targets))]
    heap = {p.name for p in function.parameters if p.kind == "heap"}
    lines = [f"const auto result_ = {function.call};", "if (!result_) return result_.error();"]
    lines.append(f"const auto& {values[0] if len(values) == 1 else '[' + ', '.join(values) + ']'}"
                 " = *result_;")
    for target, value in zip(function.targets, values):
        name, _, length = target.partition(":")
        if name in heap:
            lines.append(f"{name} = skin::to_heap<decltype(+{name})>({value});")
        else:
            lines.append(f"if (!skin::store({name}, {value})) return QOR_BUFFER_OVERFLOW;")
        if length:
            lines.append(f"skin::store({length}, std::size({value}));")
    return lines + ["return QOR_OK;"]


def forwarders(function):
    def leave(name, status):
        default = status if function.returns == "QOR_STATUS" else function.failure
        default = function.null.get("*", default)
        return "return;" if function.returns == "void" else \
            f"return {function.null.get(name, default)};"

    if function.returns != "void" and not function.failure:
        raise SystemExit(f"{function.exports[0].name}: 'returns' needs 'or FAILURE'")
    body = "run_" + function.exports[0].name
    leading = ["const char* logged_as"] + ["QOR_HANDLE* handle"] * function.has_reader
    declarations = [("[[maybe_unused]] " + p.declaration(suffix(p))) for p in function.parameters]

    lines = [f"const Guard guard_{{logged_as, {'handle' if function.has_reader else 'nullptr'}}};"]
    if function.has_reader and not function.handle_optional:
        lines += [f"if (!handle) {leave('handle', 'QOR_DEVICE_WRONG_HANDLE')}",
                  "[[maybe_unused]] Reader reader{*handle};"]
    if function.before:
        if function.returns != "QOR_STATUS":
            raise SystemExit(f"{function.exports[0].name}: 'before' needs a status")
        lines.append(f"if (const QOR_STATUS first_ = skin::status_of({function.before})) "
                     "return first_;")
    # Arrays last: their sizes may name the other arguments.
    for parameter in sorted(function.parameters, key=lambda p: bool(p.size)):
        lines += binding(parameter, leave(parameter.name, "QOR_PARAMETERS_ERROR"))
    lines += delivery(function)

    on_exception = "return;" if function.returns == "void" else f"return {function.failure};"
    text = f"namespace qor {{\nstatic {function.returns} {body}("
    text += ", ".join(leading + declarations) + ") try {\n"
    text += "".join(f"  {line}\n" for line in lines)
    text += f"}} catch (const std::exception&) {{\n  {on_exception}\n}}\n}}  // namespace qor\n"

    for export in function.exports:
        logs = export.form != "Hnd" and not function.quiet and export.name not in function.quiet_names
        arguments = [f'"{export.name}"' if logs else "nullptr"]
        arguments += {"fn": [], "plain": ["&_hnd_qor"]}.get(export.form, ["handle"])
        arguments += [p.name for p in function.parameters]
        start, parameters = function.signature(export)
        text += f"{start}{', '.join(parameters)}) {{\n"
        text += f"  return qor::{body}({', '.join(arguments)});\n}}\n"
    return text


def source(table):
    includes = [f"<qor/{table.path}.h>", '"core/skin.hpp"'] + [f'"{use}"' for use in table.uses]
    return BANNER + "".join(f"#include {include}\n" for include in includes) + "\n" + \
        "\n".join(forwarders(function) for function in table.functions if function.call)


def enum_names(table, enum):
    text = "\n".join(line for item in table.items if isinstance(item, Verbatim)
                     for line in item.lines)
    body = re.search(rf"enum {enum} \{{(.*?)\}}", text, re.S)[1]
    return BANNER + "".join(f'{{{name}, "{name}"}},\n'
                            for name in re.findall(r"^\s*(\w+) =", body, re.M))


def exports_by_library(tables):
    libraries = {"libqor": [], "libqor-ssl": []}
    for table in tables:
        libraries["libqor-ssl" if table.path.startswith("ssl/") else "libqor"] += table.names
    return {library: sorted(names) for library, names in libraries.items()}


def version_script(library, names):
    version = {"libqor": "QOR_6", "libqor-ssl": "QOR_SSL_6"}[library]
    return version + " {\n  global:\n" + "".join(f"    {name};\n" for name in names) + \
        "  local:\n    *;\n};\n"


def skin(tables):
    files = {f"{library}.map": version_script(library, names)
             for library, names in exports_by_library(tables).items()}
    for table in tables:
        if any(function.call for function in table.functions):
            files[f"skin/{table.path}.cpp"] = source(table)
        for enum in table.named_enums:
            files[f"names/{enum}.inc"] = enum_names(table, enum)
    return files
