#!/usr/bin/env python3
"""Writes the game's dialog template (Assets/Resources/Screens/Dialog.json): a rounded white panel over a
darkening, a body text, a round close button, a text input and the two button templates (green yes,
orange no), big enough for small fingers."""
import json
import os

ids = iter(range(1, 1000))


def rect(name, pos, size, anchor=(0.5, 0.5), comps=(), children=(), active=True, stretch=False):
    t = {"type": "RectTransform", "id": next(ids), "anchorMin": [0, 0] if stretch else list(anchor),
         "anchorMax": [1, 1] if stretch else list(anchor), "pivot": [0.5, 0.5],
         "anchoredPosition": list(pos), "sizeDelta": list(size)}
    o = {"id": next(ids), "name": name, "transform": t, "components": list(comps), "children": list(children)}
    if not active:
        o["active"] = False
    return o


def image(color, sprite=None, raycast=True):
    c = {"type": "Image", "id": next(ids), "color": color, "raycastTarget": raycast}
    if sprite:
        c["sprite"] = {"asset": sprite}
        c["type_"] = None
    c.pop("type_", None)
    return c


def text(s, size, color, cid=None):
    return {"type": "Text", "id": cid or next(ids), "text": s, "fontSize": size, "color": color,
            "alignment": "MiddleCenter", "raycastTarget": False}


WHITE = [1, 1, 1, 1]
INK = [0.2, 0.2, 0.35, 1]


def button_template(name, color):
    label_id = next(ids)
    forward_id = next(ids)
    label = rect("Label", (0, 0), (220, 90), comps=[text("", 38, WHITE, label_id)])
    return rect(name, (0, 0), (220, 96), comps=[
        image(color),
        {"type": "UIClickForwarder", "id": forward_id},
        {"type": "UIDownScale"},
        {"type": "DialogButton", "text": {"ref": label_id}, "clickForwarder": {"ref": forward_id}},
    ], children=[label], active=False), label_id


body_id, typed_id, field_id, container_id, overlay_id, close_id = (next(ids) for _ in range(6))
positive, _ = button_template("Positive", [0.3, 0.8, 0.35, 1])
negative, _ = button_template("Negative", [1.0, 0.6, 0.15, 1])
overlay = rect("Overlay", (0, 0), (4000, 4000), comps=[image([0.05, 0.05, 0.2, 0.55])])
overlay["id"] = overlay_id
panel = rect("Panel", (0, 0), (0, 0), stretch=True, comps=[image(WHITE)])
body = rect("Text", (0, 55), (540, 170), comps=[text("", 34, INK, body_id)])
close = rect("Close", (270, 145), (96, 96), comps=[image([1.0, 0.35, 0.4, 1]), {"type": "UIDownScale"}],
             children=[rect("X", (0, 0), (96, 96), comps=[text("X", 44, WHITE)])])
close["id"] = close_id
typed = rect("Typed", (0, 0), (490, 60), comps=[dict(text("", 26, INK, typed_id), alignment="MiddleLeft")])
field = rect("Input", (0, -10), (520, 64), comps=[image([0.93, 0.95, 1.0, 1]),
                                                   {"type": "InputField", "id": field_id,
                                                    "textComponent": {"ref": typed_id}}], children=[typed])
buttons = rect("Buttons", (0, -110), (520, 100), comps=[
    {"type": "HorizontalLayoutGroup", "spacing": 40, "childAlignment": "MiddleCenter",
     "childControlWidth": False, "childControlHeight": False,
     "childForceExpandWidth": False, "childForceExpandHeight": False}])
buttons["transform"]["id"] = container_id
root = rect("Dialog", (0, 0), (640, 380), comps=[
    {"type": "DialogBinding", "_text": {"ref": body_id}, "_closeButton": {"ref": close_id},
     "_positiveButton": {"ref": positive["components"][3].setdefault("id", next(ids))},
     "_negativeButton": {"ref": negative["components"][3].setdefault("id", next(ids))},
     "_buttonsContainer": {"ref": container_id}, "_input": {"ref": field_id}, "_overlay": {"ref": overlay_id}}],
    children=[overlay, panel, body, close, field, buttons, positive, negative])

out = os.path.join(os.path.dirname(__file__), "..", "Assets", "Resources", "Screens", "Dialog.json")
with open(out, "w") as f:
    json.dump({"kind": "template", "root": root}, f, indent=1)
    f.write("\n")
