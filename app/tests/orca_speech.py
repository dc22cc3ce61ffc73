#!/usr/bin/python3
"""Runs the Orca screen reader and reads what it speaks from its debug file.

  orca_speech.py run DEBUG_FILE ORCA_ARGUMENT...
      runs Orca with its debug output in DEBUG_FILE, written out line by line (Orca's own file
      is block-buffered, so what it has just spoken would reach the file only much later)
  orca_speech.py count DEBUG_FILE
      prints how many utterances Orca has spoken so far
  orca_speech.py holding DEBUG_FILE FROM TEXT
      prints how many of the utterances after the first FROM hold TEXT
  orca_speech.py wait SECONDS DEBUG_FILE FROM TEXT...
      waits until the utterances after the first FROM hold each TEXT, in this order (each TEXT
      within one utterance, blanks and line breaks counting as one blank); prints what was
      spoken after FROM and exits 0 when all were heard, 1 when the time ran out first

Every SPEECH OUTPUT line of the debug file is one utterance.
"""
import builtins
import re
import runpy
import sys
import time

UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)'\s*\[?\{'established'", re.S)


def utterances(path):
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            log = f.read()
    except FileNotFoundError:
        return []
    return [" ".join(m.group(1).split()) for m in UTTERANCE.finditer(log)]


def heard_in_order(spoken, texts):
    at = 0
    for text in texts:
        wanted = " ".join(text.split())
        while at < len(spoken) and wanted not in spoken[at]:
            at += 1
        if at == len(spoken):
            return False
        at += 1
    return True


def run(path, arguments):
    plain_open = builtins.open

    def line_buffered_open(file, mode="r", buffering=-1, *args, **kwargs):
        if file == path and "w" in mode:
            buffering = 1
        return plain_open(file, mode, buffering, *args, **kwargs)

    builtins.open = line_buffered_open
    sys.argv = ["orca", "--debug-file", path] + arguments
    runpy.run_path("/usr/bin/orca", run_name="__main__")


def main(argv):
    what = argv[1]
    if what == "run":
        run(argv[2], argv[3:])
        return 0
    if what == "count":
        print(len(utterances(argv[2])))
        return 0
    if what == "holding":
        wanted = " ".join(argv[4].split())
        print(sum(wanted in line for line in utterances(argv[2])[int(argv[3]):]))
        return 0
    if what == "wait":
        seconds, path, first, texts = float(argv[2]), argv[3], int(argv[4]), argv[5:]
        deadline = time.monotonic() + seconds
        while True:
            spoken = utterances(path)[first:]
            if heard_in_order(spoken, texts) or time.monotonic() > deadline:
                break
            time.sleep(0.2)
        for line in spoken:
            print(f"  {line}")
        if heard_in_order(spoken, texts):
            return 0
        print(f"orca: did not hear {texts!r}", file=sys.stderr)
        return 1
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
