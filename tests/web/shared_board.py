"""The browser game and the shared leaderboard's service together, for browser_walk.py, on
a real PostgreSQL (test-web.sh runs the walk inside server/scripts/with-database.sh, which
names the database in GS_SCORES_DATABASE): the phone page given ?scores= plays a game to its
result and sends it over fetch; the service replays and credits it, and the leaderboard
screen ranks the player. With the service stopped the next game waits in the browser storage
and the screen says offline; once the service is back, the next visit sends it."""
import json
import os
import re
import socket
import subprocess
import time
import urllib.request
from pathlib import Path

import cdp
import page_parts

ROOT = Path(__file__).resolve().parent.parent.parent
SERVICE = ROOT / "build" / "release" / "gassy-scores"
CREDITED = re.compile(r"verified and credited with (\d+) experience \(in all (\d+), rank (\d+)\)")
QUEUED = re.compile(r"^Scores\.Queue\.\d+$")

# Where the player presses on the menus, as fractions of the game's 16:9 view, and the
# frames at which the walk looks (every frame lasts 1/60 s on these visits).
DAY_ONE, DAY_ONE_SHOWN = (0.203, 0.514), 400
CONSENT_NO, CONSENT_SHOWN = (0.5, 0.80), 700
PROFILE_BUTTON = (0.22, 0.11)  # the player's level, top left of the main menu
LEADERBOARD_BUTTON = (0.5, 0.62)  # on the profile panel
MENU_SHOWN_AGAIN = 400  # a later visit: no reward and no consent to answer
AFTER_A_PRESS = 60
MORE_FRAMES = 600  # at the most, for the board to come in

# A game visit (autoplay) runs in real time, so that it ends soon on a slow machine; its
# replay keeps its frame times. The menu visits count fixed frames and read the screen's texts.
HOOKS = ("if (!/[?&]autoplay/.test(location.search))"
         " window.gsTestHooks = {fixedStep: 1 / 60, pauseAt: 1, texts: true};")


class Service:
    """gassy-scores on the test database, letting the page's origin read its answers."""

    def __init__(self, page_origin):
        with socket.socket() as probe:
            probe.bind(("127.0.0.1", 0))
            self.port = probe.getsockname()[1]
        self.address = f"http://127.0.0.1:{self.port}"
        self.env = dict(os.environ, GS_SCORES_PORT=str(self.port), GS_SCORES_PAGE_ORIGIN=page_origin,
                        GS_SCORES_MIN_INTERVAL_MS="0", GS_SCORES_WORKERS="2")
        self.process = None

    def start(self):
        self.process = subprocess.Popen([str(SERVICE)], cwd=ROOT, env=self.env, stdout=subprocess.PIPE, text=True)
        line = self.process.stdout.readline()
        if "listening on" not in line:
            raise RuntimeError(f"the score service did not start ({line.strip() or 'no line'})")

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.terminate()
            self.process.wait(timeout=30)

    def board(self):
        with urllib.request.urlopen(self.address + "/v1/board", timeout=10) as answer:
            return json.load(answer)["players"]


def phone(browser):
    browser.call("Emulation.setDeviceMetricsOverride", width=844, height=390, deviceScaleFactor=2, mobile=True)
    browser.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
    browser.call("Page.addScriptToEvaluateOnNewDocument", source=HOOKS)


def console_matches(browser, pattern):
    browser.evaluate("1")  # takes in the console lines that arrived
    return [m for m in (pattern.search(line) for line in browser.console) if m]


def eventually(found, seconds):
    """What `found` returns once it is true; None when it is not within `seconds`."""
    deadline = time.time() + seconds
    while time.time() < deadline:
        result = found()
        if result:
            return result
        time.sleep(0.25)
    return None


def wait_until(what, seconds, found):
    result = eventually(found, seconds)
    if result is None:
        raise TimeoutError(f"{what}: not within {seconds} s")
    return result


def queued(browser):
    """The games the profile in the browser storage holds for the service."""
    browser.wait_for("!Module.gsStorage.busy", 20, "the last write to the browser storage")
    return sorted(key for key in (page_parts.stored_rows(browser) or {}) if QUEUED.match(key))


def play_a_game(browser, url):
    """A level played by the built-in player to its result panel."""
    browser.console.clear()
    browser.call("Page.navigate", url=url + "&game-type=Levels&autoplay&player=screen")


def visit(walk, browser, url, frame):
    """A new visit of the page, held still at `frame`."""
    browser.evaluate("window.gsBeforeVisit = true")
    browser.call("Page.navigate", url=url)
    browser.wait_for("window.gsBeforeVisit === undefined && typeof Module === 'object'"
                     " && Module.gsFrames === 1", 90, "the new visit's first frame")
    walk.play_to(browser, frame)


def leaderboard_says(walk, browser, url, first_visit, wanted):
    """From the start-up scene through the main menu and the profile panel to the
    leaderboard screen, by touch; then frames until the screen shows every text `wanted`
    (its board comes in over the network). The texts shown last."""
    frame = DAY_ONE_SHOWN if first_visit else MENU_SHOWN_AGAIN
    visit(walk, browser, url, frame)
    presses = [(DAY_ONE, CONSENT_SHOWN), (CONSENT_NO, CONSENT_SHOWN + AFTER_A_PRESS)] if first_visit else []
    presses += [(PROFILE_BUTTON, None), (LEADERBOARD_BUTTON, None)]
    for place, until in presses:
        walk.click_or_tap(browser, place, by_touch=True)
        frame = until or frame + AFTER_A_PRESS
        walk.play_to(browser, frame)
    texts = browser.evaluate("Module.gsShownTexts") or []
    for _ in range(MORE_FRAMES // AFTER_A_PRESS):
        if all(text in texts for text in wanted):
            break
        frame += AFTER_A_PRESS
        walk.play_to(browser, frame)
        texts = browser.evaluate("Module.gsShownTexts") or []
    return texts


def shared_board(walk):
    if not os.environ.get("GS_SCORES_DATABASE"):
        walk.check(False, "shared board: no database named (test-web.sh runs this inside with-database.sh)")
        return
    service = Service(walk.url.rstrip("/"))
    service.start()
    browser = cdp.Browser(844, 390)
    try:
        phone(browser)
        page = f"{walk.url}?scores={service.address}&seed="

        # Played, sent over fetch, replayed and credited.
        play_a_game(browser, page + "61")
        credited = wait_until("the game credited", 240, lambda: console_matches(browser, CREDITED))[0]
        experience = int(credited.group(2))
        board = service.board()
        walk.check(len(board) == 1 and board[0]["experience"] == experience and board[0]["rank"] == 1,
                   f"shared board: the service credited the browser's game with its {experience} experience ({board})")
        walk.check(eventually(lambda: queued(browser) == [], 30),
                   "shared board: the credited game left the queue in the browser storage")
        name = board[0]["name"] if board else "?"

        row = f"1.  {name}   {experience}"
        rank = page_parts.sheet_text("Leaderboard.YourRank").format(1, name, experience)
        texts = leaderboard_says(walk, browser, page + "62", True, [row, rank])
        walk.check(row in texts and rank in texts,
                   f"shared board: the leaderboard screen ranks the player ({rank!r})")
        browser.screenshot(str(walk.out / "phone-shared-board.png"))
        walk.no_errors(browser, "shared board")

        # The service stopped: the game waits in the browser storage, the screen says offline.
        service.stop()
        play_a_game(browser, page + "63")
        wait_until("the next game queued", 240, lambda: queued(browser))
        walk.check(console_matches(browser, re.compile("cannot be reached")) != [],
                   "shared board offline: the page says the service cannot be reached")
        offline = page_parts.sheet_text("Leaderboard.Offline")
        texts = leaderboard_says(walk, browser, page + "64", False, [offline])
        walk.check(offline in texts, "shared board offline: the leaderboard screen says it is offline")
        browser.screenshot(str(walk.out / "phone-shared-board-offline.png"))
        walk.check(len(queued(browser)) == 1, "shared board offline: the game waits in the browser storage")

        # Back: the next visit sends the waiting game, then its own.
        service.start()
        play_a_game(browser, page + "65")
        wait_until("the waiting game and the new one credited", 240,
                   lambda: len(console_matches(browser, CREDITED)) >= 2)
        total = int(console_matches(browser, CREDITED)[-1].group(2))
        board = service.board()
        walk.check(len(board) == 1 and board[0]["experience"] == total >= experience,
                   f"shared board back: the waiting game and the new one are credited ({experience} -> {total})")
        walk.check(eventually(lambda: queued(browser) == [], 30),
                   "shared board back: nothing is left in the queue in the browser storage")
        walk.no_errors(browser, "shared board back")
    finally:
        browser.close()
        service.stop()
