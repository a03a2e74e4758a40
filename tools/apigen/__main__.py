"""Turns the tables in api/ into code.

usage: apigen headers      rewrite include/qor/ and api/*.exports
       apigen check        fail if they are stale
       apigen skin FOLDER  write the build's generated files
"""

import sys
from pathlib import Path

from drivers import drivers
from headers import headers
from parse import TableError, read_tables
from skin import exports_by_library, skin

ROOT = Path(__file__).resolve().parents[2]
INCLUDE = ROOT / "include/qor"


def changes(folder, files, existing):
    """Path to new text, or to None for a file that must go. Unchanged files keep their date."""
    wanted = {folder / name: text for name, text in files.items()}
    stale = {path: None for path in existing if path not in wanted}
    return stale | {path: text for path, text in wanted.items()
                    if not path.exists() or path.read_text() != text}


def header_changes(tables):
    generated = [path for path in INCLUDE.rglob("*.h")
                 if path.read_text().startswith("/* Generated")]
    lists = {f"{library}.exports": "".join(name + "\n" for name in names)
             for library, names in exports_by_library(tables).items()}
    return changes(INCLUDE, headers(tables), generated) | changes(ROOT / "api", lists, [])


def apply(changed):
    for path, text in changed.items():
        if text is None:
            path.unlink()
        else:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)


def main(command="", folder=""):
    tables = read_tables(ROOT / "api")
    if command == "headers":
        apply(header_changes(tables))
    elif command == "check":
        if stale := header_changes(tables):
            sys.exit("stale, run scripts/format:\n" + "\n".join(map(str, stale)))
    elif command == "skin" and folder:
        apply(changes(Path(folder), skin(tables) | drivers(tables), Path(folder).rglob("*.cpp")))
    else:
        sys.exit(__doc__)


try:
    main(*sys.argv[1:])
except TableError as error:
    sys.exit(str(error))
