#!/usr/bin/env python3
"""Plays the game in a real window for a while, as a player coming back after a long time away: it opens on
"Welcome back", takes the gold earned meanwhile, and goes through several screens by real clicks, again and again.
Fails if the game ends early or badly, if anything is written to standard error that a sanitizer reports, or if the
gold of the time away was not taken. Run it under xvfb-run, with a display of at least 900 by 1600.

    tests/window_play.py BUILD_DIR [SECONDS]"""
import json, os, pathlib, shutil, sqlite3, subprocess, sys, tempfile, time

build = pathlib.Path(sys.argv[1]).resolve()
seconds = float(sys.argv[2]) if len(sys.argv) > 2 else 60
work = pathlib.Path(tempfile.mkdtemp(prefix="window-play-"))

# A player who has done every tutorial, with three heroes in three caves of the first area, who left long ago.
TUTORIALS = ["IsTutorialDone", "IsItemsTutorialDone", "IsCardTutorialDone", "IsHeroTrainingTutorialDone",
             "IsCastleTutorialDone", "IsLibraryTutorialDone", "IsResetTutorialDone", "IsEventTutorialDone"]
HEROES = [[0] * 8] + [[id, 40, 3, 0, cave, cave, cave, 0] for cave, id in enumerate([11, 12, 13], start=1)]
SAVE = {**{flag: True for flag in TUTORIALS}, "AreaNumber": 1, "Cash": 5000.0, "SuperCash": 50.0,
        "playTimeSeconds": 1000, "GameRated": 2, "VolumeSounds": 0.0, "VolumeMusic": 0.0,
        "FarmNumberArray": json.dumps([3] + [0] * 9),
        "heroArray": json.dumps(HEROES), "heroSkillArray": json.dumps([[0, 0]] * len(HEROES)),
        "unlockedHeroes": json.dumps([0] * 10 + [1, 1, 1] + [0] * 27),
        "LastSavedDateTimesArray": json.dumps(["2020-01-01 00:00:00"] + [""] * 9)}


def playtest(folder, commands):
    out = subprocess.run([str(build / "playtest"), "--data", str(folder)], input="".join(c + "\n" for c in commands),
                         text=True, check=True, capture_output=True).stdout
    return [json.loads(line) for line in out.splitlines() if line.startswith("{")]


def prepared(folder):
    folder.mkdir()
    playtest(folder, [f"set {key} {json.dumps(value)}" for key, value in [
        ("userDialogShown", "consentedDialog"), ("newUIVersion", "hasNewUIVersion"), ("GameData", json.dumps(SAVE))]])
    (folder / "lock").unlink(missing_ok=True)
    return folder


def cash(folder):
    with sqlite3.connect(f"file:{folder / 'preferences.db'}?mode=ro", uri=True) as db:
        return json.loads(db.execute("SELECT value FROM preference WHERE key = 'GameData'").fetchone()[0])["Cash"]


# Where the buttons of each step lie, as the playtest tool lays them out on the same screen, and how much gold the time
# away brings.
STEPS = ["GetOfflineCash", "OpenSettings", "Close", "OpenMap", "Close", "OpenElevator", "Close", "OpenAlbum", "Close",
         "OpenBank", "Close"]
commands = ["start", "wait 3", "look", f"tap {STEPS[0]}", "wait 2", "get GameData", "look"]
for step in STEPS[1:]:
    commands += [f"tap {step}", "wait 1", "look"]
answers = playtest(prepared(work / "layout"), commands)
looks = [answer for answer in answers if "screens" in answer]
away = next(json.loads(a["value"])["Cash"] for a in answers if "value" in a) - SAVE["Cash"]
if looks[0]["screens"][-1] != "Offline" or away <= 0:
    sys.exit(f"the save does not open on Welcome back, with gold to take, but on {looks[0]['screens']}")
places = []
for step, look in zip(STEPS, looks):
    button = next((b for b in look["buttons"] if b["name"] == step), None)
    if button is None:
        sys.exit(f"no {step} on {look['screens']}")
    places.append((step, button["x"] + button["w"] // 2, button["y"] + button["h"] // 2))

data = prepared(work / "data")
log = open(work / "stderr.txt", "w+")
env = {**os.environ, "SDL_AUDIODRIVER": "dummy",
       # The GL driver keeps some of what it takes to the end; that is not the game's to free.
       "ASAN_OPTIONS": os.environ.get("ASAN_OPTIONS", "") + ":detect_leaks=0"}
game = subprocess.Popen([str(build / "underhoard"), "--data", str(data)], env=env, stdout=subprocess.DEVNULL,
                        stderr=log)
x = lambda *a: subprocess.run(["xdotool", *map(str, a)], capture_output=True, text=True).stdout.split()
failure = None
try:
    window = None
    for _ in range(120):
        time.sleep(0.5)
        if game.poll() is not None:
            break
        window = (x("search", "--onlyvisible", "--name", "^Underhoard$") or [None])[-1]
        if window:
            break
    if not window:
        failure = "the window did not open"
    else:
        time.sleep(3)  # The first frames, and the popup growing.
        began, taps = time.monotonic(), 0
        while time.monotonic() - began < seconds and game.poll() is None:
            # Welcome back opens once: the later rounds begin with the settings.
            for step, px, py in places[1:] if taps else places:
                x("mousemove", "--window", window, px, py, "click", "1")
                taps += 1
                time.sleep(1.2)
        print(f"{taps} taps through {len(set(s for s, _, _ in places))} buttons in {time.monotonic() - began:.0f} s")
finally:
    if game.poll() is None:
        game.terminate()  # SDL makes a quit of it, as of closing the window.
        try:
            game.wait(60)
        except subprocess.TimeoutExpired:
            game.kill()
            game.wait()
            failure = failure or "the game did not close"
    log.seek(0)
    errors = log.read()
    if game.returncode != 0:
        failure = failure or f"the game ended with status {game.returncode}"
    elif "runtime error" in errors or "Sanitizer" in errors:
        failure = failure or "a sanitizer reported"
    elif not failure and cash(data) < SAVE["Cash"] + away:
        failure = f"the {away} gold earned away was not taken: {cash(data)} after {SAVE['Cash']}"
    if failure:
        sys.stderr.write(errors[-20000:])
    shutil.rmtree(work, ignore_errors=True)
if failure:
    sys.exit(failure)
print("The game was played in a window, from Welcome back, and closed cleanly.")
