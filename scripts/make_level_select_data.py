#!/usr/bin/env python3
"""Writes the world select, world button, level select, level button and finished-all-levels templates
and the demo worlds (Meadow, Beach, Snow) into Assets/Resources. Run from the repository root; the output is
plain JSON that can be edited by hand afterwards.

Layout: canvas units are pixels of a 720 px high screen; everything is anchored so that it also fits a
960 x 720 (4:3) and a 1440 x 720 (2:1) screen."""

import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "Assets", "Resources")
ART = "Resources/LevelSelect/"

_next = [1]


def nid():
    _next[0] += 1
    return _next[0]


def rt(anchor_min=(0.5, 0.5), anchor_max=None, pos=(0, 0), size=(100, 100), pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(anchor_min), "anchorMax": list(anchor_max or anchor_min),
            "pivot": list(pivot), "anchoredPosition": list(pos), "sizeDelta": list(size)}


def stretch(inset=0):
    return rt((0, 0), (1, 1), (0, 0), (-2 * inset, -2 * inset))


class Obj:
    def __init__(self, name, transform, components=(), children=(), active=True):
        self.id = nid()
        self.name = name
        self.transform = transform
        self.components = list(components)
        self.children = list(children)
        self.active = active

    def comp(self, type_name, **fields):
        c = {"type": type_name, "id": nid()}
        c.update(fields)
        self.components.append(c)
        return c

    def add(self, child):
        self.children.append(child)
        return child

    def json(self):
        o = {"id": self.id, "name": self.name, "layer": 5, "transform": self.transform}
        if not self.active:
            o["active"] = False
        o["components"] = self.components
        o["children"] = [c.json() for c in self.children]
        return o


def ref(x):
    return {"ref": x["id"] if isinstance(x, dict) else x.id}


def asset(path):
    return {"asset": path}


def image(o, sprite=None, color=(1, 1, 1, 1), raycast=False, preserve=True, sliced=False):
    fields = {"color": list(color), "raycastTarget": raycast}
    if sprite:
        fields["sprite"] = asset(sprite)
        fields["preserveAspect"] = preserve
    if sliced:
        fields.update({"spriteSheet": asset("Resources/UI/Rounded.json"), "spriteName": "rounded",
                       "imageType": "Sliced", "preserveAspect": False})
    return o.comp("Image", **fields)


def text(o, value, size=48, color=(1, 1, 1, 1), style="Bold", align="MiddleCenter", outline=None):
    t = o.comp("Text", text=value, fontSize=size, fontStyle=style, alignment=align,
               horizontalOverflow="Overflow", color=list(color), raycastTarget=False)
    if outline:
        o.comp("Outline", effectColor=list(outline), effectDistance=[3, -3])
    return t


def write(path, root):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump({"kind": "template", "root": root.json()}, f, indent=1)
        f.write("\n")


def write_asset(path, data):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def round_button(name, sprite, pos, anchor, size=120, flip=False):
    b = Obj(name, rt(anchor, anchor, pos, (size, size)))
    art = b.add(Obj("Art", stretch()))
    if flip:
        art.transform["scale"] = [-1, 1, 1]
    image(art, ART + sprite)
    hit = image(b, None, (1, 1, 1, 0), raycast=True)
    forwarder = b.comp("UIClickForwarder")
    b.comp("UIDownScale", scale=0.9)
    return b, forwarder


# ---------------------------------------------------------------- world button

def world_button():
    _next[0] = 1
    root = Obj("WorldButton", rt(size=(380, 430)))
    root.comp("LayoutElement", preferredWidth=380, preferredHeight=430)
    inner = root.add(Obj("Inner", rt((0.5, 0.5), None, (0, 0), (380, 430))))
    shadow = inner.add(Obj("Shadow", rt((0.5, 1), None, (0, -166), (372, 308))))
    image(shadow, None, (0.12, 0.2, 0.45, 0.25), sliced=True)
    face_obj = inner.add(Obj("Face", rt((0.5, 1), None, (0, -160), (360, 300))))
    face = image(face_obj, ART + "WorldMeadow.svg", raycast=True)
    effects = inner.add(Obj("LockEffects", rt((0.5, 1), None, (0, -160), (360, 300))))
    image(effects.add(Obj("Shade", stretch())), None, (1, 1, 1, 1), sliced=True)
    name_obj = inner.add(Obj("Name", rt((0.5, 0), None, (0, 60), (360, 80))))
    label = text(name_obj, "World", 56, (1, 1, 1, 1), outline=(0.12, 0.2, 0.45, 1))
    lock_obj = inner.add(Obj("LockIcon", rt((0.5, 1), None, (0, -160), (120, 120))))
    lock = image(lock_obj, ART + "Play.svg")
    unlock_obj = inner.add(Obj("UnlockLabel", rt((0.5, 1), None, (0, -262), (340, 50))))
    unlock = text(unlock_obj, "Locked", 34, (1, 1, 1, 1), outline=(0.2, 0.2, 0.3, 1))
    timer = inner.add(Obj("Timer", rt((0.5, 1), None, (0, -48), (190, 64)), active=False))
    clock_obj = timer.add(Obj("ClockBack", stretch()))
    clock = image(clock_obj, None, (1, 0.85, 0.25, 1), sliced=True)
    time_obj = timer.add(Obj("Time", stretch()))
    time_text = text(time_obj, "0:00", 38, (0.35, 0.2, 0.05, 1))
    root.comp("WorldButton", label=ref(label), unlockLabel=ref(unlock), background=ref(face),
              lockImage=ref(lock), effects=ref(effects), innerElement=ref(inner.transform_id),
              timer=ref(timer), clockBack=ref(clock), timeText=ref(time_text), maskScaleX=30)
    return root


# ---------------------------------------------------------------- world select

def world_select():
    _next[0] = 1
    root = Obj("WorldSelectScreen", stretch())
    image(root.add(Obj("Backdrop", stretch())), ART + "Backdrop.svg", raycast=True, preserve=False)
    title = root.add(Obj("Title", rt((0.5, 1), None, (0, -58), (900, 90))))
    text(title, "Pick a world!", 68, (1, 1, 1, 1), outline=(0.12, 0.3, 0.65, 1))
    view = root.add(Obj("WorldList", rt((0, 0.5), (1, 0.5), (0, -40), (0, 540))))
    content = view.add(Obj("Content", rt((0, 0.5), (0, 0.5), (0, 0), (100, 450), pivot=(0, 0.5))))
    content.comp("HorizontalLayoutGroup", padding={"left": 70, "right": 70, "top": 10, "bottom": 10},
                 spacing=50, childAlignment="MiddleLeft", childControlWidth=False, childControlHeight=False,
                 childForceExpandWidth=False, childForceExpandHeight=False)
    content.comp("ContentSizeFitter", horizontalFit="PreferredSize", verticalFit="Unconstrained")
    image(view, None, (1, 1, 1, 0), raycast=True)
    view.comp("RectMask2D")
    scroll = view.comp("CustomScrollRect", content=ref(content.transform_id), horizontal=True, vertical=False,
                       movementType="Elastic", inertia=True, scrollSensitivity=1)
    hints = root.add(Obj("GamepadHints", rt((0.5, 0), None, (0, 56), (240, 70)), active=False))
    image(hints, ART + "Gamepad.svg")
    scrolling = root.add(Obj("GamepadScrolling", rt(size=(10, 10))))
    ctrl = scrolling.comp("ControllerScrollingSceneObject", triggerScroll=50, edgeScroll=25,
                          container=ref(hints), objectToScroll=ref(view), scrollingDirection="LEFT_RIGHT")
    root.comp("WorldSelectScreen", grid=ref(content), controllerScrolling=ref(ctrl), customScrollRect=ref(scroll))
    return root


# ---------------------------------------------------------------- level select

def level_button():
    root = Obj("LevelButton", rt(size=(140, 140)))
    bg_obj = root.add(Obj("Background", stretch()))
    bg = image(bg_obj, ART + "LevelButtonMeadow.svg", raycast=True)
    label_obj = root.add(Obj("Number", rt((0.5, 0.5), None, (0, 4), (140, 100))))
    label = text(label_obj, "1", 64, (1, 1, 1, 1), outline=(0.1, 0.25, 0.1, 1))
    lock_obj = root.add(Obj("Lock", rt((0.5, 0.5), None, (0, 2), (76, 76))))
    lock = image(lock_obj, ART + "Lock.svg")
    root.comp("UIClickForwarder")
    root.comp("UIDownScale", scale=0.9)
    root.comp("SinusoidScale", **{"from": [1, 1, 1], "to": [1.06, 1.06, 1]}, speed=1.2)
    root.comp("LevelButton", label=ref(label), lockImage=ref(lock), background=ref(bg))
    return root


def level_select():
    _next[0] = 1
    root = Obj("LevelSelectScreen", stretch())
    image(root.add(Obj("Backdrop", stretch())), ART + "Backdrop.svg", raycast=True, preserve=False)
    title = root.add(Obj("Title", rt((0.5, 1), None, (0, -62), (700, 90))))
    text(title, "Pick a level!", 60, (1, 1, 1, 1), outline=(0.12, 0.3, 0.65, 1))
    back, back_click = round_button("Back", "Back.svg", (86, -78), (0, 1), 120)
    root.add(back)
    panel = root.add(Obj("LevelPanel", rt((0, 0), (1, 1), (0, -30), (0, -140))))
    carousel_obj = panel.add(Obj("Pages", rt((0.5, 0.5), None, (0, 20), (692, 476))))
    carousel = carousel_obj.comp("Carousel", SelectedPageItemsScale=1, OtherPagesItemsScale=0.85,
                                 AdjacentToSelectedPageItemsScale=0.85, _direction="Horizontal")
    page = carousel_obj.add(Obj("Page", rt((0.5, 0.5), None, (0, 0), (692, 476))))
    page.comp("GridLayoutGroup", cellSize=[140, 140], spacing=[44, 28], startCorner="UpperLeft",
              startAxis="Horizontal", childAlignment="MiddleCenter", constraint="FixedColumnCount",
              constraintCount=4)
    button = panel.add(level_button())
    prev, _ = round_button("PrevPage", "Arrow.svg", (80, 20), (0, 0.5), 120, flip=True)
    nxt, _ = round_button("NextPage", "Arrow.svg", (-80, 20), (1, 0.5), 120)
    panel.add(prev)
    panel.add(nxt)
    dots = panel.add(Obj("PageDots", rt((0.5, 0), None, (0, 10), (400, 96))))
    dots.comp("HorizontalLayoutGroup", spacing=0, childAlignment="MiddleCenter", childControlWidth=False,
              childControlHeight=False, childForceExpandWidth=False, childForceExpandHeight=False)
    dot = dots.add(Obj("Dot", rt(size=(96, 96))))
    image(dot, None, (1, 1, 1, 0), raycast=True)
    dot_bg_obj = dot.add(Obj("Ring", rt(size=(46, 46))))
    dot_bg = image(dot_bg_obj, ART + "Dot.svg")
    dot_fill_obj = dot.add(Obj("Fill", rt(size=(30, 30))))
    dot_fill = image(dot_fill_obj, ART + "Dot.svg", (1, 0.75, 0.1, 1))
    dot_fill.update({"imageType": "Filled", "fillMethod": "Radial360", "fillAmount": 1})
    element = dot.comp("BlockBarElement", bar=ref(dot_fill), background=ref(dot_bg),
                       inactiveColor=[1, 1, 1, 0], activeColor=[1, 0.75, 0.1, 1])
    bar = dots.comp("BlockBarLegacy", _firstBlock=ref(element), inactiveColor=[1, 1, 1, 0], activeOnlyLast=True)
    grid = panel.comp("LevelSelectPanelGrid", grid=ref(page), button=ref(button.components[-1]),
                      levelsPerScreen=12, prevPage=ref(prev), nextPage=ref(nxt), pagination=ref(bar),
                      carousel=ref(carousel), carouselOffset=300, carouselMinDistance=800)
    root.comp("LevelSelectScreen", levelSelectPanel=ref(grid), _backOverride=ref(back_click))
    return root


# ---------------------------------------------------------------- finished all levels

def finished_all_levels():
    _next[0] = 1
    root = Obj("FinishedAllLevelsScreen", stretch())
    image(root.add(Obj("Backdrop", stretch())), ART + "Backdrop.svg", raycast=True, preserve=False)
    panel = root.add(Obj("Panel", rt(size=(860, 600))))
    image(panel, None, (1, 1, 1, 1), sliced=True)
    trophy = panel.add(Obj("Trophy", rt((0.5, 1), None, (0, -130), (200, 200))))
    image(trophy, ART + "Trophy.svg")
    title = panel.add(Obj("Title", rt((0.5, 1), None, (0, -270), (800, 80))))
    text(title, "You did it! Every level!", 54, (0.95, 0.55, 0.05, 1))
    more = panel.add(Obj("TryMore", rt((0.5, 1), None, (0, -350), (780, 70))))
    more_text = text(more, "", 36, (0.2, 0.25, 0.5, 1), style="Normal")
    try_b = panel.add(Obj("TryButton", rt((0.5, 0), None, (-190, 90), (320, 110))))
    image(try_b, None, (0.25, 0.8, 0.35, 1), raycast=True, sliced=True)
    text(try_b.add(Obj("Caption", stretch())), "More games", 40)
    try_click = try_b.comp("UIClickForwarder")
    try_b.comp("UIDownScale", scale=0.92)
    close_b = panel.add(Obj("CloseButton", rt((0.5, 0), None, (190, 90), (320, 110))))
    image(close_b, None, (1, 0.55, 0.15, 1), raycast=True, sliced=True)
    text(close_b.add(Obj("Caption", stretch())), "Home", 40)
    close_click = close_b.comp("UIClickForwarder")
    close_b.comp("UIDownScale", scale=0.92)
    root.comp("FinishedAllLevelsScreen", tryButton=ref(try_click), closeButton=ref(close_click),
              tryMoreText=ref(more_text))
    return root


# ---------------------------------------------------------------- demo worlds

WORLDS = [
    # prefix, name, levels, button art, always unlocked, number style (colour, outline)
    ("Meadow", "Meadow", 14, "Meadow", True, ([1, 1, 1, 1], [0.1, 0.35, 0.1, 1])),
    ("Beach", "Beach", 12, "Beach", False, ([1, 1, 1, 1], [0.55, 0.28, 0.0, 1])),
    ("Snow", "Snow", 12, "Snow", False, ([1, 1, 1, 1], [0.1, 0.25, 0.6, 1])),
]


def worlds():
    for prefix, name, levels, art, always, (colour, outline) in WORLDS:
        write_asset(f"Worlds/{prefix}NumberStyle.json",
                    {"kind": "asset", "type": "GraphicStyle", "graphicColor": colour, "outlineColor": outline,
                     "gradient": False, "gradientColor": [1, 1, 1, 1]})
        _next[0] = 1
        root = Obj(prefix, rt(size=(10, 10)))
        root.comp("WorldBinding", _prefix=prefix, _worldName=name, _numberOfLevels=levels,
                  _alwaysUnlocked=always, _unlockedCars=1, _worldButtonLockEffectColor=[0.25, 0.28, 0.45, 0.6],
                  _commonParams={"_playIcon": asset(ART + "Play.svg")},
                  _seasonLevelSelectEither={"levelSelect": asset("Resources/Screens/LevelSelectScreen.json")},
                  _levelNumberStyle=asset(f"Resources/Worlds/{prefix}NumberStyle.json"),
                  _levelButtonImage=asset(ART + f"LevelButton{art}.svg"),
                  _worldButton=asset(ART + f"World{art}.svg"), _lockIcon=asset(ART + "Lock.svg"))
        write(f"Worlds/{prefix}.json", root)


# Transform ids: references to a rect transform use the transform's own id.
def _with_transform_ids():
    orig_init = Obj.__init__

    def init(self, *a, **k):
        orig_init(self, *a, **k)
        self.transform_id = {"id": nid()}
        self.transform["id"] = self.transform_id["id"]

    Obj.__init__ = init


_with_transform_ids()

if __name__ == "__main__":
    write("Screens/WorldButton.json", world_button())
    write("Screens/WorldSelectScreen.json", world_select())
    write("Screens/LevelSelectScreen.json", level_select())
    write("Screens/FinishedAllLevelsScreen.json", finished_all_levels())
    worlds()
