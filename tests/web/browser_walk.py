#!/usr/bin/env python3
"""The served page in a headless Chromium, driven over its DevTools protocol as a player
would: on a desktop with the mouse, then on a phone by touch (landscape, then turned to
portrait). Screenshots are compared with the references in tests/web/references/ (at a
glance: block means, so a figure that walked on a little does not count), and the profile
must reach the browser storage and still be there after a reload. Then the page as an
installed phone game: offline after the first visit, one tab at a time, progress kept when
the browser is killed, idle screens drawn rarely, and a download shown on a slow
connection (page_parts.py). Last, the shared leaderboard's service credits a game played on
the page and its screen ranks it, or says it is offline (shared_board.py, inside
server/scripts/with-database.sh)."""
import argparse
import re
import subprocess
import sys
import time
from pathlib import Path

import cdp
import page_parts
import png
import shared_board

HERE = Path(__file__).resolve().parent
REFERENCES = HERE / "references"
ROOT = HERE.parent.parent
PROFILE_DIR = "/home/web_user/.local/share/gassy-street"

# Where the player presses, as fractions of the game's 16:9 view.
DAY_ONE = (0.203, 0.514)  # the daily reward's first day
CONSENT_NO = (0.5, 0.80)  # the advertising consent asked on the main menu: ads without data
TUTORIAL_BUTTON = (0.5, 0.80)  # on the main menu
MESSAGE_OK = (0.744, 0.389)  # the tutorial's first message
FART_BUTTON = (0.946, 0.92)

# Frames at which the walk looks (each frame lasts 1/60 s).
REWARD_SHOWN = 400
CONSENT_SHOWN = 700
MENU_SHOWN = 760
TUTORIAL_SHOWN = 1060
MESSAGE_GONE = 1120
FART_HELD = 1210
FART_RELEASED = 1240
FIRST_PAUSE = REWARD_SHOWN


class Walk:
    def __init__(self, url, out, update):
        self.url, self.out, self.update = url, out, update
        self.passed = self.failed = 0

    def check(self, ok, text):
        print(("ok    " if ok else "FAIL  ") + text, flush=True)
        if ok:
            self.passed += 1
        else:
            self.failed += 1
        return ok

    def shot(self, browser, name):
        path = self.out / f"{name}.png"
        browser.screenshot(str(path))
        reference = REFERENCES / f"{name}.png"
        if self.update or not reference.exists():
            REFERENCES.mkdir(exist_ok=True)
            reference.write_bytes(path.read_bytes())
            print(f"      reference {reference.relative_to(ROOT)} written")
            return
        alike, worst, mean = png.looks_alike(png.read(path), png.read(reference))
        self.check(alike, f"{name}: looks like its reference (worst block {worst:.0f}, mean {mean:.1f})")

    def open(self, browser, query=""):
        # Every frame lasts 1/60 s and the loop pauses at chosen frames, so the screenshots
        # show the same moment on every machine.
        browser.call("Page.addScriptToEvaluateOnNewDocument",
                     source=f"window.gsTestHooks = {{fixedStep: 1 / 60, pauseAt: {FIRST_PAUSE}}};"
                     + page_parts.RECORD_VIBRATIONS)
        browser.call("Page.navigate", url=self.url + query)
        self.wait_frame(browser, FIRST_PAUSE)

    @staticmethod
    def reload(browser):
        """Reloads the page and waits for the new document (the old one may still answer)."""
        browser.evaluate("window.gsBeforeReload = true")
        browser.call("Page.reload")
        browser.wait_for("window.gsBeforeReload === undefined", 30, "the reloaded page")

    @staticmethod
    def wait_frame(browser, frame):
        browser.wait_for(f"typeof Module === 'object' && Module.gsFrames === {frame}", 90,
                         f"frame {frame}")
        time.sleep(0.2)  # the last frame reaches the screen

    @staticmethod
    def play_to(browser, frame):
        """Lets the paused game play on to `frame`, where it pauses again."""
        browser.evaluate(f"window.gsTestHooks.pauseAt = {frame}; window.gsTestHooks.paused = false; true")
        Walk.wait_frame(browser, frame)

    @staticmethod
    def point(browser, fraction):
        width, height = browser.evaluate("[window.innerWidth, window.innerHeight]")
        # The game letterboxes its 16:9 view in the page.
        scale = min(width / 16, height / 9)
        view_w, view_h = 16 * scale, 9 * scale
        return ((width - view_w) / 2 + fraction[0] * view_w, (height - view_h) / 2 + fraction[1] * view_h)

    def press(self, browser, fraction, by_touch):
        x, y = self.point(browser, fraction)
        if by_touch:
            browser.touch("touchStart", x, y)
        else:
            browser.call("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y)
            browser.mouse("mousePressed", x, y)

    def release(self, browser, fraction, by_touch):
        x, y = self.point(browser, fraction)
        if by_touch:
            browser.touch("touchEnd", x, y)
        else:
            browser.mouse("mouseReleased", x, y)

    def no_errors(self, browser, what):
        bad = [line for line in browser.console if re.search(r"exception|Aborted|RuntimeError|abort\(", line)]
        self.check(not bad, f"{what}: no error in the page" + (f" ({bad[0][:200]})" if bad else ""))
        # The game's information lines are the console's plain lines, never its warnings;
        # every file the page asks for is there (its icon too).
        misfiled = [text for level, text in browser.console_levels if text.startswith("[info]") and level != "log"]
        self.check(not misfiled, f"{what}: information lines at the console's log level"
                   + (f" ({misfiled[0][:120]})" if misfiled else ""))
        self.check(not browser.failed_requests, f"{what}: every file the page asks for is there"
                   + (f" ({browser.failed_requests[0]})" if browser.failed_requests else ""))

    def stored_profile_size(self, browser):
        # IDBFS keeps one record per file, keyed by its path, in a database named after the folder.
        return browser.evaluate(f"""new Promise(function (done) {{
            var open = indexedDB.open({PROFILE_DIR!r});
            open.onerror = function () {{ done(-1); }};
            open.onsuccess = function () {{
                var db = open.result;
                if (!db.objectStoreNames.contains('FILE_DATA')) {{ done(-1); return; }}
                var get = db.transaction('FILE_DATA').objectStore('FILE_DATA').get({PROFILE_DIR + '/profile.db'!r});
                get.onsuccess = function () {{ done(get.result && get.result.contents ? get.result.contents.length : -1); }};
                get.onerror = function () {{ done(-1); }};
            }};
        }})""")

    def menu_to_fart(self, browser, prefix, by_touch):
        """From the start-up scene through the main menu into the tutorial's street level, and
        the fart button held there."""
        self.shot(browser, f"{prefix}-daily-reward")
        self.click_or_tap(browser, DAY_ONE, by_touch)
        self.play_to(browser, CONSENT_SHOWN)
        self.shot(browser, f"{prefix}-consent")
        self.click_or_tap(browser, CONSENT_NO, by_touch)
        self.play_to(browser, MENU_SHOWN)
        self.shot(browser, f"{prefix}-main-menu")
        self.click_or_tap(browser, TUTORIAL_BUTTON, by_touch)
        self.play_to(browser, TUTORIAL_SHOWN)
        self.shot(browser, f"{prefix}-tutorial")
        self.click_or_tap(browser, MESSAGE_OK, by_touch)
        self.play_to(browser, MESSAGE_GONE)
        self.press(browser, FART_BUTTON, by_touch)
        self.play_to(browser, FART_HELD)
        self.shot(browser, f"{prefix}-fart-held")
        self.release(browser, FART_BUTTON, by_touch)
        self.play_to(browser, FART_RELEASED)

    def click_or_tap(self, browser, fraction, by_touch):
        x, y = self.point(browser, fraction)
        if by_touch:
            browser.tap(x, y)
        else:
            browser.click(x, y)

    def desktop(self):
        browser = cdp.Browser(1280, 720)
        try:
            self.open(browser, "?seed=11")
            self.menu_to_fart(browser, "desktop", by_touch=False)
            page_parts.hidden_page_pauses(self, browser, "desktop")
            self.no_errors(browser, "desktop")
            # The coins of the daily reward reach the browser's storage; after a reload the
            # menu shows them, and the reward is not offered again.
            browser.evaluate("window.gsTestHooks.pauseAt = -1; window.gsTestHooks.paused = false; true")
            deadline, size = time.time() + 20, -1
            while time.time() < deadline and size <= 0:
                size = self.stored_profile_size(browser)
                time.sleep(0.2)
            self.check(size > 0, f"profile kept in the browser storage ({size} bytes)")
            time.sleep(1.0)
            browser.wait_for("!Module.gsStorage.busy", 20, "the last write to the browser storage")
            self.reload(browser)
            self.wait_frame(browser, REWARD_SHOWN)
            self.shot(browser, "desktop-after-reload")
            self.no_errors(browser, "desktop after the reload")
            page_parts.installable_and_offline(self, browser)
        finally:
            browser.close()

    def phone(self):
        browser = cdp.Browser(844, 390)
        try:
            browser.call("Emulation.setDeviceMetricsOverride", width=844, height=390,
                         deviceScaleFactor=2, mobile=True)
            browser.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
            self.open(browser, "?seed=12")
            page_parts.canvas_is_the_view(self, browser, "phone landscape", (693, 390), 2)
            self.menu_to_fart(browser, "phone", by_touch=True)
            page_parts.vibrated(self, browser)
            # Turned to portrait: the page and the canvas follow, the game letterboxes.
            browser.call("Emulation.setDeviceMetricsOverride", width=390, height=844,
                         deviceScaleFactor=2, mobile=True, screenOrientation={"type": "portraitPrimary", "angle": 0})
            browser.evaluate("window.dispatchEvent(new Event('resize'))")
            self.play_to(browser, FART_RELEASED + 30)
            page_parts.canvas_is_the_view(self, browser, "phone portrait", (390, 219), 2)
            page_parts.turn_the_phone_shown(self, browser)
            self.shot(browser, "phone-portrait")
            # Turned back: the street waits on its pause panel, as after any loss of view.
            browser.call("Emulation.setDeviceMetricsOverride", width=844, height=390,
                         deviceScaleFactor=2, mobile=True, screenOrientation={"type": "landscapePrimary", "angle": 90})
            browser.evaluate("window.dispatchEvent(new Event('resize'))")
            self.play_to(browser, FART_RELEASED + 60)
            self.check(browser.evaluate("document.getElementById('notice').hidden"),
                       "phone landscape again: the turn-your-phone screen is gone")
            self.shot(browser, "phone-paused-after-turning")
            self.no_errors(browser, "phone")
        finally:
            browser.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", required=True, help="folder for the screenshots")
    parser.add_argument("--update-references", action="store_true")
    args = parser.parse_args()
    out = Path(args.out).resolve()
    out.mkdir(parents=True, exist_ok=True)
    server = subprocess.Popen([sys.executable, str(ROOT / "scripts" / "serve-web.py"), "--port", "0", "--quiet"],
                              stdout=subprocess.PIPE, text=True)
    try:
        line = server.stdout.readline()
        match = re.search(r"http://127\.0\.0\.1:\d+/", line)
        if not match:
            print(f"browser: the page server did not start ({line.strip()})")
            return 1
        walk = Walk(match.group(0), out, args.update_references)
        parts = [walk.desktop, walk.phone] + [lambda p=p: p(walk) for p in page_parts.PARTS + (shared_board.shared_board,)]
        for part in parts:
            try:
                part()
            except Exception as error:  # a part that cannot go on is one failure, the next part still runs
                name = getattr(part, "__defaults__", None) and part.__defaults__[0].__name__ or part.__name__
                walk.check(False, f"{name}: {type(error).__name__}: {error}")
        print(f"browser: {walk.passed} passed, {walk.failed} failed")
        return 0 if walk.failed == 0 else 1
    finally:
        server.terminate()
        server.wait(timeout=10)


if __name__ == "__main__":
    sys.exit(main())
