#!/usr/bin/env python3
"""Writes the screen layouts of the menus into content/layouts/.

The menus' layouts are made here from a few helpers (a button, a label, a panel) so that
every screen shares one look and one size rule: on the 1920 x 1080 canvas a phone in
landscape (360 dp tall) shows 3 canvas units per dp, so every control is at least 144
units (48 dp) tall. Content in the middle of a screen stays within 1440 units of width,
which is what a 4:3 screen shows of the canvas; corner controls are anchored to the
screen's corners. Every text names a key of content/Localization.csv.

Run: python3 tools/menu-layouts/gen.py (from the repository root); commit its output.
"""
import json
import pathlib

import toggle_icons

ROOT = pathlib.Path(__file__).resolve().parents[2]
OUT = ROOT / "content" / "layouts"
SPRITES = ROOT / "content" / "sprites"

CONTROL = 150  # the height of a control: above the 144 units of 48 dp
DARK = "#3b2a1a"
WHITE = "#ffffff"
YELLOW = "#ffe259"


def rect(size=None, **extra):
    c = {"type": "RectTransform"}
    if size is not None:
        c["size"] = list(size)
    c.update(extra)
    return c


def node(name, pos=None, comps=(), children=(), active=True):
    n = {"name": name}
    if pos is not None:
        n["position"] = list(pos)
    if not active:
        n["active"] = False
    n["components"] = list(comps)
    if children:
        n["children"] = list(children)
    return n


def image(sprite=None, color=None, raycast=None, **extra):
    c = {"type": "Image"}
    if sprite:
        c["sprite"] = sprite
    if color:
        c["color"] = color
    if raycast is not None:
        c["raycastTarget"] = raycast
    c.update(extra)
    return c


def label(key=None, size=48, color=WHITE, bold=True, align=None, wrap=False, text=None):
    c = {"type": "Label"}
    if key:
        c["textKey"] = key
    if text is not None:
        c["text"] = text
    c.update({"fontSize": size, "color": color, "bold": bold, "wrap": wrap})
    if align:
        c["alignment"] = align
    return c


def text(name, key, pos, size, font=48, color=WHITE, **kw):
    return node(name, pos, [rect(size), label(key, font, color, **kw)])


def value(name, pos, size, font=56, color=WHITE, **kw):
    """A label that code writes (numbers, versions)."""
    return node(name, pos, [rect(size), label(None, font, color, text="", **kw)])


def button(name, pos, size, sprite, key=None, font=52, icon=None, escape=False, extra=(),
           label_color=WHITE, active=True, wrap=False):
    comps = [rect(size), image(sprite), {"type": "Button"}]
    if escape:
        comps.append({"type": "KeyShortcut", "key": "Escape"})
    children = []
    if icon:
        side = min(size) * 0.7
        children.append(node("Icon", None, [rect((side, side)), image(icon, raycast=False)]))
    if key:
        children.append(node("Label", None, [rect(stretch=True, size=[-30, 0]),
                                              label(key, font, label_color, wrap=wrap)]))
    children.extend(extra)
    return node(name, pos, comps, children, active)


def close_button(pos):
    return button("Close", pos, (CONTROL, CONTROL), "StreetUi.ButtonRed", icon="Menus.Close",
                  escape=True)


def bar(name, pos, size, fill_sprite="StreetUi.ExperienceFill"):
    return node(name, pos, [rect(size), image("StreetUi.BarBack", raycast=False)], [
        node("Fill", None, [rect(stretch=True, size=[-8, -8]),
                            image(fill_sprite, raycast=False, fillAmount=0,
                                  fillMethod="horizontal")]),
    ])


def dim(name, children, active=False, dim_button=False):
    comps = [rect(stretch=True), image("StreetUi.Dim")]
    if dim_button:
        comps.append({"type": "Button"})
    return node(name, None, comps, children, active)


def panel(name, size, children, pos=(0, 0)):
    return node(name, pos, [rect(size), image("StreetUi.PanelLight")], children)


def title(key, y, width=900, font=80):
    return text("Title", key, (0, y), (width, 110), font, DARK)


def canvas(name, children, order=0):
    return {"components": [rect(stretch=True), {"type": "Canvas", "sortingOrder": order}],
            "children": children}


def background():
    return node("Background", None, [rect(stretch=True), image("Menus.Sky", raycast=False)])


# ---- pieces that several screens place -------------------------------------------------

def dialog():
    """The shared question and notice (DialogController)."""
    yes_no = [
        button("Yes", (-230, -150), (400, CONTROL), "StreetUi.ButtonGreen", "Dialog.Yes"),
        button("No", (230, -150), (400, CONTROL), "StreetUi.ButtonRed", "Dialog.No", escape=True),
        button("Ok", (0, -150), (400, CONTROL), "StreetUi.ButtonGreen", "Dialog.Ok", escape=True),
    ]
    return {"components": [rect(stretch=True), image("StreetUi.Dim")], "children": [
        panel("Body", (1040, 580), [
            node("Message", (0, 80), [rect((920, 250)),
                                      label(None, 60, DARK, wrap=True, text="")]),
            *yes_no,
        ]),
    ]}


def game_store():
    """The coin store overlay (GameStoreController)."""
    video_label = node("LimitText", (60, 0), [rect((560, CONTROL)),
                                              label("GameStore.VideoLimit", 42, WHITE, wrap=True)])
    return {"components": [rect(stretch=True), image("StreetUi.Dim")], "children": [
        panel("Body", (1200, 720), [
            title("Store.Title", 255),
            node("Coins", (0, 120), [rect((460, CONTROL)), image("StreetUi.Panel", raycast=False)], [
                node("Icon", (-150, 0), [rect((100, 100)), image("StreetUi.Coin", raycast=False)]),
                value("Value", (50, 0), (280, 110), 64, align="middleLeft"),
            ]),
            text("Info", "Store.VideoReward", (0, -10), (1000, 90), 46, DARK),
            button("RewardVideo", (0, -170), (760, 170), "StreetUi.ButtonGreen", extra=[
                node("VideoIcon", (-290, 0), [rect((120, 120)), image("StreetUi.Video",
                                                                      raycast=False)]),
                video_label,
            ]),
            close_button((510, 270)),
        ]),
    ]}


# ---- scenes -----------------------------------------------------------------------------

def splash():
    return canvas("Layout.SplashScene", [
        background(),
        text("Title", "Menu.Title", (0, 120), (1400, 200), 140),
        text("Loading", "Common.Loading", (0, -80), (900, 100), 60, YELLOW),
        bar("Progress", (0, -200), (900, 60)),
    ])


def loading():
    return canvas("Layout.LoadingScene", [
        background(),
        text("Title", "Menu.Title", (0, 120), (1400, 200), 140),
        text("Loading", "Common.Loading", (0, -80), (900, 100), 60, YELLOW),
        bar("Progress", (0, -200), (900, 60)),
    ])


def language_dropdown():
    codes = ["English", "Russian", "Arabic", "German", "Spanish", "French", "Indonesian",
             "Hebrew", "Japanese", "Korean", "Portuguese", "Vietnamese", "Chinese"]
    return node("Dropdown", (150, 0), [
        rect((420, CONTROL)), image("StreetUi.ButtonBlue"),
        {"type": "Dropdown", "optionKeys": ["Language." + c for c in codes],
         "caption": "Label", "columns": 3, "itemHeight": CONTROL, "itemFontSize": 46},
    ], [
        # The label first, then the two indicators: open (second child), closed (third).
        node("Label", (-30, 0), [rect((320, 130)), label(None, 46, WHITE, text="")]),
        node("Open", (170, 0), [rect((60, 60)), image("Menus.ArrowUp", raycast=False)],
             active=False),
        node("Closed", (170, 0), [rect((60, 60)), image("Menus.ArrowDown", raycast=False)]),
    ])


# Each toggle of the settings: its object, its caption's key and its icon. The switch itself
# (template StreetUi.Toggle) shows its state by the knob's side and a check or a cross.
SETTINGS_TOGGLES = [
    ("Music", "Settings.Music", "Toggle.Music"),
    ("Sounds", "Settings.Sounds", "Toggle.Sounds"),
    ("Vibration", "Settings.Vibration", "Toggle.Vibration"),
    ("TapToToggle", "Settings.TapToToggle", "Toggle.TapToToggle"),
    ("ReducedMotion", "Settings.ReducedMotion", "Toggle.ReducedMotion"),
]
TOGGLE_ICON = ((-70, 22), (72, 72))  # beside the switch, inside the toggle's 220 x 150


def toggle(name, icon, pos):
    place, size = TOGGLE_ICON
    return {"template": "StreetUi.Toggle", "name": name, "position": list(pos),
            "children": [node("Icon", place, [rect(size), image(icon, raycast=False)])]}


def settings_panel():
    toggles = []
    for i, (name, key, icon) in enumerate(SETTINGS_TOGGLES):
        x = -520 + 260 * i
        toggles.append(toggle(name, icon, (x, 80)))
        toggles.append(text(name + "Caption", key, (x, -30), (256, 146), 34, DARK, wrap=True))
    credits = dim("CreditsPanel", [
        panel("Body", (1100, 700), [
            title("Settings.Credits", 260),
            value("Version", (0, 130), (900, 80), 48, DARK),
            text("Text", "Credits.Text", (0, -40), (940, 240), 44, DARK, wrap=True),
            close_button((460, 260)),
        ]),
    ])
    return dim("SettingsPanel", [
        panel("Body", (1380, 1000), [
            title("Settings.Title", 400),
            node("Language", (0, 250), [rect((1200, CONTROL))], [
                text("Caption", "Settings.Language", (-330, 0), (500, 100), 48, DARK,
                     align="middleRight"),
                language_dropdown(),
            ]),
            *toggles,
            button("PrivacyPolicy", (-300, -180), (560, CONTROL), "StreetUi.ButtonBlue",
                   "Settings.PrivacyPolicy",40, wrap=True),
            button("Credits", (300, -180), (560, CONTROL), "StreetUi.ButtonBlue",
                   "Settings.Credits",40, wrap=True),
            button("Consent", (-300, -360), (560, CONTROL), "StreetUi.ButtonOrange",
                   "Settings.Consent",40, wrap=True),
            button("RateApp", (300, -360), (560, CONTROL), "StreetUi.ButtonGreen",
                   "Settings.RateApp",40, wrap=True),
            close_button((600, 410)),
        ]),
        credits,
    ])


def profile_panel():
    return dim("ProfilePanel", [
        panel("Body", (1200, 900), [
            title("Profile.Title", 350),
            value("LevelCount", (0, 220), (900, 100), 64, DARK),
            bar("ExpBar", (0, 110), (900, 70)),
            value("ExpProgress", (0, 20), (900, 80), 48, DARK),
            button("Leaderboard", (0, -130), (700, CONTROL), "StreetUi.ButtonBlue",
                   "Profile.Leaderboard", 48, icon=None),
            text("NotSignedIn", "Profile.NotSignedIn", (0, -232), (1060, 90), 32, "#8a3b2b",
                 wrap=True),
            button("Playmarket", (0, -330), (700, CONTROL), "StreetUi.ButtonGreen",
                   "Profile.RateInStore", 46),
            button("Appstore", (0, -330), (700, CONTROL), "StreetUi.ButtonGreen",
                   "Profile.RateInStore", 46, active=False),
            close_button((510, 360)),
        ]),
    ])


def daily_rewards_panel():
    days = []
    for i in range(7):  # the coins of each day are set by the scene's builder
        x = -570 + 190 * i
        days.append(node(f"Day{i}", (x, -20), [
            rect((176, 300)), image("Menus.DayCard"), {"type": "Button"},
        ], [
            # Light day names on a dark ribbon: the day to claim turns yellow.
            node("Ribbon", (0, 105), [rect((170, 70)), image("StreetUi.Panel", raycast=False)]),
            node("DayText", (0, 105), [rect((160, 70)), label("DailyReward.Day", 34, WHITE)]),
            node("Coin", (0, 10), [rect((90, 90)), image("StreetUi.Coin", raycast=False)]),
            node("Amount", (0, -80), [rect((170, 70)), label(None, 48, DARK, text="")]),
            node("Collected", (0, 10), [rect((150, 150)), image("StreetUi.Check", raycast=False)],
                 active=False),
        ]))
    return dim("DailyRewardsPanel", [
        panel("Body", (1420, 700), [
            title("Daily.Title", 270, width=1300),
            *days,
            text("Hint", "Daily.Hint", (0, -260), (1300, 70), 40, DARK),
        ]),
    ], dim_button=True)


def main_menu():
    level = node("LevelButton", (40, -40), [
        rect((560, 170), anchor=[0, 1], pivot=[0, 1]), image("StreetUi.Panel"), {"type": "Button"},
    ], [
        text("Caption", "Menu.Level", (-150, 35), (220, 70), 44, YELLOW),
        value("Number", (-150, -35), (220, 70), 60),
        bar("Bar", (110, 0), (280, 50)),
        node("Notification", (220, 62), [rect((220, 64)), image("StreetUi.ButtonRed",
                                                                raycast=False)],
             [node("Label", None, [rect(stretch=True, size=[-16, 0]), label("Menu.New", 34)])],
             active=False),
    ])
    coins = node("Coins", (-40, -40), [
        rect((520, 170), anchor=[1, 1], pivot=[1, 1]), image("StreetUi.Panel", raycast=False),
    ], [
        node("Icon", (-190, 0), [rect((100, 100)), image("StreetUi.Coin", raycast=False)]),
        value("Value", (-30, 0), (200, 110), 60, align="middleLeft"),
        button("StoreButton", (165, 0), (CONTROL, CONTROL), "StreetUi.ButtonGreen",
               icon="Menus.Plus"),
    ])
    corner = lambda name, anchor, pivot, pos, icon, sprite, **kw: node(name, pos, [
        rect((CONTROL, CONTROL), anchor=anchor, pivot=pivot), image(sprite), {"type": "Button"},
        *([{"type": "KeyShortcut", "key": "Escape"}] if kw.get("escape") else []),
    ], [node("Icon", None, [rect((105, 105)), image(icon, raycast=False)])])
    return canvas("Layout.MainMenuScene", [
        background(),
        text("Title", "Menu.Title", (0, 235), (1200, 150), 110),
        level,
        coins,
        node("Buttons", (0, -140), [rect((700, 600))], [
            button("PlayLevels", (0, 190), (680, 170), "StreetUi.ButtonGreen", "Menu.PlayLevels",
                   60),
            button("PlayRecord", (0, 0), (680, 170), "StreetUi.ButtonOrange", "Menu.PlayRecord",
                   60),
            button("Tutorial", (0, -190), (680, 170), "StreetUi.ButtonBlue", "Menu.Tutorial", 60),
        ]),
        corner("SettingsButton", [0, 0], [0, 0], (40, 40), "Menus.Gear", "StreetUi.ButtonBlue"),
        corner("ExitButton", [1, 0], [1, 0], (-40, 40), "Menus.Power", "StreetUi.ButtonRed",
               escape=True),
        settings_panel(),
        profile_panel(),
        {"template": "Menus.GameStore", "name": "GameStore", "active": False},
        daily_rewards_panel(),
        {"template": "Menus.Dialog", "name": "Dialog", "active": False},
    ])


def write(name, records):
    path = OUT / name
    path.write_text(json.dumps(records, indent=1, ensure_ascii=False) + "\n", encoding="utf-8")
    print(f"wrote {path.relative_to(ROOT)}")


def main():
    path = SPRITES / "ToggleIcons.json"
    path.write_text(json.dumps(toggle_icons.sprites(), indent=1) + "\n", encoding="utf-8")
    print(f"wrote {path.relative_to(ROOT)}")
    write("MenuPieces.json", {"Menus.Dialog": dialog(), "Menus.GameStore": game_store()})
    write("SplashScene.json", {"Layout.SplashScene": splash()})
    write("LoadingScene.json", {"Layout.LoadingScene": loading()})
    write("MainMenuScene.json", {"Layout.MainMenuScene": main_menu()})


if __name__ == "__main__":
    main()
