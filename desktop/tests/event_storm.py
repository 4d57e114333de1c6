#!/usr/bin/env python3
"""A seeded storm of a person's events on the application's window: clicks anywhere, text boxes
edited with every key that edits (Ctrl+Z, Ctrl+Y, Ctrl+A, Escape, Enter, Tab, Backspace), the
search (Ctrl+K), questions asked, pages opened, theme switches, scrolling and resizes.

Usage: event_storm.py WINDOW PID SECONDS SEED LOG
Sends events until SECONDS pass or the program ends; every event is written to LOG before it is
sent, so the last lines tell what the program met last. The events follow from SEED alone: the
same seed sends the same events in the same order. Prints the number of events sent; exits 1
when the program ended during the storm."""

import random
import subprocess
import sys
import time

TOP_BAR = 44  # the top bar's height: the ask box and the buttons stand in it
SIDE = 330  # the side panel's width at first: the search box on top, the topic browser below

SEARCHES = ["rocket delta", "true airspeed", "wing", "isa", "stall", "orbit", "nozzle", "glide", "mach",
            "lambert", "turn", "wind", "machnumber machnumber", "q", "zzz", "delta-v", "Isp"]
QUESTIONS = ["What is the air density at 35,000 ft?", "Rocket delta-v: Isp = 450 s, m0 = 120 t, mf = 30 t",
             "TAS at FL350 for 250 KCAS?", "stall speed of 1000 kg wing 16 m2 CLmax 1.5", "qqq zzz www",
             "delta-v with Isp 300 s", "glide from 6000 ft L/D 12", "what is the machnumber of a jet",
             "Hohmann transfer from 7000 km to 42164 km", ""]
TEXTS = ["1", "300", "-5", "1e999", "0", "12.5", "abc", "120 kt", "FL100", "1, 2, 3", "[[1, 2], [3, 4]]",
         "°F", "ρ", "中文", "  ", "9" * 40, "-0", "1e-300", "nan", "m/s", "kg", ",", "()", "%s%n"]
# What a person does in a text box, with how often: "T" types one of TEXTS, the rest are keys.
EDIT_GESTURES = [(["T"], 4), (["ctrl+a", "T"], 3), (["Escape"], 4), (["ctrl+z"], 5), (["ctrl+y"], 2),
                 (["Return"], 1), (["Tab"], 1), (["shift+Tab"], 0.5), (["BackSpace"], 1), (["Delete"], 0.5),
                 (["Left"], 0.3), (["Right"], 0.3), (["Home"], 0.3), (["End"], 0.3), (["ctrl+a", "BackSpace"], 1), (["ctrl+a", "T", "Escape"], 3), (["T", "Escape"], 2)]
SIZES = [(760, 520), (1320, 860), (1600, 1000), (900, 600), (1100, 700)]


class Storm:
    def __init__(self, window, rng, log):
        self.window = window
        self.rng = rng
        self.log = log
        self.size = (1320, 860)
        self.sent = 0
        self.chain = []
        # A few places of the page revisited again and again, so that a box edited once is
        # often clicked, and edited, again.
        self.page_spots = [(rng.randint(SIDE + 30, 1300), rng.randint(TOP_BAR + 20, 840)) for _ in range(8)]

    # One action's events go to the display in one xdotool run, each written to the log first.
    def send(self):
        if not self.chain:
            return
        arguments = [a for event in self.chain for a in event]
        self.log.write("".join(" ".join(event) + "\n" for event in self.chain))
        self.log.flush()
        subprocess.run(["xdotool", *arguments], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
        self.sent += sum(1 for event in self.chain if event[0] != "sleep")
        self.chain = []

    def event(self, *arguments):
        self.chain.append(list(arguments))

    def pause(self):
        self.event("sleep", self.rng.choice(["0.01", "0.03", "0.06", "0.15"]))

    def click(self, x, y, button="1"):
        width, height = self.size
        self.event("mousemove", "--window", self.window, str(min(x, width - 1)), str(min(y, height - 1)))
        self.event("click", button)

    def key(self, name):
        self.event("key", name)

    def type(self, text):
        self.event("type", "--delay", "5", text)

    def edit_keys(self):
        for _ in range(self.rng.randint(1, 4)):
            gesture = self.rng.choices([g for g, _ in EDIT_GESTURES], weights=[w for _, w in EDIT_GESTURES])[0]
            for part in gesture:
                if part == "T":
                    self.type(self.rng.choice(TEXTS))
                else:
                    self.key(part)
            self.pause()

    def side_width(self):
        """The side panel's width at first: narrower in a narrow window, so the page keeps room."""
        return min(SIDE, max(250, self.size[0] - 514))

    # A box reached by a click in the page's left margin and a few Tabs (the page's first inputs),
    # or by a click at one of the page's spots; edited, and often reached the same way again right
    # after, the way a person comes back to a field just left.
    def edit_a_box(self):
        if self.rng.random() < 0.6:
            spot = (self.side_width() + 8, self.rng.randint(TOP_BAR + 20, self.size[1] - 20))
            tabs = self.rng.randint(1, 6)
        else:
            spot = self.rng.choice(self.page_spots)
            tabs = self.rng.choice([0, 0, 1, 2])
        while True:
            self.click(*spot)
            for _ in range(tabs):
                self.key("Tab")
            self.edit_keys()
            if self.rng.random() < 0.5:
                return
            if self.rng.random() < 0.5:
                self.click(*spot)  # back to the box to undo what was just done there
                for _ in range(tabs):
                    self.key("Tab")
                self.key(self.rng.choice(["ctrl+z", "ctrl+y"]))

    def search(self):
        self.key("ctrl+k")
        self.type(self.rng.choice(SEARCHES))
        for _ in range(self.rng.randint(0, 2)):
            self.key(self.rng.choice(["Down", "Up", "ctrl+z", "Escape"]))
        self.key(self.rng.choice(["Return", "Return", "Tab", "Escape"]))

    def ask(self):
        self.click(self.rng.randint(120, max(130, self.size[0] // 2)), TOP_BAR // 2)
        self.key("ctrl+a")
        self.type(self.rng.choice(QUESTIONS))
        self.key(self.rng.choice(["Return", "Return", "ctrl+z", "Escape", "Tab"]))

    def switch_theme(self):
        # The switch stands left of About at the top bar's right end.
        self.click(self.size[0] - self.rng.randint(70, 130), TOP_BAR // 2)

    def browse(self):
        self.click(self.rng.randint(20, SIDE - 20), self.rng.randint(TOP_BAR + 50, self.size[1] - 10))

    def scroll(self):
        width, height = self.size
        button = self.rng.choice(["4", "5", "5"])
        for _ in range(self.rng.randint(1, 8)):
            self.click(self.rng.randint(SIDE + 10, width - 10), self.rng.randint(TOP_BAR + 10, height - 10), button)

    def resize(self):
        self.size = self.rng.choice(SIZES)
        self.event("windowsize", self.window, str(self.size[0]), str(self.size[1]))

    def anywhere(self):
        width, height = self.size
        self.click(self.rng.randint(0, width - 1), self.rng.randint(0, height - 1))

    def window_keys(self):
        self.key(self.rng.choice(["ctrl+Return", "ctrl+Tab", "Tab", "Return", "Escape", "ctrl+k", "ctrl+z"]))

    def step(self):
        actions = [(self.edit_a_box, 50), (self.search, 10), (self.ask, 6), (self.switch_theme, 4), (self.browse, 8),
                   (self.scroll, 8), (self.resize, 3), (self.anywhere, 12), (self.window_keys, 9)]
        action = self.rng.choices([a for a, _ in actions], weights=[w for _, w in actions])[0]
        action()
        self.pause()
        self.send()


def alive(pid):
    """The program runs: it exists and has not ended (an ended child stays listed until waited for)."""
    try:
        with open(f"/proc/{pid}/stat", encoding="ascii", errors="replace") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] not in ("Z", "X")
    except OSError:
        return False


def main():
    window, pid, seconds, seed, log_path = sys.argv[1], int(sys.argv[2]), float(sys.argv[3]), sys.argv[4], sys.argv[5]
    with open(log_path, "w", encoding="utf-8") as log:
        storm = Storm(window, random.Random(seed), log)
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline and alive(pid):
            storm.step()
    print(storm.sent)
    return 0 if alive(pid) else 1


if __name__ == "__main__":
    sys.exit(main())
