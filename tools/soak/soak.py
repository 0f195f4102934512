#!/usr/bin/env python3
"""Plays the game in a real window for a long while, through every screen that opens from Main, from the Map and from
the screens over Main, and tells the game's resident size as it goes: the peak, and where it stood after each round.
It also times every closing: from the press to the first presented frame that shows the screen gone, as answers.c
(preloaded into the game) sees it, and prints each closing's times and the worst.

    tools/soak/soak.py [BUILD_DIR] --save GAME_DATA.json [--minutes 20]

GAME_DATA.json is a saved game, as the preference `GameData` holds it; one of a late area reaches every screen. The
game runs under an Xvfb of its own and is driven with xdotool; SDL_RENDER_DRIVER chooses the renderer as usual. Each
round opens every screen in turn, lets it stand a moment, and closes it. Needs xvfb, xdotool, a C compiler and SDL2's
headers.

Besides what opens by an opener, a round plays a few tours of screens that open otherwise: a summoned hero's reveal and
its close-up, the cards' details, a hero's large view, the rewarded video, and a visit to the event's area, its wheel
and its exit, which brings "Welcome back" on the return. Not reached: Start and Consent, seen once at the program's
start; Tutorial, which only a new game shows; RandomBonus, offered only now and then; Rating, which waits for an event
area's fifth cave."""
import argparse, atexit, concurrent.futures, itertools, json, os, pathlib, shutil, subprocess, sys, tempfile, time

parser = argparse.ArgumentParser()
parser.add_argument("build", nargs="?", default="build")
parser.add_argument("--save", required=True)
parser.add_argument("--minutes", type=float, default=20)
args = parser.parse_args()
build = pathlib.Path(args.build).resolve()
work = pathlib.Path(tempfile.mkdtemp(prefix="soak-"))
atexit.register(shutil.rmtree, work, True)  # Its copies of the save, however the soak ends.
W, H = 900, 1600
folders = itertools.count()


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
    # The videos play, as in the game's window.
    out = subprocess.run([str(build / "playtest"), "--data", str(folder), "--videos", "ready"], input=script, text=True,
                         capture_output=True).stdout.splitlines()
    return [json.loads(line) for line in out if line.startswith("{")]


def centre(button):
    return button["x"] + button["w"] // 2, button["y"] + button["h"] // 2


def in_sight(look, name):
    """Where the first button of that name lies in sight, by its centre, or None: a real window does not scroll for a
    tap."""
    return next((centre(b) for b in look["buttons"]
                 if b["name"] == name and b["enabled"] and 0 <= centre(b)[1] < H and 0 <= centre(b)[0] < W), None)


def opens(name):
    """An opener, or what opens a screen besides: a video, and the first hero's large view."""
    return name.startswith(("Open", "WatchAd:")) or name == "GetHeroViewId:1"


def openers(look):
    """Where each kind of opener lies in sight, the first of its name."""
    found = {}
    for b in look["buttons"]:
        if opens(b["name"]) and b["name"] not in found and in_sight(look, b["name"]):
            found[b["name"]] = in_sight(look, b["name"])
    return found


def visit(before, name):
    """Taps name after the taps `before` on a fresh copy of the save, looks, and closes it: what it opened, where its
    Close lies, and what stood open after the closing; None if name opened nothing, did not close, or does not open
    the same again after the closing, as a reward claimed once does not: a round must find the game as it left it."""
    script = "start\nwait 6\n" + "".join(f"tap {each}\nwait 1.5\n" for each in before)
    again = "".join(f"tap {each}\nwait 1.5\n" for each in before[len(before) - 1:])
    answers = play(prepared(work / f"layout{next(folders)}"),
                   script + f"tap {name}\nwait 1.5\nlook\ntap Close\nwait 1\nlook\n{again}tap {name}\nwait 1.5\n"
                            "look\n")[2 + 2 * len(before):]
    if len(answers) != 9 + 2 * len(before[len(before) - 1:]) or not (answers[0].get("ok") and answers[3].get("ok")):
        return None
    if "screens" not in answers[2] or answers[-1].get("screens") != answers[2]["screens"]:
        return None
    return answers[2], next(centre(b) for b in answers[2]["buttons"] if b["name"] == "Close"), answers[5]["screens"]


def visits(before, names):
    """What each of names opens after the taps `before`, looked at four at a time."""
    with concurrent.futures.ThreadPoolExecutor(4) as pool:
        found = dict(zip(names, pool.map(lambda name: visit(before, name), names)))
    return {name: seen for name, seen in found.items() if seen}


def route():
    """The screens to open, each as the taps that open it, the one that closes it and the name of that closing, found
    with the playtest tool on copies of the save: what opens from Main, and what opens from each of those."""
    main = openers(play(prepared(work / f"layout{next(folders)}"), "start\nwait 6\nlook\n")[-1])
    steps = []
    for name, (look, close, after) in visits([], list(main)).items():
        screen = look["screens"][-1]
        if after != ["Main"] or screen == "Main":
            continue
        steps.append(([main[name]], close, screen))
        inner = {each: at for each, at in openers(look).items() if each not in main}
        for each, (shown, inner_close, left) in visits([name], list(inner)).items():
            if shown["screens"][-1] == screen:
                continue
            steps.append(([main[name], inner[each]], inner_close, shown["screens"][-1]))
            if left == ["Main"]:
                continue  # its closing closes both
            if left[-1] != screen:
                steps.pop()
                continue
            # Close the first screen too: its closing after the other's.
            steps.append(([], close, f"{screen} after {shown['screens'][-1]}"))
    return steps


# Tours: ("tap", name, seconds to let it stand) and ("close", name, what the closing is called), in turn from Main,
# back to Main. A closing ends a step; the taps before it open what it closes.
TOURS = [
    [("tap", "OpenSummon", 1.5), ("tap", "NewLowHero", 4), ("tap", "OpenNewHeroCloseUp", 1.5),
     ("close", "Close", "HeroView over the reveal"), ("close", "CloseHeroDisplay", "the reveal"),
     ("close", "Close", "Summon after its reveal")],
    [("tap", "OpenCards", 1.5), ("tap", "SetCardSet:2", 1), ("tap", "SetActiveCard:1", 1), ("tap", "SetCardSet:3", 1),
     ("tap", "SetActiveCard:2", 1), ("close", "Close", "Cards after its details")],
    [("tap", "OpenEvent", 1.5), ("tap", "StartDungeonEvent", 4), ("tap", "OpenWheel", 1.5), ("close", "Close", "Wheel"),
     ("tap", "OpenExitEvent", 1.5), ("close", "Close", "ExitEvent"), ("tap", "OpenExitEvent", 1.5),
     ("tap", "ExitEvent", 4), ("close", "Close", "Offline")],
]


def tour(moves):
    """The steps of a tour, found on a fresh copy of the save: it is played twice, and taken only if each tap finds its
    button in sight at the same place both times and the tour ends on Main; else None."""
    script = "start\nwait 6\n" + 2 * "".join(f"look\ntap {name}\nwait {seconds}\n" if kind == "tap" else
                                             f"look\ntap {name}\nwait 1\n" for kind, name, seconds in moves) + "look\n"
    answers = play(prepared(work / f"layout{next(folders)}"), script)[2:]
    if len(answers) != 6 * len(moves) + 1 or not all(a.get("ok") for a in answers) or answers[-1]["screens"] != ["Main"]:
        return None
    places = [in_sight(answers[3 * i], name) for i, (_, name, _) in enumerate(moves + moves)]
    if None in places or places[:len(moves)] != places[len(moves):]:
        return None
    steps, opening = [], []
    for (kind, _, then), at in zip(moves, places):
        if kind == "tap":
            opening.append([*at, then])  # `then`: the seconds that it stands
        else:
            steps.append((opening, at, then))  # `then`: the name of the closing
            opening = []
    return steps


def resident(pid):
    sizes = {}
    for line in pathlib.Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith(("VmRSS:", "VmHWM:")):
            sizes[line.split(":")[0]] = int(line.split()[1]) / 1024
    return sizes


steps = route()
for moves in TOURS:
    found = tour(moves)
    if found:
        steps += found
    else:
        print(f"left out, as it does not play the same twice on this save: the tour to {moves[-1][2]}", flush=True)
if not steps:
    sys.exit("the save opens no screen that closes again")
print(f"{len(steps)} closings a round: " + ", ".join(screen for _, _, screen in steps), flush=True)
data = prepared(work / "data")
shim, answers = work / "answers.so", work / "answers.log"
subprocess.run(["sh", "-c", f'cc -O2 -shared -fPIC -o "{shim}" "{pathlib.Path(__file__).parent / "answers.c"}" '
                            f'$(sdl2-config --cflags) -ldl'], check=True)
closings = {}


def answer(seen):
    """The time in ms from the last press that answers.c saw to the frame that showed its change, or None."""
    lines = answers.read_text().splitlines()[seen:]
    last = max((i for i, line in enumerate(lines) if line.startswith("press")), default=None)
    if last is None:
        return None
    shown = [line.split() for line in lines[last + 1:] if line.startswith("answer")]
    return float(shown[0][3]) if shown else None


# Room for the window at its full size, whatever the title bar would take.
xvfb = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", f"{W}x{H + 100}x24", "-nolisten", "tcp"],
                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
try:
    display = ":" + xvfb.stdout.readline().strip()
    env = {**os.environ, "DISPLAY": display, "SDL_AUDIODRIVER": "dummy", "LD_PRELOAD": str(shim),
           "SOAK_ANSWERS": str(answers)}
    env.pop("SDL_VIDEODRIVER", None)
    game = subprocess.Popen([str(build / "underhoard"), "--data", str(data)], env=env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    x = lambda *a: subprocess.run(["xdotool", *map(str, a)], env=env, check=False, capture_output=True, text=True)
    try:
        time.sleep(9)
        window = x("search", "--name", "Underhoard").stdout.split()[0]
        tap = lambda at: x("mousemove", "--window", window, *at, "click", "1")
        began, rounds, peak = time.monotonic(), 0, resident(game.pid)["VmHWM"]
        growth = [f"start {peak:.0f}"]
        while time.monotonic() - began < 60 * args.minutes:
            if game.poll() is not None:
                sys.exit(f"the game ended with status {game.returncode} in round {rounds + 1}")
            this_round = []
            for opening, close, screen in steps:
                for at in opening:
                    tap(at[:2])
                    time.sleep(at[2] if len(at) > 2 else 1.5)
                time.sleep(1)
                seen = len(answers.read_text().splitlines()) if answers.exists() else 0
                tap(close)
                time.sleep(1)
                closings.setdefault(screen, []).append(answer(seen))
                this_round.append((closings[screen][-1], screen))
                now = resident(game.pid)["VmHWM"]
                if now > peak + 0.5:
                    growth.append(f"{screen} +{now - peak:.0f} (round {rounds + 1})")
                peak = max(peak, now)
            rounds += 1
            sizes = resident(game.pid)
            timed = max(((t, screen) for t, screen in this_round if t is not None), default=(0, "none timed"))
            unseen = [screen for t, screen in this_round if t is None]
            print(f"round {rounds} at {(time.monotonic() - began) / 60:.1f} min: resident {sizes['VmRSS']:.0f} MB, "
                  f"peak {sizes['VmHWM']:.0f} MB; slowest closing {timed[0]:.0f} ms ({timed[1]})"
                  + (f"; not seen to close: {', '.join(unseen)}" if unseen else ""), flush=True)
        print(f"peak resident size over {rounds} rounds, {args.minutes:g} minutes: {peak:.0f} MB")
        print("the peak grew, in MB, in: " + ", ".join(growth))
        for screen, times in closings.items():
            shown = [t for t in times if t is not None]
            print(f"closing {screen}: " + " ".join("-" if t is None else f"{t:.0f}" for t in times) + " ms"
                  + (f", worst {max(shown):.0f} ms" if shown else ""))
        every = [(t, screen) for screen, times in closings.items() for t in times if t is not None]
        worst = max(every, default=(0, "none"))
        print(f"closings: {len(every)} timed of {sum(map(len, closings.values()))}, worst {worst[0]:.0f} ms ({worst[1]}), "
              f"{sum(t > 50 for t, _ in every)} over 50 ms")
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
