#!/usr/bin/env python3
"""Writes the counted task texts ("Catch 2 buses", "Score 44 points") into content/Localization.csv.

    python3 tools/task-texts/gen.py           # from the repository root; commit its output

Every task names its kind and count in words. The sheet holds one key per kind and form of
the count: Task.Vehicle.<Kind>.<Form>, Task.Subsidiary.<Form>, Task.Sidewalk.<Form> and
Task.Points.<Form>, where <Form> is One, Two, Few, Many or Other (locale::PluralFormOf picks
it: Russian takes One/Few/Many, Arabic One/Two/Few/Many/Other, Hebrew One/Two/Other, most
others One/Other, Japanese, Korean, Chinese, Vietnamese and Indonesian only Other). Each key
is filled in all 13 languages, the forms a language never takes with the text it would use.
Vehicles that look alike share a word (the row's picture tells them apart). The rows of
these keys are rewritten in place; every other row of the sheet stays as it is."""

import csv
import io
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SHEET = os.path.join(ROOT, "content", "Localization.csv")
FORMS = ["One", "Two", "Few", "Many", "Other"]

# Each vehicle kind of the game (GameEnums.h) and the word it is called by.
VEHICLE_WORDS = {
    "None": "car", "Bus": "bus", "CadillacCTS": "car", "Corvet62": "sports", "FordMustang": "sports",
    "Limousine": "limousine", "PickUp": "pickup", "Police": "police", "PontiacGTO": "sports",
    "Taxi": "taxi", "Hypercar": "sports", "Ambulance": "ambulance", "Honda": "car", "Kamaz": "truck",
    "Monster": "pickup", "Subary": "sports", "Truck": "truck", "AirportBus": "bus",
    "AirportTaxi": "taxi", "CarLadder": "truck", "LuggageCar": "luggage", "Sprinter": "van",
    "BlueTractor": "tractor", "GreenTractor": "tractor", "Ural": "truck", "Cabrio": "car",
    "Brescia": "car", "PickupOld": "pickup", "TaxiOld": "taxi", "LimousineOld": "limousine",
    "Jeep": "pickup", "Porche": "sports",
}
WORDS = ["bus", "taxi", "car", "sports", "limousine", "pickup", "police", "ambulance", "truck", "van",
         "tractor", "luggage", "passer", "animal", "points"]


def two_forms(verb, singular, plural, points_verb):
    """A language with one form for 1 and one for the rest."""
    def text(word, form):
        noun = singular[word] if form == "One" else plural[word]
        return (points_verb if word == "points" else verb).format(noun=noun)
    return text


def one_form(pattern):
    """A language without plural forms: `pattern(word)` is the whole text."""
    return lambda word, form: pattern(word)


EN = two_forms("Catch {{0}} {noun}", dict(
    bus="bus", taxi="taxi", car="car", sports="sports car", limousine="limousine", pickup="pickup",
    police="police car", ambulance="ambulance", truck="truck", van="van", tractor="tractor",
    luggage="baggage cart", passer="passer-by", animal="animal", points="point"), dict(
    bus="buses", taxi="taxis", car="cars", sports="sports cars", limousine="limousines", pickup="pickups",
    police="police cars", ambulance="ambulances", truck="trucks", van="vans", tractor="tractors",
    luggage="baggage carts", passer="passers-by", animal="animals", points="points"), "Score {{0}} {noun}")

DE = two_forms("Fange {{0}} {noun}", dict(
    bus="Bus", taxi="Taxi", car="Auto", sports="Sportwagen", limousine="Limousine", pickup="Pick-up",
    police="Polizeiauto", ambulance="Krankenwagen", truck="Lastwagen", van="Transporter", tractor="Traktor",
    luggage="Gepäckwagen", passer="Passanten", animal="Tier", points="Punkt"), dict(
    bus="Busse", taxi="Taxis", car="Autos", sports="Sportwagen", limousine="Limousinen", pickup="Pick-ups",
    police="Polizeiautos", ambulance="Krankenwagen", truck="Lastwagen", van="Transporter", tractor="Traktoren",
    luggage="Gepäckwagen", passer="Passanten", animal="Tiere", points="Punkte"), "Erziele {{0}} {noun}")

ES = two_forms("Atrapa {{0}} {noun}", dict(
    bus="autobús", taxi="taxi", car="coche", sports="deportivo", limousine="limusina", pickup="camioneta",
    police="coche patrulla", ambulance="ambulancia", truck="camión", van="furgoneta", tractor="tractor",
    luggage="carro de equipaje", passer="transeúnte", animal="animal", points="punto"), dict(
    bus="autobuses", taxi="taxis", car="coches", sports="deportivos", limousine="limusinas", pickup="camionetas",
    police="coches patrulla", ambulance="ambulancias", truck="camiones", van="furgonetas", tractor="tractores",
    luggage="carros de equipaje", passer="transeúntes", animal="animales", points="puntos"), "Consigue {{0}} {noun}")

FR = two_forms("Attrape {{0}} {noun}", dict(
    bus="bus", taxi="taxi", car="voiture", sports="voiture de sport", limousine="limousine", pickup="pick-up",
    police="voiture de police", ambulance="ambulance", truck="camion", van="fourgon", tractor="tracteur",
    luggage="chariot à bagages", passer="passant", animal="animal", points="point"), dict(
    bus="bus", taxi="taxis", car="voitures", sports="voitures de sport", limousine="limousines", pickup="pick-up",
    police="voitures de police", ambulance="ambulances", truck="camions", van="fourgons", tractor="tracteurs",
    luggage="chariots à bagages", passer="passants", animal="animaux", points="points"), "Marque {{0}} {noun}")

PT = two_forms("Pegue {{0}} {noun}", dict(
    bus="ônibus", taxi="táxi", car="carro", sports="carro esportivo", limousine="limusine", pickup="picape",
    police="viatura", ambulance="ambulância", truck="caminhão", van="van", tractor="trator",
    luggage="carrinho de bagagem", passer="pedestre", animal="animal", points="ponto"), dict(
    bus="ônibus", taxi="táxis", car="carros", sports="carros esportivos", limousine="limusines", pickup="picapes",
    police="viaturas", ambulance="ambulâncias", truck="caminhões", van="vans", tractor="tratores",
    luggage="carrinhos de bagagem", passer="pedestres", animal="animais", points="pontos"), "Faça {{0}} {noun}")

# Hebrew: 1 takes the singular, 2 and more the plural.
HE_ONE = dict(bus="אוטובוס", taxi="מונית", car="מכונית", sports="מכונית ספורט", limousine="לימוזינה",
              pickup="טנדר", police="ניידת משטרה", ambulance="אמבולנס", truck="משאית", van="מסחרית",
              tractor="טרקטור", luggage="עגלת מזוודות", passer="עובר אורח", animal="חיה", points="נקודה")
HE_MANY = dict(bus="אוטובוסים", taxi="מוניות", car="מכוניות", sports="מכוניות ספורט", limousine="לימוזינות",
               pickup="טנדרים", police="ניידות משטרה", ambulance="אמבולנסים", truck="משאיות", van="מסחריות",
               tractor="טרקטורים", luggage="עגלות מזוודות", passer="עוברי אורח", animal="חיות", points="נקודות")


def HE(word, form):
    verb = "צברו" if word == "points" else "תפסו"
    return f"{verb} {{0}} {HE_ONE[word] if form == 'One' else HE_MANY[word]}"


# Russian: 1, 21... the accusative singular; 2-4, 22-24... the genitive singular; 5-20... the
# genitive plural.
RU = {
    "bus": ("автобус", "автобуса", "автобусов"), "taxi": ("такси", "такси", "такси"),
    "car": ("машину", "машины", "машин"), "sports": ("спорткар", "спорткара", "спорткаров"),
    "limousine": ("лимузин", "лимузина", "лимузинов"), "pickup": ("пикап", "пикапа", "пикапов"),
    "police": ("полицейскую машину", "полицейские машины", "полицейских машин"),
    "ambulance": ("скорую", "скорые", "скорых"), "truck": ("грузовик", "грузовика", "грузовиков"),
    "van": ("фургон", "фургона", "фургонов"), "tractor": ("трактор", "трактора", "тракторов"),
    "luggage": ("багажный тягач", "багажных тягача", "багажных тягачей"),
    "passer": ("прохожего", "прохожих", "прохожих"), "animal": ("животное", "животных", "животных"),
    "points": ("очко", "очка", "очков"),
}


def RU_TEXT(word, form):
    one, few, many = RU[word]
    noun = {"One": one, "Two": few, "Few": few}.get(form, many)
    return f"{'Наберите' if word == 'points' else 'Поймайте'} {{0}} {noun}"


# Arabic: 1 the singular, 2 the dual, 3-10 the plural, 11-99 the singular accusative, 100...
# the singular genitive.
AR = {
    "bus": ("حافلة", "حافلتين", "حافلات", "حافلة"), "taxi": ("سيارة أجرة", "سيارتي أجرة", "سيارات أجرة", "سيارة أجرة"),
    "car": ("سيارة", "سيارتين", "سيارات", "سيارة"),
    "sports": ("سيارة رياضية", "سيارتين رياضيتين", "سيارات رياضية", "سيارة رياضية"),
    "limousine": ("سيارة ليموزين", "سيارتي ليموزين", "سيارات ليموزين", "سيارة ليموزين"),
    "pickup": ("شاحنة صغيرة", "شاحنتين صغيرتين", "شاحنات صغيرة", "شاحنة صغيرة"),
    "police": ("سيارة شرطة", "سيارتي شرطة", "سيارات شرطة", "سيارة شرطة"),
    "ambulance": ("سيارة إسعاف", "سيارتي إسعاف", "سيارات إسعاف", "سيارة إسعاف"),
    "truck": ("شاحنة", "شاحنتين", "شاحنات", "شاحنة"), "van": ("عربة نقل", "عربتي نقل", "عربات نقل", "عربة نقل"),
    "tractor": ("جرار", "جرارين", "جرارات", "جرارًا"),
    "luggage": ("عربة أمتعة", "عربتي أمتعة", "عربات أمتعة", "عربة أمتعة"),
    "passer": ("شخص", "شخصين", "أشخاص", "شخصًا"), "animal": ("حيوان", "حيوانين", "حيوانات", "حيوانًا"),
    "points": ("نقطة", "نقطتين", "نقاط", "نقطة"),
}


def AR_TEXT(word, form):
    one, two, few, many = AR[word]
    noun = {"One": one, "Two": two, "Few": few, "Many": many}.get(form, one)
    return f"{'اجمع' if word == 'points' else 'اصطد'} {{0}} {noun}"


JA_NOUN = dict(bus="バス", taxi="タクシー", car="車", sports="スポーツカー", limousine="リムジン", pickup="ピックアップ",
               police="パトカー", ambulance="救急車", truck="トラック", van="バン", tractor="トラクター",
               luggage="手荷物カート", passer="通行人", animal="動物")
KO_NOUN = dict(bus="버스", taxi="택시", car="자동차", sports="스포츠카", limousine="리무진", pickup="픽업트럭",
               police="경찰차", ambulance="구급차", truck="트럭", van="승합차", tractor="트랙터",
               luggage="수하물 카트", passer="행인", animal="동물")
ZH_NOUN = dict(bus="公交车", taxi="出租车", car="汽车", sports="跑车", limousine="豪华轿车", pickup="皮卡",
               police="警车", ambulance="救护车", truck="卡车", van="面包车", tractor="拖拉机",
               luggage="行李车", passer="路人", animal="动物")
ID_NOUN = dict(bus="bus", taxi="taksi", car="mobil", sports="mobil sport", limousine="limusin", pickup="pikap",
               police="mobil polisi", ambulance="ambulans", truck="truk", van="mobil boks", tractor="traktor",
               luggage="kereta bagasi", passer="pejalan kaki", animal="hewan")
VI_NOUN = dict(bus="xe buýt", taxi="xe taxi", car="ô tô", sports="xe thể thao", limousine="xe limousine",
               pickup="xe bán tải", police="xe cảnh sát", ambulance="xe cứu thương", truck="xe tải", van="xe thùng",
               tractor="máy kéo", luggage="xe hành lý", passer="người qua đường", animal="con vật")


def counter(word, vehicle, person, animal):
    return person if word == "passer" else animal if word == "animal" else vehicle


LANGUAGES = {
    "English": EN, "Russian": RU_TEXT, "Arabic": AR_TEXT, "German": DE, "Spanish": ES, "French": FR,
    "Indonesian": one_form(lambda w: "Raih {0} poin" if w == "points" else f"Tangkap {{0}} {ID_NOUN[w]}"),
    "Hebrew": HE,
    "Japanese": one_form(lambda w: "{0}点を取ろう" if w == "points"
                         else f"{JA_NOUN[w]}を{{0}}{counter(w, '台', '人', '匹')}つかまえよう"),
    "Korean": one_form(lambda w: "{0}점 얻기" if w == "points"
                       else f"{KO_NOUN[w]} {{0}}{counter(w, '대', '명', '마리')} 잡기"),
    "Portuguese": PT,
    "Vietnamese": one_form(lambda w: "Đạt {0} điểm" if w == "points" else f"Bắt {{0}} {VI_NOUN[w]}"),
    "Chinese": one_form(lambda w: "获得{0}分" if w == "points"
                        else f"抓住{{0}}{counter(w, '辆', '个', '只')}{ZH_NOUN[w]}"),
}


def task_rows(columns):
    bases = [(f"Task.Vehicle.{kind}", word) for kind, word in VEHICLE_WORDS.items()]
    bases += [("Task.Subsidiary", "passer"), ("Task.Sidewalk", "animal"), ("Task.Points", "points")]
    rows = []
    for base, word in bases:
        for form in FORMS:
            rows.append([f"{base}.{form}"] + [LANGUAGES[language](word, form) for language in columns])
    return rows


def main():
    with open(SHEET, newline="", encoding="utf-8") as f:
        rows = list(csv.reader(f))
    header, body = rows[0], [r for r in rows[1:] if not r[0].startswith("Task.")]
    out = io.StringIO()
    writer = csv.writer(out, lineterminator="\n")
    writer.writerow(header)
    writer.writerows(body + task_rows(header[1:]))
    with open(SHEET, "w", newline="", encoding="utf-8") as f:
        f.write(out.getvalue())


if __name__ == "__main__":
    main()
