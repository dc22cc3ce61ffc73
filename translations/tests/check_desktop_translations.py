#!/usr/bin/env python3
"""Fails when the desktop entry or the AppStream metainfo lacks a language the program speaks.

Usage: check_desktop_translations.py DESKTOP_FILE METAINFO_FILE LANGUAGE...

Every LANGUAGE (the program's own names: de, fr, zh_CN ...) except English, the untranslated
default of both files, must have GenericName, Comment and Keywords in the desktop entry, and a
summary and every description paragraph in the metainfo.
"""
import sys
import xml.etree.ElementTree as ET

XML_LANG = '{http://www.w3.org/XML/1998/namespace}lang'
DESKTOP_KEYS = ('GenericName', 'Comment', 'Keywords')


def desktop_problems(path, languages):
    keys = set()
    for line in open(path, encoding='utf-8'):
        if '=' in line and not line.startswith('#'):
            keys.add(line.split('=', 1)[0].strip())
    return [f'{path}: no {key}[{language}]' for language in languages for key in DESKTOP_KEYS
            if f'{key}[{language}]' not in keys]


def metainfo_problems(path, languages):
    root = ET.parse(path).getroot()
    problems = []
    summaries = {element.get(XML_LANG) for element in root.findall('summary')}
    paragraphs = root.find('description').findall('p')
    originals = sum(1 for p in paragraphs if p.get(XML_LANG) is None)
    for language in languages:
        if language not in summaries:
            problems.append(f'{path}: no summary in {language}')
        translated = sum(1 for p in paragraphs if p.get(XML_LANG) == language)
        if translated != originals:
            problems.append(f'{path}: {translated} of {originals} description paragraphs '
                            f'in {language}')
    return problems


def main():
    desktop, metainfo, *languages = sys.argv[1:]
    languages = [language for language in languages if language != 'en']
    problems = desktop_problems(desktop, languages) + metainfo_problems(metainfo, languages)
    for problem in problems:
        print(problem)
    if problems:
        return 1
    print(f'desktop entry and metainfo in {len(languages)} languages besides English')
    return 0


if __name__ == '__main__':
    sys.exit(main())
