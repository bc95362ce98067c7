#!/usr/bin/env python3
"""Writes the street's drawings into content/: sprites, skeletons and templates of the five
locations, their road movers and pavement elements, the characters, bystanders and effects.

    python3 tools/street-art/gen.py            # from the repository root

The records are generated from the tables below, so a change of look is a change here."""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))

import animals  # noqa: E402
import cards  # noqa: E402
import effects  # noqa: E402
import people  # noqa: E402
import rig  # noqa: E402
import scenery  # noqa: E402
import vehicles  # noqa: E402
from art import Sheet  # noqa: E402
from people import look, shopping_cart, luggage_trolley, skateboard, newspaper  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
CONTENT = os.path.join(ROOT, "content")

# ---- road movers: style and looks per vehicle kind (speeds come from locations.json) ----
CAR = dict(length=4.0, wheel=0.36, style="sedan")
VEHICLES = {
    "Taxi": dict(CAR, color="#f6c523", extras=["checker"], topSign=dict(x=-0.15, shapes=vehicles.taxi_sign())),
    "Bus": dict(length=6.4, wheel=0.45, style="bus", color="#2f6fb3", stripe="#ffd25a", height=2.4, windows=6),
    "Police": dict(CAR, length=4.1, color="#f4f4f6", roof="#1d2430", extras=["policeDoor"],
                   topSign=dict(x=-0.1, shapes=vehicles.light_bar(True), blink=vehicles.light_bar(False))),
    "Limousine": dict(CAR, length=6.0, color="#24242c", windows=4, cabin=(-0.36 * 6.0, 0.22 * 6.0), rim="#e2e6ea"),
    "CadillacCTS": dict(CAR, length=4.3, color="#7a1f2b"),
    "FordMustang": dict(CAR, length=4.1, style="muscle", color="#ff7b1c", extras=["stripes"]),
    "PontiacGTO": dict(CAR, length=4.2, style="muscle", color="#2f7d4f"),
    "Corvet62": dict(CAR, length=3.9, style="convertible", color="#d8343a", rim="#f2f2f2"),
    "PickUp": dict(length=4.5, wheel=0.42, style="pickup", color="#4a6fa5", height=1.8, cab=1.6),
    "Hypercar": dict(CAR, length=4.3, wheel=0.34, style="hyper", color="#8a3ffc", sill=0.4),
    "Honda": dict(CAR, color="#c0c4c8"),
    "Kamaz": dict(length=6.2, wheel=0.5, style="truck", color="#e0a526", bed="#6e7f47", height=2.0, cab=1.7, cargo=2.3),
    "Truck": dict(length=6.0, wheel=0.48, style="truck", color="#c2452d", bed="#ece3cb", height=1.9, cab=1.6, cargo=2.2,
                  label="#3f7fc9"),
    "Subary": dict(CAR, color="#2a5fa8", style="muscle"),
    "Ambulance": dict(length=4.6, wheel=0.4, style="ambulance", color="#fbfbfb", stripe="#e2453c", height=2.2,
                      windows=1),
    "Monster": dict(length=4.4, wheel=0.62, style="pickup", color="#49b84f", height=2.0, cab=1.6, sill=0.9),
    "AirportBus": dict(length=6.6, wheel=0.42, style="bus", color="#f0f0f0", stripe="#e5a52a", height=2.2, windows=7),
    "AirportTaxi": dict(CAR, color="#2c9be0", extras=["checker"], topSign=dict(x=-0.15, shapes=vehicles.taxi_sign())),
    "CarLadder": dict(length=5.8, wheel=0.42, style="ladder", color="#f2c230", height=2.4),
    "LuggageCar": dict(length=5.4, wheel=0.25, style="luggage", color="#3a7bd5", height=1.6),
    "Sprinter": dict(length=4.8, wheel=0.4, style="van", color="#dfe3e8", stripe="#3f7fc9", height=2.2, windows=2),
    "BlueTractor": dict(length=3.6, wheel=0.4, big_rear=0.8, style="tractor", color="#2f6fd0", height=2.3),
    "GreenTractor": dict(length=3.6, wheel=0.4, big_rear=0.8, style="tractor", color="#3b9c3b", height=2.3),
    "Ural": dict(length=6.0, wheel=0.52, style="truck", color="#5b6b3a", bed="#7b8a52", height=2.1, cab=1.7, cargo=2.3),
    "PickupOld": dict(length=4.4, wheel=0.42, style="pickup", color="#b0623b", height=1.8, cab=1.6),
    "Cabrio": dict(CAR, style="convertible", color="#7fc8c0", rim="#f2f2f2"),
    "Brescia": dict(CAR, length=3.8, color="#c23b3b", rim="#f2f2f2"),
    "TaxiOld": dict(CAR, color="#f5c542", extras=["checker"], topSign=dict(x=-0.15, shapes=vehicles.taxi_sign())),
    "LimousineOld": dict(CAR, length=5.6, color="#2b2b3a", windows=3, cabin=(-0.34 * 5.6, 0.2 * 5.6)),
    "Jeep": dict(length=4.0, wheel=0.44, style="pickup", color="#5c6b3b", height=1.8, cab=1.5),
    "Porche": dict(CAR, length=4.0, style="hyper", color="#d9d3c4", sill=0.45),
}

# ---- people walking a lane, and animals walking a lane ----
WALKERS = {
    "Homeless": dict(look=look(hair="#5a5a5a", hair_style="short", beard="#6b6b6b", top="#6b5a3a", sleeves="#5a4a2f",
                               bottom="#4a4a52", hat="beanie", hat_color="#7a3a3a"), extra=shopping_cart(), wobble=3),
    "Skater": dict(look=look(hair="#2a2a2a", hair_style="spiky", top="#e5a52a", bottom="#3f7fc9", hat="cap",
                             hat_color="#2f7d4f", skin="brown"), extra=skateboard(), extra_at=(0.0, -0.1)),
    "Skater1": dict(look=look(hair="#d8b25a", hair_style="ponytail", top="#e2453c", bottom="#2f3b59"), extra=skateboard(),
                    extra_at=(0.0, -0.1)),
    "Skater2": dict(look=look(hair="#3a2a1a", hair_style="curly", top="#7fc8c0", bottom="#5a3a2a", skin="tan"),
                    extra=skateboard(), extra_at=(0.0, -0.1)),
    "Porter": dict(look=look(top="#c2412f", bottom="#2f3b59", hat="cap", hat_color="#c2412f", skin="dark"),
                   extra=luggage_trolley()),
    "RollingStone": dict(look=look(hair="#3a2a1a", hair_style="long", top="#1f1f26", bottom="#3a5a9a", glasses=True)),
    "Punk": dict(look=look(hair="#e2453c", hair_style="spiky", top="#1f1f26", bottom="#1f1f26", shoes="#7a1f2b")),
    "Drinker": dict(look=look(hair="#6b5a3a", hair_style="bald", beard="#6b5a3a", top="#8a8a5a", bottom="#4a4a52",
                              belly=0.12), wobble=9),
}
ANIMAL_MOVERS = {"Camel": "Camel", "Horse": "Horse"}

# ---- playable characters: five outfits each (Lily and Bob first) ----
DRESSES = ["#3f9b5a", "#d8343a", "#8a4fc9", "#f2b23a", "#2f8fd0"]
SHIRTS = ["#3f7fc9", "#d8343a", "#2f7d4f", "#f2b23a", "#6b4fa0"]
CHARACTERS = {
    "Lily": dict(scale=1.0, looks=[look(hair="#d9652b", hair_style="long", dress=True, top=c, shoes="#ffffff",
                                        lipstick=True, hat="bow" if i else None, hat_color=people.SKIN["light"] if False else "#ff5fa0")
                                   for i, c in enumerate(DRESSES)], parfume=True),
    "Bob": dict(scale=0.92, looks=[look(hair="#5a3a22", beard="#5a3a22", top=c, bottom="#2f4a7a", belly=0.22, width=1.25,
                                        height=0.96, hat="cap" if i == 0 else None, hat_color="#d8343a")
                                   for i, c in enumerate(SHIRTS)]),
    "Daniel": dict(scale=1.0, looks=[look(hair="#1f1a17", top="#2f3b59", collar="#ffffff", tie=c, bottom="#2f3b59",
                                          glasses=True, height=1.05, width=0.95) for c in SHIRTS]),
    "Chalice": dict(scale=1.0, looks=[look(hair="#f2d36b", hair_style="ponytail", top=c, bottom="#3a5a9a", lipstick=True)
                                      for c in ("#ff8fc8", "#7fc8c0", "#f2b23a", "#d8343a", "#8a4fc9")]),
    # drawn small and enlarged by its skeleton: the street shows Daisy at a fifth
    "Daisy": dict(scale=2.9, looks=[look(hair="#dcdcdc", hair_style="bun", dress=True, top=c, shoes="#5a3a22",
                                         glasses=True, height=0.9, hat="hat", hat_color="#8a4fc9")
                                    for c in ("#8a4fc9", "#3f9b5a", "#d8343a", "#2f8fd0", "#f2b23a")]),
    "Rachel": dict(scale=1.0, looks=[look(hair="#2a1a12", hair_style="curly", top=c, bottom="#1f1f26", skin="tan",
                                          lipstick=True) for c in ("#f2b23a", "#d8343a", "#3f9b5a", "#2f8fd0", "#ff8fc8")]),
    "Unknown": dict(scale=1.0, looks=[look(mystery=True) for _ in range(5)]),
}
BYSTANDERS = {
    "NewYork": dict(scale=0.96, look=look(hair="#3a2a1a", top="#5a6a7a", collar="#ffffff", tie="#d8343a",
                                          bottom="#3a3f4a", hat="hat", hat_color="#3a3f4a"), prop=newspaper()),
}
# the other locations' bystanders are drawn by their own modules (loc_<location>.py)
BYSTANDERS.update({kind: scenery.location_art(kind).BYSTANDER for kind in ("Dakar", "Airport", "Village", "Nostalgia")})
OUTFITS = [f"Outfit{i}" for i in range(1, 6)]


def outfit_variant(base, i):
    """A bystander's other outfits: the same person in other colours."""
    palette = ["#5a6a7a", "#7a3a3a", "#3a6a4a", "#6a5a8a", "#8a6a3a"]
    variant = dict(base)
    variant["top"] = variant["sleeves"] = palette[i]
    return variant


def write(folder, name, sheet):
    if not sheet.records:
        return 0
    os.makedirs(os.path.join(CONTENT, folder), exist_ok=True)
    path = os.path.join(CONTENT, folder, name)
    with open(path, "w") as f:
        f.write("{\n")
        items = sorted(sheet.records.items())
        for i, (key, record) in enumerate(items):
            f.write(f"{json.dumps(key)}: {json.dumps(record, separators=(',', ':'))}{',' if i < len(items) - 1 else ''}\n")
        f.write("}\n")
    return len(sheet.records)


def main():
    with open(os.path.join(CONTENT, "locations.json")) as f:
        locations = json.load(f)["locations"]
    with_container = "--no-container" not in sys.argv
    sheets = {k: (Sheet(), Sheet(), Sheet()) for k in ("street_scenery", "street_movers", "street_pavement",
                                                        "street_people", "street_effects")}

    sp, sk, tp = sheets["street_effects"]
    effects.build_all(sp, tp, with_container)

    sp, sk, tp = sheets["street_scenery"]
    scenery.build_all(sp, sk, tp, locations)

    # The task icons ("Task.<kind>"): each drawing in its setup pose, the first of a name.
    icons = Sheet()

    def add_icon(name, built):
        skeleton, box, only = built
        if name and name not in icons.records:
            icons.add(name, rig.icon(skeleton, box, only))

    sp, sk, tp = sheets["street_movers"]
    for loc in locations:
        for mover in loc["vehicleData"]:
            name = mover["vehicleTemplate"]
            if mover["vehicle"] != "None":
                model = dict(VEHICLES[mover["vehicle"]], speed=mover["vehicleSpeed"])
                model.setdefault("axles", (-model["length"] * 0.31, model["length"] * 0.31))
                built = vehicles.build(sp, sk, tp, name, model)
            elif mover["subsidiary"] in ANIMAL_MOVERS:
                built = animals.build(sp, sk, tp, name, ANIMAL_MOVERS[mover["subsidiary"]], "Second Layer Vehicles")
            else:
                w = WALKERS[mover["subsidiary"]]
                built = people.build_walker(sp, sk, tp, name, w["look"], extra=w.get("extra"),
                                            wobble=w.get("wobble", 0), extra_at=w.get("extra_at", (0.95, 0)))
            add_icon(mover["vehicleTaskImage"], built)

    sp, sk, tp = sheets["street_pavement"]
    for loc in locations:
        build_element = getattr(scenery.location_art(loc["locationType"]), "pavement", animals.build)
        for element in loc["sidewalkElementsData"]:
            add_icon(element["sidewalkTaskImage"], build_element(sp, sk, tp, element["elementTemplate"],
                                                                 element["sidewalk"]))
    write("sprites", "street_task_icons.json", icons)

    sp, sk, tp = sheets["street_people"]
    rigs = {}
    for character, c in CHARACTERS.items():
        for outfit, p in zip(OUTFITS, c["looks"]):
            rigs.setdefault(character, {})[outfit] = people.build_character(
                sp, sk, tp, f"Character.{character}.{outfit}", p, c["scale"],
                effects.parfume() if c.get("parfume") else None)
    for location, b in BYSTANDERS.items():
        for i, outfit in enumerate(OUTFITS):
            p = b["look"] if i == 0 else outfit_variant(b["look"], i)
            people.build_bystander(sp, sk, tp, f"Reaction.{location}.{outfit}", p, b["scale"],
                                   b.get("prop") if i == 0 else None, b.get("react"))

    # The menus' pictures, drawn from the street's drawings above.
    records = {}
    for sp, _, _ in sheets.values():
        records.update(sp.records)
    with open(os.path.join(CONTENT, "effects.json")) as f:
        special_items = json.load(f)["specialItems"]
    menu = Sheet()
    cards.icons(menu)
    cards.level_cards(menu)
    cards.characters(menu, rigs, records)
    cards.effects(menu, sheets["street_effects"][2], records)
    cards.items(menu, special_items)
    cards.chapters(menu, sheets["street_scenery"][0])
    sheets["menu_cards"] = (menu, Sheet(), Sheet())

    counts = []
    for name, (sp, sk, tp) in sheets.items():
        counts.append((name, write("sprites", name + ".json", sp), write("skeletons", name + ".json", sk),
                       write("templates", name + ".json", tp)))
    for name, a, b, c in counts:
        print(f"{name}: {a} sprites, {b} skeletons, {c} templates")


if __name__ == "__main__":
    main()
