#!/usr/bin/env python3
"""Writes the templates of the world unlock offer, the daily rewards, the lottery and the surprise box
(Assets/Resources/Screens/...): bright rounded panels over a soft backdrop, pictures from the SVG art, and
touch targets of at least 120 px at the 1280 x 720 reference size."""
import os

import ui_templates
from ui_templates import INK, WHITE

OUT = os.path.join(os.path.dirname(__file__), "..", "Assets", "Resources", "Screens")

SKY = [0.45, 0.8, 1.0, 1]


def world_unlock():
    nid, obj, image, text, button = ui_templates.make(5000, transform_first_component=True)
    watch, coins, price, title, back = nid(), nid(), nid(), nid(), nid()
    panel = obj("Panel", (0, -10), (900, 560), comps=[image(WHITE, rounded=True, raycast=True)], children=[
        obj("Title", (0, 205), (760, 100), comps=[text("World", 64, INK, title)]),
        obj("Lock", (0, 45), (190, 190), comps=[image(svg="LevelSelect/Lock.svg")]),
        obj("Buttons", (0, -165), (760, 170), comps=[
            {"type": "HorizontalLayoutGroup", "spacing": 80, "childAlignment": "MiddleCenter",
             "childControlWidth": False, "childControlHeight": False,
             "childForceExpandWidth": False, "childForceExpandHeight": False}], children=[
            button("WatchAd", (0, 0), (320, 160), [1.0, 0.86, 0.92, 1], watch, children=[
                obj("Icon", (0, 0), (150, 150), comps=[image(svg="Screens/Art/Ad.svg")])]),
            button("BuyWithCoins", (0, 0), (320, 160), [0.3, 0.78, 0.35, 1], coins, active=False, children=[
                obj("Coin", (-85, 0), (100, 100), comps=[image(svg="Currency/Coin.svg")]),
                obj("Price", (45, 0), (170, 100), comps=[text("1000", 54, WHITE, price)])]),
        ]),
    ])
    close = button("Back", (-550, 270), (140, 140), [1, 1, 1, 0], back, children=[
        obj("Icon", (0, 0), (140, 140), comps=[image(svg="LevelSelect/Back.svg")])])
    root = obj("WorldUnlockScreen", stretch=True, comps=[
        {"type": "WorldUnlockScreen", "noAdsObjectsToEnable": [], "noAdsObjectsToDisable": [],
         "_watchAd": {"ref": watch}, "_buyWithCoins": {"ref": coins}, "_coinPrice": {"ref": price},
         "_worldName": {"ref": title}, "_back": {"ref": back}}],
        children=[obj("Backdrop", stretch=True, comps=[image(SKY, raycast=True)]), panel, close])
    ui_templates.write(OUT, "WorldUnlockScreen.json", root)


def daily_rewards():
    nid, obj, image, text, button = ui_templates.make(6000, transform_first_component=True)
    # The day tile template.
    active_bg, passive_bg, check, check_box, day_text, day_amount = (nid() for _ in range(6))
    coins = [nid() for _ in range(3)]
    boxes = [nid()]
    tile_id = nid()
    tile = obj("DayTile", (0, 0), (210, 300), active=False, comps=[
        {"type": "DailyRewardDayBinding", "id": tile_id, "activeBackground": {"ref": active_bg},
         "passiveBackground": {"ref": passive_bg}, "checkmark": {"ref": check}, "checkmarkBox": {"ref": check_box},
         "coinRewardTiers": [{"ref": c} for c in coins], "boxesRewardTiers": [{"ref": b} for b in boxes],
         "dayText": {"ref": day_text}, "dayAmount": {"ref": day_amount}}], children=[
        obj("ActiveBackground", stretch=True, oid=active_bg, comps=[image([1.0, 0.84, 0.3, 1], rounded=True)]),
        obj("PassiveBackground", stretch=True, oid=passive_bg, comps=[image([0.93, 0.95, 1.0, 1], rounded=True)]),
        obj("DayText", (0, 112), (200, 60), comps=[text("Day 1", 36, INK, day_text)]),
        obj("Coins1", (0, 10), (140, 140), oid=coins[0], comps=[image(svg="Screens/Daily/CoinPile1.svg")]),
        obj("Coins2", (0, 10), (140, 140), oid=coins[1], comps=[image(svg="Screens/Daily/CoinPile2.svg")]),
        obj("Coins3", (0, 10), (150, 150), oid=coins[2], comps=[image(svg="Screens/Daily/CoinPile3.svg")]),
        obj("Box", (0, 10), (140, 140), oid=boxes[0], comps=[image(svg="Screens/Art/Box.svg")]),
        obj("Amount", (0, -100), (200, 70), comps=[text("75", 36, INK, day_amount)]),
        obj("CheckmarkBox", (66, -42), (70, 70), oid=check_box, comps=[image([1, 1, 1, 0.6], rounded=True)], children=[
            obj("Checkmark", (0, 0), (78, 78), oid=check, active=False,
                comps=[image(svg="Screens/Daily/Check.svg")])]),
    ])
    box_id = nid()
    box = obj("FlyingBox", (0, 0), (90, 90), oid=box_id, active=False, comps=[image(svg="Screens/Art/Box.svg")])
    line_t = nid()
    line = obj("Strip", (0, 25), (1140, 320), tid=line_t, comps=[
        {"type": "HorizontalLayoutGroup", "spacing": 22, "childAlignment": "MiddleCenter",
         "childControlWidth": False, "childControlHeight": False,
         "childForceExpandWidth": False, "childForceExpandHeight": False}])
    collect, sinus, week = nid(), nid(), nid()
    collect_button = obj("Collect", (0, -245), (340, 140), comps=[
        image([0.3, 0.78, 0.35, 1], rounded=True, raycast=True), {"type": "UIClickForwarder", "id": collect},
        {"type": "UIDownScale"},
        {"type": "SinusoidScale", "id": sinus, "from": [0.94, 0.94, 1], "to": [1.06, 1.06, 1], "speed": 5}],
        children=[obj("Gift", (-95, 0), (100, 100), comps=[image(svg="Screens/Daily/Gift.svg")]),
                  obj("Text", (45, 0), (200, 100), comps=[text("Collect", 48, WHITE)])])
    root = obj("DailyRewards", stretch=True, comps=[
        {"type": "DailyRewards", "dayBindingPrefab": {"ref": tile_id}, "horizontalLine": {"ref": line_t},
         "collect": {"ref": collect}, "collectSinusoidScale": {"ref": sinus}, "boxPrefab": {"ref": box_id},
         "localNotificationTexts": {"titles": ["You've got a gift!", "A present is waiting!"],
                                    "texts": ["Click on me and claim it now.", "Come and open today's reward."]},
         "scaleDownDuration": 0.25, "scaleDownEase": "CubicIn",
         "outroCurrentDayScaleDownDuration": 0.25, "outroCurrentDayScaleDownEase": "Linear",
         "moveDayToCenterDuration": 0.5, "moveDayToCenterEase": "BounceInOut", "_maybeWeekText": {"ref": week}}],
        children=[obj("Backdrop", stretch=True, comps=[image(SKY, raycast=True)]),
                  obj("Week", (0, 270), (600, 90), comps=[text("Week 1", 60, WHITE, week)]),
                  line, collect_button, tile, box])
    ui_templates.write(OUT, "DailyRewards.json", root)


def lottery():
    nid, obj, image, text, button = ui_templates.make(7000, transform_first_component=True)
    # The box template.
    glide_obj, glide_anim, glide_tw = nid(), nid(), nid()
    box_obj, shake_anim, shake_tw = nid(), nid(), nid()
    flash, bang, glitter, shine_t = nid(), nid(), nid(), nid()
    car, car_click, pic, price_group, price, name = nid(), nid(), nid(), nid(), nid(), nid()
    name_obj, anchor = nid(), nid()
    box_binding = nid()
    particles = lambda pid: {"type": "ParticleSystem", "id": pid, "main": {"playOnAwake": False}}
    car_button = obj("CarButton", (0, -10), (280, 300), active=False, comps=[
        image(WHITE, rounded=True, raycast=True), {"type": "UIClickForwarder", "id": car_click},
        {"type": "UIDownScale"},
        # The car is drawn from its parts over the picture, which stays for a car without a look.
        {"type": "CarButtonLottery", "id": car, "carNames": [{"ref": name}], "icon": {"ref": pic},
         "iconParent": {"ref": anchor},
         "priceTextGO": {"ref": price_group}, "carNameGO": {"ref": name_obj}, "priceText": {"ref": price},
         "click": {"ref": car_click}}], children=[
        obj("Picture", (0, 40), (240, 160), comps=[image(cid=pic, svg="Screens/CarSelect/Car.svg")]),
        # The car drawn from its parts, at twice the menu size to fill the box.
        # (Its transform as an own field, the one form that carries a scale.)
        {"id": nid(), "name": "Car", "transform": {
            "type": "RectTransform", "id": anchor, "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
            "pivot": [0.5, 0.5], "anchoredPosition": [0, 30], "sizeDelta": [10, 10], "scale": [2, 2, 1]},
         "components": [], "children": []},
        obj("Price", (0, -95), (260, 90), oid=price_group, children=[
            obj("Coin", (-70, 0), (70, 70), comps=[image(svg="Currency/Coin.svg")]),
            obj("Amount", (30, 0), (150, 80), comps=[text("1000", 46, INK, price)])]),
        obj("Name", (0, -95), (260, 80), active=False, oid=name_obj, comps=[text("Car", 44, INK, name)]),
    ])
    glide = obj("Glide", (0, 0), (300, 340), oid=glide_obj, children=[
        obj("Shine", (0, 0), (340, 340), tid=shine_t, comps=[image([1, 1, 1, 0.8], svg="Currency/Shine.svg")]),
        obj("Glitter", (0, 0), (10, 10), comps=[particles(glitter)]),
        obj("FlashBang", (0, 0), (360, 360), active=False,
            comps=[image([1.0, 0.95, 0.5, 1], svg="Screens/Lottery/Burst.svg"), particles(bang)]),
        obj("Flash", (0, 0), (300, 300), active=False,
            comps=[image([1, 1, 1, 0.9], svg="Screens/Lottery/Burst.svg"), particles(flash)]),
        obj("Box", (0, 0), (240, 240), oid=box_obj, comps=[image(svg="Screens/Art/Box.svg")]),
        car_button,
    ])
    box_root = obj("LotteryBox", (0, 0), (300, 340), active=False, comps=[
        image([1, 1, 1, 0], raycast=True), {"type": "UIClickForwarder"}, {"type": "UIDownScale"},
        {"type": "Transform_LocalScale", "id": glide_tw, "_start": [0, 0, 0], "_end": [1, 1, 1], "_duration": 0.5,
         "_ease": {"_simple": "BackOut"}, "_targets": [{"ref": glide_obj}]},
        {"type": "FunTweenManager", "id": glide_anim, "_autoplay": "Disabled",
         "_timeline": {"_elements": [{"_element": {"ref": glide_tw}}]}},
        {"type": "Transform_LocalEulerAngles", "id": shake_tw, "_start": [0, 0, -14], "_end": [0, 0, 0],
         "_duration": 0.9, "_ease": {"_simple": "ElasticOut"}, "_targets": [{"ref": box_obj}]},
        {"type": "FunTweenManager", "id": shake_anim, "_autoplay": "Disabled",
         "_timeline": {"_elements": [{"_element": {"ref": shake_tw}}]}},
        {"type": "LotteryBoxBinding", "id": box_binding, "boxGlide": {"ref": glide_anim},
         "boxShake": {"ref": shake_anim}, "openingFlash": {"ref": flash}, "openingFlashBang": {"ref": bang},
         "spinningShine": {"ref": shine_t}, "glitter": {"ref": glitter}, "box": {"ref": box_obj},
         "carButton": {"ref": car}}], children=[glide])
    places = [nid() for _ in range(3)]
    great = nid()
    root = obj("LotteryScreen", stretch=True, comps=[
        {"type": "LotteryScreen", "prefab": {"ref": box_binding}, "targets": [{"ref": p} for p in places],
         "greatButton": {"ref": great}}], children=[
        obj("Backdrop", stretch=True, comps=[image([0.62, 0.5, 0.95, 1], raycast=True)]),
        obj("Place0", (-400, 40), (300, 340), tid=places[0]),
        obj("Place1", (0, 40), (300, 340), tid=places[1]),
        obj("Place2", (400, 40), (300, 340), tid=places[2]),
        button("Great", (0, -260), (320, 140), [0.3, 0.78, 0.35, 1], great, active=False, children=[
            obj("Star", (-95, 0), (100, 100), comps=[image(svg="Screens/Art/Star.svg")]),
            obj("Text", (45, 0), (200, 100), comps=[text("Great!", 52, WHITE)])]),
        box_root])
    ui_templates.write(OUT, "LotteryScreen.json", root)


def buy_box():
    nid, obj, image, text, button = ui_templates.make(8000, transform_first_component=True)
    buy, close, box, extras, glitter, price, binding = (nid() for _ in range(7))
    offer = obj("Offer", stretch=True, comps=[
        {"type": "BuySupriseBoxBinding", "id": binding, "buyBoxButton": {"ref": buy}, "closeButton": {"ref": close},
         "boxSceneObject": {"ref": box}, "delayStuff": {"ref": extras}, "glitterParticleSystem": {"ref": glitter},
         "boxPriceText": {"ref": price}}], children=[
        obj("Extras", (0, 30), (1280, 720), oid=extras, active=False, children=[
            obj("Shine", (0, 30), (520, 520), comps=[image([1, 1, 0.7, 0.9], svg="Currency/Shine.svg")]),
            obj("Finger", (230, -120), (150, 150), comps=[image(svg="Screens/CarSelect/Finger.svg")])]),
        obj("Glitter", (0, 60), (10, 10), comps=[{"type": "ParticleSystem", "id": glitter,
                                                  "main": {"playOnAwake": False}}]),
        obj("Box", (0, 40), (340, 420), oid=box, comps=[image([1, 1, 1, 0], raycast=True),
                                                     {"type": "UIClickForwarder", "id": buy}, {"type": "UIDownScale"}],
            children=[
                obj("Picture", (0, 50), (300, 300), comps=[image(svg="Screens/Art/Box.svg")]),
                obj("Price", (0, -150), (300, 110), comps=[image(WHITE, rounded=True)], children=[
                    obj("Coin", (-80, 0), (80, 80), comps=[image(svg="Currency/Coin.svg")]),
                    obj("Amount", (30, 0), (170, 100), comps=[text("500", 56, INK, price)])])]),
        button("Close", (540, 270), (140, 140), [1, 1, 1, 0], close, children=[
            obj("Icon", (0, 0), (140, 140), comps=[image(svg="Screens/Art/Close.svg")])]),
    ])
    root = obj("BuyBoxScreen", stretch=True, comps=[
        {"type": "BuyBoxScreen", "buySupriseBoxBinding": {"ref": binding}}], children=[
        obj("Backdrop", stretch=True, comps=[image([0.62, 0.5, 0.95, 1], raycast=True)]), offer])
    ui_templates.write(OUT, "BuyBoxScreen.json", root)


if __name__ == "__main__":
    world_unlock()
    daily_rewards()
    lottery()
    buy_box()
