"""Reads the tables in api/ and expands their variants."""

import itertools
import re
from collections import Counter
from dataclasses import dataclass, field

from model import Data, Export, Function, Operation, Parameter, Table, Verbatim

FORM_NAMES = {"Hnd": "*Hnd", "M": "*M", "plain": "*"}
PARAMETER = re.compile(
    r"(?:(in|out|inout|heap|text)(\?)? )?(?:(.*?) ?)??\b(\w+)(?:\[(\.\.)?(.+)\])?")


class TableError(Exception):
    pass


@dataclass
class Statement:
    place: str
    keyword: str
    text: str
    doc: list = field(default_factory=list)
    lines: list = field(default_factory=list)


def read_statements(path):
    statements, doc = [], []
    lines = enumerate(path.read_text().splitlines(), 1)
    for number, line in lines:
        text, indent = line.strip(), len(line) - len(line.lstrip())
        if line == "%{":
            body = itertools.takewhile(lambda entry: entry[1] != "%}", lines)
            statements.append(Statement(f"{path}:{number}", "%{", "", lines=[b for _, b in body]))
        elif line.startswith("///"):
            doc.append(line[4:])
        elif not text or text.startswith("#"):
            continue
        elif indent == 0:
            keyword, _, rest = text.partition(" ")
            statements.append(Statement(f"{path}:{number}", keyword, rest, doc))
            doc = []
        elif indent == 2:
            statements[-1].lines.append(text)
        elif statements[-1].lines:
            statements[-1].lines[-1] += " " + text
        else:
            statements[-1].text += " " + text
    return statements


def split_list(text):
    """Splits at the commas outside brackets; a variant may leave an item empty."""
    items, depth = [""], 0
    for character in text:
        depth += (character in "([{") - (character in ")]}")
        if character == "," and depth == 0:
            items.append("")
        else:
            items[-1] += character
    return [item.strip() for item in items if item.strip()]


def parse_parameter(text):
    if text == "...":
        return Parameter("raw", text, "")
    if text.startswith("raw "):
        return Parameter("raw", text[4:], re.findall(r"\w+", re.sub(r"\[.*", "", text))[-1])
    match = PARAMETER.fullmatch(text)
    if not match:
        raise TableError(f"cannot read the parameter '{text}'")
    kind, optional, type_, name, at_most, size = match.groups()
    if not kind and (size or not type_ or "*" in type_):
        raise TableError(f"'{text}' needs one of in, out, inout, heap, text or raw")
    return Parameter(kind or "value", type_ or "char", name, bool(optional), size or "",
                     bool(at_most))


def parse_forms(name, text):
    exports = []
    for word in text.split():
        form, _, pattern = ("Hnd=*" if word == "handle" else word).partition("=")
        if form not in FORM_NAMES:
            raise TableError(f"unknown form '{form}'")
        exports.append(Export((pattern or FORM_NAMES[form]).replace("*", name), form))
    return exports


def parse_function(keyword, head, lines):
    match = re.fullmatch(r"(\w+)\((.*)\)", head)
    if not match:
        raise TableError(f"cannot read '{head}'")
    name = match[1]
    exports = parse_forms(name, "Hnd M plain") if keyword == "op" else [Export(name, "fn")]
    function = Function([parse_parameter(p) for p in split_list(match[2])], exports)
    for line in lines:
        attribute, _, value = line.partition(" ")
        if attribute == "call":
            function.call, _, targets = value.partition(" -> ")
            function.targets = split_list(targets)
        elif attribute == "forms":
            function.exports = parse_forms(name, value)
        elif attribute == "returns":
            function.returns, _, function.failure = value.partition(" or ")
        elif attribute == "null":
            parameter, _, result = value.partition(" ")
            function.null[parameter] = result
        elif attribute == "note":
            function.note = value
        elif attribute == "before":
            function.before = value
        elif attribute == "handle?" and not value:
            function.handle_optional = True
        elif attribute == "quiet":
            function.quiet, function.quiet_names = not value, value.split()
        elif attribute not in ("", "for", "rename", "skip"):
            raise TableError(f"unknown attribute '{attribute}'")
    return function


def parse_set(statement):
    name, _, columns = statement.text.partition(":")
    columns = [column.strip() for column in columns.split("|")]
    rows = [[cell.strip() for cell in line.split("|")] for line in statement.lines]
    if any(len(row) != len(columns) for row in rows):
        raise TableError(f"{statement.place}: each row needs {len(columns)} cells")
    return name, {row[0]: dict(zip(columns, row)) for row in rows}


def joined(row, sets):
    """A column called @SET picks a row of that set, and brings in its columns."""
    for name, pick in [(column[1:], cell) for column, cell in row.items() if column[0] == "@"]:
        if pick not in sets.get(name, {}):
            raise TableError(f"there is no row '{pick}' in a set '{name}'")
        row = joined(sets[name][pick], sets) | row
    return row


def loop_rows(line, sets):
    match = re.fullmatch(r"for (\w+) in (\w+)(?: (only|except)( .*))?", line)
    if not match or match[2] not in sets:
        raise TableError(f"cannot read '{line}', or there is no such set")
    variable, rows, listed = match[1], sets[match[2]], (match[4] or "").split()
    if set(listed) - set(rows):
        raise TableError(f"'{line}' names a row that the set lacks")
    return [{variable: joined(row, sets)} for key, row in rows.items()
            if (key in listed) == (match[3] == "only")]


def substitute(text, rows):
    def cell(match):
        if match[1] not in rows:
            return match[0]
        if match[2] not in rows[match[1]]:
            raise TableError(f"no column '{match[2]}'")
        return substitute(rows[match[1]][match[2]], rows)

    return re.sub(r"\{(\w+)\.(\w+)\}", cell, text)


def parse_operation(statement, sets):
    def words(attribute):
        return [line.split()[1:] for line in statement.lines if line.startswith(attribute + " ")]

    variants = [{}]
    for loop in (line for line in statement.lines if line.startswith("for ")):
        variants = [rows | row for rows in variants
                    for row in loop_rows(substitute(loop, rows), sets)]
    functions = [
        parse_function(statement.keyword, substitute(statement.text, rows),
                       [substitute(line, rows).strip() for line in statement.lines])
        for rows in variants
    ]
    irregular = dict(words("rename")) | {name: "" for names in words("skip") for name in names}
    for function in functions:
        renamed = [Export(irregular.pop(e.name, e.name), e.form) for e in function.exports]
        function.exports = [export for export in renamed if export.name]
    if irregular:
        raise TableError(f"nothing is called {', '.join(irregular)}")
    return Operation(statement.doc, [f for f in functions if f.exports])


def add_statement(table, statement, sets):
    keyword, text = statement.keyword, statement.text
    if keyword in ("header", "op", "fn", "data") and not statement.doc:
        raise TableError("a doc comment is missing")
    if keyword == "header":
        table.doc = statement.doc
    elif keyword == "include":
        table.includes += text.split()
    elif keyword == "uses":
        table.uses += text.split()
    elif keyword == "names":
        table.named_enums += text.split()
    elif keyword == "%{":
        table.items.append(Verbatim(statement.lines))
    elif keyword == "data":
        for declaration in [text] if text else statement.lines:
            name = re.findall(r"\w+", re.sub(r"\[.*", "", declaration))[-1]
            table.items.append(Data(statement.doc, declaration, name))
    elif keyword in ("op", "fn"):
        table.items.append(parse_operation(statement, sets))
    elif keyword not in ("set", "let"):
        raise TableError(f"unknown statement '{keyword}'")


def expand_lets(statements):
    texts = {}
    for statement in (s for s in statements if s.keyword == "let"):
        name, _, text = statement.text.partition(" = ")
        if texts.setdefault(name, text) is not text:
            raise TableError(f"{statement.place}: there is already a text '{name}'")

    def expand(text, place):
        if unknown := set(re.findall(r"\$(\w+)", text)) - set(texts):
            raise TableError(f"{place}: no 'let' for {', '.join(unknown)}")
        return re.sub(r"\$(\w+)", lambda match: expand(texts[match[1]], place), text)

    for statement in (s for s in statements if s.keyword != "%{"):
        statement.text = expand(statement.text, statement.place)
        statement.lines = [expand(line, statement.place) for line in statement.lines]


def read_tables(folder):
    files = {path: read_statements(path) for path in sorted(folder.rglob("*.api"))}
    expand_lets(list(itertools.chain(*files.values())))
    sets = {}
    for statement in itertools.chain(*files.values()):
        if statement.keyword == "set":
            name, rows = parse_set(statement)
            if sets.setdefault(name, rows) is not rows:
                raise TableError(f"{statement.place}: there is already a set '{name}'")

    tables = []
    for path, statements in files.items():
        tables.append(Table(str(path.relative_to(folder).with_suffix(""))))
        for statement in statements:
            try:
                add_statement(tables[-1], statement, sets)
            except TableError as error:
                raise TableError(f"{statement.place}: {error}") from None

    counts = Counter(name for table in tables for name in table.names)
    if twice := [name for name, count in counts.items() if count > 1]:
        raise TableError(f"exported twice: {', '.join(twice)}")
    return [table for table in tables if table.items]
