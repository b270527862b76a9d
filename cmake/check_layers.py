"""Fails when a file includes a layer that its own does not use.  Arguments: NAME:FOLDER,...:USED,... lowest first."""
import re
import sys
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent / "src"
WRAPPED = re.compile(r"#include <(SDL|box2d/|curl/|openssl/|unicode/|nlohmann/|fontconfig/)")
MAY_USE_WRAPPED = {"core", "engine", "server"}

folders, visible = [], {}
for rule in sys.argv[1:]:
    name, own, used = rule.split(":")
    folders += [(folder + "/", name) for folder in own.split(",")]
    visible[name] = {name}.union(*(visible[other] for other in used.split(",") if other))


def layer_of(path):
    return next((name for folder, name in folders if path.startswith(folder)), None)


faults = []
for file in sorted(SOURCES.glob("*/**/*.*")):
    layer = layer_of(file.relative_to(SOURCES).as_posix())
    if file.suffix not in (".h", ".cpp"):
        continue
    if layer is None:
        faults.append(f"{file}: belongs to no layer")
        continue
    for number, line in enumerate(file.read_text().splitlines(), 1):
        included = re.match(r'#include "(.+)"', line)
        if included and layer_of(included[1]) not in visible[layer]:
            faults.append(f"{file}:{number}: the layer {layer} may not include {included[1]}")
        elif WRAPPED.match(line) and layer not in MAY_USE_WRAPPED:
            faults.append(f"{file}:{number}: this library belongs behind the engine")
sys.exit("\n".join(faults) or 0)
