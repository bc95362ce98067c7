#!/usr/bin/env python3
"""The web build under node against the native build: the headless demo's result line for
three seeds, games recorded on the web replayed natively, and a screenshot, which must match
within 2 per channel. Each run is the
README's command as written, from the repository's root, with nothing in the environment
telling node where Debian's modules are; a run without the game's files must fail."""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

import png

SEEDS = (1, 2, 3)
SCREENSHOT_FRAMES = 90
ROOT = Path(__file__).resolve().parent.parent.parent


def node_command(page_dir):
    script = Path(page_dir).resolve() / "index.js"
    try:
        script = script.relative_to(ROOT)
    except ValueError:
        pass
    return ["node", str(script)]


def run(command, env, cwd=ROOT):
    done = subprocess.run(command, capture_output=True, text=True, env=env, cwd=cwd, timeout=900)
    return done.returncode, done.stdout, done.stderr


def demo_line(output):
    lines = [line for line in output.splitlines() if line.startswith("demo:")]
    return lines[-1] if lines else None


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--native", required=True, help="the native gassy-street")
    parser.add_argument("--page", required=True, help="the folder of the web build")
    parser.add_argument("--out", required=True, help="folder for the screenshots")
    args = parser.parse_args()
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    env.pop("NODE_PATH", None)
    out = Path(args.out).resolve()
    out.mkdir(parents=True, exist_ok=True)
    passed = failed = 0

    def check(ok, text):
        nonlocal passed, failed
        print(("ok    " if ok else "FAIL  ") + text, flush=True)
        if ok:
            passed += 1
        else:
            failed += 1

    for seed in SEEDS:
        flags = ["--headless", "--demo", "--seed", str(seed)]
        native_rc, native_out, native_err = run([args.native] + flags, env)
        web_rc, web_out, web_err = run(node_command(args.page) + flags, env)
        native, web = demo_line(native_out), demo_line(web_out)
        same = native_rc == 0 and web_rc == 0 and native is not None and native == web
        check(same, f"demo seed {seed}: native [{native}] web [{web}]")
        if not same:
            sys.stderr.write(f"native exit {native_rc}:\n{native_err[-2000:]}\n"
                             f"web exit {web_rc}:\n{web_err[-2000:]}\n")

    # A game recorded by the web build replays natively to the same result: the file is the
    # same on both, and so is the game it plays (a level game and a record game).
    for name, game in (("level", ["--seed", "5"]),
                       ("record", ["--seed", "6", "--player", "human", "--game-type", "Record",
                                   "--chapter", "3"])):
        with tempfile.TemporaryDirectory(prefix="gassy-web-replay-") as folder:
            replay = Path(folder) / f"web-{name}.replay"
            web_rc, web_out, web_err = run(node_command(args.page) + ["--headless", "--demo"] + game
                                           + ["--record", "/host" + str(replay)], env)
            native_rc, native_out, native_err = run([args.native, "--replay", str(replay)], env)
            web, native = demo_line(web_out), demo_line(native_out)
            same = web_rc == 0 and native_rc == 0 and web is not None and web == native
            check(same, f"{name} game recorded on the web, replayed natively: web [{web}] "
                  f"native [{native}]")
            if not same:
                sys.stderr.write(f"web exit {web_rc}:\n{web_err[-2000:]}\n"
                                 f"native exit {native_rc}:\n{native_err[-2000:]}\n")

    native_png, web_png = out / "native-screenshot.png", out / "web-screenshot.png"
    for p in (native_png, web_png):
        p.unlink(missing_ok=True)
    flags = ["--frames", str(SCREENSHOT_FRAMES), "--seed", "4"]
    # Both on a new profile: the player's own would show what the player has done. Under node
    # the web build has no audio device and says so on screen: the native run is left without
    # one too (an audio driver that does not exist), so both draw the same screen.
    silent = dict(env, SDL_AUDIODRIVER="none")
    with tempfile.TemporaryDirectory(prefix="gassy-web-native-") as native_profile:
        native_rc, _, native_err = run([args.native, "--screenshot", str(native_png),
                                        "--data-dir", native_profile] + flags, silent)
    # Under node the machine's files are below /host; the web run's profile stays in its memory.
    web_rc, _, web_err = run(node_command(args.page) + ["--screenshot", "/host" + str(web_png),
                                                        "--data-dir", "/new-profile"] + flags,
                             env)
    if native_rc != 0 or web_rc != 0 or not native_png.exists() or not web_png.exists():
        check(False, f"screenshot: native exit {native_rc}, web exit {web_rc}")
        sys.stderr.write(native_err[-2000:] + "\n" + web_err[-2000:] + "\n")
    else:
        differing = png.exact_difference(png.read(native_png), png.read(web_png), tolerance=2)
        check(differing == 0, f"screenshot of frame {SCREENSHOT_FRAMES}: "
              f"{'different sizes' if differing is None else f'{differing} pixels differ by more than 2'}"
              f" ({native_png.name}, {web_png.name})")
    # The script without its data package and wasm file next to it: a clear failure.
    with tempfile.TemporaryDirectory(prefix="gassy-web-alone-") as alone:
        shutil.copy(Path(args.page) / "index.js", alone)
        rc, out_text, err_text = run(node_command(alone) + ["--headless", "--demo"], env, alone)
        check(rc != 0 and "could not be loaded" in err_text and demo_line(out_text) is None,
              f"without its files: exit {rc}, says [{err_text.strip().splitlines()[-1] if err_text.strip() else ''}]")
    print(f"node runs: {passed} passed, {failed} failed")
    return 0 if failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
