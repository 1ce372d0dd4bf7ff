#!/usr/bin/env python3
"""Writes Assets/Resources/Screens/CarSelectScreen.json: the standard car select screen's template.

Laid out for a 1280 x 720 canvas and usable from 960 x 720 (4:3) to 1440 x 720 (2:1): the pages sit in the
middle, the arrows in the bottom corners and the page dots between them, so nothing covers a page.
"""
import json
import os

ROUNDED = {"spriteSheet": {"asset": "Resources/UI/Rounded.json"}, "spriteName": "rounded", "imageType": "Sliced"}
ART = "Resources/Screens/CarSelect/"
_next = [1]


def nid():
    _next[0] += 1
    return _next[0]


def rect(pos=(0, 0), size=(0, 0), anchor=(0.5, 0.5), stretch=False, pivot=(0.5, 0.5)):
    r = {"type": "RectTransform", "id": nid(), "pivot": list(pivot), "anchoredPosition": list(pos),
         "sizeDelta": list(size)}
    if stretch:
        r["anchorMin"], r["anchorMax"] = [0, 0], [1, 1]
    else:
        r["anchorMin"], r["anchorMax"] = list(anchor), list(anchor)
    return r


def obj(name, components, children=(), active=True, scale=None):
    o = {"id": nid(), "name": name, "components": components, "children": list(children)}
    if not active:
        o["active"] = False
    if scale is not None:
        o["transform"] = {"scale": list(scale)}
    return o


def image(color, rounded=True, raycast=False, sprite=None, aspect=False):
    c = {"type": "Image", "id": nid(), "color": list(color), "raycastTarget": raycast}
    if sprite:
        c["sprite"] = {"asset": ART + sprite}
        c["preserveAspect"] = aspect
    elif rounded:
        c.update(ROUNDED)
    return c


def text(s, size, color=(1, 1, 1, 1)):
    return {"type": "Text", "id": nid(), "text": s, "fontSize": size, "alignment": "MiddleCenter",
            "color": list(color), "raycastTarget": False}


def ref(component):
    return {"ref": component["id"]}


INK = (0.22, 0.2, 0.42, 1)


def label(name, s, size, pos, box, color=(1, 1, 1, 1)):
    t = text(s, size, color)
    return obj(name, [rect(pos, box), t]), t


def button(name, pos, size, color, caption=None, caption_size=44, anchor=(0.5, 0.5), sprite=None):
    click = {"type": "UIClickForwarder", "id": nid()}
    kids = []
    if sprite:
        kids.append(obj("Icon", [rect((0, 0), (size[0] * 0.6, size[1] * 0.6)), image((1, 1, 1, 1), sprite=sprite, aspect=True)]))
    if caption:
        kids.append(label("Caption", caption, caption_size, (0, 0), size)[0])
    o = obj(name, [rect(pos, size, anchor), image(color, raycast=True), click], kids)
    return o, click


def car_button():
    pic = image((1, 1, 1, 1), sprite="Car.svg", aspect=True)
    picture = obj("Picture", [rect((0, 24), (176, 112)), pic])
    name_obj, name = label("Name", "Car", 30, (0, -78), (180, 44), INK)
    new_label, _ = label("Text", "NEW!", 28, (0, 0), (110, 44))
    new_bg = obj("New", [rect((60, 112), (110, 50)), image((0.25, 0.78, 0.3, 1))], [new_label], active=False)
    click = {"type": "UIClickForwarder", "id": nid()}
    comp = {"type": "CarButton", "id": nid(), "carNames": [ref(name)], "icon": ref(pic), "click": ref(click),
            "greenTextBackground": ref(new_bg["components"][1])}
    o = obj("CarButton", [rect((0, 0), (190, 250)), image((1, 1, 1, 1), raycast=True), click, comp],
            [picture, name_obj, new_bg], active=False)
    comp["greenTextBackground"] = {"ref": new_bg["id"]}
    return o, comp


def page():
    layout = {"type": "HorizontalLayoutGroup", "id": nid(), "childAlignment": "MiddleCenter",
              "spacing": 20, "childForceExpandWidth": False, "childForceExpandHeight": False,
              "childControlWidth": False, "childControlHeight": False, "childScaleWidth": False,
              "childScaleHeight": False, "reverseArrangement": False}
    return obj("Page", [rect((0, 0), (820, 280)), layout], active=False)


def unlock_page():
    headline_obj, headline = label("Headline", "NEW VEHICLE IN:", 40, (0, 104), (520, 56), INK)
    cooldown_obj, cooldown = label("Time", "", 48, (0, 52), (520, 60), (0.95, 0.35, 0.2, 1))
    preview_pic = image((0.3, 0.3, 0.35, 1), sprite="Car.svg", aspect=True)
    preview = {"type": "CarSpritesDisplay", "id": nid(), "carNames": [], "icon": None}
    preview["icon"] = ref(preview_pic)
    preview_obj = obj("Preview", [rect((-230, -40), (260, 170)), preview],
                      [obj("Picture", [rect((0, 0), (240, 150)), preview_pic])])
    coin_price_obj, coin_price = label("Price", "1500", 40, (22, 0), (140, 60))
    coin_icon = obj("Coin", [rect((-62, 0), (56, 56)),
                             {"type": "Image", "id": nid(), "color": [1, 1, 1, 1], "raycastTarget": False,
                              "sprite": {"asset": "Resources/Currency/Coin.svg"}, "preserveAspect": True}])
    coins, coins_click = button("BuyWithCoins", (80, -50), (220, 110), (1.0, 0.62, 0.15, 1))
    coins["children"] += [coin_icon, coin_price_obj]
    video, video_click = button("WatchVideo", (280, -50), (130, 110), (0.55, 0.32, 0.9, 1), sprite="Play.svg")
    tap, tap_click = button("TapToUnlock", (150, -50), (300, 120), (0.25, 0.78, 0.3, 1), "UNLOCK!", 48)
    finger = obj("Finger", [rect((250, -120), (110, 110)), image((1, 1, 1, 1), sprite="Finger.svg", aspect=True)])
    bg_image = image((1, 1, 1, 1), raycast=True, sprite="UnlockCard.svg")
    background = obj("Background", [rect((0, 0), (820, 280)), bg_image],
                     [headline_obj, cooldown_obj, preview_obj, coins, video, tap, finger])
    binding = {"type": "CarUnlockBinding", "id": nid(), "newCarInTextColor": list(INK),
               "carReadyTextColor": [0.2, 0.65, 0.25, 1],
               "carCooldownText": ref(cooldown), "coinUnlockText": ref(coin_price), "newCarInTextField": ref(headline),
               "_watchVideo": ref(video_click), "_buyWithCoins": ref(coins_click), "_tapToUnlock": ref(tap_click),
               "_nextUnlockableCar": ref(preview), "unlockBackground": {"asset": ART + "UnlockCardGlow.svg"},
               "normalBackground": {"asset": ART + "UnlockCard.svg"}, "background": ref(bg_image), "fingerPointer": {"ref": finger["id"]}}
    return obj("CarUnlockPage", [rect((0, 0), (820, 280)), binding], [background], active=False), binding


def pagination():
    bar_img = image((1.0, 0.85, 0.2, 1))
    bar_img.update({"imageType": "Filled", "fillMethod": "Horizontal"})
    bg_img = image((1, 1, 1, 0.6), raycast=True)  # the dot itself takes the tap
    element = {"type": "BlockBarElement", "id": nid(), "bar": ref(bar_img), "background": ref(bg_img),
               "inactiveColor": [1, 1, 1, 0.3], "activeColor": [1, 1, 1, 1]}
    # dots a small finger can hit, still clear of the gift box beside them
    block = obj("Block", [rect((0, 0), (80, 80)), bg_img, {"type": "UIClickForwarder", "id": nid()}, element],
                [obj("Fill", [rect((0, 0), (50, 50)), bar_img])])
    layout = {"type": "HorizontalLayoutGroup", "id": nid(), "childAlignment": "MiddleCenter",
              "spacing": 20, "childForceExpandWidth": False, "childForceExpandHeight": False,
              "childControlWidth": False, "childControlHeight": False, "childScaleWidth": False,
              "childScaleHeight": False, "reverseArrangement": False}
    bar = {"type": "BlockBarLegacy", "id": nid(), "_firstBlock": ref(element), "inactiveColor": [1, 1, 1, 0.3],
           "activeOnlyLast": True}
    return obj("Pagination", [rect((0, 80), (600, 84), (0.5, 0)), layout, bar], [block]), bar


def build():
    backdrop_img = image((0.45, 0.8, 1.0, 1), rounded=False, raycast=True)
    swipe = {"type": "SwipeBehaviour", "id": nid()}
    backdrop = obj("Backdrop", [rect(stretch=True), backdrop_img, swipe], [
        obj("Ground", [rect((0, 0), (0, 170), (0.5, 0)) | {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0]},
                       image((0.45, 0.82, 0.35, 1), rounded=False)]),
        obj("Sun", [rect((-120, -110), (150, 150), (1, 1)), image((1, 1, 1, 1), sprite="Sun.svg", aspect=True)]),
    ])
    title, _ = label("Title", "Pick your car!", 64, (0, -150), (700, 90), (1, 1, 1, 1))
    title["components"][0]["anchorMin"] = [0.5, 1]
    title["components"][0]["anchorMax"] = [0.5, 1]
    prev, prev_click = button("PrevPage", (100, 80), (130, 130), (1.0, 0.45, 0.5, 1), anchor=(0, 0), sprite="ArrowLeft.svg")
    nxt, next_click = button("NextPage", (-100, 80), (130, 130), (1.0, 0.45, 0.5, 1), anchor=(1, 0), sprite="ArrowRight.svg")
    bar_obj, bar = pagination()
    darken_img = image((0, 0, 0, 0), rounded=False, raycast=True)
    darken = obj("Darken", [rect(stretch=True), darken_img])
    carousel = {"type": "Carousel", "id": nid(), "SpaceBetweenSelectedAndAdjacentPages": 860,
                "SpaceBetweenOtherPages": 660, "SelectedPageItemsScale": 1.05, "OtherPagesItemsScale": 0.7,
                "AdjacentToSelectedPageItemsScale": 0.7, "wrapCarouselAround": True}
    carousel_obj = obj("Carousel", [rect((0, -10), (0, 0)), carousel])
    grid = page()
    car_obj, car = car_button()
    unlock_obj, unlock = unlock_page()
    templates = obj("Templates", [rect((0, 0), (0, 0))], [grid, car_obj, unlock_obj])
    screen = {"type": "CarSelectScreen", "id": nid(), "carousel": ref(carousel), "gridPrefab": {"ref": grid["id"]},
              "buttonPrefab": ref(car), "nextButton": ref(next_click), "prevButton": ref(prev_click),
              "pagination": ref(bar), "carUnlockPrefab": ref(unlock), "darkenBackground": ref(darken_img),
              "darkenBackgroundTweenDurationS": 0.3, "leftArrow": {"ref": prev["id"]}, "rightArrow": {"ref": nxt["id"]},
              "swipe": ref(swipe)}
    # Above the pages: the arrows and dots (the screen moves the arrows behind the darkening while it is on).
    root = obj("CarSelectScreen", [rect(stretch=True), screen],
               [backdrop, title, darken, carousel_obj, prev, nxt, bar_obj, templates])
    return {"kind": "template", "root": root}


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    out = os.path.join(here, "..", "Assets", "Resources", "Screens", "CarSelectScreen.json")
    with open(out, "w") as f:
        json.dump(build(), f, indent=1)
        f.write("\n")


def backdrop_and_title(text_, title_pos=(0, -150)):
    backdrop_img = image((0.45, 0.8, 1.0, 1), rounded=False, raycast=True)
    backdrop = obj("Backdrop", [rect(stretch=True), backdrop_img], [
        obj("Ground", [rect((0, 0), (0, 170), (0.5, 0)) | {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0]},
                       image((0.45, 0.82, 0.35, 1), rounded=False)]),
        obj("Sun", [rect((-120, -110), (150, 150), (1, 1)), image((1, 1, 1, 1), sprite="Sun.svg", aspect=True)]),
    ])
    title, _ = label("Title", text_, 64, title_pos, (700, 90), (1, 1, 1, 1))
    title["components"][0]["anchorMin"] = [0.5, 1]
    title["components"][0]["anchorMax"] = [0.5, 1]
    return backdrop, title


def row_layout(spacing):
    return {"type": "HorizontalLayoutGroup", "id": nid(), "childAlignment": "MiddleCenter", "spacing": spacing,
            "childForceExpandWidth": False, "childForceExpandHeight": False, "childControlWidth": False,
            "childControlHeight": False, "childScaleWidth": False, "childScaleHeight": False,
            "reverseArrangement": False}


def lock_mark(pos):
    return obj("Lock", [rect(pos, (64, 64)), image((0.35, 0.33, 0.5, 0.9))],
               [label("Text", "?", 44, (0, 0), (64, 64))[0]])


def orb_button(i):
    pic = image((1, 1, 1, 1), sprite="Car.svg", aspect=True)
    name_obj, name = label("Name", "Car", 30, (0, -55), (190, 44), INK)
    car_click = {"type": "UIClickForwarder", "id": nid()}
    car_part = obj("Car", [rect((0, 60), (210, 210)), image((1, 1, 1, 0.01), rounded=False, raycast=True), car_click],
                   [obj("Picture", [rect((0, 25), (180, 115)), pic]), name_obj])
    price_obj, price = label("Price", "1500", 30, (16, 0), (80, 50))
    coin_icon = obj("Coin", [rect((-34, 0), (40, 40)),
                             {"type": "Image", "id": nid(), "color": [1, 1, 1, 1], "raycastTarget": False,
                              "sprite": {"asset": "Resources/Currency/Coin.svg"}, "preserveAspect": True}])
    coins, coins_click = button("Coins", (-48, -110), (114, 96), (1.0, 0.62, 0.15, 1))
    coins["children"] += [coin_icon, price_obj]
    ad, ad_click = button("Ad", (60, -110), (90, 96), (0.55, 0.32, 0.9, 1), sprite="Play.svg")
    lock = lock_mark((70, 130))
    comp = {"type": "CarButtonORB", "id": nid(), "carNames": [ref(name)], "icon": ref(pic), "carPart": ref(car_click),
            "coinButton": ref(coins_click), "adButton": ref(ad_click), "lockMark": {"ref": lock["id"]},
            "priceText": ref(price)}
    return obj("CarButton" + str(i), [rect((0, 0), (222, 340)), image((1, 1, 1, 1)), comp],
               [car_part, coins, ad, lock]), comp


def build_orb():
    backdrop, title = backdrop_and_title("Pick your car!")
    buttons = [orb_button(i) for i in range(4)]
    row = obj("Row", [rect((0, -20), (960, 340)), row_layout(18)], [b for b, _ in buttons])
    screen = {"type": "CarSelectScreenORB", "id": nid(), "carUnlockedSound": None,
              "_carButtons": [ref(c) for _, c in buttons]}
    del screen["carUnlockedSound"]
    return {"kind": "template", "root": obj("CarSelectScreenORB", [rect(stretch=True), screen], [backdrop, title, row])}


def tumble_button(i):
    pic = image((1, 1, 1, 1), sprite="Car.svg", aspect=True)
    click = {"type": "UIClickForwarder", "id": nid()}
    selected = obj("Selected", [rect((0, 0), (176, 136)), image((1.0, 0.85, 0.2, 1))])
    lock = lock_mark((55, 40))
    comp = {"type": "CarButtonTumble", "id": nid(), "carNames": [], "icon": ref(pic), "click": ref(click),
            "lockMark": {"ref": lock["id"]}, "selectedMark": {"ref": selected["id"]}}
    return obj("CarButton" + str(i), [rect((0, 0), (160, 120)), image((1, 1, 1, 1), raycast=True), click, comp],
               [selected, obj("Face", [rect((0, 0), (160, 120)), image((1, 1, 1, 1))]),
                obj("Picture", [rect((0, 0), (140, 90)), pic]), lock]), comp


def build_tumble():
    # Its big car card starts high: the title stays at the top, left of the coin counter.
    backdrop, title = backdrop_and_title("Pick your car!", title_pos=(-60, -70))
    preview_pic = image((1, 1, 1, 1), sprite="Car.svg", aspect=True)
    preview_name_obj, preview_name = label("Name", "", 40, (0, -115), (400, 56), INK)
    preview = {"type": "CarSpritesDisplay", "id": nid(), "carNames": [ref(preview_name)], "icon": ref(preview_pic)}
    preview_obj = obj("Preview", [rect((-110, 70), (440, 300)), image((1, 1, 1, 0.85)), preview],
                      # Drawn at 1.5 times its size (the preview's scale).
                      [obj("Picture", [rect((0, 30), (250, 150)), preview_pic]), preview_name_obj])
    select, select_click = button("Select", (290, 70), (220, 130), (0.25, 0.78, 0.3, 1), "GO!", 60)
    buttons = [tumble_button(i) for i in range(4)]
    row = obj("Row", [rect((0, -230), (760, 140)), row_layout(24)], [b for b, _ in buttons])
    # The popup: a darkening behind a panel with a close button, a coin button and a watch-ad button.
    close, close_click = button("Close", (250, 140), (100, 100), (1.0, 0.35, 0.4, 1), "X", 52)
    price_obj, price = label("Price", "1500", 44, (24, 0), (140, 64))
    coin_icon = obj("Coin", [rect((-64, 0), (60, 60)),
                             {"type": "Image", "id": nid(), "color": [1, 1, 1, 1], "raycastTarget": False,
                              "sprite": {"asset": "Resources/Currency/Coin.svg"}, "preserveAspect": True}])
    pay, pay_click = button("Pay", (-120, -60), (240, 120), (1.0, 0.62, 0.15, 1))
    pay["children"] += [coin_icon, price_obj]
    on = obj("On", [rect((0, 0), (170, 120)), image((0.55, 0.32, 0.9, 1))],
             [obj("Icon", [rect((0, 0), (80, 80)), image((1, 1, 1, 1), sprite="Play.svg", aspect=True)])])
    off = obj("Off", [rect((0, 0), (170, 120)), image((0.75, 0.74, 0.8, 1))],
              [obj("Icon", [rect((0, 0), (80, 80)), image((1, 1, 1, 0.6), sprite="Play.svg", aspect=True)])])
    toggle = {"type": "ToggleBinding", "id": nid(), "whenEnabled": {"ref": on["id"]}, "whenDisabled": {"ref": off["id"]}}
    watch = obj("WatchAd", [rect((150, -60), (170, 120)), image((1, 1, 1, 0.01), rounded=False, raycast=True),
                            {"type": "UIClickForwarder", "id": nid()}, toggle], [on, off])
    question, _ = label("Question", "Unlock this car?", 48, (0, 80), (500, 70), INK)
    panel = obj("Panel", [rect((0, 0), (620, 380)), image((1, 1, 1, 1), raycast=True)], [question, pay, watch, close])
    popup_root = obj("Popup", [rect(stretch=True), image((0.05, 0.05, 0.2, 0.55), rounded=False, raycast=True)],
                     [panel])
    screen = {"type": "CarSelectScreenTumble", "id": nid(), "_carButtons": [ref(c) for _, c in buttons],
              "carPreview": ref(preview), "selectButton": ref(select_click),
              "unlockPopup": {"_watchAd": ref(toggle), "_payCoins": ref(pay_click), "_closeButton": ref(close_click),
                              "_coinPrice": ref(price), "_baseGO": {"ref": popup_root["id"]}}}
    return {"kind": "template",
            "root": obj("CarSelectScreenTumble", [rect(stretch=True), screen],
                        [backdrop, title, preview_obj, select, row, popup_root])}


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    for name, make in (("CarSelectScreenORB", build_orb), ("CarSelectScreenTumble", build_tumble)):
        with open(os.path.join(here, "..", "Assets", "Resources", "Screens", name + ".json"), "w") as f:
            json.dump(make(), f, indent=1)
            f.write("\n")
