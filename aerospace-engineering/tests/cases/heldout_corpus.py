"""What every held-out question corpus shares: its records, their text, and the engine check.

A generator builds a Corpus, adds its questions with Q (solved), R (refused) and section, and
writes corpus.render(header). Each solved question names the capability an engineer would use,
the output it asks for and the inputs it states; its expected value comes from the physics
module the corpus was made with.

    corpus.check(CLI)   also solves every question through the engine's solve driver
"""

import json
import os
import subprocess

HERE = os.path.dirname(os.path.abspath(__file__))
PACK = os.path.join(HERE, "..", "..", "pack")

OUT_OF_SCOPE = "out of scope"
MISSING = "missing input"
INVALID = "invalid input"


class Corpus:
    def __init__(self, physics, refusal_inputs=False):
        """refusal_inputs: also write a refusal's capability and stated inputs, when it names them."""
        self.phys = physics
        self.refusal_inputs = refusal_inputs
        self.cases = []

    def Q(self, text, key, output, **inputs):
        self.cases.append(("solved", text, key, output, inputs))

    def R(self, text, reason, key=None, **inputs):
        """A refusal; one that names the capability and inputs can be confirmed by the engine."""
        self.cases.append(("refused", text, reason, key, inputs))

    def section(self, title):
        self.cases.append(("section", title))

    def si_value(self, value):
        if isinstance(value, str):
            try:
                return self.phys.si(value)
            except (KeyError, ValueError):
                return value  # a choice such as "supersonic"
        if isinstance(value, list):
            return [float(v) for v in value]
        return float(value)

    def expected(self, key, output, inputs):
        args = {name: self.si_value(v) for name, v in inputs.items()}
        return getattr(self.phys, key)(**args)[output]

    def shown(self, value):
        if isinstance(value, str):
            number, _, unit = value.partition(" ")
            if unit in ("kg-wt", "t-wt"):
                return "%s %s (a mass: its weight %r N is meant)" % (number, unit[0:-3], self.phys.si(value))
            if unit == "lb":
                return number + " lbf"
            if unit == "1/h":
                return number + " lb/(lbf*h)"
            return value
        if isinstance(value, list):
            return "[" + ", ".join(str(v) for v in value) + "]"
        return repr(value)

    def input_comment(self, key, output, inputs):
        text = ", ".join("%s = %s" % (k, self.shown(v)) for k, v in inputs.items())
        if key == "aero_bielliptic_transfer" and output == "dv_hohmann":
            text += " (hb = h2: a Hohmann transfer has no intermediate apoapsis)"
        return text

    @staticmethod
    def one_line(text):
        """A question pasted over several lines is asked as one line: its line breaks become spaces."""
        return " ".join(part.strip() for part in text.splitlines() if part.strip())

    def render(self, header):
        lines = list(header) + [""]
        for case in self.cases:
            if case[0] == "section":
                lines += ["", "# ---- " + case[1]]
                continue
            if case[0] == "solved":
                _, text, key, output, inputs = case
                lines.append(self.one_line(text))
                lines.append("    %s %s = %r" % (key, output, self.expected(key, output, inputs)))
                lines.append("    # " + self.input_comment(key, output, inputs))
            else:
                _, text, reason, key, inputs = case
                lines.append(self.one_line(text))
                lines.append("    refused: " + reason)
                if self.refusal_inputs and key:
                    lines.append("    # %s: %s" % (key, self.input_comment(key, None, inputs)))
        return "\n".join(lines) + "\n"

    def counts(self):
        solved = sum(1 for c in self.cases if c[0] == "solved")
        refused = sum(1 for c in self.cases if c[0] == "refused")
        return "%d questions: %d solved, %d refused" % (solved + refused, solved, refused)

    # -------------------------------------------------------------- engine check
    def solve_request(self, key, output, inputs, kinds, units):
        req = {}
        for name, value in inputs.items():
            kind = kinds[key][name]
            v = self.si_value(value)
            if isinstance(v, (str, list)):
                req[name] = v
            elif kind in units:
                req[name] = "%r %s" % (v, units[kind])
            else:
                req[name] = v
        return {"key": key, "inputs": req, "target": output}

    def check(self, cli):
        kinds, units = pack_input_kinds()
        jobs = []
        for case in self.cases:
            if case[0] == "solved":
                _, text, key, output, inputs = case
                jobs.append((text, self.solve_request(key, output, inputs, kinds, units),
                             self.expected(key, output, inputs)))
            elif case[0] == "refused" and case[3]:
                _, text, reason, key, inputs = case
                jobs.append((text, self.solve_request(key, None, inputs, kinds, units), None))
        stdin = "\n".join(json.dumps(j[1]) for j in jobs) + "\n"
        run = subprocess.run([cli, "solve"], input=stdin, capture_output=True, text=True)
        answers = [json.loads(line) for line in run.stdout.splitlines() if line.strip()]
        bad = 0
        for (text, req, want), ans in zip(jobs, answers):
            if want is None:
                ok = ans.get("outcome") != "SOLVED"
                status = "refused-ok" if ok else "NOT REFUSED"
                if not ok:
                    bad += 1
                    print(status, json.dumps(req), json.dumps(ans)[:300])
                continue
            got = find_value(ans, req["target"])
            if not isinstance(got, (int, float)) or not isinstance(want, float):
                bad += 1
                print("NO VALUE", json.dumps(req), json.dumps(ans)[:400])
                continue
            rel = abs(got - want) / max(abs(want), 1e-300)
            if rel > 1e-6:
                bad += 1
                print("DIFF %.3g" % rel, "want", want, "got", got, json.dumps(req))
        print("%d requests, %d answers, %d problems" % (len(jobs), len(answers), bad))


def pack_input_kinds():
    units = {}
    kinds = {}
    for name in sorted(os.listdir(PACK)):
        data = json.load(open(os.path.join(PACK, name)))
        for k, v in data.get("kinds", {}).items():
            units[k] = v["unit"]
        for proc in data.get("procedures", []):
            kinds[proc["key"]] = {i["symbol"]: i["kind"] for i in proc["inputs"]}
    return kinds, units


def find_value(answer, target):
    """The engine answers with values as [name, value, unit] rows."""
    for row in answer.get("values") or []:
        if row[0] == target:
            return row[1]
    return None
