"""The page as a phone game, for browser_walk.py: the view and its backing store, vibration,
the turn-your-phone screen, pausing when the page leaves the player's view, installing and
playing offline, one tab at a time, progress kept when the browser is killed, idle screens
drawn rarely, the download on a slow connection (whose figures are printed) and the CJK
fonts, which only a player of those languages waits for."""
import base64
import csv
import json
import re
import shutil
import sqlite3
import tempfile
import time
from pathlib import Path

import cdp

ROOT = Path(__file__).resolve().parent.parent.parent
PROFILE_DIR = "/home/web_user/.local/share/gassy-street"
FART_RELEASED = 1240  # the walk's frame after the tutorial's fart

# Every vibration the page asks for, for the test to read.
RECORD_VIBRATIONS = (" window.gsVibrations = [];"
                     " navigator.vibrate = function (p) { window.gsVibrations.push(p); return true; };")


def sheet_text(key, language="English"):
    with (ROOT / "content" / "Localization.csv").open(encoding="utf-8", newline="") as f:
        for row in csv.DictReader(f):
            if row["Key"] == key:
                return row[language]
    raise KeyError(key)


def canvas_is_the_view(walk, browser, what, css, ratio):
    """The canvas is exactly the game's 16:9 view, and its backing store as many device
    pixels as that area has, not the whole page's."""
    w, h, bw, bh = browser.evaluate("[canvas.clientWidth, canvas.clientHeight, canvas.width, canvas.height]")
    walk.check(abs(w - css[0]) <= 1 and abs(h - css[1]) <= 1,
               f"{what}: the canvas is the drawn view ({w}x{h} CSS px, want {css[0]}x{css[1]})")
    walk.check(abs(bw - w * ratio) <= ratio and abs(bh - h * ratio) <= ratio,
               f"{what}: its backing store matches it ({bw}x{bh} device px)")


def vibrated(walk, browser):
    """With the vibration setting on (a new profile's), the interface's taps vibrate the
    phone, with the pulses the game gives (20 ms light, 40 ms firm)."""
    pulses = browser.evaluate("window.gsVibrations")
    walk.check(len(pulses) > 0 and set(pulses) <= {20, 40},
               f"phone: taps vibrate ({sorted(set(pulses))} ms, {len(pulses)} pulses)")


def notice(browser):
    return browser.evaluate("[document.getElementById('notice').hidden,"
                            " document.getElementById('notice-title').textContent]")


def turn_the_phone_shown(walk, browser):
    hidden, title = notice(browser)
    walk.check(not hidden and title == sheet_text("Page.TurnPhone"),
               f"phone portrait: the turn-your-phone screen shows ({title!r})")


def hidden_page_pauses(walk, browser, prefix):
    """The page hidden (another tab, the phone's home screen) and shown again between two
    frames, as a browser that runs no frame while hidden does: the sound stops at once and
    the street comes back on its pause panel."""
    browser.evaluate("""(function () {
        Object.defineProperty(document, 'visibilityState', {configurable: true, get: function () { return 'hidden'; }});
        Object.defineProperty(document, 'hidden', {configurable: true, get: function () { return true; }});
        document.dispatchEvent(new Event('visibilitychange'));
        return true; })()""")
    time.sleep(0.3)
    state = browser.evaluate("Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'")
    walk.check(state in ("suspended", "none"), f"{prefix}: a hidden page plays no sound (audio {state})")
    browser.evaluate("""(function () {
        delete document.visibilityState;
        delete document.hidden;
        document.dispatchEvent(new Event('visibilitychange'));
        return true; })()""")
    walk.play_to(browser, FART_RELEASED + 30)
    walk.shot(browser, f"{prefix}-paused-after-hidden")


def installable_and_offline(walk, browser):
    """After the first visit: nothing stops installing the page, its manifest asks for
    landscape, and with the network off a reload still reaches the main menu."""
    errors = browser.call("Page.getInstallabilityErrors").get("installabilityErrors")
    walk.check(errors == [], f"installable: no installability errors ({errors})")
    manifest = browser.call("Page.getAppManifest")
    data = json.loads(manifest.get("data") or "{}")
    walk.check(data.get("orientation") == "landscape" and len(data.get("icons", [])) >= 2
               and data.get("theme_color"), f"manifest: landscape, icons and a theme ({manifest.get('url')})")
    browser.wait_for("navigator.serviceWorker.controller !== null", 30, "the service worker controls the page")
    browser.wait_for("""caches.keys().then(function (names) {
            return Promise.all(names.map(function (n) { return caches.open(n).then(function (c) { return c.keys(); }); }));
        }).then(function (lists) { return [].concat.apply([], lists).length >= 8; })""", 30, "the files kept for offline")
    browser.call("Network.emulateNetworkConditions", offline=True, latency=0, downloadThroughput=0,
                 uploadThroughput=0)
    try:
        browser.console.clear()
        browser.failed_requests.clear()
        walk.reload(browser)
        walk.wait_frame(browser, 400)
        walk.shot(browser, "desktop-after-reload")
        walk.no_errors(browser, "desktop offline")
    finally:
        browser.call("Network.emulateNetworkConditions", offline=False, latency=0, downloadThroughput=-1,
                     uploadThroughput=-1)


STORED_FILES = f"""new Promise(function (done) {{
    var open = indexedDB.open({PROFILE_DIR!r});
    open.onerror = function () {{ done(null); }};
    open.onsuccess = function () {{
        var db = open.result;
        if (!db.objectStoreNames.contains('FILE_DATA')) {{ done(null); return; }}
        var files = {{}};
        var cursor = db.transaction('FILE_DATA').objectStore('FILE_DATA').openCursor();
        cursor.onsuccess = function () {{
            var at = cursor.result;
            if (!at) {{ done(files); return; }}
            if (at.value && at.value.contents) {{
                var bytes = at.value.contents, text = '';
                for (var i = 0; i < bytes.length; i += 8192)
                    text += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
                files[at.key] = btoa(text);
            }}
            at.continue();
        }};
        cursor.onerror = function () {{ done(null); }};
    }};
}})"""


def stored_rows(browser):
    """The profile the browser storage holds (its database and write-ahead log, as the next
    start reads them), as key -> value; None without one."""
    files = browser.evaluate(STORED_FILES)
    if not files or PROFILE_DIR + "/profile.db" not in files:
        return None
    with tempfile.TemporaryDirectory(prefix="gassy-web-stored-") as folder:
        for key, data in files.items():
            (Path(folder) / Path(key).name).write_bytes(base64.b64decode(data))
        db = sqlite3.connect(Path(folder) / "profile.db")
        try:
            return dict(db.execute("SELECT key, value FROM preferences"))
        finally:
            db.close()


def reward_day(rows):
    """The daily reward's next day, as the profile keeps it (-1 when not kept)."""
    for value in (rows or {}).values():
        match = re.search(r'"dailyRewardCurrnetDay"\s*:\s*(\d+)', str(value))
        if match:
            return int(match.group(1))
    return -1


def open_paused_at(walk, browser, url, frame):
    browser.call("Page.addScriptToEvaluateOnNewDocument",
                 source=f"window.gsTestHooks = {{fixedStep: 1 / 60, pauseAt: {frame}}};")
    browser.call("Page.navigate", url=url)
    walk.wait_frame(browser, frame)


def claim_day_one(walk, browser):
    """Claims the daily reward's first day on a game let run on freely."""
    browser.evaluate("window.gsTestHooks.pauseAt = -1; window.gsTestHooks.paused = false; true")
    x, y = walk.point(browser, (0.203, 0.514))
    browser.click(x, y)


def one_tab(walk):
    """A second tab of the game waits, saying so in the player's language, and writes
    nothing; when the first is closed it starts with the first one's progress."""
    browser = cdp.Browser(1280, 720)
    try:
        first = browser.new_tab(1280, 720)
        open_paused_at(walk, first, walk.url + "?seed=21", 400)
        claim_day_one(walk, first)
        first.wait_for(f"typeof Module === 'object' && Module.gsFrames > 460", 30, "frames after the claim")
        first.wait_for("!Module.gsStorage.busy", 20, "the first tab's write")
        kept = stored_rows(first)
        # The player plays in Japanese: the page's own texts follow the game's language.
        first.evaluate("localStorage.setItem('gassy-street.language', 'Japanese'); true")
        second = browser.new_tab(1280, 720)
        second.call("Page.navigate", url=walk.url + "?seed=22")
        second.wait_for("!document.getElementById('notice').hidden", 30, "the second tab's notice")
        hidden, title = notice(second)
        walk.check(title == sheet_text("Page.OtherTab", "Japanese"),
                   f"second tab: says the game is open in another tab, in Japanese ({title!r})")
        time.sleep(3)
        walk.check(second.evaluate("typeof Module !== 'object' || Module.gsFrames === undefined"),
                   "second tab: the game does not run")
        first.wait_for("!Module.gsStorage.busy", 20, "the first tab's write")
        now = stored_rows(first)
        walk.check(reward_day(kept) >= 1 and reward_day(now) == reward_day(kept),
                   f"second tab: the first tab's progress stays (reward day {reward_day(kept)} -> {reward_day(now)})")
        first.close()
        second.wait_for("document.getElementById('notice').hidden && typeof Module === 'object'"
                        " && Module.gsFrames > 30", 60, "the second tab's game after the first was closed")
        second.wait_for("!Module.gsStorage.busy", 20, "the second tab's write")
        walk.check(reward_day(stored_rows(second)) == reward_day(kept),
                   "second tab: starts once the first is closed, on the first one's progress")
        walk.no_errors(second, "second tab")
        second.close()
    finally:
        browser.close()


def kept_after_kill(walk):
    """The browser killed 200 ms after a claim (a phone's system ending it) keeps the claim."""
    profile = tempfile.mkdtemp(prefix="gassy-web-killed-")
    try:
        browser = cdp.Browser(1280, 720, profile=profile)
        try:
            open_paused_at(walk, browser, walk.url + "?seed=31", 400)
            browser.wait_for("!Module.gsStorage.busy", 20, "the new profile's write")
            before = reward_day(stored_rows(browser))
            asked = browser.evaluate("Module.gsStorage.asked")
            # Pressed while the game holds still: the claim is the first thing its next frame
            # does, and the write it asks for is the clock's start.
            x, y = walk.point(browser, (0.203, 0.514))
            browser.click(x, y)
            browser.evaluate("window.gsTestHooks.pauseAt = -1; window.gsTestHooks.paused = false; true")
            deadline = time.time() + 10
            while time.time() < deadline and browser.evaluate("Module.gsStorage.asked") <= asked:
                time.sleep(0.01)
            time.sleep(0.2)
        finally:
            browser.kill()
        browser = cdp.Browser(1280, 720, profile=profile)
        try:
            # Read on a page of the same address that does not start the game.
            browser.call("Page.navigate", url=walk.url + "manifest.webmanifest")
            time.sleep(0.5)
            after = reward_day(stored_rows(browser))
            walk.check(after == before + 1, f"killed 200 ms after a claim: the claim is kept "
                       f"(reward day {before} -> {after})")
        finally:
            browser.close()
    finally:
        shutil.rmtree(profile, ignore_errors=True)


COUNT_DISPLAY_FRAMES = ("window.gsTicks = 0;"
                        " (function tick() { window.gsTicks++; requestAnimationFrame(tick); })();")


def frames_and_script(browser, seconds):
    """(display frames, game frames, script seconds) over the next `seconds`."""
    def sample():
        metrics = {m["name"]: m["value"] for m in browser.call("Performance.getMetrics")["metrics"]}
        ticks, frames = browser.evaluate("[window.gsTicks, Module.gsFrames]")
        return ticks, frames, metrics["ScriptDuration"]
    start = sample()
    time.sleep(seconds)
    end = sample()
    return tuple(b - a for a, b in zip(start, end))


def idle_frames(walk):
    """Idle screens run few frames, as the native game draws rarely when nothing moves: the
    street's pause panel and a menu left alone run at most a third of the display's frames
    while a played street runs nearly all. The script time of each against playing is
    printed (the page's CPU figure)."""
    browser = cdp.Browser(1280, 720)
    try:
        browser.call("Performance.enable")
        browser.call("Page.addScriptToEvaluateOnNewDocument", source=COUNT_DISPLAY_FRAMES)
        browser.call("Page.navigate", url=walk.url + "?scene=RecordGameScene&autoplay&seed=41")
        browser.wait_for("typeof Module === 'object' && Module.gsFrames > 240", 60, "the record game")
        playing = frames_and_script(browser, 3)
        browser.evaluate("window.dispatchEvent(new FocusEvent('blur')); true")
        time.sleep(1)
        paused = frames_and_script(browser, 3)
        browser.evaluate("window.dispatchEvent(new FocusEvent('focus')); true")
        browser.call("Page.navigate", url=walk.url + "?scene=MainMenuScene&seed=42")
        # Past the frame on which the page renders its sounds (once, half a second in).
        browser.wait_for("typeof Module === 'object' && Module.gsFrames > 32", 60, "the main menu")
        time.sleep(1)
        menu = frames_and_script(browser, 3)
        for name, (ticks, frames, script) in (("playing", playing), ("paused", paused), ("idle menu", menu)):
            print(f"      {name}: {frames} game frames in {ticks} display frames, "
                  f"{script * 1000:.0f} ms of script in 3 s ({script / playing[2] * 100:.0f} % of playing)")
        walk.check(playing[1] >= 0.8 * playing[0], f"playing: a game frame on each display frame "
                   f"({playing[1]} of {playing[0]})")
        for name, (ticks, frames, _) in (("paused street", paused), ("idle menu", menu)):
            walk.check(frames * 3 <= ticks, f"{name}: few game frames ({frames} of {ticks} display frames)")
        walk.no_errors(browser, "idle screens")
    finally:
        browser.close()


MENU_DRAWN = "main menu's first frame drawn"

# Where the CJK fonts are when asked: their requests (start, end), whether the game's font
# folder holds each whole, when the page started the game and when its other files ended.
CJK_FONTS = """(function () {
    var entries = performance.getEntriesByType('resource');
    function timing(name) {
        var e = entries.filter(function (x) { return x.name.split('?')[0].endsWith('/' + name); })[0];
        return e ? [e.startTime, e.responseEnd] : null;
    }
    var folder = Module.FS.readdir('/fonts');
    return {
        started: window.gsGameStartedAt,
        others: Math.max(timing('index.wasm')[1], timing('index.data')[1]),
        fonts: gsLateFonts.map(function (name) {
            var file = name.split('/').pop();
            return [name, timing(name), folder.indexOf(file) >= 0 && Module.FS.stat('/fonts/' + file).size === gsFileSizes[name]];
        }),
    };
})()"""


def cjk_fonts(walk, browser, what, waited_for):
    """By the main menu the game's font folder holds the CJK fonts; a player of those
    languages waited for them, any other's game started without them."""
    fonts = browser.evaluate(CJK_FONTS)
    walk.check(len(fonts["fonts"]) == 6 and all(whole for _, _, whole in fonts["fonts"]),
               f"{what}: the six CJK fonts are in the game's font folder by the main menu")
    timings = [timing for _, timing, _ in fonts["fonts"] if timing]
    if waited_for:
        walk.check(len(timings) == 6 and all(end <= fonts["started"] for _, end in timings),
                   f"{what}: the game starts once the CJK fonts are here too")
    else:
        walk.check(len(timings) == 6 and all(start >= fonts["others"] - 1 for start, _ in timings),
                   f"{what}: the game starts without waiting for the CJK fonts (asked for once the "
                   f"rest was in, at {fonts['others'] / 1000:.2f} s)")


SPEAKS_JAPANESE = ("Object.defineProperty(navigator, 'language', {get: function () { return 'ja-JP'; }});"
                   " Object.defineProperty(navigator, 'languages', {get: function () { return ['ja-JP', 'ja']; }});")


def cjk_player(walk):
    """A player whose browser speaks Japanese, on a first visit: the page waits for the CJK
    fonts with the rest, so that no text of theirs is ever drawn without them."""
    browser = cdp.Browser(844, 390)
    try:
        browser.call("Page.addScriptToEvaluateOnNewDocument", source=SPEAKS_JAPANESE)
        browser.call("Page.navigate", url=walk.url + "?seed=52")
        browser.wait_for("typeof Module === 'object' && Module.gsFrames > 0", 60, "the Japanese player's game")
        deadline = time.time() + 30
        while time.time() < deadline and not any(MENU_DRAWN in line for line in browser.console):
            browser.evaluate("1")
            time.sleep(0.05)
        # (The game's own language, English on a new profile, is the page's from then on.)
        walk.check(browser.evaluate("fontsFirst") is True, "Japanese player: the page waits for the CJK fonts")
        cjk_fonts(walk, browser, "Japanese player", waited_for=True)
        unopened = [line for line in browser.console if "could not be opened" in line]
        walk.check(not unopened, "Japanese player: every font opens" + (f" ({unopened[0][:120]})" if unopened else ""))
        walk.no_errors(browser, "Japanese player")
    finally:
        browser.close()


def throttled_load(walk):
    """A phone on a mobile connection (9 Mbit/s down, 150 ms round trip), first visit: the
    page shows the download moving from its first bytes, then the main menu. The two times
    are printed."""
    browser = cdp.Browser(844, 390)
    try:
        browser.call("Emulation.setDeviceMetricsOverride", width=844, height=390, deviceScaleFactor=2, mobile=True)
        browser.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        browser.call("Network.emulateNetworkConditions", offline=False, latency=150,
                     downloadThroughput=9_000_000 / 8, uploadThroughput=2_000_000 / 8)
        browser.call("Page.addScriptToEvaluateOnNewDocument",
                     source="window.gsShares = []; setInterval(function () {"
                            " var s = window.gsDownloadShare; if (s !== undefined) window.gsShares.push(s); }, 50);")
        started = time.time()
        browser.call("Page.navigate", url=walk.url + "?seed=51")
        menu_at = None
        while time.time() - started < 60 and menu_at is None:
            browser.evaluate("1")  # takes in the console lines that arrived
            if any(MENU_DRAWN in line for line in browser.console):
                menu_at = time.time() - started
            time.sleep(0.05)
        first_bytes = browser.evaluate("performance.getEntriesByType('navigation')[0].responseStart")
        progress_at = browser.evaluate("window.gsFirstProgressAt")
        shares = browser.evaluate("window.gsShares")
        moving = sorted({round(s, 3) for s in shares if 0 < s < 1})
        print(f"      throttled first visit: page's first byte {first_bytes / 1000:.2f} s, download progress "
              f"shown {progress_at / 1000 if progress_at else float('nan'):.2f} s, main menu drawn "
              f"{menu_at if menu_at else float('nan'):.2f} s after navigation")
        walk.check(len(moving) >= 5, f"throttled: the download's progress moves ({len(moving)} steps seen)")
        walk.check(menu_at is not None, "throttled: the main menu is drawn")
        if menu_at is not None:
            cjk_fonts(walk, browser, "throttled", waited_for=False)
        walk.no_errors(browser, "throttled")
    finally:
        browser.close()


PARTS = (one_tab, kept_after_kill, idle_frames, cjk_player, throttled_load)
