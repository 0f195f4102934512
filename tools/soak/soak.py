#!/usr/bin/env python3
"""Plays the game in a real window for a long while, through every screen that opens from Main and from the Map, and
tells the game's resident size as it goes: the peak, and where it stood after each round.

    tools/soak/soak.py [BUILD_DIR] --save GAME_DATA.json [--minutes 20]

GAME_DATA.json is a saved game, as the preference `GameData` holds it; one of a late area reaches every screen. The
game runs under an Xvfb of its own and is driven with xdotool; SDL_RENDER_DRIVER chooses the renderer as usual. Each
round opens every screen in turn, lets it stand a moment, and closes it. Needs xvfb and xdotool."""
import argparse, json, os, pathlib, subprocess, sys, tempfile, time

parser = argparse.ArgumentParser()
parser.add_argument("build", nargs="?", default="build")
parser.add_argument("--save", required=True)
parser.add_argument("--minutes", type=float, default=20)
args = parser.parse_args()
build = pathlib.Path(args.build).resolve()
work = pathlib.Path(tempfile.mkdtemp(prefix="soak-"))
W, H = 900, 1600


def prepared(folder):
    folder.mkdir()
    text = pathlib.Path(args.save).read_text()
    script = "".join(f"set {key} {value}\n" for key, value in [
        ("userDialogShown", '"consentedDialog"'), ("newUIVersion", '"hasNewUIVersion"'), ("GameData", json.dumps(text))])
    subprocess.run([str(build / "playtest"), "--data", str(folder)], input=script, text=True, check=True,
                   stdout=subprocess.DEVNULL)
    (folder / "lock").unlink(missing_ok=True)
    return folder


def play(folder, script):
    out = subprocess.run([str(build / "playtest"), "--data", str(folder)], input=script, text=True,
                         capture_output=True).stdout.splitlines()
    return [json.loads(line) for line in out if line.startswith("{")]


def centre(button):
    return button["x"] + button["w"] // 2, button["y"] + button["h"] // 2


def openers(look):
    return {b["name"]: centre(b) for b in look["buttons"] if b["name"].startswith("Open") and b["enabled"]}


def visits(folder, before, names):
    """Taps each name after the taps `before`, looks, and goes back: what each opened, and where its Close lies."""
    script = "start\nwait 6\n" + "".join(f"tap {name}\nwait 1.5\n" for name in before)
    for name in names:
        script += f"tap {name}\nwait 1.5\nlook\ntap Close\nwait 1\n"
    answers = play(folder, script)[2 + 2 * len(before):]
    seen = {}
    for index, name in enumerate(names):
        tapped, _, look, closed, _ = answers[5 * index:5 * index + 5]
        if tapped.get("ok") and closed.get("ok") and "screens" in look:
            seen[name] = (look, next(centre(b) for b in look["buttons"] if b["name"] == "Close"))
    return seen


def route():
    """The screens to open, each as the taps that open it and the one that closes it, found with the playtest tool on
    a copy of the save: what opens from Main, and what opens from the Map."""
    layout = prepared(work / "layout")
    main = openers(play(layout, "start\nwait 6\nlook\n")[-1])
    steps = []
    for name, (look, close) in visits(layout, [], list(main)).items():
        steps.append(([main[name]], close, look["screens"][-1]))
        if name != "OpenMap":
            continue
        inner = openers(look)
        for each, (shown, inner_close) in visits(layout, [name], list(inner)).items():
            # Open the Map, the screen over it, close that, then the Map: the Map's closing after the screen's.
            steps.append(([main[name], inner[each]], inner_close, shown["screens"][-1]))
            steps.append(([], close, "Map"))
    return steps


def resident(pid):
    sizes = {}
    for line in pathlib.Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith(("VmRSS:", "VmHWM:")):
            sizes[line.split(":")[0]] = int(line.split()[1]) / 1024
    return sizes


steps = route()
print(f"{len(steps)} steps a round: " + " ".join(screen for _, _, screen in steps), flush=True)
data = prepared(work / "data")
# Room for the window at its full size, whatever the title bar would take.
xvfb = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", f"{W}x{H + 100}x24", "-nolisten", "tcp"],
                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
try:
    display = ":" + xvfb.stdout.readline().strip()
    env = {**os.environ, "DISPLAY": display, "SDL_AUDIODRIVER": "dummy"}
    env.pop("SDL_VIDEODRIVER", None)
    game = subprocess.Popen([str(build / "underhoard"), "--data", str(data)], env=env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    x = lambda *a: subprocess.run(["xdotool", *map(str, a)], env=env, check=False, capture_output=True, text=True)
    try:
        time.sleep(9)
        window = x("search", "--name", "Underhoard").stdout.split()[0]
        tap = lambda at: x("mousemove", "--window", window, *at, "click", "1")
        began, rounds, peak = time.monotonic(), 0, 0
        while time.monotonic() - began < 60 * args.minutes:
            if game.poll() is not None:
                sys.exit(f"the game ended with status {game.returncode} in round {rounds + 1}")
            for opening, close, screen in steps:
                for at in opening:
                    tap(at)
                    time.sleep(1.5)
                time.sleep(1)
                tap(close)
                time.sleep(1)
                peak = max(peak, resident(game.pid)["VmHWM"])
            rounds += 1
            sizes = resident(game.pid)
            print(f"round {rounds} at {(time.monotonic() - began) / 60:.1f} min: resident {sizes['VmRSS']:.0f} MB, "
                  f"peak {sizes['VmHWM']:.0f} MB", flush=True)
        print(f"peak resident size over {rounds} rounds, {args.minutes:g} minutes: {peak:.0f} MB")
    finally:
        game.terminate()
        try:
            game.wait(10)
        except subprocess.TimeoutExpired:
            game.kill()
            game.wait()
finally:
    xvfb.terminate()
    xvfb.wait()
