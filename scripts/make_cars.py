#!/usr/bin/env python3
"""Writes the demo edition's cars from the short descriptions below: each car's physics template
(Cars/<Id>.json), its look (Cars/Looks/<Id>Look.json), its definition and assets, the part visuals
(Cars/Parts/), the part definitions with their colour pairs (Cars/PartDefinitions/), the part types, the
group of every customisable part, and which cars each world offers ("World Cars/<World>.json").

The jeep is hand-written and left as it is. Run from the repository root:
    python3 scripts/make_cars.py"""

import hashlib
import json
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
RES = ROOT / "Assets" / "Resources"


def guid(name):
    """16 stable bytes from a name, so that a part keeps its guid (and the player's ownership) across runs."""
    return list(hashlib.md5(("demo-part:" + name).encode()).digest())


def write(rel, value):
    p = RES / rel
    p.parent.mkdir(parents=True, exist_ok=True)
    p.write_text(json.dumps(value, indent=1) + "\n")


def rgba(hex_text):
    h = hex_text.lstrip("#")
    return [round(int(h[i:i + 2], 16) / 255, 3) for i in (0, 2, 4)] + [1]


# --- colour pairs --------------------------------------------------------------------------------------
# name: (primary, secondary). The art is drawn in light greys; each colour multiplies into it.
COLOURS = {
    "SunnyOrange": ("#ff9e2e", "#59bfff"),
    "BerryRed": ("#ff5a5f", "#ffe066"),
    "LeafGreen": ("#5fd068", "#ffffff"),
    "SkyBlue": ("#66c4ff", "#ffd43b"),
    "GrapePurple": ("#b07cff", "#7cf2d0"),
    "LemonYellow": ("#ffd43b", "#ff6b9e"),
    "BubblePink": ("#ff8cc6", "#8ce0ff"),
    "SnowWhite": ("#f4f8ff", "#ff5a5f"),
    # The tyre art is dark already: its tints stay light, the hub takes the colour.
    "TyreClassic": ("#e6e6ff", "#ffd933"),
    "TyreSporty": ("#ffffff", "#ff5a5f"),
    "TyreOcean": ("#cfe6ff", "#59bfff"),
}
PALETTES = {
    "BrightBodies": ["SunnyOrange", "BerryRed", "LeafGreen", "SkyBlue", "GrapePurple", "LemonYellow", "BubblePink",
                     "SnowWhite"],
    "Tyres": ["TyreClassic", "TyreSporty", "TyreOcean"],
}


def colour_asset(name):
    p, s = COLOURS[name]
    # A two-tone tint: what the multiply colour does to the light-grey art is the colour the child sees.
    return {"kind": "asset", "type": "DoubleColorData", "_guid": guid("colour:" + name),
            "_primaryColor": {"_overlay": [0, 0, 0, 0], "_multiply": rgba(p)},
            "_secondaryColor": {"_overlay": [0, 0, 0, 0], "_multiply": rgba(s)}}


# --- the cars ------------------------------------------------------------------------------------------
# Physics in world units (100 pixels of art to a unit). `wheels`: (x of the rear, x of the front, y of both
# anchors, radius). `art_y`: where the body art's centre sits over the chassis.
CARS = {
    "DemoBubble": dict(title="Bubble", body="Bubble", art=(3.0, 1.9), art_y=0.35, face=(-0.7, 0.45),
                       mass=8, box=(2.4, 0.6), wheels=(-0.85, 0.85, -0.4, 0.45), wheel="RoundWheel",
                       max_speed=12, wheel_force=40, wheel_speed=1200, force_right=40, torque=40,
                       suspension=(5, 0.7), tilt=(60, 150), colour="SkyBlue"),
    # Heavy and strong: slow to get going, sure on hills, hard to tip over.
    "DemoTruck": dict(title="Truck", body="Truck", art=(3.6, 2.0), art_y=0.5, face=(1.0, 0.55),
                      mass=18, box=(3.2, 0.8), wheels=(-1.15, 1.15, -0.45, 0.55), wheel="BigWheel",
                      max_speed=11, wheel_force=90, wheel_speed=900, force_right=70, torque=110,
                      suspension=(4, 0.8), tilt=(90, 90), colour="BerryRed", com=(0, -0.4),
                      accessory=("RoofLight", (1.1, 1.42))),
    # Light and quick: a low body on small wheels, the fastest car of the edition.
    "DemoRacer": dict(title="Racer", body="Racer", art=(3.0, 1.3), art_y=0.2, face=(0.75, 0.15),
                      mass=6, box=(2.6, 0.4), wheels=(-1.0, 1.05, -0.25, 0.38), wheel="RoundWheel",
                      max_speed=17, wheel_force=30, wheel_speed=1600, force_right=45, torque=22,
                      suspension=(7, 0.8), tilt=(45, 170), colour="LemonYellow", com=(0.15, -0.4),
                      angular_drag=2),
    # Bouncy: soft springs under big wheels.
    "DemoBuggy": dict(title="Buggy", body="Buggy", art=(3.0, 1.8), art_y=0.3, face=(0.85, 0.28),
                      mass=7, box=(2.4, 0.5), wheels=(-0.95, 0.95, -0.5, 0.5), wheel="BigWheel",
                      max_speed=13, wheel_force=45, wheel_speed=1300, force_right=40, torque=50,
                      suspension=(3.2, 0.6), tilt=(60, 150), colour="LeafGreen", com=(0.1, -0.6), angular_drag=2,
                      accessory=("Flag", (-0.95, 1.25))),
    # No wheels: it floats, its propeller pushes it through water and it slides along on land.
    "DemoBoat": dict(title="Boat", body="Boat", art=(3.2, 1.8), art_y=0.4, face=(0.85, 0.2), boat=True,
                     mass=5, max_speed=12, force_right=42, motor_force=40, tilt=(50, 120), colour="SunnyOrange"),
}

WORLD_CARS = {
    "Meadow": ["DemoJeep", "DemoBubble", "DemoTruck"],
    "Beach": ["DemoJeep", "DemoRacer", "DemoBoat"],
    "Snow": ["DemoJeep", "DemoTruck", "DemoBuggy"],
}

BODY_LAYER, WHEEL_LAYER = 9, 8
WATER_LAYER = 4
RUBBER = {"asset": "Resources/Cars/Rubber.json"}
HULL = {"asset": "Resources/Cars/Hull.json"}


def wheeled_physics(cid, c):
    rear_x, front_x, wy, r = c["wheels"]
    susp_f, susp_d = c["suspension"]
    tilt_strength, max_tilt = c["tilt"]
    com = c.get("com", (0, -0.2))

    def joint(jid, wheel_ref, x):
        return {"type": "WheelJoint2D", "id": jid, "connectedBody": {"ref": wheel_ref}, "anchor": [x, wy],
                "suspension": {"dampingRatio": susp_d, "frequency": susp_f, "angle": 90},
                "useMotor": True, "motor": {"motorSpeed": 0, "maxMotorTorque": c["torque"]}}

    def wheel(oid, name, x):
        return {"id": oid, "name": name, "layer": WHEEL_LAYER, "transform": {"position": [x, 1.0 + wy, 0]},
                "components": [{"type": "Rigidbody2D", "id": oid + 1, "mass": round(max(1, c["mass"] / 8), 2),
                                "collisionDetection": "Continuous"},
                               {"type": "CircleCollider2D", "id": oid + 2, "radius": r, "sharedMaterial": RUBBER}]}

    return {"kind": "template", "root": {
        "id": 1, "name": cid,
        "components": [{"type": "Car", "id": 2, "_body": {"ref": 11}, "centerOfMass": {"ref": 15},
                        "_leftWheel": {"ref": 31}, "_rightWheel": {"ref": 41},
                        "_maxSpeed": c["max_speed"], "_wheelForce": c["wheel_force"],
                        "wheelSpeed": c["wheel_speed"], "forceRight": c["force_right"],
                        "tiltStrength": tilt_strength, "maxTiltSpeed": max_tilt,
                        # A small child's car on its roof rolls back onto its wheels instead of ending the run.
                        "whenFlippedOver": "GetBackOnWheels"}],
        "children": [
            {"id": 10, "name": "Chassis", "layer": BODY_LAYER, "transform": {"position": [0, 1.0, 0]},
             "components": [{"type": "Rigidbody2D", "id": 11, "mass": c["mass"], "angularDrag": c.get("angular_drag", 0),
                             "collisionDetection": "Continuous"},
                            {"type": "BoxCollider2D", "id": 12, "size": list(c["box"])},
                            joint(13, 31, rear_x), joint(14, 41, front_x)],
             "children": [{"id": 15, "name": "CenterOfMass", "transform": {"position": [com[0], com[1], 0]}}]},
            wheel(30, "RearWheel", rear_x),
            wheel(40, "FrontWheel", front_x)]}}


def boat_physics(cid, c):
    tilt_strength, max_tilt = c["tilt"]
    # Float points along the keel; together they lift a little more than the boat weighs at half depth.
    floats = [{"id": 50 + i * 3, "name": f"Float {i + 1}", "layer": BODY_LAYER,
               "transform": {"position": [x, -0.3, 0]},
               "components": [{"type": "CircleCollider2D", "id": 51 + i * 3, "radius": 0.3, "isTrigger": True},
                              {"type": "WaterFloatSimple", "id": 52 + i * 3, "buoyancyCoef": 2.2, "dragCoef": 1.5}]}
              for i, x in enumerate((-1.05, -0.35, 0.35, 1.05))]
    propeller = {"id": 20, "name": "Propeller", "layer": BODY_LAYER, "transform": {"position": [-1.45, -0.35, 0]},
                 "components": [{"type": "CircleCollider2D", "id": 21, "radius": 0.3, "isTrigger": True},
                                {"type": "CarTriggerStay", "id": 22, "layerMask": 1 << WATER_LAYER}]}
    return {"kind": "template", "root": {
        "id": 1, "name": cid,
        "components": [{"type": "BoatCar", "id": 2, "_body": {"ref": 11}, "centerOfMass": {"ref": 15},
                        "motorTrigger": {"ref": 22}, "_maxSpeed": c["max_speed"], "forceRight": c["force_right"],
                        "motorForce": c["motor_force"], "smoothMaxSpeed": True, "smoothMaxSpeedWindow": 3,
                        "tiltStrength": tilt_strength, "maxTiltSpeed": max_tilt}],
        "children": [
            {"id": 10, "name": "Hull", "layer": BODY_LAYER, "transform": {"position": [0, 0.8, 0]},
             "components": [{"type": "Rigidbody2D", "id": 11, "mass": c["mass"], "angularDrag": 1,
                             "collisionDetection": "Continuous"},
                            # A keel rounded at both ends, so that on land it slides over bumps.
                            {"type": "BoxCollider2D", "id": 12, "size": [2.5, 0.3], "offset": [0, -0.25],
                             "edgeRadius": 0.2, "sharedMaterial": HULL},
                            {"type": "BoxCollider2D", "id": 13, "size": [1.2, 0.5], "offset": [-0.2, 0.35]}],
             "children": [{"id": 15, "name": "CenterOfMass", "transform": {"position": [0, -0.35, 0]}},
                          propeller] + floats}]}}


def look(cid, c):
    children = [{"id": 10, "name": "BodySpot"}]
    comp = {"type": "CarSprites", "id": 2, "bodyPlacement": {"placementSpot": {"ref": 10}}}
    if not c.get("boat"):
        rear_x, front_x, wy, _ = c["wheels"]
        comp.update({
            "leftWheelPlacements": {"_isSome": True, "_value": {"wheelPlacements": [
                {"position": {"ref": 20}, "wheelOrder": "OnTopOfBody"}]}},
            "rightWheelPlacements": {"_isSome": True, "_value": {"wheelPlacements": [
                {"position": {"ref": 30}, "wheelOrder": "OnTopOfBody"}]}},
            "leftWheelOpt": {"ref": 20}, "rightWheelOpt": {"ref": 30}})
        # The wheel art is drawn for a radius of 0.46.
        k = round(c["wheels"][3] / 0.46, 3)
        children += [{"id": 20, "name": "RearWheelVisual",
                      "transform": {"position": [rear_x, wy, 0], "scale": [k, k, 1]}},
                     {"id": 30, "name": "FrontWheelVisual",
                      "transform": {"position": [front_x, wy, 0], "scale": [k, k, 1]}}]
    if "accessory" in c:
        kind, (ax, ay) = c["accessory"]
        children.append({"id": 40, "name": f"{kind}Spot", "transform": {"position": [ax, ay, 0]}})
        comp["accessoryPlacementsGroups"] = [{"placements": [{"type": kind, "placementSpots": [{"ref": 40}]}]}]
    return {"kind": "template", "root": {"id": 1, "name": cid + "Look", "components": [comp], "children": children}}


FACE = [
    {"type": "SkeletonRenderer", "id": 11, "skeletonData": {"asset": "Resources/Cars/Rigs/Face.json"}, "sortingOrder": 2},
    {"type": "SkeletonAnimation", "id": 12, "animationName": "idle", "loop": True},
    {"type": "CarRigBinding", "id": 13, "_skeleton": {"ref": 12}, "_defaultAnimation": "idle",
     "_animations": [{"animType": "Idle", "animationName": "idle"}, {"animType": "Laugh", "animationName": "laugh"}]},
    {"type": "CarAnimations", "id": 14, "animations": [{"key": "Character1", "value": {"ref": 13}}]}]


# The root component of a part visual: renderer 91 takes the part's primary colour, 92 its secondary one.
def part_sprites():
    return {"type": "CarPartSprites", "_primaryColorFragments": [{"ref": 91}],
            "_secondaryColorFragments": [{"ref": 92}]}


def body_visual(c):
    name = c["body"]
    fx, fy = c["face"]
    art = lambda part: {"asset": f"Resources/Cars/Art/{name}Body{part}.svg"}
    return {"kind": "template", "root": {"id": 1, "name": name + "Body", "components": [part_sprites()], "children": [
        {"name": "PrimaryBody", "transform": {"position": [0, c["art_y"], 0]},
         "components": [{"type": "SpriteRenderer", "id": 91, "sprite": art("Primary"), "sortingOrder": 0}]},
        {"name": "SecondaryTrim", "transform": {"position": [0, c["art_y"], 0]},
         "components": [{"type": "SpriteRenderer", "id": 92, "sprite": art("Secondary"), "sortingOrder": 1}]},
        {"id": 10, "name": "Face", "transform": {"position": [fx, fy, 0]}, "components": FACE}]}}


def wheel_visual(name, tyre, hub):
    return {"kind": "template", "root": {"name": name, "components": [part_sprites()], "children": [
        {"name": "PrimaryTyre", "components": [
            {"type": "SpriteRenderer", "id": 91, "sprite": {"asset": f"Resources/Cars/Art/{tyre}.svg"},
             "sortingOrder": 0}]},
        {"name": "SecondaryHub", "components": [
            {"type": "SpriteRenderer", "id": 92, "sprite": {"asset": f"Resources/Cars/Art/{hub}.svg"},
             "sortingOrder": 1}]}]}}


def accessory_visual(name):
    return {"kind": "template", "root": {"name": name, "components": [part_sprites()], "children": [
        {"name": "PrimaryShape", "components": [
            {"type": "SpriteRenderer", "id": 91, "sprite": {"asset": f"Resources/Cars/Art/{name}Primary.svg"},
             "sortingOrder": 0}]},
        {"name": "SecondaryTrim", "components": [
            {"type": "SpriteRenderer", "id": 92, "sprite": {"asset": f"Resources/Cars/Art/{name}Secondary.svg"},
             "sortingOrder": 1}]}]}}


def part_definition(kind, name, type_asset, palettes, extra=None, price=1.0):
    d = {"kind": "asset", "type": kind, "_guid": guid("part:" + name), "_coinPriceMultiplier": price,
         "_colorPalettes": [{"asset": f"Resources/Cars/Colours/{p}.json"} for p in palettes],
         "_type": {"asset": type_asset}}
    d.update(extra or {})
    return d


def tinted(svg_text, tint_hex):
    """The art with each of its colours multiplied by the tint, as the game's tint draws it."""
    import re
    t = rgba(tint_hex)

    def mul(m):
        h = m.group(1)
        return "#" + "".join(f"{round(int(h[i:i + 2], 16) * t[i // 2]):02x}" for i in (0, 2, 4))
    return re.sub(r"#([0-9a-fA-F]{6})\b", mul, svg_text)


def inner(svg_text):
    import re
    body = re.sub(r"^.*?<svg[^>]*>", "", svg_text, flags=re.S)
    return re.sub(r"</svg>\s*$", "", body)


ICON_SIZE = (400, 240)
# The icon's parts by car: the body art's colour, and the wheels' art and colour.
ICONS = {
    "DemoJeep": ("Jeep", (3.0, 1.7), 0.35, "SunnyOrange", ("RoundWheelTyre", "RoundWheelHub", "TyreClassic"),
                 (-0.85, 0.85, -0.4, 0.45)),
}


def icon(cid, body, art, art_y, colour, wheel_art, wheels):
    """The car in its colours as the car select screen shows it: body and wheels in one picture."""
    art_dir = RES / "Cars" / "Art"
    primary, secondary = COLOURS[colour]
    ppu = 100
    w, h = ICON_SIZE
    cx, ground = w / 2, h - 20
    parts = []
    if wheels is not None:
        rear_x, front_x, wy, r = wheels
        # The body's art centre is art_y over the chassis; the wheel centres wy under it.
        base_y = ground - r * ppu
        body_cy = base_y - (art_y - wy) * ppu
    else:
        body_cy = ground - art[1] * ppu / 2
    aw, ah = art[0] * ppu, art[1] * ppu
    bx, by = cx - aw / 2, body_cy - ah / 2
    for part, tint in (("Primary", primary), ("Secondary", secondary)):
        text = (art_dir / f"{body}Body{part}.svg").read_text()
        parts.append(f'<g transform="translate({bx:.1f} {by:.1f})">{inner(tinted(text, tint))}</g>')
    if wheels is not None:
        tyre, hub, wheel_colour = wheel_art
        wp, ws = COLOURS[wheel_colour]
        k = r / 0.46
        for x in (rear_x, front_x):
            wx, wyy = cx + x * ppu - 50 * k, base_y - 50 * k
            for art_name, tint in ((tyre, wp), (hub, ws)):
                text = (art_dir / f"{art_name}.svg").read_text()
                parts.append(f'<g transform="translate({wx:.1f} {wyy:.1f}) scale({k:.3f})">'
                             f'{inner(tinted(text, tint))}</g>')
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
           f'  <!-- {cid} in its first colours: made by scripts/make_cars.py from the car\'s parts. -->\n'
           + "\n".join(parts) + "\n</svg>\n")
    out = art_dir / "Icons" / f"{cid}.svg"
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_text(svg)


def main():
    # Colours and palettes.
    for name in COLOURS:
        write(f"Cars/Colours/{name}.json", colour_asset(name))
    for name, colours in PALETTES.items():
        write(f"Cars/Colours/{name}.json", {"kind": "asset", "type": "DoubleColorPalette",
                                           "_colors": [{"asset": f"Resources/Cars/Colours/{c}.json"} for c in colours]})

    # Part types.
    types = {
        "Body": {"kind": "asset", "type": "BodyType", "_partTitle": "Body", "_selectionTab": "Body", "_partOrderInCar": 5},
        "Wheels": {"kind": "asset", "type": "WheelType", "_partTitle": "Wheels", "_selectionTab": "Wheels"},
        "RoofLight": {"kind": "asset", "type": "AccessoryType", "_partTitle": "Roof light",
                      "_selectionTab": "Accessories", "_partOrderInCar": 7, "_removable": True},
        "Flag": {"kind": "asset", "type": "AccessoryType", "_partTitle": "Flag", "_selectionTab": "Accessories",
                 "_partOrderInCar": 4, "_removable": True},
    }
    for name, t in types.items():
        write(f"Cars/PartTypes/{name}.json", t)
    type_of = lambda n: f"Resources/Cars/PartTypes/{n}.json"

    # Part visuals: the wheels and accessories shared by several cars.
    write("Cars/Parts/BigWheel.json", wheel_visual("BigWheel", "BigWheelTyre", "BigWheelHub"))
    write("Cars/Parts/StarWheel.json", wheel_visual("StarWheel", "RoundWheelTyre", "StarWheelHub"))
    for acc in ("RoofLight", "Flag"):
        write(f"Cars/Parts/{acc}.json", accessory_visual(acc))

    # Part definitions: every body, wheel and accessory in the palette's colour pairs.
    parts = []
    for body in ["Jeep", "Bubble", "Truck", "Racer", "Buggy", "Boat"]:
        write(f"Cars/PartDefinitions/{body}Body.json",
              part_definition("BodyPartBinding", body + "Body", type_of("Body"), ["BrightBodies"],
                              {"_hasOpenRoof": body == "Buggy"}))
        parts.append(f"{body}Body")
    for wheel in ["RoundWheel", "BigWheel", "StarWheel"]:
        write(f"Cars/PartDefinitions/{wheel}.json",
              part_definition("WheelPartBinding", wheel, type_of("Wheels"), ["Tyres"],
                              price=1.0 if wheel == "RoundWheel" else 1.5))
        parts.append(wheel)
    for acc in ("RoofLight", "Flag"):
        write(f"Cars/PartDefinitions/{acc}.json",
              part_definition("AccessoryPartBinding", acc, type_of(acc), ["BrightBodies"], price=0.5))
        parts.append(acc)
    write("CustomizableCarParts.json", {"kind": "asset", "type": "CarPartGroup",
                                        "_parts": [{"asset": f"Resources/Cars/PartDefinitions/{p}.json"} for p in parts]})

    # The cars.
    for cid, c in CARS.items():
        if cid != "DemoBubble":
            write(f"Cars/{cid}.json", boat_physics(cid, c) if c.get("boat") else wheeled_physics(cid, c))
            write(f"Cars/Parts/{c['body']}Body.json", body_visual(c))
        write(f"Cars/Looks/{cid}Look.json", look(cid, c))
        write(f"Cars/Definitions/{cid}.json", {"kind": "asset", "type": "CarBinding", "_title": c["title"],
                                                "_uniqueIdentifier": cid,
                                                "_sprites": {"asset": f"Resources/Cars/Looks/{cid}Look.json"},
                                                "_carPrefabOverride": {"asset": f"Resources/Cars/{cid}.json"}})
        write(f"CarAssets/{cid}.json", {"kind": "asset", "type": "CarAssetsSO",
                                        "maybeCustomCarAudio": {"asset": f"Resources/Cars/Audio/{cid}Engine.json"}})
    for cid, c in CARS.items():
        wheel_art = {"RoundWheel": ("RoundWheelTyre", "RoundWheelHub"), "BigWheel": ("BigWheelTyre", "BigWheelHub"),
                     "StarWheel": ("RoundWheelTyre", "StarWheelHub")}.get(c.get("wheel"))
        wheel_colour = {"DemoRacer": "TyreSporty", "DemoBuggy": "TyreOcean"}.get(cid, "TyreClassic")
        icon(cid, c["body"], c["art"], c["art_y"], c["colour"],
             wheel_art + (wheel_colour,) if wheel_art else None, c.get("wheels"))
    for cid, (body, art, art_y, colour, wheel_art, wheels) in ICONS.items():
        icon(cid, body, art, art_y, colour, wheel_art, wheels)
    for world, cars in WORLD_CARS.items():
        write(f"World Cars/{world}.json", {"kind": "asset", "type": "WorldCarsGroup",
                                           "cars": [{"asset": f"Resources/Cars/Definitions/{c}.json"} for c in cars]})


if __name__ == "__main__":
    main()
