"""Builders shared by the screen template scripts: objects with a rect transform, images, texts and the big
rounded button, numbered from a start id so each template's ids stay apart."""
import json
import os

ROUNDED = {"spriteSheet": {"asset": "Resources/UI/Rounded.json"}, "spriteName": "rounded", "imageType": "Sliced"}
WHITE = [1, 1, 1, 1]
INK = [0.22, 0.2, 0.42, 1]


class Ids:
    def __init__(self, start):
        self.n = start

    def __call__(self):
        self.n += 1
        return self.n


def make(start, transform_first_component=False):
    """Returns (nid, obj, image, text, button). With transform_first_component the rect transform is written
    as the object's first component (the older form); otherwise as its own field, on the UI layer."""
    nid = Ids(start)

    def obj(name, pos=(0, 0), size=(100, 100), comps=(), children=(), active=True, stretch=False,
            anchor=(0.5, 0.5), oid=None, tid=None, scale=None):
        t = {"type": "RectTransform", "id": tid or nid(), "anchorMin": [0, 0] if stretch else list(anchor),
             "anchorMax": [1, 1] if stretch else list(anchor), "pivot": [0.5, 0.5],
             "anchoredPosition": list(pos), "sizeDelta": [0, 0] if stretch else list(size)}
        if transform_first_component:
            o = {"id": oid or nid(), "name": name, "components": [t] + list(comps), "children": list(children)}
        else:
            o = {"id": oid or nid(), "name": name, "layer": 5, "transform": t, "components": list(comps),
                 "children": list(children)}
        if scale:
            t["scale"] = list(scale)
        if not active:
            o["active"] = False
        return o

    def image(color=WHITE, svg=None, rounded=False, raycast=False, cid=None, preserve=True):
        c = {"type": "Image", "id": cid or nid(), "color": list(color), "raycastTarget": raycast}
        if svg:
            c["sprite"] = {"asset": "Resources/" + svg}
            if preserve:
                c["preserveAspect"] = True
        if rounded:
            c.update(ROUNDED)
        return c

    def text(s, size, color=INK, cid=None, align="MiddleCenter"):
        return {"type": "Text", "id": cid or nid(), "text": s, "fontSize": size, "color": list(color),
                "alignment": align, "raycastTarget": False}

    def button(name, pos, size, color, fid, children=(), oid=None, active=True):
        return obj(name, pos, size, comps=[image(color, rounded=True, raycast=True),
                                           {"type": "UIClickForwarder", "id": fid}, {"type": "UIDownScale"}],
                   children=children, oid=oid, active=active)

    return nid, obj, image, text, button


def write(out_dir, name, root):
    os.makedirs(out_dir, exist_ok=True)
    with open(os.path.join(out_dir, name), "w") as f:
        json.dump({"kind": "template", "root": root}, f, indent=1)
        f.write("\n")
