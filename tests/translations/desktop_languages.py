#!/usr/bin/env python3
"""Every language the program is translated into (translations/pennolo_LANG.ts) is also spoken by
the desktop files: each translatable key of the launcher has a LANG variant, and each summary,
paragraph, list item and caption of the software-centre metadata has one with xml:lang="LANG"
(release notes, which stay in English, aside).

    desktop_languages.py SOURCE_DIR
"""
import configparser
import pathlib
import sys
import xml.etree.ElementTree as ET

LANG_ATTR = '{http://www.w3.org/XML/1998/namespace}lang'
DESKTOP_KEYS = ('Name', 'GenericName', 'Comment', 'Keywords')
METAINFO_TAGS = ('summary', 'p', 'li', 'caption')


def languages(source):
    found = sorted(p.stem.split('_', 1)[1] for p in (source / 'translations').glob('pennolo_*.ts'))
    if not found:
        sys.exit('FAIL: no translations found')
    return found


def desktop_problems(path, langs):
    parser = configparser.RawConfigParser(strict=True, interpolation=None)
    parser.optionxform = str  # keys are case-sensitive
    parser.read(path, encoding='utf-8')
    problems = []
    for group in parser.sections():
        entries = parser[group]
        for key in DESKTOP_KEYS:
            if key not in entries:
                continue
            for lang in langs:
                if not entries.get(f'{key}[{lang}]', '').strip():
                    problems.append(f'{path.name} [{group}]: no {key}[{lang}]')
    return problems


def metainfo_problems(path, langs):
    problems = []
    root = ET.parse(path).getroot()
    notes = {e for r in root.iter('release') for e in r.iter()}
    for parent in root.iter():
        if parent in notes:
            continue
        for tag in METAINFO_TAGS:
            children = [c for c in parent if c.tag == tag]
            english = [c for c in children if LANG_ATTR not in c.attrib]
            if not english:
                continue
            for lang in langs:
                translated = [c for c in children if c.get(LANG_ATTR) == lang]
                empty = [c for c in translated if not ''.join(c.itertext()).strip()]
                if len(translated) != len(english) or empty:
                    problems.append(f'{path.name} <{parent.tag}>: {len(english)} <{tag}> in '
                                    f'English, {len(translated) - len(empty)} in {lang}')
    return problems


def main():
    source = pathlib.Path(sys.argv[1])
    langs = languages(source)
    packaging = source / 'packaging'
    problems = []
    for desktop in sorted(packaging.glob('*.desktop')):
        problems += desktop_problems(desktop, langs)
    for metainfo in sorted(packaging.glob('*.metainfo.xml')):
        problems += metainfo_problems(metainfo, langs)
    for problem in problems:
        print('FAIL:', problem)
    if problems:
        sys.exit(1)
    print('desktop files speak', ', '.join(langs))


main()
