#!/usr/bin/env python3
"""zandrel-replay as a player meets it: the exit codes, the lines it prints, the escaping."""
import pathlib
import subprocess
import sys
import tempfile

tool, replay, levels = sys.argv[1], pathlib.Path(sys.argv[2]), sys.argv[3]
failures = []


def run(*args):
    return subprocess.run([tool, *args], capture_output=True, text=True, timeout=60)


def expect(what, result, code, text):
    output = result.stdout + result.stderr
    if result.returncode != code or text not in output:
        failures.append(f"{what}: exit {result.returncode} (want {code}), output {output!r} "
                        f"(want {text!r})")


def changed_key(text):
    body = text.index("\ninput\n")
    at = next(i for i in range(body + 7, len(text)) if text[i] in "LRUD")
    other = "L" if text[at] != "L" else "R"
    return text[:at] + other + text[at + 1:]


original = replay.read_text()
score = next(line.split()[1] for line in original.splitlines() if line.startswith("score "))
raised = original.replace(f"\nscore {score}\n", f"\nscore {int(score) + 10}\n")
named = original.replace("\n\ncheckpoint", "\nname Eve\\x1b[2J\\x07\nrank 2\n\ncheckpoint", 1)
with tempfile.TemporaryDirectory() as scratch:
    work = pathlib.Path(scratch)
    files = {"raised.rpl": raised, "key.rpl": changed_key(original), "named.rpl": named,
             "cut.rpl": original[:len(original) // 2]}
    for name, text in files.items():
        (work / name).write_text(text)
    (work / "noise.rpl").write_bytes(bytes(range(256)) * 8)

    expect("a recorded game", run("verify", str(replay), "--levels", levels), 0,
           f"score {score}: matches")
    expect("its score raised by 10", run("verify", str(work / "raised.rpl"), "--levels", levels),
           1, "does not match: the header's score")
    expect("one key changed", run("verify", str(work / "key.rpl"), "--levels", levels), 1,
           "does not match: checkpoint")
    expect("binary noise", run("verify", str(work / "noise.rpl"), "--levels", levels), 2,
           "noise.rpl: line 1 holds a byte that is not text")
    expect("a file cut in half", run("verify", str(work / "cut.rpl"), "--levels", levels), 2,
           "cut short")
    expect("a missing file", run("verify", str(work / "none.rpl")), 2, "cannot be opened")
    expect("a match and a mismatch", run("verify", str(replay), str(work / "raised.rpl"),
                                         "--levels", levels), 1, "matches")
    expect("a mismatch and an unreadable file",
           run("verify", str(work / "raised.rpl"), str(work / "noise.rpl"), "--levels", levels),
           2, "does not match")
    expect("the levels of the current directory",
           subprocess.run([tool, "verify", str(replay)], cwd=levels, capture_output=True,
                          text=True, timeout=60), 0, "matches")
    shown = run("show", str(work / "named.rpl"))
    expect("show", shown, 0, "name Eve\\x1b[2J\\x07")
    if "\x1b" in shown.stdout or "\x07" in shown.stdout:
        failures.append("show printed a control character")
    expect("show's levels", shown, 0, "level  ticks  score  power")
    expect("no command", run(), 2, "usage:")

for failure in failures:
    print("FAIL", failure)
print(f"replay tool: {'failed' if failures else 'all checks passed'}")
sys.exit(1 if failures else 0)
