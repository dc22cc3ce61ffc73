#!/usr/bin/env python3
"""Fails where a French text breaks the French rules of spacing around punctuation.

French sets a no-break space (U+00A0) before ":" and inside « », and a narrow no-break space
(U+202F) before ";", "!" and "?"; with a plain space there a wrapped line can begin with the
colon or the closing guillemet, and with none the text looks cramped.

Usage: check_french_typography.py TS_FILE DESKTOP_FILE METAINFO_FILE
"""
import re
import sys
import xml.etree.ElementTree as ET

XML_LANG = '{http://www.w3.org/XML/1998/namespace}lang'
# Each rule: the punctuation without its space, and what it wants. A colon between digits (a
# time) or in a URL is no punctuation.
RULES = (
    (re.compile(r'(?<![\u00a0\d]):(?!\d|//)'), 'a no-break space before ":"'),
    (re.compile(r'(?<!\u202f)[;!?]'), 'a narrow no-break space before ";", "!" or "?"'),
    (re.compile(r'«(?!\u00a0)'), 'a no-break space after "«"'),
    (re.compile(r'(?<!\u00a0)»'), 'a no-break space before "»"'),
)


def problems_in(where, text):
    return [f'{where}: wants {rule}: …{text[max(0, match.start() - 20):match.end() + 5]}…'
            for pattern, rule in RULES for match in pattern.finditer(text)]


def ts_texts(path):
    for message in ET.parse(path).getroot().iter('message'):
        translation = message.find('translation')
        forms = translation.findall('numerusform') or [translation]
        for form in forms:
            yield f'{path}: {message.findtext("source")!r}', form.text or ''


def desktop_texts(path):
    for line in open(path, encoding='utf-8'):
        key, _, value = line.rstrip('\n').partition('=')
        # The keywords' semicolons are the list's syntax, not punctuation.
        if key.endswith('[fr]') and not key.startswith('Keywords'):
            yield f'{path}: {key}', value


def metainfo_texts(path):
    for element in ET.parse(path).getroot().iter():
        if element.get(XML_LANG) == 'fr':
            yield f'{path}: <{element.tag}>', ''.join(element.itertext())


def main():
    ts, desktop, metainfo = sys.argv[1:]
    problems = []
    for where, text in [*ts_texts(ts), *desktop_texts(desktop), *metainfo_texts(metainfo)]:
        problems += problems_in(where, text)
    for problem in problems:
        print(problem)
    if problems:
        return 1
    print('French spacing right in the translations, the desktop entry and the metainfo')
    return 0


if __name__ == '__main__':
    sys.exit(main())
