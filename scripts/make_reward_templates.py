#!/usr/bin/env python3
"""Writes the templates and assets of the reward screens: the experience view and the level-up module
(Assets/Resources/Experience/) and the shop screen and its dialog (Assets/Resources/Screens/Shop*.json).
Big round shapes, bright colours, large touch targets."""
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "Assets")
ids = iter(range(1, 100000))


def rect(name, pos, size, anchor=(0.5, 0.5), comps=(), children=(), active=True, stretch=False, pivot=(0.5, 0.5)):
    t = {"type": "RectTransform", "id": next(ids), "anchorMin": [0, 0] if stretch else list(anchor),
         "anchorMax": [1, 1] if stretch else list(anchor), "pivot": list(pivot),
         "anchoredPosition": list(pos), "sizeDelta": list(size)}
    o = {"id": next(ids), "name": name, "transform": t, "components": list(comps), "children": list(children)}
    if not active:
        o["active"] = False
    return o


def image(color, sprite=None, raycast=False, cid=None, aspect=True):
    c = {"type": "Image", "id": cid or next(ids), "color": color, "raycastTarget": raycast}
    if sprite:
        c["sprite"] = {"asset": sprite}
        c["preserveAspect"] = aspect
    return c


def text(s, size, color, cid=None, align="MiddleCenter"):
    return {"type": "Text", "id": cid or next(ids), "text": s, "fontSize": size, "color": color,
            "alignment": align, "raycastTarget": False}


def write(rel, data):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


WHITE = [1, 1, 1, 1]
INK = [0.2, 0.2, 0.35, 1]
EXP_ART = "Resources/Experience/Art/"
SHOP_ART = "Resources/Screens/Art/"


def experience_view():
    number_id, badge_id, bar_id, blocks_id, block_id = (next(ids) for _ in range(5))
    block = rect("Block", (0, 0), (24, 32), comps=[
        image(WHITE, EXP_ART + "BarBlock.svg", aspect=False),
        {"type": "GradientSimple", "id": block_id}])
    # The block is copied with its own active state: kept active under a hidden holder.
    holder = rect("Block Template", (0, 0), (24, 32), children=[block], active=False)
    blocks = rect("Blocks", (12, 0), (260, 32), comps=[
        {"type": "HorizontalLayoutGroup", "spacing": 2, "childAlignment": "MiddleLeft",
         "childControlWidth": False, "childControlHeight": False,
         "childForceExpandWidth": False, "childForceExpandHeight": False}])
    blocks["transform"]["id"] = blocks_id
    bar = rect("Bar", (40, 0), (300, 52), comps=[
        image(WHITE, EXP_ART + "BarBack.svg", aspect=False),
        {"type": "GradientSimpleBlockBar", "id": bar_id, "_elementCount": 10,
         "blockParent": {"ref": blocks_id}, "barElement": {"ref": block_id},
         "active": {"_top": [1.0, 0.9, 0.3, 1], "_bottom": [1.0, 0.6, 0.1, 1]},
         "inactive": {"_top": [0.55, 0.6, 0.9, 1], "_bottom": [0.45, 0.5, 0.8, 1]}}],
        children=[blocks, holder])
    number = rect("Number", (0, 2), (80, 60), comps=[text("1", 40, WHITE, number_id)])
    badge = rect("Badge", (-130, 0), (96, 96), comps=[image(WHITE, EXP_ART + "LevelBadge.svg")],
                 children=[number])
    badge["transform"]["id"] = badge_id
    root = rect("ExperienceView", (220, -60), (380, 100), anchor=(0, 1), comps=[
        {"type": "ExperienceBinding", "_number": {"ref": number_id}, "_levelTransform": {"ref": badge_id},
         "experienceBlockBar": {"ref": bar_id}}], children=[bar, badge])
    write("Resources/Experience/ExperienceView.json", {"kind": "template", "root": root})
    module = {"_playerLevelExp": [100, 150, 200, 250, 300, 400, 500, 600, 800, 1000],
              "_levelExpGain": [20, 25, 30, 35, 40, 45, 50, 55, 60, 70, 80, 90],
              "_extraLevelExpGain": [100, 120, 140]}
    write("Resources/Experience/LevelUpModule.json", {
        "kind": "asset", "type": "LevelUpModule", "_experienceModule": module,
        "_experienceBinding": {"asset": "Resources/Experience/ExperienceView.json"}})


def shop():
    art = SHOP_ART + "Shop/"
    close_fwd, page_id, gift_id, gift_fwd, toggle_id, on_id, off_id, on_txt, off_txt, pile_id, label_id = (
        next(ids) for _ in range(11))

    def face(name, oid, sprite, tid, color, with_ad):
        kids = [rect("Amount", (30 if with_ad else 0, 0), (150, 90), comps=[text("100", 52, WHITE, tid)]),
                rect("Coin", (120 if with_ad else 90, 0), (70, 70),
                     comps=[image(WHITE if with_ad else [0.8, 0.8, 0.8, 1], "Resources/Currency/Coin.svg")])]
        if with_ad:
            kids.insert(0, rect("Ad", (-110, 0), (86, 86), comps=[image(WHITE, SHOP_ART + "Ad.svg")]))
        o = rect(name, (0, 0), (340, 120), comps=[image(color, art + sprite, raycast=True, aspect=False)],
                 children=kids)
        o["id"] = oid
        return o

    gift = rect("Gift", (0, -120), (340, 120), comps=[
        {"type": "UIClickForwarder", "id": gift_fwd},
        {"type": "UIDownScale"},
        {"type": "ToggleBinding", "id": toggle_id, "whenEnabled": {"ref": on_id}, "whenDisabled": {"ref": off_id}},
        {"type": "CurrencyForRewardedAdButtonBinding", "id": gift_id, "_clickForwarded": {"ref": gift_fwd},
         "_buttonToggle": {"ref": toggle_id}, "_currencyRewardOnEnabled": {"ref": on_txt},
         "_currencyRewardOnDisabled": {"ref": off_txt}}],
        children=[face("On", on_id, "GiftButton.svg", on_txt, WHITE, True),
                  face("Off", off_id, "GiftButtonOff.svg", off_txt, WHITE, False)])
    gift["transform"]["id"] = next(ids)
    pile = rect("Pile", (0, 60), (170, 130), comps=[image(WHITE, art + "CoinPile.svg")])
    pile["transform"]["id"] = pile_id
    label = rect("Label", (0, -30), (560, 50), comps=[text("Free coins!", 36, INK)])
    label["transform"]["id"] = label_id
    page = rect("Coins Page", (0, -10), (620, 360), comps=[
        {"type": "BuyCoinsDialogBinding", "id": page_id, "_elements": [{"ref": pile_id}, {"ref": label_id}],
         "currencyForRewardedAdButton": {"ref": gift_id}}], children=[pile, label, gift])
    close = rect("Close", (300, 180), (100, 100), comps=[
        image(WHITE, SHOP_ART + "Close.svg", raycast=True), {"type": "UIClickForwarder", "id": close_fwd},
        {"type": "UIDownScale"}])
    title = rect("Title", (0, 155), (400, 64), comps=[text("Coins", 44, [0.55, 0.3, 0.0, 1])])
    panel = rect("Panel", (0, 0), (660, 420), comps=[image(WHITE, art + "Panel.svg", raycast=True, aspect=False)])
    dialog = rect("ShopDialog", (0, 0), (660, 420), comps=[
        {"type": "ShopDialogBinding", "_buyCoinsDialogBinding": {"ref": page_id},
         "closeButtonOpt": {"ref": close_fwd}}], children=[panel, title, page, close])
    write("Resources/Screens/ShopDialog.json", {"kind": "template", "root": dialog})
    shade = rect("Shade", (0, 0), (0, 0), stretch=True, comps=[image([0.05, 0.1, 0.3, 0.45], raycast=True)])
    screen = rect("ShopScreen", (0, 0), (0, 0), stretch=True, comps=[{"type": "ShopScreen"}], children=[shade])
    write("Resources/Screens/ShopScreen.json", {"kind": "template", "root": screen})


experience_view()
shop()
