#!/usr/bin/env python3
"""Fails when the translations and the sources have drifted apart.

1. Every .ts file, brought up to date by lupdate (in a scratch copy), must have every text
   translated: no entry unfinished (a new or untranslated text) and none vanished or obsolete (a
   text the sources no longer have).
2. The sources must hold no text a user sees outside tr(): every string literal that reads like
   words (a space between letters, a letter outside ASCII, or a capitalised word) must stand in
   tr(), QCoreApplication::translate(), QT_TRANSLATE_NOOP() or QT_TRANSLATE_N_NOOP3(), or be
   listed in untranslated.txt beside this script with the reason it is not shown as text.

Usage: check_translations.py LUPDATE --ts TS... --sources SOURCE... [-- LUPDATE_OPTION...]
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

LITERAL = re.compile(r'(?<![\w\'])(?:u8|u|L)?"((?:[^"\\\n]|\\.)*)"')
TRANSLATING_CALL = re.compile(
    r'\b(tr|translate|QT_TRANSLATE_(?:N_)?NOOP3?|QT_TR_(?:N_)?NOOP)\s*\($')
WORDLIKE = re.compile(r'[A-Za-zÄÖÜäöüß][a-zäöüß]+\s+[A-Za-zÄÖÜäöüß]|[^\x00-\x7f]|^[A-ZÄÖÜ][a-zäöüß]{2,}$')


def unfinished_entries(ts_path):
    problems = []
    for context in ET.parse(ts_path).getroot().iter('context'):
        name = context.findtext('name')
        for message in context.iter('message'):
            translation = message.find('translation')
            kind = translation.get('type') if translation is not None else 'missing'
            if kind in ('unfinished', 'vanished', 'obsolete', 'missing') or (
                    translation is not None and not (translation.text or '').strip()
                    and not list(translation)):
                problems.append(f'{os.path.basename(ts_path)}: {name}: '
                                f'{message.findtext("source")!r} is {kind or "empty"}')
    return problems


def check_ts(lupdate, ts_files, sources, options):
    problems = []
    with tempfile.TemporaryDirectory() as scratch:
        copies = []
        for ts in ts_files:
            copy = os.path.join(scratch, os.path.basename(ts))
            shutil.copyfile(ts, copy)
            copies.append(copy)
        run = subprocess.run([lupdate, *options, *sources, '-ts', *copies],
                             capture_output=True, text=True)
        if run.returncode != 0:
            return [f'lupdate failed:\n{run.stdout}{run.stderr}']
        for copy in copies:
            problems += unfinished_entries(copy)
    return problems


def strip_comments(text):
    # Comments go, string literals stay; line breaks are kept so that line numbers still match.
    out = []
    i = 0
    while i < len(text):
        if text.startswith('//', i):
            end = text.find('\n', i)
            i = len(text) if end < 0 else end
        elif text.startswith('/*', i):
            end = text.find('*/', i + 2)
            end = len(text) if end < 0 else end + 2
            out.append('\n' * text.count('\n', i, end))
            i = end
        elif text[i] == '"':
            match = re.compile(r'"(?:[^"\\\n]|\\.)*"').match(text, i)
            end = match.end() if match else i + 1
            out.append(text[i:end])
            i = end
        elif text[i] == "'":
            match = re.compile(r"'(?:[^'\\\n]|\\.)*'").match(text, i)
            end = match.end() if match else i + 1
            out.append(text[i:end])
            i = end
        else:
            out.append(text[i])
            i += 1
    return ''.join(out)


def blank_literals(code):
    # The same code with every literal's characters but its quotes turned into spaces, so that
    # the brackets and semicolons inside texts do not count as code.
    return LITERAL.sub(lambda m: m.group(0)[:m.start(1) - m.start(0)] + ' ' * len(m.group(1)) + '"',
                       code)


def inside_translating_call(code, position):
    # The literal is an argument (or part of one, "joined" "like this") of the innermost call
    # still open before it.
    depth = 0
    for i in range(position - 1, -1, -1):
        ch = code[i]
        if ch == ')':
            depth += 1
        elif ch == '(':
            if depth == 0:
                return TRANSLATING_CALL.search(code[max(0, i - 40):i + 1]) is not None
            depth -= 1
        elif ch in ';{}':
            return False
    return False


def untranslated_literals(sources, allowed):
    found = []
    for source in sources:
        code = strip_comments(open(source, encoding='utf-8').read())
        blank = blank_literals(code)
        for match in LITERAL.finditer(code):
            line_start = code.rfind('\n', 0, match.start()) + 1
            if code[line_start:match.start()].lstrip().startswith('#'):
                continue
            text = match.group(1)
            if not WORDLIKE.search(text) or text in allowed:
                continue
            if inside_translating_call(blank, match.start()):
                continue
            line = code.count('\n', 0, match.start()) + 1
            found.append(f'{source}:{line}: "{text}" is not translated')
    return found


def read_allowed(path):
    allowed = set()
    for line in open(path, encoding='utf-8'):
        line = line.rstrip('\n')
        if line and not line.startswith('#'):
            allowed.add(line.split('\t')[0])
    return allowed


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('lupdate')
    parser.add_argument('--ts', nargs='+', required=True)
    parser.add_argument('--sources', nargs='+', required=True)
    argv = sys.argv[1:]
    options = argv[argv.index('--') + 1:] if '--' in argv else []
    args = parser.parse_args(argv[:argv.index('--')] if '--' in argv else argv)
    allowed = read_allowed(os.path.join(os.path.dirname(__file__), 'untranslated.txt'))
    problems = check_ts(args.lupdate, args.ts, args.sources, options)
    problems += untranslated_literals(args.sources, allowed)
    for problem in problems:
        print(problem)
    if problems:
        print(f'{len(problems)} problem(s); run `make translations`, translate what is '
              'unfinished, remove what is vanished, and put shown texts into tr().')
        return 1
    print(f'{len(args.ts)} translations complete; no shown text outside tr().')
    return 0


if __name__ == '__main__':
    sys.exit(main())
