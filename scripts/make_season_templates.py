#!/usr/bin/env python3
"""Writes the season and episode select screen and its season panels (Assets/Resources/Screens/Seasons/...):
a bright rounded panel per season with its episode buttons, the picture of the chosen episode and a big
play button (or, for an episode still to buy, a coin button and a watch-an-ad button), between two big
arrows. Touch targets are at least 120 px at the 1280 x 720 reference size."""
import os

import ui_templates
from ui_templates import INK, WHITE

OUT = os.path.join(os.path.dirname(__file__), "..", "Assets", "Resources", "Screens", "Seasons")

SKY = [0.45, 0.8, 1.0, 1]
GREEN = [0.3, 0.78, 0.35, 1]
ORANGE = [1.0, 0.62, 0.2, 1]
GOLD = [1.0, 0.84, 0.3, 1]
GREY = [0.78, 0.8, 0.86, 1]
PINK = [1.0, 0.86, 0.92, 1]


def episode(nid, obj, image, text, i, x, y, button_art, price=None, previews=None):
    """One episode button: five looks over one click zone."""
    size = 140
    ids = {k: nid() for k in ("unlocked", "locked", "selected", "lockedPremium", "selectedLockedPremium",
                              "zone", "binding", "t1", "t2", "t3")}
    number = str(i + 1)

    def look(name, key, color, tid, extra=(), grow=1.0, art=None):
        comps = [image(color, rounded=art is None, svg=art)]
        comps.append({"type": "EpisodeButtonWithText", "id": nid(), "_text": {"ref": tid}})
        return obj(name, (0, 0), (size * grow, size * grow), oid=ids[key], comps=comps, children=[
            obj("Number", (0, 4), (size, 100), comps=[text(number, 64, WHITE if key != "locked" else INK, tid)]),
        ] + list(extra))

    lock_small = lambda: obj("Lock", (44, -44), (64, 64), comps=[image(svg="LevelSelect/Lock.svg")])
    coin_small = lambda: obj("Coin", (44, 44), (60, 60), comps=[image(svg="Currency/Coin.svg")])
    looks = [
        look("Unlocked", "unlocked", WHITE, ids["t1"], art=button_art),
        look("Locked", "locked", GREY, ids["t2"], extra=[lock_small()]),
        look("SelectedUnlocked", "selected", ORANGE, ids["t3"], grow=1.12),
        obj("LockedPremium", (0, 0), (size, size), oid=ids["lockedPremium"], comps=[image(GOLD, rounded=True)],
            children=[obj("Lock", (0, 0), (90, 90), comps=[image(svg="LevelSelect/Lock.svg")]), coin_small()]),
        obj("SelectedLockedPremium", (0, 0), (size * 1.12, size * 1.12), oid=ids["selectedLockedPremium"],
            comps=[image(ORANGE, rounded=True)],
            children=[obj("Lock", (0, 0), (96, 96), comps=[image(svg="LevelSelect/Lock.svg")]), coin_small()]),
    ]
    binding = {"type": "EpisodeBinding", "id": ids["binding"], "unlocked": {"ref": ids["unlocked"] + 0},
               "locked": {"ref": ids["locked"]}, "selectedUnlocked": {"ref": ids["selected"]},
               "lockedPremium": {"ref": ids["lockedPremium"]},
               "selectedLockedPremium": {"ref": ids["selectedLockedPremium"]},
               "_clickZone": {"ref": ids["zone"]}, "_preview": {"asset": "Resources/" + (previews or PREVIEWS)[i % len(previews or PREVIEWS)]}}
    if price is not None:
        binding["_priceOpt"] = {"_isSome": True, "_value": price}
    return obj("Episode%d" % (i + 1), (x, y), (size, size), comps=[
        image([1, 1, 1, 0], raycast=True), {"type": "UIClickForwarder", "id": ids["zone"]},
        {"type": "UIDownScale"}, binding], children=looks), ids["binding"]


PREVIEWS = ["Screens/Seasons/Art/Episode1.svg", "Screens/Seasons/Art/Episode2.svg",
            "Screens/Seasons/Art/Episode3.svg", "Screens/Seasons/Art/Episode4.svg"]


def season(file, title, colour, button_art, episodes, start, previews=None):
    """`episodes`: a price (or None) per episode; `previews`: their pictures, where not the common ones."""
    nid, obj, image, text, button = ui_templates.make(start)
    play, coins, ad, zone, price, preview = nid(), nid(), nid(), nid(), nid(), nid()
    play_obj, coins_obj, ad_obj = nid(), nid(), nid()
    n = len(episodes)
    gap = 165
    x0 = 245 - (n - 1) * gap / 2
    eps, ep_ids = [], []
    for i, p in enumerate(episodes):
        o, bid = episode(nid, obj, image, text, i, x0 + i * gap, 70, button_art, p, previews)
        eps.append(o)
        ep_ids.append(bid)
    panel = obj("Panel", (0, 10), (1000, 520), comps=[image(WHITE, rounded=True, raycast=True)], children=[
        obj("Title", (0, 200), (900, 90), comps=[text(title, 60, INK)]),
        obj("PreviewFrame", (-245, -45), (430, 330), comps=[image(colour, rounded=True)], children=[
            obj("Preview", (0, 0), (400, 300), comps=[
                {"type": "CustomImage", "id": preview, "color": WHITE, "raycastTarget": False}])]),
        obj("Episodes", (0, 0), (1000, 560), comps=[], children=eps),
        button("Play Episode", (245, -135), (300, 150), GREEN, zone, oid=play_obj, children=[
            obj("Icon", (0, 0), (120, 120), comps=[image(svg="Screens/Art/Play.svg")])]),
        button("BuyWithCoins", (160, -135), (230, 150), GREEN, coins, oid=coins_obj, active=False, children=[
            obj("Coin", (-60, 0), (90, 90), comps=[image(svg="Currency/Coin.svg")]),
            obj("Price", (45, 0), (120, 90), comps=[text("100", 50, WHITE, price)])]),
        button("WatchAd", (375, -135), (170, 150), PINK, ad, oid=ad_obj, active=False, children=[
            obj("Icon", (0, 0), (120, 120), comps=[image(svg="Screens/Art/Ad.svg")])]),
    ])
    root = obj("Season" + title.replace(" ", ""), (0, 0), (1000, 600), comps=[
        {"type": "SeasonBinding", "_episodes": [{"ref": b} for b in ep_ids], "_buyWithCoins": {"ref": coins},
         "_buyWithAd": {"ref": ad}, "_clickZone": {"ref": zone}, "_buyWithCoinsPrice": {"ref": price},
         "_playButton": {"ref": play_obj}, "_episodePreviewHolder": {"ref": preview}}], children=[panel])
    ui_templates.write(OUT, file, root)


def screen():
    nid, obj, image, text, button = ui_templates.make(100)
    left, right, left_img, right_img, carousel, swipe = nid(), nid(), nid(), nid(), nid(), nid()

    def arrow(name, x, fid, iid, flip):
        return obj(name, (x, -20), (150, 150), comps=[
            image([1, 1, 1, 0.85], rounded=True, raycast=True), {"type": "UIClickForwarder", "id": fid},
            {"type": "UIDownScale"}], children=[
            obj("Icon", (0, 0), (110, 110), scale=(-1, 1, 1) if flip else None,
                comps=[image(svg="LevelSelect/Arrow.svg", cid=iid)])])

    root = obj("SeasonEpisodeSelectScreen", stretch=True, comps=[
        {"type": "SeasonEpisodeSelectScreen", "_left": {"ref": left}, "_right": {"ref": right},
         "_leftButton": {"ref": left_img}, "_rightButton": {"ref": right_img}, "_carousel": {"ref": carousel}}],
        children=[
            # the backdrop fills every shape of screen, as the level select's does
            obj("Backdrop", stretch=True, comps=[image(svg="LevelSelect/Backdrop.svg", raycast=True, preserve=False)]),
            obj("SwipeArea", stretch=True, comps=[image([1, 1, 1, 0], raycast=True),
                                                  {"type": "SwipeBehaviour", "id": swipe,
                                                   "eventOnThreshold": {"_isSome": True, "_value": 80}}]),
            obj("Seasons", (0, 0), (1000, 600), comps=[
                {"type": "SeasonsCarousel", "id": carousel, "SpaceBetweenSelectedAndAdjacentPages": 1400,
                 "SpaceBetweenOtherPages": 1400, "SelectedPageItemsScale": 1, "OtherPagesItemsScale": 0.8,
                 "AdjacentToSelectedPageItemsScale": 0.8, "_swipeBehaviour": {"ref": swipe}}]),
            arrow("Left", -565, left, left_img, True),
            arrow("Right", 565, right, right_img, False),
        ])
    ui_templates.write(OUT, "SeasonEpisodeSelectScreen.json", root)


if __name__ == "__main__":
    screen()
    season("SeasonMeadow.json", "Sunny Meadow", [0.62, 0.88, 0.5, 1], "LevelSelect/LevelButtonMeadow.svg",
           [None, None, 150], 1000)
    season("SeasonBeach.json", "Sandy Beach", [1.0, 0.88, 0.6, 1], "LevelSelect/LevelButtonBeach.svg",
           [None, None, 200], 2000)
    # The target range of the edition whose cars carry weapons: free shooting, then the weapon swap lesson.
    season("SeasonOrbitRange.json", "Target Range", [0.62, 0.88, 0.5, 1], "LevelSelect/LevelButtonMeadow.svg",
           [None, None], 3000, ["UI/Weapons/Cannon.svg", "UI/Weapons/Saw.svg"])
