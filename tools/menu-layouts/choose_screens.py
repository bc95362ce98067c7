#!/usr/bin/env python3
"""Writes the layouts of the level screen and the character screen into content/layouts/.

    python3 tools/menu-layouts/choose_screens.py           # from the repository root

Object names here are the paths the scene builders wire (src/scenes/*Layout.h); the canvas is
1920 x 1080 with the origin in the middle and y up. Every control is at least 144 canvas units
on its short side (48 dp of a 360 dp tall phone held sideways), and every text names a key of
content/Localization.csv."""

import csv
import json
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
LAYOUTS = os.path.join(ROOT, "content", "layouts")
# Labels name their key of the localisation sheet (with False: its English text, for a look without the sheet).
LOCALISED = True
with open(os.path.join(ROOT, "content", "Localization.csv"), newline="") as sheet_file:
    SHEET = {row[0]: row[1] for row in csv.reader(sheet_file)}

INK = "#3b2a1a"
CHAPTERS = ["NewYork", "Dakar", "Airport", "Village", "Nostalgia"]
LEVELS_PER_PAGE = 8
TASK_ROWS = 4


def node(name, pos=None, size=None, comps=(), children=(), active=None, stretch=False, anchor=None, pivot=None,
         template=None):
    n = {}
    if template:
        n["template"] = template
    n["name"] = name
    if pos:
        n["position"] = list(pos)
    if active is False:
        n["active"] = False
    rt = {"type": "RectTransform"}
    if stretch:
        rt["stretch"] = True
    if anchor:
        rt["anchor"] = list(anchor)
    if pivot:
        rt["pivot"] = list(pivot)
    if size:
        rt["size"] = list(size)
    if not template:
        n["components"] = [rt] + list(comps)
    elif comps:
        n["components"] = list(comps)
    if children:
        n["children"] = list(children)
    return n


# Pictures that point one way: a right-to-left layout draws them turned over.
POINTING = {"Menu.Back", "Menu.Next"}


def image(sprite=None, color=None, raycast=None, aspect=False):
    c = {"type": "Image"}
    if sprite:
        c["sprite"] = sprite
    if color:
        c["color"] = color
    if raycast is False:
        c["raycastTarget"] = False
    if aspect:
        c["preserveAspect"] = True
    if sprite in POINTING:
        c["flipWhenMirrored"] = True
    return c


def label(key=None, text=None, size=44, color="#ffffff", bold=True, align=None, wrap=False):
    c = {"type": "Label"}
    if key and key not in SHEET:
        raise SystemExit(f"the key {key} is not in content/Localization.csv")
    if key and LOCALISED:
        c["textKey"] = key
    else:
        c["text"] = SHEET[key] if key else (text if text is not None else "")
    c.update({"fontSize": size, "color": color, "bold": bold, "wrap": wrap})
    if align:
        c["alignment"] = align
    return c


def text(name, pos, size, key=None, plain=None, font=44, color="#ffffff", align=None, wrap=False):
    return node(name, pos, size, [label(key, plain, font, color, align=align, wrap=wrap)])


# Esc (a phone's Back key) presses the control that carries this, the frontmost one when
# several do: the open panel's way out first, else the screen's back button.
ESCAPE = {"type": "KeyShortcut", "key": "Escape"}


def button(name, pos, size, sprite, children=(), active=None, escape=False):
    comps = [image(sprite), {"type": "Button"}] + ([ESCAPE] if escape else [])
    return node(name, pos, size, comps, children, active)


def caption_button(name, pos, size, sprite, key, font=52, escape=False):
    return button(name, pos, size, sprite, [node("Label", stretch=True, comps=[label(key, size=font)])],
                  escape=escape)


def icon_button(name, pos, size, sprite, icon, extra=(), escape=False):
    return button(name, pos, size, sprite,
                  [node("Icon", stretch=True, comps=[image(icon, raycast=False, aspect=True)])] + list(extra),
                  escape=escape)


def selected_mark(pointer=None, badge=False):
    """The mark of the chosen tab or card, hidden until the screen shows it: a thick frame with
    a pointer towards what the tab shows, or a tick badge in the card's corner."""
    children = []
    if pointer == "up":
        children.append(node("Pointer", (0, 18), (70, 40), [image("Menu.SelectPointerUp", raycast=False)],
                             anchor=(0.5, 1)))
    elif pointer == "down":
        children.append(node("Pointer", (0, -18), (70, 40), [image("Menu.SelectPointerDown", raycast=False)],
                             anchor=(0.5, 0)))
    if badge:
        children.append(node("Badge", (-14, -14), (80, 80), [image("Menu.SelectBadge", raycast=False)],
                             anchor=(1, 1)))
    return node("Selected", size=(40, 40), stretch=True, active=False,
                comps=[image("Menu.SelectFrame", raycast=False)], children=children)


def price_tag(pos):
    """What a locked card costs: its coins, or the player level it still needs."""
    return node("Price", pos, (190, 64), [image("StreetUi.Panel", raycast=False)], active=False, children=[
        node("Cost", stretch=True, children=[
            node("Coin", (-60, 0), (50, 50), [image("StreetUi.Coin", raycast=False)]),
            node("Amount", (28, 0), (110, 60), [label(text="0", size=40, align="middleLeft")]),
        ]),
        node("NeedsLevel", stretch=True, active=False, comps=[label("Customise.NeedsLevel", size=34)]),
    ])


def coins(pos):
    """The coin balance with its add button (the coin store)."""
    # Wide enough for a six-digit balance (999999) between the coin and the + button.
    return button("Coins", pos, (410, 144), "StreetUi.Panel", [
        node("Icon", (-150, 0), (90, 90), [image("StreetUi.Coin", raycast=False)]),
        node("Text", (0, 0), (180, 90), [label(text="0", size=54, align="middleLeft")]),
        node("Plus", (160, 0), (80, 80), [image("Menu.Plus", raycast=False)]),
    ])


def top_bar(title_key):
    return [
        icon_button("BackButton", (-850, 448), (150, 150), "StreetUi.RoundButton", "Menu.Back", escape=True),
        text("Title", (0, 460), (1030, 120), title_key, font=80),
        coins((725, 448)),
    ]


def dim_panel(name, body_size, body_children):
    return node(name, stretch=True, active=False, comps=[image("StreetUi.Dim")], children=[
        node("Body", size=body_size, comps=[image("StreetUi.PanelLight")], children=body_children)])


def shared_pieces():
    """The coin store overlay and the dialog (content/layouts/MenuPieces.json), frontmost."""
    return [{"template": "Menus.GameStore", "name": "GameStore", "active": False},
            {"template": "Menus.Dialog", "name": "Dialog", "active": False}]


# ---- the level screen ----

def level_card_template():
    """Child 0 the open look (its child 2 the stars), child 1 the locked look; the builder writes
    the number."""
    number = text("Number", (0, 22), (180, 140), plain="", font=84, color="#8a4a06")
    stars = node("Rate", (0, -70), (200, 64), children=[
        node(f"Stars{k}", stretch=True, active=k == 0, comps=[image(f"LevelCard.Stars{k}", raycast=False, aspect=True)])
        for k in range(4)])
    active = node("Active", stretch=True, comps=[image("LevelCard.Open", raycast=False)],
                  children=[number, node("Shine", stretch=True, comps=[image("LevelCard.Shine", raycast=False)]), stars])
    locked = node("Locked", stretch=True, active=False, comps=[image("LevelCard.Locked", raycast=False)],
                  children=[node("Lock", (0, 0), (110, 110), [image("Menu.Lock", raycast=False, aspect=True)])])
    card = node("Menu.LevelCard", size=(230, 230), comps=[image(color="#ffffff00"), {"type": "Button"}],
                children=[active, locked])
    del card["name"]
    return card


def level_card(level, pos):
    return {"template": "Menu.LevelCard", "name": f"Card{level}", "position": list(pos)}


def chapter_page(chapter):
    cards = []
    for level in range(LEVELS_PER_PAGE):
        row, col = divmod(level, 4)
        cards.append(level_card(level, (-390 + col * 260, 125 - row * 270)))
    return node(f"Chapter{chapter + 1}", (250, -20), (1200, 700), active=chapter == 0, children=[
        node("Card", (0, 0), (1160, 640), [image(f"ChapterCard.{CHAPTERS[chapter]}", raycast=False)]),
        node("Cards", stretch=True, children=cards),
    ])


def chapter_tabs():
    tabs = []
    for i, chapter in enumerate(CHAPTERS):
        tabs.append(button(f"Tab{i + 1}", (-480 + i * 240, 0), (236, 150), "Menu.Tab", [
            node("Picture", (0, 20), (150, 84), [image(f"ChapterCard.{chapter}", raycast=False)]),
            text("Label", (0, -46), (234, 48), f"Chapter.{chapter}", font=34),
            selected_mark(pointer="up"),
        ]))
    return node("ChapterTabs", (250, -455), (1200, 150), children=tabs)


def hero_card(buttons):
    return node("Hero", (-640, -20), (420, 760), comps=[image("StreetUi.Panel")], children=[
        button("HeroCard", (0, 150), (340, 420), "Menu.CardFrame",
               [node("Picture", stretch=True, comps=[image(raycast=False, aspect=True)])]),
    ] + buttons)


def task_rows(with_marks):
    rows = []
    for i in range(TASK_ROWS):
        children = [
            node("Icon", (-170, 0), (150, 80), [image(raycast=False, aspect=True)]),
            text("Objective", (60, 0), (220, 80), plain="0", font=48, color=INK, align="middleLeft"),
        ]
        if with_marks:
            children.append(node("Done", (220, 0), (80, 80), [image("StreetUi.Check", raycast=False)], active=False))
            children.append(node("NotDone", (220, 0), (80, 80), [image("Menu.Cross", raycast=False)], active=False))
        rows.append(node(f"Row{i}", (-170 + (i % 2) * 520, 40 - (i // 2) * 100), (500, 90),
                         [image("StreetUi.RowIncomplete", raycast=False)], children, active=False))
    return node("Tasks", (0, -60), (1060, 220), children=rows)


def level_panel(name, completed):
    children = [
        text("Level", (0, 300), (900, 130), "Levels.LevelLabel", font=80, color=INK),
        text("PointsCaption", (-220, 185), (400, 80), "Levels.Points", font=46, color=INK, align="middleRight"),
        text("Score", (220, 185), (400, 80), plain="0", font=56, color=INK, align="middleLeft"),
        task_rows(completed),
        caption_button("Play", (120, -270), (420, 150), "StreetUi.ButtonGreen", "Levels.Play", font=60),
        icon_button("Hero", (-260, -270), (200, 150), "StreetUi.ButtonBlue", "Menu.Hero"),
        icon_button("Close", (520, 330), (144, 144), "StreetUi.RoundButton", "Menu.Cross", escape=True),
    ]
    if completed:
        # Element 1 lights first, then 0, then 2.
        children.append(node("Stars", (0, 100), (420, 110), children=[
            node(f"Slot{i}", (-150 + i * 150, 0), (110, 110), [image("StreetUi.StarSlot", raycast=False)])
            for i in range(3)] + [
            node(f"Star{i}", (x, 0), (110, 110), [image("StreetUi.Star", raycast=False)], active=False)
            for i, x in ((1, -150), (0, 0), (2, 150))]))
        children[1]["position"] = [-220, 205]
        children[2]["position"] = [220, 205]
        children[3]["position"] = [0, -80]
    return dim_panel(name, (1180, 780), children)


def levels_layout():
    root = node("Layout.ChooseLevelsScene", stretch=True, comps=[{"type": "Canvas", "sortingOrder": 0}], children=[
        node("Background", stretch=True, comps=[image("Menu.Background", raycast=False)]),
        *top_bar("Levels.Title"),
        hero_card([
            caption_button("ChangeHero", (0, -140), (360, 144), "StreetUi.ButtonBlue", "Levels.ChangeHero", font=44),
            caption_button("Customise", (0, -290), (360, 144), "StreetUi.ButtonOrange", "Levels.Customise", font=40),
        ]),
        node("Chapters", stretch=True, children=[chapter_page(c) for c in range(len(CHAPTERS))]),
        chapter_tabs(),
        level_panel("NewLevelPanel", False),
        level_panel("CompleteLevelPanel", True),
        *shared_pieces(),
    ])
    return {"Menu.LevelCard": level_card_template(), "Layout.ChooseLevelsScene": root}


# ---- the character screen ----

CARD_NAMES = [["Lily", "Bob", "Chalice", "Daniel"], ["Daisy", "Rachel", "Unknown", "Unknown"]]
FARTS, STEALTHS, ITEMS = 8, 6, 6


def character_card(name, pos, index):
    picture = f"HeroCard.Character.{name}.Outfit1"
    card = button("Card", None, None, "Menu.CardFrame", [
        node("Picture", stretch=True, comps=[image(picture, raycast=False, aspect=True)]),
    ])
    card["components"][0]["stretch"] = True
    locked = button("Locked", None, None, "Menu.LockedCard", [
        node("Lock", (0, 30), (140, 140), [image("Menu.Lock", raycast=False, aspect=True)])], active=False)
    locked["components"][0]["stretch"] = True
    # Child 0 the card, child 1 its lock, child 2 the mark of the chosen hero.
    return node(f"Card{index}", pos, (240, 320), children=[card, locked, selected_mark(badge=True)])


def character_pages():
    pages = []
    for p, names in enumerate(CARD_NAMES):
        cards = [character_card(n, (-383 + i * 255, 0), p * 4 + i) for i, n in enumerate(names)]
        pages.append(node(f"Page{p}", stretch=True, active=p == 0, children=cards))
    return node("Pages", (0, 100), (1200, 380), children=pages)


def choose_panel():
    # The page arrows stand inside the panel's edge, which stays inside the 1920-wide canvas.
    return node("ChoosePanel", (300, -20), (1200, 800), comps=[image("StreetUi.Panel")], children=[
        character_pages(),
        icon_button("PagePrevious", (-560, 100), (144, 144), "StreetUi.RoundButton", "Menu.Back"),
        icon_button("PageNext", (560, 100), (144, 144), "StreetUi.RoundButton", "Menu.Next"),
        caption_button("Customise", (-300, -300), (440, 150), "StreetUi.ButtonOrange", "Levels.Customise", font=48),
        caption_button("Play", (300, -300), (440, 150), "StreetUi.ButtonGreen", "Levels.Play", font=60),
        button("Reward", (0, -150), (560, 144), "StreetUi.ButtonBlue", [
            node("Icon", (-220, 0), (100, 100), [image("StreetUi.Video", raycast=False)]),
            text("LimitText", (50, 0), (420, 120), "RewardButton.Available", font=38, wrap=True),
        ]),
    ])


def effect_buttons(kind, count, per_page, prefix):
    pages = []
    for p in range((count + per_page - 1) // per_page):
        buttons = []
        for j in range(per_page):
            i = p * per_page + j
            if i >= count:
                break
            buttons.append(button(f"{prefix}{i}", (-360 + j * 240, 0), (200, 200), "Menu.EffectSlot", [
                node("Selected", stretch=True, comps=[image("Menu.SelectedRing", raycast=False)], active=False),
                price_tag((0, -135)),
            ]))
        pages.append(node(f"Page{p}", stretch=True, active=p == 0, children=buttons))
    return node(kind, stretch=True, active=False, children=[
        node("Pages", (0, 30), (1000, 240), children=pages),
        icon_button("PagePrevious", (-540, 30), (144, 144), "StreetUi.RoundButton", "Menu.Back"),
        icon_button("PageNext", (540, 30), (144, 144), "StreetUi.RoundButton", "Menu.Next"),
    ])


def outfit_tab():
    cards = []
    for k in range(5):
        cards.append(node(f"Outfit{k}", (-440 + k * 220, 30), (200, 260), [image("Menu.EffectSlot"), {"type": "Button"}], [
            node("Picture", stretch=True, comps=[image(raycast=False, aspect=True)]),
            node("Lock", (0, 0), (100, 100), [image("Menu.Lock", raycast=False, aspect=True)], active=False),
            node("Selected", stretch=True, comps=[image(raycast=False)], active=False),
            price_tag((0, -165)),
        ]))
    return node("Outfits", stretch=True, children=cards)


def edit_panel():
    tab_keys = ["Customise.Outfits", "Customise.Farts", "Customise.StealthFarts", "Customise.Items"]
    tabs = [caption_button(f"Tab{i}", (-450 + i * 300, 0), (280, 144), "StreetUi.ButtonBlue", k, font=36)
            for i, k in enumerate(tab_keys)]
    for tab in tabs:
        tab["children"].append(selected_mark(pointer="down"))
    per_page = 4
    return node("EditPanel", (300, -20), (1200, 800), active=False, comps=[image("StreetUi.Panel")], children=[
        node("Tabs", (0, 300), (1200, 150), children=tabs),
        node("TabPages", (0, 20), (1200, 360), children=[
            outfit_tab(),
            effect_buttons("Farts", FARTS, per_page, "Fart"),
            effect_buttons("StealthFarts", STEALTHS, per_page, "StealthFart"),
            effect_buttons("Items", ITEMS, per_page, "Item"),
        ]),
        node("Buy", (0, -300), (500, 150), children=[
            # Apply is the panel's way back to the choose panel, so Esc presses it too.
            caption_button("Apply", None, (440, 150), "StreetUi.ButtonGreen", "Customise.Apply", font=56,
                           escape=True)]),
        node("LockedEffect", (0, 0), (10, 10), [image("EffectCard.Locked", raycast=False)], active=False),
    ])


def character_layout():
    root = node("Layout.ChooseCharacterScene", stretch=True, comps=[{"type": "Canvas", "sortingOrder": 0}], children=[
        *top_bar("Character.Title"),
        choose_panel(),
        edit_panel(),
        *shared_pieces(),
    ])
    return {"Layout.ChooseCharacterScene": root}


def write(name, layout):
    path = os.path.join(LAYOUTS, name)
    with open(path, "w") as f:
        json.dump(layout, f, indent=1, ensure_ascii=False)
        f.write("\n")


def main():
    write("ChooseLevelsScene.json", levels_layout())
    write("ChooseCharacterScene.json", character_layout())


if __name__ == "__main__":
    main()
