#!/usr/bin/env python3
"""Writes the race HUD (Assets/Resources/UI/HUD/RaceHUD.json): the standard HUD with the finish place
counter under its top edge, so that a world whose HUD it is counts and shows the player's race place.
Run from the repository root after changing either source template:
    python3 scripts/make_race_hud.py"""

import copy
import json
import re
from pathlib import Path

HUD = Path(__file__).resolve().parent.parent / "Assets" / "Resources" / "UI" / "HUD"


def renumber(node, offset):
    """Every id and id reference of a template tree moved up by `offset`."""
    if isinstance(node, dict):
        return {k: (v + offset if k in ("id", "ref") and isinstance(v, int) else renumber(v, offset))
                for k, v in node.items()}
    if isinstance(node, list):
        return [renumber(v, offset) for v in node]
    return node


def main():
    standard = json.loads((HUD / "StandardHUD.json").read_text())
    counter_text = (HUD / "FinishPlaceCounter.json").read_text()
    counter = json.loads(counter_text)["root"]
    offset = max(int(x) for x in re.findall(r'"id": (\d+)', json.dumps(standard))) + 1000
    counter = renumber(copy.deepcopy(counter), offset)
    counter_component = next(c for c in counter["components"] if c["type"] == "FinishPlaceCounter")

    race = copy.deepcopy(standard)
    root = race["root"]
    root["name"] = "Race HUD"
    ui = next(c for c in root["components"] if c["type"] == "StandardPlayUI")
    ui["finishPlaceCounter"] = {"_isSome": True, "_value": {"ref": counter_component["id"]}}
    root.setdefault("children", []).append(counter)
    (HUD / "RaceHUD.json").write_text(json.dumps(race, indent=1) + "\n")


if __name__ == "__main__":
    main()
