#!/usr/bin/env python3
"""Writes the in-level HUD's pictures (SVG) and templates (JSON) under Assets/Resources/UI/HUD.

Big, bright, rounded touch targets: the go pedal alone is 250 px, the driving buttons are 170 px or more, the pause button 140 px, and
no two overlap down to a 4:3 screen of 960 x 720.
Run from the repository root; the output is committed.
"""
import json
import os

OUT = "Assets/Resources/UI/HUD"
R = "Resources/UI/HUD/"


def round_button(dark, base, light, face):
    """A 192 px round button: a dark rim below, the base colour, a lighter middle, and the face drawn on it."""
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="192" height="192" viewBox="0 0 192 192">
  <circle cx="96" cy="102" r="88" fill="{dark}"/>
  <circle cx="96" cy="94" r="86" fill="{base}"/>
  <circle cx="96" cy="94" r="70" fill="{light}"/>
{face}
</svg>"""


def flip_badge(front):
    """A 256 px round badge: a little red car under a fat white loop arrow; mirrored for the front flip."""
    body = """  <circle cx="128" cy="136" r="118" fill="#2f6fd6"/>
  <circle cx="128" cy="124" r="116" fill="#4fa0ff"/>
  <circle cx="128" cy="124" r="96" fill="#8cc4ff"/>
  <g transform="%s">
    <path d="M62 136 A66 66 0 1 1 190 118" fill="none" stroke="#1d4fa8" stroke-width="30" stroke-linecap="round"/>
    <path d="M62 136 A66 66 0 1 1 190 118" fill="none" stroke="#ffffff" stroke-width="18" stroke-linecap="round"/>
    <path d="M168 112 L214 96 L206 146 Z" fill="#ffffff" stroke="#1d4fa8" stroke-width="8" stroke-linejoin="round"/>
    <rect x="86" y="150" width="84" height="34" rx="14" fill="#ff4d4d" stroke="#a82020" stroke-width="6"/>
    <path d="M102 152 L114 132 H146 L158 152 Z" fill="#ffe066" stroke="#a82020" stroke-width="6" stroke-linejoin="round"/>
    <circle cx="106" cy="186" r="14" fill="#333344" stroke="#ffffff" stroke-width="5"/>
    <circle cx="152" cy="186" r="14" fill="#333344" stroke="#ffffff" stroke-width="5"/>
  </g>
  <ellipse cx="70" cy="56" rx="30" ry="13" fill="#d6ebff" transform="rotate(-30 70 56)"/>"""
    mirror = "translate(256 0) scale(-1 1)" if front else "translate(0 0)"
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">
{body % mirror}
</svg>"""


SVG = {
    # Go: a big green pedal with a fat arrow pointing forward.
    "Go.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">
  <circle cx="128" cy="136" r="118" fill="#1f8f3a"/>
  <circle cx="128" cy="124" r="116" fill="#3fd264"/>
  <circle cx="128" cy="124" r="96" fill="#5ee57f"/>
  <path d="M78 96 H138 V58 L204 124 L138 190 V152 H78 Z" fill="#ffffff" stroke="#1f8f3a" stroke-width="8" stroke-linejoin="round"/>
  <ellipse cx="86" cy="60" rx="30" ry="13" fill="#b8ffca" transform="rotate(-30 86 60)"/>
</svg>""",
    # Back: an orange pedal with an arrow pointing back.
    "Back.svg": round_button("#c25a00", "#ff9a1f", "#ffb54d", """  <path d="M140 74 H96 V46 L46 94 L96 142 V114 H140 Z" fill="#ffffff" stroke="#c25a00" stroke-width="7" stroke-linejoin="round"/>
  <ellipse cx="64" cy="46" rx="22" ry="10" fill="#ffe2b8" transform="rotate(-30 64 46)"/>"""),
    # Tilt back (nose up): a round blue button with an arrow turning left.
    "TiltBack.svg": round_button("#2456b8", "#3f86ff", "#66a1ff", """  <path d="M136 120 A48 48 0 1 0 56 88" fill="none" stroke="#ffffff" stroke-width="18" stroke-linecap="round"/>
  <path d="M30 80 L62 56 L74 100 Z" fill="#ffffff" stroke="#ffffff" stroke-width="8" stroke-linejoin="round"/>
  <ellipse cx="64" cy="44" rx="22" ry="10" fill="#c9ddff" transform="rotate(-30 64 44)"/>"""),
    # Tilt forward (nose down): the mirror image, turning right.
    "TiltForward.svg": round_button("#2456b8", "#3f86ff", "#66a1ff", """  <path d="M56 120 A48 48 0 1 1 136 88" fill="none" stroke="#ffffff" stroke-width="18" stroke-linecap="round"/>
  <path d="M162 80 L130 56 L118 100 Z" fill="#ffffff" stroke="#ffffff" stroke-width="8" stroke-linejoin="round"/>
  <ellipse cx="128" cy="44" rx="22" ry="10" fill="#c9ddff" transform="rotate(30 128 44)"/>"""),
    # Pause: a round yellow button with two bars.
    "Pause.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="160" height="160" viewBox="0 0 160 160">
  <circle cx="80" cy="86" r="72" fill="#c99400"/>
  <circle cx="80" cy="78" r="70" fill="#ffd21f"/>
  <rect x="50" y="44" width="22" height="68" rx="10" fill="#ffffff" stroke="#c99400" stroke-width="5"/>
  <rect x="88" y="44" width="22" height="68" rx="10" fill="#ffffff" stroke="#c99400" stroke-width="5"/>
</svg>""",
    "Home.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="160" height="160" viewBox="0 0 160 160">
  <path d="M80 22 L146 80 H126 V138 H96 V102 H64 V138 H34 V80 H14 Z" fill="#ffffff" stroke-linejoin="round" stroke="#ffffff" stroke-width="8"/>
</svg>""",
    "Restart.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="160" height="160" viewBox="0 0 160 160">
  <path d="M122 96 A46 46 0 1 1 104 42" fill="none" stroke="#ffffff" stroke-width="18" stroke-linecap="round"/>
  <path d="M92 14 L134 34 L100 66 Z" fill="#ffffff" stroke="#ffffff" stroke-width="8" stroke-linejoin="round"/>
</svg>""",
    "Play.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="160" height="160" viewBox="0 0 160 160">
  <path d="M52 28 L134 80 L52 132 Z" fill="#ffffff" stroke="#ffffff" stroke-width="14" stroke-linejoin="round"/>
</svg>""",
    "Close.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">
  <circle cx="64" cy="68" r="58" fill="#b8233a"/>
  <circle cx="64" cy="62" r="56" fill="#ff4d6a"/>
  <path d="M40 38 L88 86 M88 38 L40 86" stroke="#ffffff" stroke-width="18" stroke-linecap="round"/>
</svg>""",
    # A TV with a play sign: "watch a video".
    "Video.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="160" height="128" viewBox="0 0 160 128">
  <rect x="10" y="14" width="140" height="100" rx="22" fill="#ffffff"/>
  <path d="M64 40 L106 64 L64 88 Z" fill="#2fb34f" stroke="#2fb34f" stroke-width="8" stroke-linejoin="round"/>
</svg>""",
    "Heart.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="192" height="176" viewBox="0 0 192 176">
  <path d="M96 168 C40 124 8 92 8 56 C8 26 30 8 56 8 C74 8 88 18 96 32 C104 18 118 8 136 8 C162 8 184 26 184 56 C184 92 152 124 96 168 Z" fill="#ff4d6a" stroke="#b8233a" stroke-width="8"/>
  <ellipse cx="54" cy="44" rx="20" ry="11" fill="#ffc2cc" transform="rotate(-35 54 44)"/>
</svg>""",
    # Homing shot: a round red button with a white star shooting up and right.
    "HomingShot.svg": round_button("#b8321f", "#ff5a3c", "#ff7a5c", """  <path d="M52 138 L84 106" fill="none" stroke="#ffe7a0" stroke-width="16" stroke-linecap="round"/>
  <path d="M112 46 L122 74 L152 76 L128 94 L136 124 L112 106 L86 122 L96 94 L72 76 L102 74 Z" fill="#ffffff" stroke="#ffffff" stroke-width="8" stroke-linejoin="round"/>
  <ellipse cx="64" cy="44" rx="22" ry="10" fill="#ffd2c8" transform="rotate(-30 64 44)"/>"""),
    # Target marker: a bright yellow ring with four rounded ticks, easy to see over any level.
    "TargetMarker.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="160" height="160" viewBox="0 0 160 160">
  <circle cx="80" cy="80" r="52" fill="none" stroke="#7a3b00" stroke-width="22"/>
  <circle cx="80" cy="80" r="52" fill="none" stroke="#ffd23c" stroke-width="12"/>
  <path d="M80 6 L80 36 M80 124 L80 154 M6 80 L36 80 M124 80 L154 80" stroke="#7a3b00" stroke-width="20" stroke-linecap="round"/>
  <path d="M80 8 L80 34 M80 126 L80 152 M8 80 L34 80 M126 80 L152 80" stroke="#ffd23c" stroke-width="10" stroke-linecap="round"/>
  <circle cx="80" cy="80" r="10" fill="#ffd23c" stroke="#7a3b00" stroke-width="5"/>
</svg>""",
    # Jump: a round purple button with a double chevron pointing up.
    "Jump.svg": round_button("#6a2fb8", "#a05cff", "#b985ff", """  <path d="M50 104 L96 58 L142 104 M50 140 L96 94 L142 140" fill="none" stroke="#ffffff" stroke-width="20" stroke-linecap="round" stroke-linejoin="round"/>
  <ellipse cx="64" cy="44" rx="22" ry="10" fill="#e6d6ff" transform="rotate(-30 64 44)"/>"""),
    # The gamepad hint next to a control, shown only while a controller is connected.
    "PadHint.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="96" height="64" viewBox="0 0 96 64">
  <path d="M22 8 H74 C88 8 94 22 94 38 C94 54 86 60 76 56 L62 44 H34 L20 56 C10 60 2 54 2 38 C2 22 8 8 22 8 Z" fill="#3a3a5a"/>
  <rect x="18" y="26" width="22" height="8" rx="3" fill="#ffffff"/>
  <rect x="25" y="19" width="8" height="22" rx="3" fill="#ffffff"/>
  <circle cx="68" cy="24" r="6" fill="#3fd264"/>
  <circle cx="78" cy="34" r="6" fill="#ff9a1f"/>
</svg>""",    # Weapon swap: an orange round button with two arrows chasing each other round the weapon's picture.
    "Swap.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">
  <circle cx="128" cy="136" r="118" fill="#b3541a"/>
  <circle cx="128" cy="124" r="116" fill="#ff9a2e"/>
  <circle cx="128" cy="124" r="96" fill="#ffe3a8"/>
  <path d="M40 70 A100 100 0 0 1 196 52" fill="none" stroke="#ffffff" stroke-width="14" stroke-linecap="round"/>
  <path d="M184 30 L218 58 L178 76 Z" fill="#ffffff" stroke="#ffffff" stroke-width="6" stroke-linejoin="round"/>
  <path d="M216 178 A100 100 0 0 1 60 196" fill="none" stroke="#ffffff" stroke-width="14" stroke-linecap="round"/>
  <path d="M72 218 L38 190 L78 172 Z" fill="#ffffff" stroke="#ffffff" stroke-width="6" stroke-linejoin="round"/>
</svg>""",
    # The pointer that shows a first-time player where to press: a fat yellow arrow.
    "Pointer.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="160" height="160" viewBox="0 0 160 160">
  <path d="M20 40 H88 V14 L146 80 L88 146 V120 H20 Z" fill="#ffd23a" stroke="#c46a00" stroke-width="10" stroke-linejoin="round"/>
  <ellipse cx="48" cy="58" rx="18" ry="8" fill="#fff3b0"/>
</svg>""",
    # The flip flourishes: a round badge with an arrow looping over a little car, back (anticlockwise) and
    # front (clockwise).
    "BackFlip.svg": flip_badge(False),
    "FrontFlip.svg": flip_badge(True),
}

_ids = [100]


def nid():
    _ids[0] += 1
    return _ids[0]


def rect(anchor=(0.5, 0.5), pos=(0, 0), size=(100, 100), stretch=False, pivot=None):
    t = {"type": "RectTransform"}
    if stretch:
        t.update({"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]})
    else:
        t.update({"anchorMin": list(anchor), "anchorMax": list(anchor), "anchoredPosition": list(pos),
                  "sizeDelta": list(size)})
    if pivot:
        t["pivot"] = list(pivot)
    return t


def obj(name, transform, components=(), children=(), oid=None, active=True):
    o = {"id": oid or nid(), "name": name, "layer": 5, "transform": transform, "components": list(components),
         "children": list(children)}
    if not active:
        o["active"] = False
    return o


def image(sprite=None, color=(1, 1, 1, 1), raycast=True, cid=None, rounded=False):
    c = {"type": "Image", "color": list(color), "raycastTarget": raycast}
    if cid:
        c["id"] = cid
    if sprite:
        c["sprite"] = {"asset": R + sprite}
        c["preserveAspect"] = True
    if rounded:
        c["spriteSheet"] = {"asset": "Resources/UI/Rounded.json"}
        c["spriteName"] = "rounded"
        c["imageType"] = "Sliced"
    return c


def text(s, size, color=(1, 1, 1, 1)):
    return {"type": "Text", "text": s, "fontSize": size, "fontStyle": "Bold", "alignment": "MiddleCenter",
            "horizontalOverflow": "Overflow", "color": list(color), "raycastTarget": False}


def press():
    return {"type": "UIDownScale", "scale": 0.9}


def template(root):
    return {"kind": "template", "root": root}


def tricks_parts():
    """The trick messages: "Back flip!" and "Front flip!" pop in at the top with a spinning badge, and
    "Wheelie!" bounces while the car rides on one wheel. Their ids come from a range of their own, so that the
    ids of the templates written after this one stay as they were."""
    ids = iter(range(600, 700))
    tricks, binding, wheelie, wheelie_fwd, wheelie_tween = (next(ids) for _ in range(5))

    def flip(name, label, icon, turn):
        effect, txt, icon_obj, icon_t, spin, anim = (next(ids) for _ in range(6))
        label_text = text(label, 84)
        label_text["id"] = txt
        # In the band between the pause button and the driving buttons: the text, the badge at its right.
        return effect, obj(name, rect((0.5, 1), (0, -185), (900, 150)), [
            {"type": "BackflipEffectBinding", "id": effect, "iconAnim": {"ref": anim}, "textGraphic": {"ref": txt}},
        ], [
            obj("Text", rect((0.5, 0.5), (-90, 0), (700, 120)), [label_text], oid=next(ids), active=False),
            obj("Icon", {**rect((0.5, 0.5), (250, 10), (130, 130)), "id": icon_t},
                [image(icon, raycast=False),
                 {"type": "Transform_LocalEulerAngles", "id": spin, "_start": [0, 0, 0], "_end": [0, 0, turn],
                  "_duration": 0.8, "_ease": {"_simple": "QuadOut"}, "_targets": [{"ref": icon_t}]},
                 {"type": "FunTweenManager", "id": anim, "_autoplay": "Disabled",
                  "_timeline": {"_elements": [{"_element": {"ref": spin}}]}}], oid=icon_obj, active=False),
        ], oid=next(ids))

    back, back_obj = flip("Back Flip", "Back flip!", "BackFlip.svg", 360)
    front, front_obj = flip("Front Flip", "Front flip!", "FrontFlip.svg", -360)
    wheelie_text = text("Wheelie!", 84)
    fields = {"tricksBindingOpt": {"_isSome": True, "_value": {"ref": binding}}}
    children = [obj("Tricks", rect(stretch=True), [{
        "type": "TricksBinding", "id": binding, "container": {"ref": tricks},
        "wheelieAnim": {"ref": wheelie_tween}, "backFlipAnim": {"ref": back}, "frontFlipAnim": {"ref": front},
        "backFlipSound": {"_isSome": True, "_value": {"asset": R + "FlipSound.json"}},
        "frontFlipSound": {"_isSome": True, "_value": {"asset": R + "FlipSound.json"}},
        "wheelieSound": {"_isSome": True, "_value": {"asset": R + "WheelieSound.json"}},
    }], [
        back_obj,
        front_obj,
        obj("Wheelie", {**rect((0.5, 1), (0, -200), (700, 120)), "id": wheelie_fwd}, [
            wheelie_text,
            {"type": "Transform_LocalScale", "id": wheelie_fwd + 50, "_start": [0.6, 0.6, 1], "_end": [1, 1, 1],
             "_duration": 0.35, "_ease": {"_simple": "BackOut"}, "_targets": [{"ref": wheelie_fwd}]},
            {"type": "FunTweenManager", "id": wheelie_tween, "_autoplay": "Disabled",
             "_timeline": {"_elements": [{"_element": {"ref": wheelie_fwd + 50}}]}},
        ], oid=next(ids), active=False),
    ], oid=tricks)]
    return fields, children


def standard_hud(kind="StandardPlayUI", extra=None):
    goImg, goZoneFwd, goObj, backFwd, backBtn, pauseFwd, uipos = (nid() for _ in range(7))
    hintGo, hintBack, hintPause = nid(), nid(), nid()
    hud = {
        "type": kind, "id": nid(),
        "_pauseButton": {"ref": pauseFwd},
        "controllerActionImages": [],
        "actionGOs": [],
        "uIPosition": {"ref": uipos + 1000},
        "backButtonOpt": {"_isSome": True, "_value": {"_backButton": {"ref": backBtn}}},
        "goZone": {"ref": goZoneFwd},
        "_goButtonImage": {"ref": goImg},
        "_goButtonImageGO": {"ref": goObj},
        "goControllerImages": [{"ref": hintGo}, {"ref": hintBack}],
        "tiltPrefab": {"_isSome": True, "_value": {"asset": R + "Tilt.json"}},
        "_pausePanel": {"asset": R + "PausePanel.json"},
    }
    extra_children = []
    if extra:
        fields, extra_children = extra()
        hud.update(fields)
    trick_fields, trick_children = tricks_parts()
    hud.update(trick_fields)
    root = obj("Standard HUD" if kind == "StandardPlayUI" else kind, rect(stretch=True), [hud], [
        # The tilt pair is cloned in here, first, so that it draws beneath the rest.
        obj("UI Position", {**rect(stretch=True), "id": uipos + 1000}, [], [], oid=uipos),
        # The go zone: a large invisible area around the pedal; a finger that slides a little stays on it.
        obj("Go Zone", rect((1, 0), (-180, 210), (320, 400)),
            [image(color=(1, 1, 1, 0)), {"type": "UIDownUpForwarder", "id": goZoneFwd}], [
                obj("Go", rect((0.5, 0.5), (0, -20), (250, 250)),
                    [image("Go.svg", cid=goImg), press()], [
                        obj("Pad Hint", rect((0.5, 0), (0, 20), (72, 48)), [image("PadHint.svg", raycast=False, cid=hintGo)]),
                    ], oid=goObj),
            ]),
        obj("Back Button", rect((1, 0), (-450, 130), (170, 170)),
            [image("Back.svg"), {"type": "UIDownUpForwarder", "id": backFwd}, press(),
             {"type": "BackButton", "id": backBtn, "button": {"ref": backFwd}}], [
                obj("Pad Hint", rect((0.5, 0), (0, 10), (60, 40)), [image("PadHint.svg", raycast=False, cid=hintBack)]),
            ]),
        obj("Pause Button", rect((0, 1), (100, -100), (140, 140)),
            [image("Pause.svg"), {"type": "UIClickForwarder", "id": pauseFwd}, press()]),
    ] + trick_children + extra_children)
    return template(root)


def hero_parts():
    jump, jump_obj, tutorial, hero_ui = nid(), nid(), nid(), nid()
    fields = {"jumpClick": {"ref": jump}, "heroSpecificUI": [{"ref": hero_ui}], "carSpecificUI": [],
              "_runnerTutorial": {"ref": tutorial}, "deathDelay": 1500}
    children = [
        obj("Hero Controls", rect(stretch=True), [], [
            obj("Jump Click", rect((1, 0), (-180, 210), (300, 300)),
                [image("Jump.svg"), {"type": "UIDownUpForwarder", "id": jump}, press()], [], oid=jump_obj),
        ], oid=hero_ui),
        obj("Runner Tutorial", rect((1, 0), (-180, 440), (400, 90)),
            [image(color=(1, 1, 1, 0.9), rounded=True, raycast=False)], [
                obj("Text", rect(stretch=True), [text("Tap to jump!", 44, (0.42, 0.18, 0.72, 1))]),
            ], oid=tutorial, active=False),
    ]
    return fields, children


def weapon_parts():
    """The brand HUD's weapon controls for cars: the swap button with its cooldown, the first-time pointers and
    the weapon picker shown before the run. Its ids are fixed, above the hero parts', so that adding them left
    the ids of the other templates as they were."""
    fields = {"carSpecificUI": [{"ref": 170}]}
    after = {"weaponPanel": {"ref": 181}, "weaponButton": {"ref": 173}, "_weaponSwitchPointer": {"ref": 176},
             "_goPointer": {"ref": 177}, "weaponScaleDuration": 300, "weaponSwapCoooldown": 1000}
    fire = image(raycast=False)
    fire.update({"sprite": {"asset": "Resources/UI/Weapons/Gem.svg"}, "preserveAspect": True})
    fire.update({"id": 174, "imageType": "Filled", "fillMethod": "Vertical"})
    swap_pointer = image("Pointer.svg", raycast=False)
    swap_pointer["id"] = 1176

    def full():
        # Written out whole, as the picker's layers were first made.
        return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [0, 0],
                "sizeDelta": [0, 0]}

    def toggle_face(name, oid, color, icon_alpha):
        return obj(name, {**full(), "id": oid + 1000},
                   [image(color=color, raycast=False, rounded=True)], [
                       obj("Icon", rect((0.5, 0.5), (0, 0), (84, 84)),
                           [image("Play.svg", color=(1, 1, 1, icon_alpha), raycast=False)], oid=oid + 3),
                   ], oid=oid, active=name == "On")

    children = [
        obj("Car Controls", full(), [], [
            obj("Weapon Swap", rect((1, 0), (-180, 520), (190, 190)),
                [image("Swap.svg"), {"type": "UIClickForwarder", "id": 172}, press(),
                 {"type": "CooldownModule", "id": 173, "_fireButton": {"ref": 172}, "_fireImage": {"ref": 174}}], [
                    obj("Fire Image", rect((0.5, 0.5), (0, 6), (104, 104)), [fire], oid=175),
                ], oid=171),
            obj("Swap Pointer", rect((1, 0), (-330, 560), (120, 120)), [swap_pointer], oid=176, active=False),
            obj("Go Pointer", rect((1, 0), (-360, 240), (120, 120)), [image("Pointer.svg", raycast=False)], oid=177,
                active=False),
        ], oid=170),
        obj("Weapon Panel", full(), [
            image(color=(0.1, 0.08, 0.25, 0.55)),
            {"type": "WeaponSelectPanel", "id": 181, "playButton": {"ref": 186},
             "buttonPrefab": {"asset": R + "WeaponSelectButton.json"}, "buttonsParent": {"ref": 1183},
             "newSelected": {"asset": R + "NewBadgeSelected.json"}, "newUnlocked": {"asset": R + "NewBadgeUnlocked.json"}},
        ], [
            obj("Card", rect((0.5, 0.5), (0, 10), (980, 600)), [image(color=(1, 1, 1, 1), raycast=False, rounded=True)], [
                obj("Title", rect((0.5, 1), (0, -70), (800, 80)), [text("Pick two!", 60, (0.22, 0.2, 0.35, 1))], oid=189),
                obj("Buttons", {**rect((0.5, 0.5), (0, 20), (920, 260)), "id": 1183}, [{
                    "type": "HorizontalLayoutGroup", "spacing": 36, "childAlignment": "MiddleCenter",
                    "childForceExpandWidth": False, "childForceExpandHeight": False, "childControlWidth": False,
                    "childControlHeight": False}], oid=183),
                obj("Play", rect((0.5, 0), (0, 90), (300, 120)), [
                    image(color=(1, 1, 1, 0.001)), {"type": "UIClickForwarder"}, {"type": "UIDownScale", "scale": 0.92},
                    {"type": "ToggleBinding", "id": 186, "whenEnabled": {"ref": 1187}, "whenDisabled": {"ref": 1188}},
                ], [
                    toggle_face("On", 187, (0.2, 0.72, 0.3, 1), 1),
                    toggle_face("Off", 188, (0.7, 0.72, 0.76, 1), 0.6),
                ], oid=185),
            ], oid=182),
        ], oid=180, active=False),
    ]
    return fields, after, children


def tumble_parts():
    fields, children = hero_parts()
    car_fields, after, car_children = weapon_parts()
    fields.update(car_fields)
    fields.update(after)
    return fields, children + car_children


def jump_parts():
    jump, fill, obj_id = nid(), nid(), nid()
    fields = {"jump": {"ref": jump}, "jumpImage": {"ref": fill}, "jumpForce": 9, "jumpCooldown": 1.5,
              "multiplyVelocityBeforeJump": [1, 0], "actionGOs": [{"ref": obj_id}]}
    fill_image = image("Jump.svg", cid=fill)
    fill_image.update({"imageType": "Filled", "fillMethod": "Vertical"})
    children = [obj("Jump Button", rect((1, 0), (-180, 520), (170, 170)),
                    [image("Jump.svg", color=(1, 1, 1, 0.35)), {"type": "UIClickForwarder", "id": jump}, press()], [
                        obj("Fill", rect(stretch=True), [fill_image]),
                    ], oid=obj_id)]
    return fields, children


def seeking_parts():
    fire, fill, marker, module, obj_id = nid(), nid(), nid(), nid(), nid()
    fields = {"seekingProjectileUiModule": {"ref": module}, "actionGOs": [{"ref": obj_id}]}
    children = [
        obj("Homing Shot", rect((1, 0), (-180, 520), (170, 170)),
            [image("HomingShot.svg"), {"type": "UIClickForwarder", "id": fire}, press(),
             {"type": "SeekingProjectileUIModule", "id": module, "fireButtonClickForwarder": {"ref": fire},
              "targetImage": {"ref": marker}, "shootingCooldown": 1}], [], oid=obj_id),
        # The marker is placed from the top-left corner of this full-screen layer.
        obj("Target Layer", rect(stretch=True), [], [
            obj("Target Marker", rect((0, 1), (0, 0), (150, 150)), [image("TargetMarker.svg", raycast=False, cid=marker)],
                active=False),
        ]),
    ]
    return fields, children


def tilt():
    lf, rf, lv, rv, li, ri, h1, h2 = (nid() for _ in range(8))
    root = obj("Tilt", rect(stretch=True), [{
        "type": "DualButtonModule", "id": nid(),
        "leftButton": {"ref": lf}, "rightButton": {"ref": rf},
        "leftButtonVisual": {"ref": lv}, "rightButtonVisual": {"ref": rv},
        "leftImage": {"ref": li}, "rightImage": {"ref": ri},
        "controllerTiltImages": [{"ref": h1}, {"ref": h2}],
    }], [
        obj("Tilt Back", rect((0, 0), (120, 130), (180, 180)),
            [image("TiltBack.svg", cid=li), {"type": "UIDownUpForwarder", "id": lf}, press()], [
                obj("Pad Hint", rect((0.5, 0), (0, 10), (60, 40)), [image("PadHint.svg", raycast=False, cid=h1)]),
            ], oid=lv),
        obj("Tilt Forward", rect((0, 0), (320, 130), (180, 180)),
            [image("TiltForward.svg", cid=ri), {"type": "UIDownUpForwarder", "id": rf}, press()], [
                obj("Pad Hint", rect((0.5, 0), (0, 10), (60, 40)), [image("PadHint.svg", raycast=False, cid=h2)]),
            ], oid=rv),
    ])
    return template(root)


def round_button(name, pos, size, color, icon, icon_size, fwd, label=None):
    children = [obj("Icon", rect((0.5, 0.5), (0, 12 if label else 0), (icon_size, icon_size)),
                    [image(icon, raycast=False)])]
    if label:
        children.append(obj("Label", rect((0.5, 0), (0, 30), (size[0], 50)), [text(label, 34)]))
    return obj(name, rect((0.5, 0.5), pos, size),
               [image(color=color, rounded=True), {"type": "UIClickForwarder", "id": fwd}, press()], children)


def pause_panel():
    home, restart, resume, close, tint, tintFwd, panel = (nid() for _ in range(7))
    root = obj("Pause Panel", rect(stretch=True), [{
        "type": "PausePanelBinding", "id": nid(),
        "_home": {"ref": home}, "_restart": {"ref": restart}, "_resume": {"ref": resume}, "_close": {"ref": close},
        "_tint": {"ref": tint}, "_tintClickForwarder": {"ref": tintFwd}, "_panel": {"ref": panel + 1000},
    }], [
        obj("Tint", rect(stretch=True),
            [image(color=(0.05, 0.05, 0.25, 0.6), cid=tint), {"type": "UIClickForwarder", "id": tintFwd}]),
        obj("Panel", {**rect((0.5, 0.5), (0, 0), (820, 440)), "id": panel + 1000},
            [image(color=(1, 1, 1, 1), rounded=True)], [
                obj("Title", rect((0.5, 1), (0, -60), (600, 80)), [text("Paused", 60, (0.22, 0.2, 0.42, 1))]),
                round_button("Home", (-250, -40), (200, 200), (0.25, 0.55, 1.0, 1), "Home.svg", 120, home),
                round_button("Restart", (0, -40), (200, 200), (1.0, 0.6, 0.15, 1), "Restart.svg", 120, restart),
                round_button("Resume", (250, -40), (220, 220), (0.25, 0.8, 0.35, 1), "Play.svg", 130, resume),
                obj("Close", rect((1, 1), (-10, -10), (110, 110)),
                    [image("Close.svg"), {"type": "UIClickForwarder", "id": close}, press()]),
            ], oid=panel),
    ])
    return template(root)


def revive_popup():
    watch, decline, close, popup, tint = (nid() for _ in range(5))
    root = obj("Revive Popup", rect(stretch=True), [{
        "type": "RevivePopupBinding", "id": nid(),
        "watchAdButton": {"ref": watch}, "declineButton": {"ref": decline}, "closeButton": {"ref": close},
        "popupTransform": {"ref": popup + 1000}, "tint": {"ref": tint}, "popupAnimDuration": 600,
    }], [
        obj("Tint", rect(stretch=True), [image(color=(0.05, 0.05, 0.25, 0.65), cid=tint)]),
        obj("Popup", {**rect((0.5, 0.5), (0, 0), (760, 520)), "id": popup + 1000},
            [image(color=(1, 1, 1, 1), rounded=True)], [
                obj("Heart", rect((0.5, 1), (0, -110), (170, 156)), [image("Heart.svg", raycast=False)]),
                obj("Title", rect((0.5, 1), (0, -230), (700, 80)), [text("Keep going?", 60, (0.22, 0.2, 0.42, 1))]),
                obj("Watch", rect((0.5, 0), (110, 110), (360, 150)),
                    [image(color=(0.25, 0.8, 0.35, 1), rounded=True), {"type": "UIClickForwarder", "id": watch},
                     press()], [
                        obj("Video", rect((0.5, 0.5), (-90, 0), (130, 104)), [image("Video.svg", raycast=False)]),
                        obj("Heart", rect((0.5, 0.5), (80, 0), (110, 100)), [image("Heart.svg", raycast=False)]),
                    ]),
                obj("Decline", rect((0.5, 0), (-220, 110), (200, 150)),
                    [image(color=(0.7, 0.72, 0.82, 1), rounded=True), {"type": "UIClickForwarder", "id": decline},
                     press()], [
                        obj("Icon", rect((0.5, 0.5), (0, 0), (96, 96)), [image("Close.svg", raycast=False)]),
                    ]),
                obj("Close", rect((1, 1), (-10, -10), (110, 110)),
                    [image("Close.svg"), {"type": "UIClickForwarder", "id": close}, press()]),
            ], oid=popup),
    ])
    return template(root)


def write(name, data):
    with open(os.path.join(OUT, name), "w") as f:
        if name.endswith(".json"):
            json.dump(data, f, indent=1)
            f.write("\n")
        else:
            f.write(data + "\n")


def sound(clip):
    return {"kind": "asset", "type": "SoundInfo", "_type": "Sound", "clips": [{"asset": "Resources/Sounds/" + clip}],
            "maxSimultaneousSounds": 1}


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, svg in SVG.items():
        write(name, svg)
    write("FlipSound.json", sound("star.wav"))
    write("WheelieSound.json", sound("whoosh.wav"))
    write("StandardHUD.json", standard_hud())
    write("JumpHUD.json", standard_hud("JumpPlayUI", jump_parts))
    write("TumbleHUD.json", standard_hud("TumblePlayUI", tumble_parts))
    write("Tilt.json", tilt())
    write("PausePanel.json", pause_panel())
    write("RevivePopup.json", revive_popup())
    # Last, so that the ids of the templates above stay as they were.
    write("SeekingProjectileHUD.json", standard_hud("SeekingProjectilePlayUI", seeking_parts))


if __name__ == "__main__":
    main()
