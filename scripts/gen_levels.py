#!/usr/bin/env python3
"""Writes the demo edition's level scenes (Assets/Levels/<World> Level <n>.json) from the short layouts below,
lists them in Assets/SceneList.json, sets each world's number of levels, and writes beside each level the
scripted player that finishes it (<World> Level <n>.input, for `game --input`).

A layout is the ground's key points plus features placed along it: coins, ponds with a plank bridge and
floating crates, jetties on posts, open water for the boat, seesaws, jumps and ski ramps, trees, flowers,
clouds, revive points and the finish; things to bump (loose fence pickets, stacked crates, balls) and to pop
(balloons, flowers, sandcastles, snowmen); some levels add level scripts (speech bubbles, camera moves,
swaying plants) and the snow race its two computer-driven rivals. Each world has its own ground: the
meadow's rolling hills with fences along the flats, the beach's flat sand, low dunes and jetties, the snow's
icy ground (its own collider material) with steep peaks and terraces. The cars'
lists ("World Cars/<World>.json", from scripts/make_cars.py) must be there first. Run from the repository root:
    python3 scripts/gen_levels.py
Meadow Level 1 is hand-written and left as it is."""

import json
import re
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
ASSETS = ROOT / "Assets"

WATER_LAYER = 4
BRIDGE_LAYER = 11
# The computer-driven cars' bodies and wheels: apart from the player's car (9 and 8).
RIVAL_BODY_LAYER = 16
RIVAL_WHEEL_LAYER = 17


def ground_y(points, x):
    """The ground's height at x on the drawn curve: the Catmull-Rom spline through the key points, ends
    clamped, as the terrain smooths them."""
    if x <= points[0][0]:
        return points[0][1]
    n = len(points)
    for i in range(n - 1):
        (x0, _), (x1, _) = points[i], points[i + 1]
        if x0 <= x <= x1 and x1 > x0:
            p0, p1, p2, p3 = (points[max(i - 1, 0)], points[i], points[i + 1], points[min(i + 2, n - 1)])
            best = None
            for k in range(101):
                t = k / 100
                t2, t3 = t * t, t * t * t
                px, py = (0.5 * ((2 * p1[j]) + (-p0[j] + p2[j]) * t + (2 * p0[j] - 5 * p1[j] + 4 * p2[j] - p3[j]) * t2
                                 + (-p0[j] + 3 * p1[j] - 3 * p2[j] + p3[j]) * t3) for j in (0, 1))
                if best is None or abs(px - x) < abs(best[0] - x):
                    best = (px, py)
            return best[1]
    return points[-1][1]


def to_text(value, indent=0):
    """JSON with anything short kept on one line, so that a level reads about one object or component a
    line; long lists of points are wrapped."""
    flat = json.dumps(value)
    if len(flat) + indent <= 110 or not isinstance(value, (dict, list)) or not value:
        return flat
    pad = " " * (indent + 1)
    if isinstance(value, list):
        if all(not isinstance(v, dict) and len(json.dumps(v)) < 30 for v in value):
            lines, line = [], []
            for v in value:
                if line and len(pad) + len(", ".join(line + [json.dumps(v)])) > 110:
                    lines.append(", ".join(line))
                    line = []
                line.append(json.dumps(v))
            lines.append(", ".join(line))
            return "[\n" + ",\n".join(pad + l for l in lines) + "\n" + " " * indent + "]"
        inner = [pad + to_text(v, indent + 1) for v in value]
        return "[\n" + ",\n".join(inner) + "\n" + " " * indent + "]"
    inner = [pad + json.dumps(k) + ": " + to_text(v, indent + 1) for k, v in value.items()]
    return "{\n" + ",\n".join(inner) + "\n" + " " * indent + "}"


class LevelWriter:
    def __init__(self, world, number, theme):
        self.world, self.number, self.theme = world, number, theme
        self.next_id = 1000
        self.objects = []
        self.ground = []
        self.revive = []
        self.coin_count = 0
        self.gates = 0
        self.tilt_gates = []  # the direction of each

    def id(self):
        self.next_id += 1
        return self.next_id

    def add(self, obj):
        self.objects.append(obj)
        return obj

    def sprite(self, name, asset, x, y, scale=1.0, order=0):
        return self.add({"id": self.id(), "name": name,
                         "transform": {"position": [round(x, 3), round(y, 3), 0], "scale": [scale, scale, 1]},
                         "components": [{"type": "SpriteRenderer", "id": self.id(), "sprite": {"asset": asset},
                                         "sortingOrder": order}]})

    # --- the pieces of a level ---------------------------------------------------------------------------

    def set_ground(self, points):
        self.ground = points
        # A world's ground may have its own grip (the snow is icy); the terrain keeps its curve on this collider.
        surface = ([{"type": "ChainCollider2D", "id": self.id(), "sharedMaterial": {"asset": self.theme["grip"]}}]
                   if "grip" in self.theme else [])
        self.add({"id": self.id(), "name": "Ground",
                  "components": surface + [{"type": "TerrainPath", "id": self.id(),
                                            "points": [list(p) for p in points]},
                                 {"type": "Terrain2D", "id": self.id(), "style": {"asset": self.theme["ground"]},
                                  "segmentsPerSpan": 10, "fillBottom": min(p[1] for p in points) - 8,
                                  "sortingOrder": 0}]})

    def on_ground(self, x, dy=0.0):
        return ground_y(self.ground, x) + dy

    def coins(self, xs, dy=1.0, arc=0.0, over=None):
        """Coins above the ground at each x (or above the height `over`, a bridge's); with `arc`, raised
        along a hump (a jump's flight)."""
        n = len(xs)
        for i, x in enumerate(xs):
            lift = arc * (1 - ((2 * i / (n - 1)) - 1) ** 2) if n > 1 and arc else 0.0
            self.coin_count += 1
            self.add({"id": self.id(), "name": f"Coin {self.coin_count}", "tag": "coin",
                      "transform": {"position": [round(x, 3), round((self.on_ground(x) if over is None else over)
                                                                    + dy + lift, 3), 0]},
                      "components": [{"type": "BoxCollider2D", "id": self.id(), "isTrigger": True,
                                      "size": [0.8, 0.8]},
                                     {"type": "SpriteRenderer", "id": self.id(),
                                      "sprite": {"asset": "Levels/Common/coin.svg"}, "sortingOrder": 4}]})

    def deco(self, kind, xs, dy=None, scale=None, order=None):
        asset, base_dy, base_scale, base_order = self.theme[kind]
        for i, x in enumerate(xs):
            self.sprite(f"{kind.capitalize()} {len(self.objects)}", asset, x,
                        self.on_ground(x, base_dy if dy is None else dy),
                        base_scale if scale is None else scale, base_order if order is None else order)

    def sky(self, clouds):
        sun, cloud = self.theme["sun"], self.theme["cloud"]
        self.sprite("Sun", sun, clouds[0][0] - 4, 4.2, 1.6, -20)
        for i, (x, y, s) in enumerate(clouds):
            self.sprite(f"Cloud {i + 1}", cloud, x, y, s, -19)

    def pond(self, x0, x1, surface, crates=(), bridge=True, inset=0.6, name="Pond", order=1):
        """Water between x0 and x1 up to `surface` (the ground dips below it there), a plank bridge from bank
        to bank unless `bridge` is false, and crates floating on the water."""
        # Steep banks one unit wide: the water meets them half way down (`inset` in from the bank tops).
        w0, w1 = x0 + inset, x1 - inset
        mid = (x0 + x1) / 2
        depth = surface - min(p[1] for p in self.ground if x0 <= p[0] <= x1) + 0.5
        self.add({"id": self.id(), "name": name, "layer": WATER_LAYER, "tag": "water",
                  "transform": {"position": [mid, round(surface - depth / 2, 3), 0]},
                  "components": [{"type": "BoxCollider2D", "id": self.id(), "isTrigger": True,
                                  "size": [round(w1 - w0, 3), round(depth, 3)]}]})
        marks = [self.id() for _ in range(4)]
        # The water body stays at the origin: the mesh's edge is probed at its markers' local positions.
        body = self.add({"id": self.id(), "name": "Water body",
                         "components": [{"type": "WaterMeshGenerator", "id": self.id(),
                                         "startPoint": {"ref": marks[0]}, "endPoint": {"ref": marks[1]},
                                         "startPoint2": {"ref": marks[2]}, "endPoint2": {"ref": marks[3]},
                                         "intervalX": 0.5, "intervalZ": 1, "lowerTerrain": 0},
                                        {"type": "MeshFilter", "id": self.id()},
                                        {"type": "MeshRenderer", "id": self.id(), "sortingOrder": order,
                                         "materials": [{"asset": self.theme["water"]}]}],
                         "children": []})
        bottom = round(surface - depth, 3)
        for name, mark, pos in (("Front start", marks[0], [w0, surface, 0]), ("Front end", marks[1], [w1, surface, 0]),
                                ("Back start", marks[2], [w0, bottom, 5]), ("Back end", marks[3], [w1, bottom, 5])):
            body["children"].append({"id": self.id(), "name": name, "transform": {"id": mark, "position": pos}})
        for i, cx in enumerate(crates):
            float_id = self.id()
            self.add({"id": self.id(), "name": f"Floating Crate {i + 1}",
                      "transform": {"position": [cx, surface + 0.6, 0], "rotation": [8 * (i % 2) - 4]},
                      "components": [{"type": "Rigidbody2D", "id": self.id(), "mass": 0.5},
                                     {"type": "BoxCollider2D", "id": self.id(), "size": [1, 1]},
                                     {"type": "SpriteRenderer", "id": self.id(),
                                      "sprite": {"asset": self.theme["crate"]}, "sortingOrder": 0}],
                      "children": [{"id": float_id, "name": "Float point",
                                    "components": [{"type": "CircleCollider2D", "id": self.id(), "radius": 0.5,
                                                    "isTrigger": True},
                                                   {"type": "WaterFloatSimple", "id": self.id(),
                                                    "buoyancyCoef": 1, "dragCoef": 2}]}]})
        if bridge:
            self.bridge(x0, x1)

    def bridge(self, x0, x1):
        segments = max(1, round((x1 - x0) / 2))
        y0, y1 = self.on_ground(x0), self.on_ground(x1)
        start, end, plank = self.id(), self.id(), self.id()
        self.add({"id": self.id(), "name": "Plank Bridge",
                  "components": [{"type": "BridgeGenerator", "id": self.id(), "anchor": [1, 0],
                                  "segments": segments, "startPoint": {"ref": start}, "endPoint": {"ref": end},
                                  "body": {"ref": plank}}],
                  "children": [{"id": self.id(), "name": "Start",
                                "transform": {"id": start, "position": [x0, y0, 0]}},
                               {"id": self.id(), "name": "End", "transform": {"id": end, "position": [x1, y1, 0]}},
                               {"id": self.id(), "name": "Plank", "layer": BRIDGE_LAYER,
                                "transform": {"position": [(x0 + x1) / 2, (y0 + y1) / 2, 0]},
                                "components": [{"type": "Rigidbody2D", "id": plank, "mass": 1},
                                               {"type": "BoxCollider2D", "id": self.id(), "size": [2, 0.3]},
                                               {"type": "SpriteRenderer", "id": self.id(),
                                                "sprite": {"asset": self.theme["plank"]}, "sortingOrder": 3}]}]})

    def jetty(self, x0, x1, y):
        """A wooden jetty on posts from bank to bank at height y: a firm, flat deck (it does not sag as a
        plank bridge does) that the wheels clatter over. One collider, so a boat's hull sliding over it does
        not catch on the joins between planks."""
        a, b = x0 - 0.6, x1 + 0.6
        n = max(1, round((b - a) / 2))
        w = (b - a) / n
        # Its top a little above the banks' rounded lips, its ends sloping down into the ground, so nothing
        # sliding on or off it meets an edge.
        half = (b - a) / 2
        self.add({"id": self.id(), "name": "Jetty",
                  "transform": {"position": [round((a + b) / 2, 3), round(y + 0.18, 3), 0]},
                  "components": [{"type": "PolygonCollider2D", "id": self.id(),
                                  "points": [[round(-half - 2, 3), -0.5], [round(half + 2, 3), -0.5],
                                             [round(half, 3), 0], [round(-half, 3), 0]]},
                                 # Unseen (the planks below draw it): it tells the wheels' sound what they roll on.
                                 {"type": "SpriteRenderer", "id": self.id(), "sortingOrder": 3,
                                  "color": [1, 1, 1, 0], "sprite": {"asset": self.theme["plank"]}}]})
        for i in range(n):
            self.sprite(f"Jetty Plank {i + 1}", self.theme["plank"], a + w * (i + 0.5), y + 0.03, 1.0, 4)
            self.objects[-1]["transform"]["scale"] = [round(w / 2, 3), 1, 1]
            if i > 0:
                # The posts stand in the water, behind its surface.
                self.sprite(f"Jetty Post {i}", "Levels/Beach/jetty_post.svg", a + w * i, y - 1.05, 1.0, 0)

    def finish(self, x):
        self.add({"id": self.id(), "name": "Finish", "tag": "finish",
                  "transform": {"position": [x, round(self.on_ground(x, 1.1), 3), 0], "scale": [1.6, 1.6, 1]},
                  "components": [{"type": "SpriteRenderer", "id": self.id(),
                                  "sprite": {"asset": "Levels/Meadow/finish_flag.png"}, "sortingOrder": 3},
                                 # Tall, so a car in the air over the flag finishes too.
                                 {"type": "BoxCollider2D", "id": self.id(), "isTrigger": True, "size": [0.6, 4]}]})

    # --- race and level-script pieces ---------------------------------------------------------------------

    def rival(self, name, x, colours, bands, go=False):
        """A computer-driven jeep at x: its physics as the demo jeep's, drawn in its own colours, on the
        rivals' layers (the player's trigger zones do not see it); `bands` are its speed settings by its
        distance ahead of the player, (from, to, share of the jeep's speed). Returns its CarAutoPlay component id."""
        primary, secondary = colours
        car, auto, body, rear, front, com = (self.id() for _ in range(6))
        rear_sprite, front_sprite, rear_wheel_sprite, front_wheel_sprite = (self.id() for _ in range(4))
        jeep = {"maxSpeed": 14, "wheelSpeed": 1200, "wheelForce": 40, "forceRight": 40, "rotationForce": 0,
                "relativeForce": [0, 0]}
        # The wheels' turning speed is what holds the jeep back on the flat: both scale with the band.
        configs = [{"minDist": lo, "maxDist": hi,
                    "parameters": dict(jeep, maxSpeed=round(14 * share, 2), wheelSpeed=round(1200 * share))}
                   for lo, hi, share in bands]

        def wheel_sprite(sid, cid, sx):
            return {"id": sid, "name": "Rear Wheel Sprite" if sx < 0 else "Front Wheel Sprite",
                    "transform": {"position": [sx, -0.4, 0]},
                    "components": [{"type": "WheelSprite", "id": cid}],
                    "children": [{"id": self.id(), "name": "Tyre",
                                  "components": [{"type": "SpriteRenderer", "id": self.id(), "sortingOrder": 9,
                                                  "sprite": {"asset": "Resources/Cars/Art/RoundWheelTyre.svg"},
                                                  "color": [0.22, 0.22, 0.28, 1]}]},
                                 {"id": self.id(), "name": "Hub",
                                  "components": [{"type": "SpriteRenderer", "id": self.id(), "sortingOrder": 10,
                                                  "sprite": {"asset": "Resources/Cars/Art/RoundWheelHub.svg"},
                                                  "color": secondary}]}]}

        def wheel(oid, rb, wx, wname):
            return {"id": oid, "name": wname, "layer": RIVAL_WHEEL_LAYER,
                    "transform": {"position": [wx, 0.6, 0]},
                    "components": [{"type": "Rigidbody2D", "id": rb, "mass": 1, "collisionDetection": "Continuous"},
                                   {"type": "CircleCollider2D", "id": self.id(), "radius": 0.45,
                                    "sharedMaterial": {"asset": "Resources/Cars/Rubber.json"}}]}

        suspension = {"dampingRatio": 0.7, "frequency": 5, "angle": 90}
        y = round(self.on_ground(x), 3)
        self.add({"id": self.id(), "name": name, "transform": {"position": [x, y, 0]},
                  "components": [
                      {"type": "Car", "id": car, "_body": {"ref": body}, "centerOfMass": {"ref": com},
                       "_leftWheel": {"ref": rear}, "_rightWheel": {"ref": front}, "_maxSpeed": 14,
                       "_wheelForce": 40, "wheelSpeed": 1200, "forceRight": 40, "tiltStrength": 60,
                       "maxTiltSpeed": 150},
                      {"type": "CarAutoPlayWithCustomCar", "id": auto, "car": {"ref": car}, "go": go,
                       "leftWheel": {"_isSome": True, "_value": {"ref": rear_wheel_sprite}},
                       "rightWheel": {"_isSome": True, "_value": {"ref": front_wheel_sprite}}},
                      {"type": "EnemySpeedByDistance", "id": self.id(), "configs": configs}],
                  "children": [
                      {"id": self.id(), "name": "Chassis", "layer": RIVAL_BODY_LAYER,
                       "transform": {"position": [0, 1.0, 0]},
                       "components": [
                           {"type": "Rigidbody2D", "id": body, "mass": 8, "collisionDetection": "Continuous"},
                           {"type": "BoxCollider2D", "id": self.id(), "size": [2.4, 0.6]},
                           {"type": "WheelJoint2D", "id": self.id(), "connectedBody": {"ref": rear},
                            "anchor": [-0.85, -0.4], "suspension": suspension, "useMotor": True,
                            "motor": {"motorSpeed": 0, "maxMotorTorque": 40}},
                           {"type": "WheelJoint2D", "id": self.id(), "connectedBody": {"ref": front},
                            "anchor": [0.85, -0.4], "suspension": suspension, "useMotor": True,
                            "motor": {"motorSpeed": 0, "maxMotorTorque": 40}}],
                       "children": [
                           {"id": com, "name": "CenterOfMass", "transform": {"position": [0, -0.2, 0]}},
                           {"id": self.id(), "name": "Body", "transform": {"position": [0, 0.35, 0]},
                            "components": [{"type": "SpriteRenderer", "id": self.id(), "sortingOrder": 6,
                                            "sprite": {"asset": "Resources/Cars/Art/JeepBodyPrimary.svg"},
                                            "color": primary}]},
                           {"id": self.id(), "name": "Trim", "transform": {"position": [0, 0.35, 0]},
                            "components": [{"type": "SpriteRenderer", "id": self.id(), "sortingOrder": 7,
                                            "sprite": {"asset": "Resources/Cars/Art/JeepBodySecondary.svg"},
                                            "color": secondary}]},
                           {"id": self.id(), "name": "Face", "transform": {"position": [0.5, 0.25, 0]},
                            "components": [{"type": "SkeletonRenderer", "id": self.id(), "sortingOrder": 8,
                                            "skeletonData": {"asset": "Resources/Cars/Rigs/Face.json"}},
                                           {"type": "SkeletonAnimation", "id": self.id(), "animationName": "idle",
                                            "loop": True}]},
                           wheel_sprite(rear_sprite, rear_wheel_sprite, -0.85),
                           wheel_sprite(front_sprite, front_wheel_sprite, 0.85)]},
                      wheel(self.id(), rear, -0.85, "RearWheel"), wheel(self.id(), front, 0.85, "FrontWheel")]})
        return auto

    def zone(self, name, x, codes, size=(1.5, 8), stage=None):
        """A trigger zone at x, across the road, that runs its code events (each a component dict given its
        id here) once, when the player's car drives into it."""
        comps = []
        for c in codes:
            c.setdefault("id", self.id())
            comps.append(c)
        trigger = {"type": "StageEventOnTrigger", "id": self.id(), "onlyOnce": True,
                   "codeEvents": [{"ref": c["id"]} for c in comps]}
        if stage:
            trigger["stageEvent"] = {"listeners": stage}
        return self.add({"id": self.id(), "name": name,
                         "transform": {"position": [x, round(self.on_ground(x, size[1] / 2 - 1), 3), 0]},
                         "components": [{"type": "BoxCollider2D", "id": self.id(), "isTrigger": True,
                                         "size": list(size)}, trigger] + comps})

    def bubble(self, x, message, height=3.2, ahead=9, letter=0.05, close=1.5):
        """A trigger zone at x that pops up a speech bubble over the road, `ahead` units further on, typed
        letter by letter (`letter` seconds each) and closed `close` seconds after; the car keeps its
        controls."""
        root, binding, text, anim, scale = (self.id() for _ in range(5))
        bubble = {"id": root, "name": "Text Bubble", "active": False,
                  "transform": {"type": "RectTransform", "anchoredPosition": [ahead, height], "sizeDelta": [400, 200],
                                "scale": [0, 0, 0]},
                  "components": [
                      {"type": "Canvas", "id": self.id(), "renderMode": "WorldSpace", "sortingOrder": 100},
                      {"type": "TextBubbleBinding", "id": binding, "text": {"ref": text}, "popupAnim": {"ref": anim}},
                      {"type": "Transform_LocalScale", "id": scale, "_start": [0, 0, 0],
                       "_end": [0.015, 0.015, 0.015], "_duration": 0.3, "_ease": {"_simple": "BackOut"},
                       "_targets": [{"ref": root}]},
                      {"type": "FunTweenManager", "id": anim, "_autoplay": "Disabled",
                       "_timeline": {"_elements": [{"_element": {"ref": scale}}]}}],
                  "children": [
                      {"id": self.id(), "name": "Background",
                       "transform": {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                     "sizeDelta": [0, 0]},
                       "components": [{"type": "Image", "id": self.id(), "raycastTarget": False,
                                       "sprite": {"asset": "Levels/Common/bubble.svg"}}]},
                      {"id": self.id(), "name": "Bubble Text",
                       "transform": {"type": "RectTransform", "anchoredPosition": [0, 18], "sizeDelta": [350, 140]},
                       "components": [{"type": "Text", "id": text, "text": message, "fontSize": 38,
                                       "fontStyle": "Bold", "verticalOverflow": "Overflow",
                                       "alignment": "MiddleCenter", "color": [0.17, 0.3, 0.61, 1],
                                       "raycastTarget": False}]}]}
        self.add({"id": self.id(), "name": "Bubble Zone",
                  "transform": {"position": [x, round(self.on_ground(x, 1.5), 3), 0]},
                  "components": [{"type": "BoxCollider2D", "id": self.id(), "isTrigger": True, "size": [1.5, 5]},
                                 {"type": "TextBubbleOnTrigger", "id": self.id(), "textBubble": {"ref": binding},
                                  "turnOffControlsDuringText": False, "breakingDuration": 0,
                                  "letterPopDuration": letter, "delayBeforeClose": close}],
                  "children": [bubble]})

    def breakable(self, x, asset, pieces_asset, hp=1, name="Snowman", scale=2, lift=1.2, size=(1.2, 2.2),
                  piece_scale=1.0):
        """A prop standing on the road with `hp` health: each bump of the player's car takes one, and at none
        it pops into pieces with a sound. It is not solid, so the car never gets stuck on it."""
        prop, body, pieces, health = self.id(), self.id(), self.id(), self.id()
        damage, hide, show, sound, bump = (self.id() for _ in range(5))
        self.add({"id": prop, "name": f"{name} Prop",
                  "transform": {"position": [x, round(self.on_ground(x), 3), 0]},
                  "components": [
                      {"type": "BoxCollider2D", "id": self.id(), "isTrigger": True, "size": list(size),
                       "offset": [0, size[1] / 2]},
                      # Each bump thuds (the trigger runs only with an event of its own) and takes a hit point.
                      {"type": "StageEventOnTrigger", "id": self.id(), "onlyOnce": False, "codeEvents": [{"ref": bump}],
                       "codeEventCollision": [{"ref": damage}]},
                      {"type": "CodeEventPlaySound", "id": bump, "sound": {"asset": "Levels/Common/Sounds/CrateBump.json"},
                       "volume": 0.8},
                      {"type": "DealDamageObjectHealthManager", "id": damage, "damageToDeal": 1, "ohm": {"ref": health}},
                      {"type": "ObjectHealthManager", "id": health, "maxHp": hp, "delayBetweenHits": 0.5,
                       "onDeath": [{"ref": hide}, {"ref": show}, {"ref": sound}]},
                      {"type": "EnableDisableSceneObject", "id": hide, "_sceneObject": {"ref": body}, "_enabled": False},
                      {"type": "EnableDisableSceneObject", "id": show, "_sceneObject": {"ref": pieces}, "_enabled": True},
                      {"type": "CodeEventPlaySound", "id": sound, "sound": {"asset": "Levels/Common/Sounds/Pop.json"},
                       "volume": 1}],
                  "children": [
                      {"id": body, "name": name, "transform": {"position": [0, lift, 0], "scale": [scale, scale, 1]},
                       "components": [{"type": "SpriteRenderer", "id": self.id(), "sprite": {"asset": asset},
                                       "sortingOrder": 3}]},
                      {"id": pieces, "name": "Pieces", "active": False,
                       "children": [{"id": self.id(), "name": f"Piece {i + 1}",
                                     "transform": {"position": [dx, dy, 0],
                                                   "scale": [sc * piece_scale, sc * piece_scale, 1]},
                                     "components": [{"type": "SpriteRenderer", "id": self.id(),
                                                     "sprite": {"asset": pieces_asset}, "sortingOrder": 3}]}
                                    for i, (dx, dy, sc) in enumerate(((-0.9, 0.3, 2.8), (0.2, 0.25, 2.2),
                                                                       (1.1, 0.35, 3.0)))]}]})

    def gate(self, n, x, behind=9.0, message="Back up to the red button!"):
        """A closed barrier across the road at x. Driving up to it brings up a red button `behind` units back
        and a bubble saying so; backing onto the button opens the barrier. Go alone never gets past it, and
        nothing is lost while the car waits there. The scripted player waits for "Gate <n> Button" to back up
        and for "Gate <n> Open" to drive on."""
        gy, bx = self.on_ground(x), x - behind
        closed, opened, button, up, down = (self.id() for _ in range(5))
        show_button, hide_closed, show_open, hide_up, show_down, sound = (self.id() for _ in range(6))
        # Taller than any jump reaches, so that the way on is only through the button.
        self.add({"id": closed, "name": f"Gate {n} Closed", "transform": {"position": [x, round(gy, 3), 0]},
                  "components": [{"type": "BoxCollider2D", "id": self.id(), "size": [0.6, 8], "offset": [0, 4],
                                  # Slippery, so that wheels pushing at it never climb it.
                                  "sharedMaterial": {"asset": "Levels/Common/Props/Slippery.json"}}],
                  "children": [{"id": self.id(), "name": "Barrier",
                                "transform": {"position": [0, 1.3, 0], "scale": [1.3, 1.3, 1]},
                                "components": [{"type": "SpriteRenderer", "id": self.id(), "sortingOrder": 3,
                                                "sprite": {"asset": "Levels/Common/Props/gate_closed.svg"}}]}]})
        # The post the barrier rests on once raised.
        self.sprite(f"Gate {n} Post", "Levels/Common/Props/gate_post.svg", x + 2.3, gy + 1.7, 1.0, 2)
        self.add({"id": opened, "name": f"Gate {n} Open", "active": False,
                  "transform": {"position": [x + 1.2, round(gy + 3.4, 3), 0], "scale": [1.3, 1.3, 1]},
                  "components": [{"type": "SpriteRenderer", "id": self.id(), "sortingOrder": 3,
                                  "sprite": {"asset": "Levels/Common/Props/gate_open.svg"}}]})
        pop = {"type": "CodeEventPlaySound", "sound": {"asset": "Levels/Common/Sounds/Pop.json"}, "volume": 1}
        # Right at the barrier, so that even the longest car is clear of the button when it shows.
        self.zone(f"Gate {n} Zone", x - 1.2, [
            {"type": "EnableDisableSceneObject", "id": show_button, "_sceneObject": {"ref": button}, "_enabled": True},
            dict(pop)], size=(1.0, 8))
        # Over the road just past the barrier: the stopped car sits at the screen's left, and a bubble
        # above it would lie under the pause button.
        self.bubble(x - 1.2, message, height=3.0, ahead=6.2)
        self.add({"id": button, "name": f"Gate {n} Button", "active": False,
                  "transform": {"position": [bx, round(self.on_ground(bx), 3), 0]},
                  "components": [
                      {"type": "BoxCollider2D", "id": self.id(), "isTrigger": True, "size": [1.4, 4], "offset": [0, 2]},
                      {"type": "StageEventOnTrigger", "id": self.id(), "onlyOnce": True,
                       "codeEvents": [{"ref": i} for i in (hide_closed, show_open, hide_up, show_down, sound)]},
                      {"type": "EnableDisableSceneObject", "id": hide_closed, "_sceneObject": {"ref": closed},
                       "_enabled": False},
                      {"type": "EnableDisableSceneObject", "id": show_open, "_sceneObject": {"ref": opened},
                       "_enabled": True},
                      {"type": "EnableDisableSceneObject", "id": hide_up, "_sceneObject": {"ref": up}, "_enabled": False},
                      {"type": "EnableDisableSceneObject", "id": show_down, "_sceneObject": {"ref": down},
                       "_enabled": True},
                      dict(pop, id=sound)],
                  "children": [
                      {"id": up, "name": "Button Up", "transform": {"position": [0, 0.45, 0], "scale": [1.3, 1.3, 1]},
                       "components": [{"type": "SpriteRenderer", "id": self.id(), "sortingOrder": 4,
                                       "sprite": {"asset": "Levels/Common/Props/button_up.svg"}}]},
                      {"id": down, "name": "Button Down", "active": False,
                       "transform": {"position": [0, 0.45, 0], "scale": [1.3, 1.3, 1]},
                       "components": [{"type": "SpriteRenderer", "id": self.id(), "sortingOrder": 4,
                                       "sprite": {"asset": "Levels/Common/Props/button_down.svg"}}]}]})

    def tilt_gate(self, n, x, direction="back"):
        """A closed barrier across the road at x that lifts when the car, stopped at it, leans on a tilt pedal:
        nose up for "back", nose down for "forward". The pedal's arrow shows over the car there, with a bubble
        saying so. Go alone never gets past it, and nothing is lost while the car waits. The scripted player
        waits for "Tilt Gate <n> Hint" to lean and for "Tilt Gate <n> Open" to drive on."""
        gy = self.on_ground(x)
        closed, opened, hint = (self.id() for _ in range(3))
        hide_closed, show_open, hide_hint, sound, show_hint, pop_id = (self.id() for _ in range(6))
        self.add({"id": closed, "name": f"Tilt Gate {n} Closed", "transform": {"position": [x, round(gy, 3), 0]},
                  "components": [{"type": "BoxCollider2D", "id": self.id(), "size": [0.6, 8], "offset": [0, 4],
                                  "sharedMaterial": {"asset": "Levels/Common/Props/Slippery.json"}}],
                  "children": [{"id": self.id(), "name": "Barrier",
                                "transform": {"position": [0, 1.3, 0], "scale": [1.3, 1.3, 1]},
                                "components": [{"type": "SpriteRenderer", "id": self.id(), "sortingOrder": 3,
                                                "color": [0.55, 0.75, 1.0, 1],
                                                "sprite": {"asset": "Levels/Common/Props/gate_closed.svg"}}]}]})
        self.sprite(f"Tilt Gate {n} Post", "Levels/Common/Props/gate_post.svg", x + 2.3, gy + 1.7, 1.0, 2)
        self.add({"id": opened, "name": f"Tilt Gate {n} Open", "active": False,
                  "transform": {"position": [x + 1.2, round(gy + 3.4, 3), 0], "scale": [1.3, 1.3, 1]},
                  "components": [{"type": "SpriteRenderer", "id": self.id(), "sortingOrder": 3,
                                  "color": [0.55, 0.75, 1.0, 1],
                                  "sprite": {"asset": "Levels/Common/Props/gate_open.svg"}}]})
        pop = {"type": "CodeEventPlaySound", "sound": {"asset": "Levels/Common/Sounds/Pop.json"}, "volume": 1}
        arrow = "Resources/UI/HUD/TiltBack.svg" if direction == "back" else "Resources/UI/HUD/TiltForward.svg"
        # The pedal's arrow over the stopped car; while it shows, leaning far enough opens the barrier.
        self.add({"id": hint, "name": f"Tilt Gate {n} Hint", "active": False,
                  "transform": {"position": [x - 2.5, round(gy, 3), 0]},
                  "components": [
                      {"type": "BoxCollider2D", "id": self.id(), "isTrigger": True, "size": [5, 8], "offset": [0, 4]},
                      {"type": "StageEventOnCarTilt", "id": self.id(), "onlyOnce": True, "direction": direction,
                       "minAngle": 25, "codeEvents": [{"ref": i} for i in (hide_closed, show_open, hide_hint, sound)]},
                      {"type": "EnableDisableSceneObject", "id": hide_closed, "_sceneObject": {"ref": closed},
                       "_enabled": False},
                      {"type": "EnableDisableSceneObject", "id": show_open, "_sceneObject": {"ref": opened},
                       "_enabled": True},
                      {"type": "EnableDisableSceneObject", "id": hide_hint, "_sceneObject": {"ref": hint},
                       "_enabled": False},
                      dict(pop, id=sound)],
                  "children": [{"id": self.id(), "name": "Tilt Arrow",
                                "transform": {"position": [0, 3.4, 0], "scale": [0.8, 0.8, 1]},
                                "components": [{"type": "SpriteRenderer", "id": self.id(), "sortingOrder": 6,
                                                "sprite": {"asset": arrow}}]}]})
        self.zone(f"Tilt Gate {n} Zone", x - 1.2, [
            {"type": "EnableDisableSceneObject", "id": show_hint, "_sceneObject": {"ref": hint}, "_enabled": True},
            dict(pop, id=pop_id)], size=(1.0, 8))
        message = "Lean back! Press the blue arrow!" if direction == "back" else "Lean forward! Press the blue arrow!"
        # Over the road just past the barrier: the stopped car sits at the screen's left, and a bubble
        # above it would lie under the pause button.
        self.bubble(x - 1.2, message, height=3.0, ahead=6.2)

    def seesaw(self, x, length=7.0, height=0.8):
        """A plank on a pivot at x, its back end on the ground: the car drives up it and, past the pivot, it
        tips forward and sets the car down."""
        import math
        py = self.on_ground(x) + height
        angle = round(math.degrees(math.asin(height / (length / 2))), 2)
        self.add({"id": self.id(), "name": "Seesaw Pivot",
                  "transform": {"position": [x, round(self.on_ground(x) + height / 2, 3), 0],
                                "scale": [0.5, height, 1]},
                  "components": [{"type": "SpriteRenderer", "id": self.id(), "sortingOrder": 2,
                                  "sprite": {"asset": self.theme["crate"]}}]})
        self.add({"id": self.id(), "name": "Seesaw", "layer": BRIDGE_LAYER,
                  "transform": {"position": [x, round(py, 3), 0], "rotation": [angle]},
                  "components": [{"type": "Rigidbody2D", "id": self.id(), "mass": 3, "angularDrag": 2},
                                 {"type": "BoxCollider2D", "id": self.id(), "size": [length, 0.3]},
                                 # Held to the world at its middle; it tips from one end down to the other.
                                 {"type": "HingeJoint2D", "id": self.id(), "anchor": [0, 0], "useLimits": True,
                                  "limits": {"min": round(-2 * angle, 2), "max": 0}}],
                  "children": [{"id": self.id(), "name": "Seesaw Plank", "transform": {"scale": [length / 2, 1, 1]},
                                "components": [{"type": "SpriteRenderer", "id": self.id(), "sortingOrder": 3,
                                                "sprite": {"asset": self.theme["plank"]}}]}]})

    def knock_over(self, x, kind):
        """Light things on the road for the car to bump into and knock over: a stack of crates, or balls that
        roll away."""
        y = self.on_ground(x)
        if kind == "fence":
            # A row of loose fence pickets standing on the road: tall and light, so a bump topples them.
            for i in range(4):
                px = x - 1.2 + i * 0.8
                self.add({"id": self.id(), "name": f"Picket {self.coin_count}-{i + 1}",
                          "transform": {"position": [round(px, 3), round(self.on_ground(px) + 0.62, 3), 0]},
                          "components": [{"type": "Rigidbody2D", "id": self.id(), "mass": 0.12},
                                         {"type": "BoxCollider2D", "id": self.id(), "size": [0.28, 1.2]},
                                         {"type": "SpriteRenderer", "id": self.id(), "sortingOrder": 2,
                                          "sprite": {"asset": "Levels/Meadow/Props/picket.svg"}}]})
            return
        if kind == "crates":
            for i, (dx, dy) in enumerate(((-0.45, 0.4), (0.45, 0.4), (0, 1.2))):
                self.add({"id": self.id(), "name": f"Stacked Crate {self.coin_count}-{i + 1}",
                          "transform": {"position": [round(x + dx, 3), round(y + dy + 0.05, 3), 0],
                                        "scale": [0.8, 0.8, 1]},
                          "components": [{"type": "Rigidbody2D", "id": self.id(), "mass": 0.25},
                                         {"type": "BoxCollider2D", "id": self.id(), "size": [1, 1]},
                                         {"type": "SpriteRenderer", "id": self.id(), "sortingOrder": 2,
                                          "sprite": {"asset": self.theme["crate"]}}]})
        else:
            asset, radius, sprite_scale = self.theme["ball"]
            for i, dx in enumerate((0, 1.1)):
                self.add({"id": self.id(), "name": f"Ball {self.coin_count}-{i + 1}",
                          "transform": {"position": [round(x + dx, 3),
                                                     round(self.on_ground(x + dx) + radius + 0.1, 3), 0]},
                          "components": [{"type": "Rigidbody2D", "id": self.id(), "mass": 0.15, "angularDrag": 0.5},
                                         {"type": "CircleCollider2D", "id": self.id(), "radius": radius,
                                          "sharedMaterial": {"asset": "Levels/Common/Props/Bouncy.json"}}],
                          "children": [{"id": self.id(), "name": "Ball Sprite",
                                        "transform": {"scale": [sprite_scale, sprite_scale, 1]},
                                        "components": [{"type": "SpriteRenderer", "id": self.id(), "sortingOrder": 2,
                                                        "sprite": {"asset": asset}}]}]})

    def popper(self, x):
        """The world's prop that pops when bumped: a balloon, a sandcastle or a snowman."""
        kind = self.theme["popper"]
        self.breakable(x, *kind[:2], **kind[2])

    def poppers(self, x, kind, count=3, gap=1.6):
        """A row of things that pop when the car drives through them: "flowers" burst into petals,
        "snowmen" into snowballs."""
        asset, pieces, options = self.theme[kind]
        for i in range(count):
            self.breakable(x + (i - (count - 1) / 2) * gap, asset, pieces, **options)

    def windy(self, kind, xs, grow=1.5):
        """Decorations that sway in the wind, drawn as wind meshes, with the level's one wind."""
        asset, base_dy, base_scale, _ = self.theme[kind]
        if not any(o.get("name") == "Wind" for o in self.objects):
            self.add({"id": self.id(), "name": "Wind",
                      "components": [{"type": "WindySpriteManager", "id": self.id(), "speed": 1.2,
                                      "constantStrength": 0.15, "sideWave": 0.1, "amplitude": 0.2,
                                      "windDirection": [1, 0]}]})
        for x in xs:
            self.add({"id": self.id(), "name": f"Windy {kind.capitalize()} {len(self.objects)}",
                      "transform": {"position": [round(x, 3), round(self.on_ground(x, base_dy * grow), 3), 0.5],
                                    "scale": [base_scale * grow, base_scale * grow, 1]},
                      "components": [{"type": "WindySprite", "id": self.id(), "sprite": {"asset": asset}}]})

    def write(self, start_x, revive_xs, extra_coins):
        label = f"{self.world} Level {self.number}"
        revive_ref = self.id()
        bottom = min(p[1] for p in self.ground) - 6
        level = {"id": self.id(), "name": "Level",
                 "components": [{"type": "Level", "id": self.id(), "bottomLineY": bottom,
                                 # The run's coin, hit and drive sounds.
                                 "_worldBindingLp": {"asset": "Levels/Common/DemoTheme.json"},
                                 "_revivePoints": {"ref": revive_ref},
                                 "_coinsRewardOptions": {"_addCoinsForDistance": True,
                                                         "_additionalCoins": extra_coins}}],
                 "children": [{"id": self.id(), "name": "Start Position",
                               "transform": {"position": [start_x, round(self.on_ground(start_x, 0.4), 3), 0]}},
                              {"id": self.id(), "name": "Revive Points",
                               "components": [{"type": "TerrainPath", "id": revive_ref,
                                               "points": [[x, round(self.on_ground(x, 1.2), 3)]
                                                          for x in revive_xs]}]}]}
        camera = {"id": self.id(), "name": "Main Camera", "tag": "MainCamera",
                  "transform": {"position": [start_x + 7, 0.6, -10]},
                  "components": [{"type": "Camera", "id": self.id(), "orthographic": True,
                                  "orthographicSize": 6, "backgroundColor": self.theme["sky_color"]}]}
        greeting = {"id": self.id(), "name": "Start",
                    "components": [{"type": "StageEventOnStart", "id": self.id(), "codeEvent": [{"ref": 1}]},
                                   {"type": "LogMessage", "id": 1, "Level": "INFO",
                                    "Message": f"{label} started"}]}
        scene = {"kind": "scene", "objects": [camera, level] + self.objects + [greeting]}
        path = ASSETS / "Levels" / f"{label}.json"
        path.write_text(to_text(scene) + "\n")
        return f"Levels/{label}.json"


MEADOW = {
    "ground": "Levels/Meadow/Ground.json", "water": "Levels/Meadow/Props/Water.json",
    "crate": "Levels/Meadow/Props/crate.svg", "plank": "Levels/Meadow/Props/plank.svg",
    "sun": "Levels/Meadow/sun.png", "cloud": "Levels/Meadow/cloud.png", "sky_color": [0.55, 0.82, 1.0, 1],
    # kind: (asset, height above the ground, scale, sorting order)
    "tree": ("Levels/Meadow/tree.png", 1.6, 1.4, -5), "flower": ("Levels/Meadow/flower.png", 0.45, 2.0, 2),
    "fence": ("Levels/Meadow/fence.svg", 0.75, 1.5, -3),
    "flowers": ("Levels/Meadow/flower.png", "Levels/Meadow/confetti.png",
                {"name": "Flower", "scale": 2.4, "lift": 0.55, "size": (0.9, 1.4), "piece_scale": 0.3}),
    "bush": ("Levels/Common/bush.svg", 0.2, 1.0, -4),
    "ball": ("Levels/Common/Props/beachball.svg", 0.4, 1.0),
    "popper": ("Levels/Meadow/balloon.png", "Levels/Meadow/confetti.png",
               {"name": "Balloon", "scale": 1.6, "lift": 1.6, "size": (1.2, 3.0), "piece_scale": 0.4}),
}
BEACH = {
    "ground": "Levels/Beach/Ground.json", "water": "Levels/Beach/Water.json",
    "crate": "Levels/Meadow/Props/crate.svg", "plank": "Levels/Meadow/Props/plank.svg",
    "sun": "Levels/Meadow/sun.png", "cloud": "Levels/Meadow/cloud.png", "sky_color": [0.5, 0.85, 1.0, 1],
    "tree": ("Levels/Beach/palm.svg", 0.95, 1.0, -5), "flower": ("Levels/Beach/shell.svg", 0.12, 1.0, 2),
    "bush": ("Levels/Beach/umbrella.svg", 0.6, 1.0, -4),
    "ball": ("Levels/Common/Props/beachball.svg", 0.45, 1.12),
    "popper": ("Levels/Common/Props/sandcastle.svg", "Levels/Common/Props/sand_lump.svg",
               {"name": "Sandcastle", "scale": 1.6, "lift": 0.75, "size": (1.4, 1.8), "piece_scale": 1.0}),
}
SNOW = {
    "ground": "Levels/Snow/Ground.json", "water": "Levels/Snow/Water.json",
    "crate": "Levels/Meadow/Props/crate.svg", "plank": "Levels/Meadow/Props/plank.svg",
    "sun": "Levels/Meadow/sun.png", "cloud": "Levels/Meadow/cloud.png", "sky_color": [0.56, 0.78, 1.0, 1],
    "tree": ("Levels/Snow/pine.svg", 0.85, 1.0, -5), "flower": ("Levels/Snow/snowball.svg", 0.12, 1.0, 2),
    "bush": ("Levels/Snow/snowman.svg", 0.55, 1.0, -4),
    "ball": ("Levels/Snow/snowball.svg", 0.35, 2.0),
    "popper": ("Levels/Snow/snowman.svg", "Levels/Snow/snowball.svg", {}),
    "snowmen": ("Levels/Snow/snowman.svg", "Levels/Snow/snowball.svg", {"scale": 1.4, "lift": 0.85}),
    # Icy: the wheels slip on the steep peaks and the car slides on down the far side.
    "grip": "Levels/Snow/Ice.json",
}


class Course:
    """A level laid out as a run of sections from x 0 to the right. Each section adds ground key points at
    the cursor and the things that stand on it (placed once the whole ground is known), and a revive point
    where it starts."""

    def __init__(self, level):
        self.L = level
        self.x, self.y = 0.0, 0.0
        self.points = [(-12, 3.0), (-8, 0.0), (0, 0.0)]
        self.later = []
        self.revive = [0]
        self.trees = 0

    def _to(self, dx, dy):
        self.points.append((round(self.x + dx, 3), round(self.y + dy, 3)))

    def _end(self, dx, dy=0.0):
        self.x, self.y = round(self.x + dx, 3), round(self.y + dy, 3)

    def _section(self):
        if self.x > self.revive[-1] + 6:
            self.revive.append(self.x + 1)

    def flat(self, length=10, flowers=2, tree=True):
        self._section()
        x0 = self.x
        self._to(length, 0)
        self._end(length)
        self.later.append(lambda L: L.deco("flower", [x0 + 2 + i * 0.9 for i in range(flowers)]))
        if tree:
            self.later.append(lambda L: L.deco("tree", [x0 + length - 3]))
        if "fence" in self.L.theme and length >= 8:
            # A field fence along the flat, behind the road.
            span = 2.4 * self.L.theme["fence"][2]
            self.later.append(lambda L: L.deco("fence", [x0 + span / 2 + span * i
                                                         for i in range(int((length - 1) / span))]))
        return self

    def hills(self, count=3, height=1.3, width=12):
        self._section()
        x0 = self.x
        for i in range(count):
            self._to(i * width + width / 2, height)
            self._to((i + 1) * width, 0)
        self._end(count * width)
        tops = [x0 + i * width + width / 2 for i in range(count)]
        self.later.append(lambda L: [L.coins([t - 0.6, t, t + 0.6], 1.0) for t in tops])
        self.later.append(lambda L: L.deco("flower", [x0 + (i + 1) * width + d for i in range(count - 1)
                                                      for d in (-0.5, 0.4)]))
        self.later.append(lambda L: L.deco("bush", [tops[-1] + 2]))
        return self

    def pond(self, width=12, crates=3):
        """A pond in a dip, a plank bridge from bank to bank and crates floating below it."""
        self.flat(4, flowers=1, tree=False)
        x0, y0 = self.x, self.y
        self._to(1, -4.0)
        self._to(width - 1, -4.0)
        self._to(width, 0)
        self._end(width)
        step = width / (crates + 1)
        # The water well below the deck, so the crates float free of the planks and the car.
        self.later.append(lambda L: L.pond(x0, x0 + width, y0 - 2.2,
                                           crates=[round(x0 + step * (i + 1), 2) for i in range(crates)]))
        self.later.append(lambda L: L.coins([x0 + width / 2 - 2, x0 + width / 2, x0 + width / 2 + 2], 1.1,
                                            over=y0))
        return self.flat(4, flowers=2, tree=False)

    def lagoon(self, width=28, depth=1.8):
        """Open water between gentle shores and no bridge: the boat floats across, wheels drive along the
        sandy bottom."""
        self.flat(4, flowers=1, tree=False)
        x0, y0 = self.x, self.y
        slope = depth * 3.5
        self._to(slope * 0.5, -depth * 0.6)
        self._to(slope, -depth)
        self._to(width - slope, -depth)
        self._to(width - slope * 0.5, -depth * 0.6)
        self._to(width, 0)
        self._end(width)
        surface = y0 - 0.25
        # The water reaches up the shores to a little below the flat ground; it is drawn behind the ground, so
        # that the shores cover its ends.
        reach = slope * (0.25 / depth) * 0.6
        self.later.append(lambda L: L.pond(x0, x0 + width, surface, crates=[round(x0 + width * 0.3, 2)],
                                           bridge=False, inset=reach + 0.3, name="Lagoon", order=-1))
        self.later.append(lambda L: L.coins([x0 + width / 2 + d for d in (-3, -1.5, 0, 1.5, 3)], 0.9,
                                            over=surface))
        return self.flat(4, flowers=2, tree=False)

    def coin_hill(self, height=3.0, length=30):
        """A long climb with coins up its side and over the top."""
        self._section()
        x0 = self.x
        up = length * 0.4
        self._to(up * 0.35, height * 0.2)
        self._to(up, height)
        self._to(up + 6, height + 0.3)
        self._to(length - 4, height * 0.25)
        self._to(length, 0)
        self._end(length)
        self.later.append(lambda L: L.coins([x0 + up * 0.4 + i * 1.5 for i in range(int((up * 0.6 + 6) / 1.5))],
                                            1.0))
        self.later.append(lambda L: L.deco("tree", [x0 + up + 3]))
        self.later.append(lambda L: L.deco("flower", [x0 + 2, x0 + length - 2, x0 + length - 1.2]))
        return self

    def jump(self):
        """A gentle ramp, a short flight and a long downhill landing; the coins follow the flight."""
        self.flat(6, flowers=2, tree=False)
        x0 = self.x
        for dx, dy in ((6, 0.6), (10, 1.6), (11, 1.7), (14, 0.3), (18, -0.6), (24, -1.0), (30, -1.0)):
            self._to(dx, dy)
        self._end(30, -1.0)
        self.later.append(lambda L: L.coins([x0 + 11.5, x0 + 13, x0 + 14.5, x0 + 16], 1.8, arc=0.8))
        self.later.append(lambda L: L.deco("flower", [x0 + 19, x0 + 20, x0 + 27]))
        return self

    def valley(self, depth=2.6, length=36):
        """Down into a valley of flowers and up again."""
        self._section()
        x0 = self.x
        self._to(length * 0.3, -depth * 0.7)
        self._to(length * 0.5, -depth)
        self._to(length * 0.7, -depth * 0.7)
        self._to(length, 0)
        self._end(length)
        self.later.append(lambda L: L.deco("flower", [x0 + length * 0.3 + i * 1.3 for i in range(9)]))
        self.later.append(lambda L: L.coins([x0 + length * 0.4 + i * 1.2 for i in range(5)], 1.0))
        self.later.append(lambda L: L.deco("tree", [x0 + 3, x0 + length - 3]))
        return self

    def gate(self):
        """A flat stretch with a closed barrier near its end: back up onto the red button to open it."""
        self.L.gates += 1
        n = self.L.gates
        self.flat(16, flowers=2, tree=False)
        x = self.x - 3
        self.later.append(lambda L: L.gate(n, x))
        return self

    def tilt_gate(self, direction="back"):
        """A flat stretch with a barrier near its end that lifts when the car leans on a tilt pedal there."""
        self.L.tilt_gates.append(direction)
        n = len(self.L.tilt_gates)
        self.flat(16, flowers=2, tree=False)
        x = self.x - 3
        self.later.append(lambda L: L.tilt_gate(n, x, direction))
        return self

    def seesaw(self):
        """A seesaw on the flat: up its back end, over the pivot, and down."""
        self.flat(5, flowers=1, tree=False)
        x = self.x + 5
        self._to(10, 0)
        self._end(10)
        self.later.append(lambda L: L.seesaw(x))
        return self.flat(5, flowers=1, tree=False)

    def props(self, kind):
        """Something on the flat for the car to bump: "crates" to knock over, "balls" to roll away, or the
        world's prop that pops ("popper")."""
        self.flat(10, flowers=1, tree=False)
        x = self.x - 4
        self.later.append(lambda L: L.popper(x) if kind == "popper" else
                          L.poppers(x, kind) if kind in ("flowers", "snowmen") else L.knock_over(x, kind))
        return self

    def dunes(self, count=3, height=1.2, width=14):
        """Beach dunes: a long gentle climb on the wind side and a shorter drop on the lee side."""
        self._section()
        x0 = self.x
        for i in range(count):
            self._to(i * width + width * 0.65, height)
            self._to((i + 1) * width, 0)
        self._end(count * width)
        tops = [x0 + i * width + width * 0.65 for i in range(count)]
        self.later.append(lambda L: [L.coins([t - 1.2, t - 0.6, t], 1.0) for t in tops])
        self.later.append(lambda L: L.deco("flower", [x0 + (i + 1) * width - 1 for i in range(count - 1)]))
        self.later.append(lambda L: L.deco("bush", [tops[0] + 3]))
        return self

    def terraces(self, steps=3, rise=1.4, width=10):
        """Snow terraces: up a steep bank to a flat shelf, again and again, then one long slide down."""
        self._section()
        x0 = self.x
        for i in range(steps):
            self._to(i * width + 3, (i + 1) * rise)
            self._to((i + 1) * width, (i + 1) * rise + 0.1)
        self._to(steps * width + steps * 5, 0)
        self._end(steps * width + steps * 5)
        self.later.append(lambda L: [L.coins([x0 + i * width + 5 + d for d in (0, 1.2, 2.4)], 1.0)
                                     for i in range(steps)])
        self.later.append(lambda L: L.deco("tree", [x0 + i * width + 8 for i in range(steps)]))
        return self

    def jetty(self, width=12):
        """Beach water between steep banks with a jetty across on posts: flat and firm, no sag."""
        # Key points a unit apart around each bank top: unevenly spaced ones make the smoothed ground loop
        # up into a spike there.
        self.flat(3, flowers=1, tree=False)
        self._to(1, 0)
        self._end(1)
        x0, y0 = self.x, self.y
        for dx, dy in ((1, -2.0), (2, -4.0), (width - 2, -4.0), (width - 1, -2.0), (width, 0), (width + 1, 0)):
            self._to(dx, dy)
        self._end(width + 1)
        self.later.append(lambda L: L.pond(x0, x0 + width, y0 - 1.3, bridge=False, name="Jetty Water"))
        self.later.append(lambda L: L.jetty(x0, x0 + width, y0))
        self.later.append(lambda L: L.coins([x0 + width / 2 - 2, x0 + width / 2, x0 + width / 2 + 2], 1.1,
                                            over=y0))
        return self.flat(3, flowers=2, tree=False)

    def peaks(self, count=2, height=2.4, width=16):
        """Snow peaks: tall and steep, with a short flat trough after each, so a car coming down fast is not
        thrown onto its back by the next climb; coins on each top."""
        self._section()
        x0 = self.x
        trough = 4
        for i in range(count):
            base = i * (width + trough)
            self._to(base + width * 0.42, height)
            self._to(base + width * 0.58, height)
            self._to(base + width, 0)
            self._to(base + width + trough, 0)
        self._end(count * (width + trough))
        tops = [x0 + i * (width + trough) + width * 0.5 for i in range(count)]
        self.later.append(lambda L: [L.coins([t - 0.7, t, t + 0.7], 1.0) for t in tops])
        self.later.append(lambda L: L.deco("tree", [x0 + (i + 1) * (width + trough) - trough / 2
                                                    for i in range(count)]))
        return self

    def ramp(self):
        """A ski ramp: a steep kicker, a long flight and a landing far down the slope; the coins follow
        the flight."""
        self.flat(6, flowers=1, tree=False)
        x0 = self.x
        for dx, dy in ((5, 0.9), (8.5, 2.5), (9.5, 2.7), (12, 0.8), (17, -0.9), (25, -1.9), (33, -2.1)):
            self._to(dx, dy)
        self._end(33, -2.1)
        self.later.append(lambda L: L.coins([x0 + 10.5 + i * 1.6 for i in range(5)], 2.4, arc=1.2))
        self.later.append(lambda L: L.deco("tree", [x0 + 2, x0 + 29]))
        return self

    def then(self, place):
        """Something placed once the ground is known: `place(level, course)`, with the course's x so far."""
        x = self.x
        self.later.append(lambda L: place(L, x))
        return self

    def finish(self):
        self.flat(8, flowers=3, tree=False)
        finish_x = self.x
        self._to(40, 0.4)
        self.L.set_ground(self.points)
        clouds = [(x, 3.8 + (i % 3) * 0.4 + max(0.0, self.L.on_ground(x)), 1.1 + (i % 2) * 0.4)
                  for i, x in enumerate(range(6, int(finish_x) + 10, 18))]
        self.L.sky(clouds)
        self.L.deco("tree", [-4])
        self.finish_x = finish_x
        for place in self.later:
            place(self.L)
        self.L.finish(finish_x)
        return 0, self.revive


LEVELS = []
# The car of a level's scripted player where it is not the world's next car in turn.
INPUT_CARS = {("Beach", 4): "DemoBoat", ("Beach", 8): "DemoBoat", ("Snow", 8): "DemoJeep"}


def level(world, number, theme, extra_coins=5):
    def wrap(fn):
        LEVELS.append((world, number, theme, extra_coins, fn))
        return fn
    return wrap


# Each level is about 150 to 250 units long: 15 to 25 seconds with go held all the way, longer at a child's
# pace with stops.

# --- Meadow ------------------------------------------------------------------------------------------------
# Rolling green hills with field fences along the flats, ponds with plank bridges and seesaws; loose fence
# pickets to knock over, flowers that burst into petals and balloons to pop. The red-button barriers teach the
# reverse pedal, the blue barriers (lifted by leaning the car) the tilt pedals.

@level("Meadow", 2, MEADOW)
def meadow_rolling_hills(c):
    # The first barrier: a bubble says to back up onto the button.
    return c.flat(10).hills(3).gate().props("flowers").hills(2, 1.6, 14).props("fence").finish()


@level("Meadow", 3, MEADOW)
def meadow_pond(c):
    return (c.flat(10).hills(2).pond(12, 2).props("popper").seesaw().tilt_gate("back").hills(2).props("flowers")
            .pond(12, 2).flat(8).finish())


@level("Meadow", 4, MEADOW, extra_coins=6)
def meadow_coin_hill(c):
    return c.flat(10).hills(2).coin_hill(3.0, 32).gate().valley().props("fence").coin_hill(3.6, 36).finish()


@level("Meadow", 5, MEADOW)
def meadow_first_jump(c):
    # The first jumps: a bubble says so, the camera looks ahead over each, and the flowers sway.
    c.flat(10).then(lambda L, x: L.bubble(3, "Big jumps ahead! Hold on tight!"))
    c.hills(2).jump().then(lambda L, x: camera_follows_the_jump(L, x - 30, x))
    c.tilt_gate("back")
    c.flat(10).then(lambda L, x: L.windy("flower", [x - 8, x - 7.1, x - 3], grow=1.0))
    c.props("popper")
    c.hills(2, 1.0).jump().then(lambda L, x: camera_follows_the_jump(L, x - 30, x))
    return c.props("fence").flat(8).finish()


@level("Meadow", 6, MEADOW, extra_coins=6)
def meadow_two_bridges(c):
    return c.flat(8).pond(10, 2).gate().props("fence").hills(3).pond(12, 2).hills(2).props("flowers").finish()


@level("Meadow", 7, MEADOW)
def meadow_flower_valley(c):
    return (c.flat(10).valley().seesaw().tilt_gate("forward").hills(2).props("flowers").valley(3.0, 40).flat(8).jump()
            .finish())


@level("Meadow", 8, MEADOW, extra_coins=8)
def meadow_grand_tour(c):
    # Everything once: hills, the pond and its bridge, a jump, a seesaw, a barrier, a hill of coins and a valley.
    return (c.flat(8).hills(3).pond(12, 2).jump().seesaw().gate().coin_hill(3.0, 30).props("fence").valley()
            .props("flowers").hills(2).finish())


# --- Beach -------------------------------------------------------------------------------------------------
# Long flat sand and low dunes, water crossed on jetties or, in the boat, across open lagoons; beach balls and
# crates to bump and sandcastles to knock down.

@level("Beach", 1, BEACH)
def beach_dunes(c):
    return (c.flat(12).dunes(2, 0.6, 18).props("balls").flat(10).dunes(2, 0.7, 18).props("crates").flat(8)
            .finish())


@level("Beach", 2, BEACH)
def beach_rock_pool(c):
    return (c.flat(10).dunes(2, 0.7, 16).jetty(12).gate().props("popper").flat(10).dunes(2, 0.8, 16).jetty(10)
            .props("balls").finish())


@level("Beach", 3, BEACH, extra_coins=6)
def beach_big_dune(c):
    return (c.flat(10).dunes(2, 0.7, 16).jump().lagoon(22).dunes(3, 0.8, 16).tilt_gate("back").props("balls")
            .props("crates").finish())


@level("Beach", 4, BEACH, extra_coins=6)
def beach_lagoon(c):
    # The boat's level: two stretches of open water.
    return (c.flat(10).dunes(2, 0.7, 16).lagoon(30).props("popper").flat(8).lagoon(26).props("balls")
            .finish())


@level("Beach", 5, BEACH)
def beach_pier_bridges(c):
    return (c.flat(10).jetty(12).gate().props("balls").dunes(2, 0.8, 16).jetty(12).flat(8).props("crates")
            .jetty(10).finish())


@level("Beach", 6, BEACH, extra_coins=6)
def beach_lighthouse_hill(c):
    return (c.flat(10).dunes(2, 0.7, 16).dunes(2, 0.9, 18).props("popper").tilt_gate("forward").lagoon(24)
            .dunes(3, 0.8, 16).finish())


@level("Beach", 7, BEACH)
def beach_dune_jumps(c):
    return (c.flat(10).jump().dunes(2, 0.8, 16).gate().props("balls").jump().flat(8).props("crates")
            .props("popper").finish())


@level("Beach", 8, BEACH, extra_coins=8)
def beach_grand_tour(c):
    return (c.flat(8).dunes(2, 0.7, 16).lagoon(24).props("popper").jetty(12).props("crates").jump()
            .dunes(3, 0.8, 16).finish())


# --- Snow --------------------------------------------------------------------------------------------------
# Icy ground: steep peaks, terraces up the mountain and long slides down, ski ramps, icy ponds, snowballs to
# roll and snowmen to knock over.

@level("Snow", 1, SNOW)
def snow_soft_hills(c):
    return (c.flat(10).hills(3, 1.0, 12).props("snowmen").valley(2.0, 32).peaks(2, 1.6, 16).props("balls")
            .finish())


@level("Snow", 2, SNOW)
def snow_icy_pond(c):
    return (c.flat(10).terraces(2, 1.2).pond(12, 2).gate().props("popper").peaks(2, 2.2, 16).pond(12, 2)
            .finish())


@level("Snow", 3, SNOW, extra_coins=6)
def snow_ski_jump(c):
    return (c.flat(10).terraces(3, 1.3).ramp().seesaw().tilt_gate("back").props("snowmen").ramp().flat(8)
            .finish())


@level("Snow", 4, SNOW, extra_coins=6)
def snow_mountain(c):
    # The hill level: terraces up, a barrier on the top shelf's foot, steep peaks, then the highest climb.
    return (c.flat(10).terraces(3, 1.4).gate().props("popper").peaks(3, 2.4, 16).coin_hill(4.4, 40).flat(8)
            .finish())


@level("Snow", 5, SNOW)
def snow_frozen_bridges(c):
    return (c.flat(10).pond(12, 2).props("balls").seesaw().pond(12, 2).terraces(2, 1.2).peaks(1, 2.2, 16)
            .pond(10, 2).tilt_gate("forward").finish())


@level("Snow", 6, SNOW)
def snow_sledge_valley(c):
    return (c.flat(10).valley(2.8, 36).props("snowmen").ramp().tilt_gate("back").flat(8).peaks(2, 2.4, 16)
            .valley(2.4, 32).finish())


@level("Snow", 7, SNOW)
def snow_snowdrifts(c):
    return c.flat(10).terraces(2, 1.3).gate().flat(10).peaks(3, 2.5, 16).props("balls").ramp().finish()


@level("Snow", 8, SNOW, extra_coins=8)
def snow_race(c):
    # The race: two computer-driven jeeps against the player, over hills, a jump and a valley. They wait for
    # the start, keep close by their distance to the player and cheer the player home.
    # The bubble pops up at the start, far ahead and quick to read, and is gone before the road carries it
    # under the pause button at the top left.
    c.flat(14).then(lambda L, x: L.bubble(0.5, "Race to the flag!", height=3.0, ahead=12, letter=0.03, close=0.6))
    c.hills(3).then(lambda L, x: L.windy("tree", [x - 30, x - 16]))
    c.flat(10).then(lambda L, x: L.breakable(x - 4, "Levels/Snow/snowman.svg", "Levels/Snow/snowball.svg"))
    c.jump().then(lambda L, x: camera_follows_the_jump(L, x - 30, x))
    c.valley(2.4, 30).then(lambda L, x: L.windy("tree", [x - 26, x - 6]))
    c.hills(2).then(lambda L, x: race_start_and_finish(L, x + 8))
    return c.finish()


def camera_follows_the_jump(L, ramp, landing):
    """The camera looks ahead over the jump and comes back after the landing."""
    L.zone("Jump Camera", ramp + 6, [{"type": "MoveCameraOffsetOverTime", "_offset": [2, 0.8, 0], "_duration": 0.8}])
    L.zone("Landing Camera", landing, [{"type": "MoveCameraOffsetOverTime", "_offset": [0, 0, 0], "_duration": 1.0}])


# Speed bands of the two rivals by their distance ahead of the player (from, to, speed as a share of the demo
# jeep's): a rival right behind the player keeps its pace, so it races at the player's bumper but a player who
# keeps going wins; one dropping back catches up, a little at first and fast when far behind, so the race
# stays close; one ahead (the player stopped) is slower again, so the player can win it back. Red is the
# quicker one.
RED_BANDS = [(-5, 0, 1.0), (0, 1000, 0.95), (-15, -5, 1.12), (-1000, -15, 1.35)]
BLUE_BANDS = [(-8, 0, 0.96), (0, 1000, 0.84), (-20, -8, 1.08), (-1000, -20, 1.25)]


def race_start_and_finish(L, finish_x):
    # On the grid ahead of the player, who has to catch them; a car's length and more apart, so the three do
    # not sit on one another while the player sets off.
    red = L.rival("Rival Red", 6, ([0.95, 0.32, 0.3, 1], [1.0, 0.84, 0.25, 1]), RED_BANDS)
    blue = L.rival("Rival Blue", 12, ([0.3, 0.56, 0.96, 1], [0.92, 0.96, 1.0, 1]), BLUE_BANDS)
    L.add({"id": L.id(), "name": "Rival Cars",
           "components": [{"type": "RivalCarsPassThrough", "id": L.id(), "rivalLayers": [RIVAL_BODY_LAYER, RIVAL_WHEEL_LAYER],
                           "passThrough": [8, 9]}]})
    # The rivals set off with the player (go is held from the first frame), else the player runs into them.
    L.add({"id": L.id(), "name": "Race Start",
           "components": [{"type": "StageEventDelayed", "id": L.id(), "delaySeconds": 0.1,
                           "stageEvent": {"listeners": [
                               {"target": {"ref": auto}, "method": "setGo", "argument": {"kind": "Bool", "bool": True}}
                               for auto in (red, blue)]}}]})
    # The last stretch: a cheer, the riders laugh and the car drives itself over the line.
    L.zone("Cheer Zone", finish_x - 12, [
        {"type": "CodeEventPlaySound", "sound": {"asset": "Levels/Common/Sounds/Cheer.json"}, "volume": 1},
        {"type": "CodeEventCarRigAnimation",
         "_animationChanges": [{"key": "Character1", "value": {"_animType": "Laugh", "_timeScale": 1, "_times": 2}}]},
        {"type": "CodeEventSetAutoMovement", "autoMovement": "FullSpeed", "turnOffGoButton": True,
         "turnOffTiltButtons": False, "turnOffActions": False}])
    # Balloons by the flag bob again and again; the snowman past the line hops when the player gets there.
    for i, dx in enumerate((-1.6, 1.6)):
        pop(L, f"Finish Balloon {i + 1}", "Levels/Meadow/balloon.png", finish_x + dx, 3.4, 2.2, repeat=1.4 + 0.3 * i)
    hop = pop(L, "Finish Snowman", "Levels/Snow/snowman.svg", finish_x + 6, 0.55, 1.0)
    L.zone("Snowman Zone", finish_x - 3, [{"type": "CodeEventControlFunTween", "_manager": {"ref": hop},
                                           "_action": "PlayForwards"}])


def pop(L, name, asset, x, dy, scale, repeat=None):
    """A decoration that grows a little and settles back each time its tween plays: every `repeat` seconds
    when given, else when something plays it. Returns the tween's id."""
    obj, tween, grow = L.id(), L.id(), L.id()
    comps = [{"type": "SpriteRenderer", "id": L.id(), "sprite": {"asset": asset}, "sortingOrder": 2},
             {"type": "Transform_LocalScale", "id": grow, "_start": [scale * 1.25, scale * 0.8, 1],
              "_end": [scale, scale, 1], "_duration": 0.5, "_ease": {"_simple": "BackOut"}, "_targets": [{"ref": obj}]},
             {"type": "FunTweenManager", "id": tween, "_autoplay": "Disabled",
              "_timeline": {"_elements": [{"_element": {"ref": grow}}]}}]
    if repeat:
        play, repeater = L.id(), L.id()
        comps += [{"type": "CodeEventControlFunTween", "id": play, "_manager": {"ref": tween}, "_action": "PlayForwards"},
                  {"type": "StageEventRepeatedly", "id": repeater, "codeEvent": [{"ref": play}], "intervals": [repeat],
                   "loop": True, "invokeBeforeDelay": False},
                  {"type": "StageEventOnStart", "id": L.id(),
                   "stageEvent": {"listeners": [{"target": {"ref": repeater}, "method": "start"}]}}]
    L.add({"id": obj, "name": name,
           "transform": {"position": [round(x, 3), round(L.on_ground(x, dy), 3), 0], "scale": [scale, scale, 1]},
           "components": comps})
    return tween


def main():
    written = {}
    gates = {}
    tilt_gates = {}
    for world, number, theme, extra_coins, fn in LEVELS:
        L = LevelWriter(world, number, theme)
        start_x, revive_xs = fn(Course(L))
        path = L.write(start_x, revive_xs, extra_coins)
        written.setdefault(world, []).append(path)
        gates[path] = L.gates
        tilt_gates[path] = L.tilt_gates

    scene_list = ASSETS / "SceneList.json"
    listed = json.loads(scene_list.read_text())["scenes"]
    levels = ["Levels/Meadow Level 1.json"] + [p for w in ("Meadow", "Beach", "Snow") for p in written.get(w, [])]
    others = [s for s in listed if not s.startswith("Levels/")]
    # Levels of other editions listed there stay, after these.
    kept = [s for s in listed if s.startswith("Levels/") and s not in levels]
    scene_list.write_text(json.dumps({"scenes": others + levels + kept}) + "\n")

    counts = {"Meadow": 1 + len(written.get("Meadow", [])), "Beach": len(written.get("Beach", [])),
              "Snow": len(written.get("Snow", []))}
    for world, n in counts.items():
        f = ASSETS / "Resources" / "Worlds" / f"{world}.json"
        f.write_text(re.sub(r'"_numberOfLevels": \d+', f'"_numberOfLevels": {n}', f.read_text()))

    # Beside each level, a scripted player that finishes it through the game's menus, in one of the world's
    # cars (the boat on the water level); the executable's test runs each.
    for world, paths in (("Meadow", ["Levels/Meadow Level 1.json"] + written.get("Meadow", [])),
                         ("Beach", written.get("Beach", [])), ("Snow", written.get("Snow", []))):
        cars = json.loads((ASSETS / "Resources" / "World Cars" / f"{world}.json").read_text())["cars"]
        car_ids = [Path(c["asset"]).stem for c in cars]
        for n, level_path in enumerate(paths, start=1):
            car = INPUT_CARS.get((world, n), car_ids[(n - 1) % len(car_ids)])
            script = {"steps": [
                {"frame": 10, "click": "PlayButton"},
                {"frame": 11, "click": f"World {world}"},
                {"frame": 12, "click": f"Car {car}"},
                {"frame": 12, "click": "Bottom Buttons/Play"},
                {"frame": 13, "click": f"Level {n}"},
                {"frame": 14, "when": "Pause Button", "control": "go", "action": "hold"}]}
            # At each barrier: back up once its button shows, drive on once it is open.
            for g in range(1, gates.get(level_path, 0) + 1):
                script["steps"] += [
                    {"frame": 15, "when": f"Gate {g} Button", "control": "go", "action": "release"},
                    {"frame": 15, "when": f"Gate {g} Button", "control": "back", "action": "hold"},
                    {"frame": 15, "when": f"Gate {g} Open", "control": "back", "action": "release"},
                    {"frame": 15, "when": f"Gate {g} Open", "control": "go", "action": "hold"}]
            # At each tilt barrier: lean on the pedal it shows until it lifts, go held all along.
            for g, direction in enumerate(tilt_gates.get(level_path, []), start=1):
                pedal = "tiltBack" if direction == "back" else "tiltForward"
                script["steps"] += [
                    {"frame": 15, "when": f"Tilt Gate {g} Hint", "control": pedal, "action": "hold"},
                    {"frame": 15, "when": f"Tilt Gate {g} Open", "control": pedal, "action": "release"}]
            script["steps"].append({"frame": 15, "when": "Won", "quit": True})
            (ASSETS / level_path).with_suffix(".input").write_text(
                "{\"steps\": [\n" + ",\n".join("  " + json.dumps(st) for st in script["steps"]) + "\n]}\n")

    # The list the level-run test goes through.
    (ROOT / "tests" / "Assets" / "Code" / "DemoLevels").mkdir(parents=True, exist_ok=True)
    (ROOT / "tests" / "Assets" / "Code" / "DemoLevels" / "levels.json").write_text(
        json.dumps({"levels": levels}, indent=1) + "\n")


if __name__ == "__main__":
    main()
