"""Fails when a file of src/ includes from a later layer, or outside code that is not its layer's."""

import re
import sys
from pathlib import Path

LAYERS = ["base", "crypto", "link", "core", "card", "iso14443_4", "ndef", "desfire", "apps", "tls"]
OUTSIDE = {"tl/": "base", "openssl/": "crypto", "ftdi.h": "link", "stb/": "core",
           "nfc/": "iso14443_4", "zlib.h": "tls"}

source = Path(__file__).resolve().parents[1] / "src"
problems = []
for path in sorted(source.rglob("*.?pp")):
    layer = path.relative_to(source).parts[0]
    for bracket, name in re.findall(r'^#include ([<"])(.+)[>"]', path.read_text(), re.M):
        if bracket == "<":
            allowed = all(layer == owner for start, owner in OUTSIDE.items()
                          if name.startswith(start))
        elif layer == "ssl":  # a library of its own, over the public headers
            allowed = name.startswith("ssl/")
        else:
            allowed = name.split("/")[0] in LAYERS[:LAYERS.index(layer) + 1] + ["names"]
        if not allowed:
            problems.append(f"{path}: {layer}/ may not include {name}")
sys.exit("\n".join(problems) or None)
