#!/usr/bin/env python3
"""Writes the car customisation screen's template (Assets/Resources/Screens/CarCustomizationScreen.json) and its
art (Assets/Resources/Screens/Art/Customisation/). Big round shapes, bright colours, large touch targets."""
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "Assets")
ART = "Resources/Screens/Art/Customisation/"
ids = iter(range(1, 100000))

WHITE = [1, 1, 1, 1]
INK = [0.2, 0.2, 0.35, 1]


def rect(name, pos, size, anchor=(0.5, 0.5), comps=(), children=(), active=True, stretch=False, pivot=(0.5, 0.5)):
    t = {"type": "RectTransform", "id": next(ids), "anchorMin": [0, 0] if stretch else list(anchor),
         "anchorMax": [1, 1] if stretch else list(anchor), "pivot": list(pivot),
         "anchoredPosition": list(pos), "sizeDelta": list(size)}
    o = {"id": next(ids), "name": name, "transform": t, "components": list(comps), "children": list(children)}
    if not active:
        o["active"] = False
    return o


def tid(o):
    return {"ref": o["transform"]["id"]}


def oid(o):
    return {"ref": o["id"]}


def comp(ctype, **fields):
    c = {"type": ctype, "id": next(ids)}
    c.update(fields)
    return c


def cid(c):
    return {"ref": c["id"]}


def image(color, sprite=None, raycast=False, aspect=True):
    c = comp("Image", color=color, raycastTarget=raycast)
    if sprite:
        c["sprite"] = {"asset": ART + sprite}
        c["preserveAspect"] = aspect
    return c


def text(s, size, color, align="MiddleCenter"):
    return comp("Text", text=s, fontSize=size, color=color, alignment=align, raycastTarget=False)


def write(rel, data):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        if isinstance(data, str):
            f.write(data)
        else:
            json.dump(data, f, indent=1)
            f.write("\n")


def svg(name, body, w=128, h=128):
    write(ART + name, f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
                      f'{body}</svg>\n')


def art():
    svg("Panel.svg", '<rect x="4" y="4" width="120" height="120" rx="26" fill="#ffffff" stroke="#7fb2ff" '
                     'stroke-width="6"/>')
    svg("Tile.svg", '<rect x="6" y="6" width="116" height="116" rx="24" fill="#ffffff"/>')
    svg("TileBorder.svg", '<rect x="6" y="6" width="116" height="116" rx="24" fill="none" stroke="#ffb100" '
                          'stroke-width="10"/>')
    svg("Swatch.svg", '<circle cx="64" cy="64" r="50" fill="#ffffff"/><circle cx="46" cy="46" r="14" '
                      'fill="#ffffff" opacity="0.6"/>')
    svg("Lock.svg", '<path d="M40 58 V42 a24 24 0 0 1 48 0 V58" fill="none" stroke="#5b5b7a" stroke-width="12" '
                    'stroke-linecap="round"/><rect x="26" y="56" width="76" height="58" rx="14" fill="#ffc531" '
                    'stroke="#5b5b7a" stroke-width="6"/><circle cx="64" cy="82" r="8" fill="#5b5b7a"/>')
    svg("Check.svg", '<circle cx="64" cy="64" r="56" fill="#36c45a"/><path d="M36 66 L56 86 L94 44" fill="none" '
                     'stroke="#ffffff" stroke-width="14" stroke-linecap="round" stroke-linejoin="round"/>')
    svg("Remove.svg", '<circle cx="64" cy="64" r="48" fill="none" stroke="#ff5f5f" stroke-width="12"/>'
                      '<path d="M32 96 L96 32" stroke="#ff5f5f" stroke-width="12" stroke-linecap="round"/>')
    svg("Coin.svg", '<rect x="8" y="28" width="112" height="72" rx="36" fill="#36c45a"/>'
                    '<circle cx="40" cy="64" r="22" fill="#ffd23f" stroke="#e0a100" stroke-width="5"/>')
    svg("TabOn.svg", '<circle cx="64" cy="64" r="58" fill="#ffb100" stroke="#ffffff" stroke-width="6"/>')
    svg("TabOff.svg", '<circle cx="64" cy="64" r="58" fill="#9cc7ff" stroke="#ffffff" stroke-width="6"/>')
    svg("Wheel.svg", '<circle cx="64" cy="64" r="46" fill="#3a3a4a"/><circle cx="64" cy="64" r="22" '
                     'fill="#d9d9e6"/><circle cx="64" cy="64" r="8" fill="#3a3a4a"/>')
    svg("Hat.svg", '<ellipse cx="64" cy="92" rx="52" ry="12" fill="#e84d8a"/><path d="M30 92 Q30 30 64 30 '
                   'Q98 30 98 92 Z" fill="#e84d8a"/><rect x="32" y="72" width="64" height="12" fill="#ffffff"/>')
    svg("Body.svg", '<path d="M14 84 Q14 60 36 58 L48 34 Q52 28 60 28 L88 28 Q96 28 100 36 L110 58 Q118 60 '
                    '118 76 L118 84 Z" fill="#2f8cff"/><rect x="56" y="38" width="36" height="20" rx="6" '
                    'fill="#cfe8ff"/><circle cx="40" cy="88" r="14" fill="#3a3a4a"/><circle cx="94" cy="88" '
                    'r="14" fill="#3a3a4a"/>')
    svg("Character.svg", '<circle cx="64" cy="52" r="30" fill="#ffcf9e"/><circle cx="54" cy="48" r="5" '
                         'fill="#3a3a4a"/><circle cx="74" cy="48" r="5" fill="#3a3a4a"/><path d="M52 64 Q64 74 '
                         '76 64" fill="none" stroke="#3a3a4a" stroke-width="4" stroke-linecap="round"/>'
                         '<path d="M24 118 Q24 86 64 86 Q104 86 104 118 Z" fill="#36c45a"/>')
    svg("Sparkle.svg", '<path d="M64 10 L76 52 L118 64 L76 76 L64 118 L52 76 L10 64 L52 52 Z" fill="#ffd23f"/>')
    svg("Reset.svg", '<circle cx="64" cy="64" r="58" fill="#ff8a3d"/><path d="M40 70 A26 26 0 1 0 50 42" '
                     'fill="none" stroke="#ffffff" stroke-width="12" stroke-linecap="round"/><path d="M34 30 '
                     'L54 40 L40 58 Z" fill="#ffffff"/>')
    svg("ResetOff.svg", '<circle cx="64" cy="64" r="58" fill="#c8c8d4"/><path d="M40 70 A26 26 0 1 0 50 42" '
                        'fill="none" stroke="#ffffff" stroke-width="12" stroke-linecap="round"/><path d="M34 30 '
                        'L54 40 L40 58 Z" fill="#ffffff"/>')
    svg("Dice.svg", '<circle cx="64" cy="64" r="58" fill="#9b5cff"/><rect x="32" y="32" width="64" height="64" '
                    'rx="14" fill="#ffffff"/><circle cx="48" cy="48" r="7" fill="#9b5cff"/><circle cx="64" '
                    'cy="64" r="7" fill="#9b5cff"/><circle cx="80" cy="80" r="7" fill="#9b5cff"/>')
    svg("Ad.svg", '<rect x="8" y="22" width="112" height="84" rx="22" fill="#ff5fa2"/><path d="M52 44 L84 64 '
                  'L52 84 Z" fill="#ffffff"/>')
    svg("Play.svg", '<circle cx="64" cy="64" r="58" fill="#36c45a"/><path d="M50 34 L94 64 L50 94 Z" '
                    'fill="#ffffff"/>')
    svg("Garage.svg", '<rect width="800" height="480" fill="#bfe3ff"/><rect y="330" width="800" height="150" '
                      'fill="#d9c7a3"/><rect y="322" width="800" height="12" fill="#b59c72"/>', 800, 480)
    svg("Shadow.svg", '<ellipse cx="64" cy="20" rx="60" ry="14" fill="#000000" opacity="0.25"/>', 128, 40)


def tab(name, x, icon):
    on = rect("On", (0, 0), (78, 78), comps=[image(WHITE, "TabOn.svg")])
    off = rect("Off", (0, 0), (78, 78), comps=[image(WHITE, "TabOff.svg")])
    ic = rect("Icon", (0, 0), (52, 52), comps=[image(WHITE, icon)])
    toggle = comp("AnimatedToggleBinding", whenEnabled=oid(on), whenDisabled=oid(off))
    o = rect(name, (x, 0), (78, 78), comps=[image([1, 1, 1, 0.01], raycast=True), comp("UIClickForwarder"),
                                           comp("UIDownScale"), toggle], children=[off, on, ic])
    return o, toggle


def button(name, pos, size, sprite):
    fwd = comp("UIClickForwarder")
    o = rect(name, pos, size, comps=[image(WHITE, sprite, raycast=True), fwd, comp("UIDownScale")])
    return o, fwd


def tiles():
    bg = rect("Background", (0, 0), (0, 0), stretch=True, comps=[image([0.93, 0.96, 1, 1], "Tile.svg", aspect=False)])
    set_mark = rect("Set", (0, 0), (0, 0), stretch=True, comps=[image(WHITE, "TileBorder.svg", aspect=False)])
    visuals = rect("Visuals", (0, 4), (62, 62), comps=[image(WHITE, "Swatch.svg")])
    lock = rect("Locked", (26, -26), (40, 40), comps=[image(WHITE, "Lock.svg")])
    price = text("100", 20, WHITE)
    price["horizontalOverflow"] = "Overflow"
    price_o = rect("Price", (16, 0), (76, 40), comps=[price])
    coins_fwd = comp("UIClickForwarder")
    coins = rect("Buy With Coins", (0, -22), (100, 52), comps=[image(WHITE, "Coin.svg", raycast=True, aspect=False), coins_fwd,
                                                             comp("UIDownScale")], children=[price_o])
    ad_fwd = comp("UIClickForwarder")
    ad = rect("Watch Ad", (0, 30), (52, 52), comps=[image(WHITE, "Ad.svg", raycast=True), ad_fwd,
                                                    comp("UIDownScale")])
    locked_sel = rect("Locked Selected", (0, 0), (0, 0), stretch=True, children=[coins, ad], active=False)
    sel_fwd = comp("UIClickForwarder")
    body = rect("Click", (0, 0), (0, 0), stretch=True, comps=[image([1, 1, 1, 0.01], raycast=True), sel_fwd])
    part = rect("Part Tile", (0, 0), (90, 90), active=False, children=[bg, visuals, set_mark, body, lock, locked_sel])
    part["components"].append(comp("CarPartListItemSelect", baseRect=tid(part), setPartGO=oid(set_mark),
                                   coloredBackgroundGO=oid(bg), lockedGO=oid(lock), lockedSelectedGO=oid(locked_sel),
                                   _unlockWithAdGO=oid(ad), _visualsParentBig=tid(visuals), _selectClick=cid(sel_fwd),
                                   _unlockWithCoins=cid(coins_fwd), _unlockWithAd=cid(ad_fwd), priceText=cid(price),
                                   selectedScale=1.1))

    rbg = rect("Background", (0, 0), (0, 0), stretch=True,
               comps=[image([0.93, 0.96, 1, 1], "Tile.svg", aspect=False)])
    rset = rect("Set", (0, 0), (0, 0), stretch=True, comps=[image(WHITE, "TileBorder.svg", aspect=False)])
    ricon = rect("Icon", (0, 0), (56, 56), comps=[image(WHITE, "Remove.svg")])
    rfwd = comp("UIClickForwarder")
    rclick = rect("Click", (0, 0), (0, 0), stretch=True, comps=[image([1, 1, 1, 0.01], raycast=True), rfwd])
    remove = rect("Remove Tile", (0, 0), (90, 90), active=False, children=[rbg, ricon, rset, rclick])
    remove["components"].append(comp("CarPartListItemRemove", baseRect=tid(remove), setPartGO=oid(rset),
                                     coloredBackgroundGO=oid(rbg), _selectButton=cid(rfwd), selectedScale=1.1))

    title = text("Parts", 26, INK, align="MiddleLeft")
    sep_text = rect("Title", (12, 0), (-12, 0), stretch=True, comps=[title])
    sep = rect("Separator", (0, 0), (380, 60), active=False, children=[sep_text])
    sep["components"].append(comp("VerticalLayoutSeparator", baseTransform=tid(sep), text=cid(title)))
    return part, remove, sep


def screen():
    art()
    bg = rect("Garage", (0, 0), (0, 0), stretch=True, comps=[image(WHITE, "Garage.svg", aspect=False)])
    title_t = text("Car", 40, [0.15, 0.35, 0.75, 1])
    title = rect("Car Title", (-190, -40), (360, 60), anchor=(0.5, 1), comps=[title_t])
    shadow = rect("Car Shadow", (-190, -90), (300, 40), comps=[image(WHITE, "Shadow.svg", aspect=False)])
    display = rect("Car Display", (-190, -10), (340, 190))
    spinner = rect("Loading", (-190, 0), (60, 60), comps=[image(WHITE, "Sparkle.svg")], active=False)
    tabs = []
    toggles = {}
    for i, (name, icon, key) in enumerate([("Wheels", "Wheel.svg", "wheelsButton"),
                                           ("Accessories", "Hat.svg", "accessoriesButton"),
                                           ("Character", "Character.svg", "characterButton"),
                                           ("Visual Effects", "Sparkle.svg", "visualEffectsButton"),
                                           ("Body", "Body.svg", "bodyButton")]):
        o, t = tab(name, -160 + i * 80, icon)
        tabs.append(o)
        toggles[key] = cid(t)
    # hidden tabs leave no gap
    tab_row = rect("Tabs", (190, 160), (400, 80), children=tabs, comps=[
        comp("HorizontalLayoutGroup", spacing=6, childAlignment="MiddleLeft", childControlWidth=False,
             childControlHeight=False, childForceExpandWidth=False, childForceExpandHeight=False)])
    content = rect("Content", (0, -48), (380, 300), anchor=(0.5, 1), pivot=(0.5, 1))
    parts = rect("Parts", (0, -30), (380, 300), children=[content],
                 comps=[image([1, 1, 1, 0.01], raycast=True), comp("RectMask2D")])
    parts["components"].append(comp("ScrollRect", content=tid(content), viewport=tid(parts), horizontal=False,
                                    vertical=True))
    panel_bg = rect("Panel Back", (0, -20), (400, 340), comps=[image(WHITE, "Panel.svg", aspect=False)])
    main_panel = rect("Main Panel", (190, 10), (400, 400), children=[panel_bg, parts])

    reset_on = rect("On", (0, 0), (0, 0), stretch=True, comps=[image(WHITE, "Reset.svg")])
    reset_off = rect("Off", (0, 0), (0, 0), stretch=True, comps=[image(WHITE, "ResetOff.svg")])
    reset_fwd = comp("UIClickForwarder")
    reset_toggle = comp("ToggleBinding", whenEnabled=oid(reset_on), whenDisabled=oid(reset_off))
    reset = rect("Reset", (-330, 0), (96, 96), comps=[image([1, 1, 1, 0.01], raycast=True), reset_fwd,
                                                      comp("UIDownScale"), reset_toggle],
                 children=[reset_on, reset_off])
    rnd, rnd_fwd = button("Randomize", (-220, 0), (96, 96), "Dice.svg")
    ok, ok_fwd = button("Confirm", (-90, 0), (96, 96), "Check.svg")
    play, play_fwd = button("Play", (300, 0), (120, 120), "Play.svg")
    bottom = rect("Bottom Buttons", (0, 70), (800, 120), anchor=(0.5, 0), children=[reset, rnd, ok, play])
    # the bottom row sits under the car on the left and under the panel's right edge
    play["transform"]["anchoredPosition"] = [330, 0]
    # under the panel and tabs: the tutorial darkens the garage and the car, not what it points at
    tint = rect("Tint", (0, 0), (0, 0), stretch=True, comps=[image([0.05, 0.1, 0.3, 0.6])],
                active=False)
    part, remove, sep = tiles()
    prototypes = rect("Prototypes", (0, 0), (0, 0), stretch=True, children=[part, remove, sep])
    screen_c = comp("CarCustomizationScreen", confirmButton=cid(ok_fwd), playButton=cid(play_fwd),
                    resetButton=cid(reset_fwd), randomizeButton=cid(rnd_fwd), partLayoutItemPrefab=cid(
                        part["components"][-1]), removeLayoutItemPrefab=cid(remove["components"][-1]),
                    separatorPrefab=cid(sep["components"][-1]), partsLayout=tid(content), _carTitleOpt=cid(title_t),
                    carDisplayParent=tid(display), loadingSpinner=oid(spinner), _carShadow=oid(shadow),
                    mainPanel=oid(main_panel), bottomButtonsParent=oid(bottom), tint=oid(tint),
                    resetButtonToggle=cid(reset_toggle), rowUnit=0.6, **toggles)
    root = rect("CarCustomizationScreen", (0, 0), (0, 0), stretch=True, comps=[screen_c],
                children=[bg, title, shadow, display, spinner, tint, main_panel, tab_row, bottom, prototypes])
    write("Resources/Screens/CarCustomizationScreen.json", {"kind": "template", "root": root})


screen()
