#!/usr/bin/env python3
"""The translations are complete and fit the texts they translate:
- lupdate, run over the sources as the build runs it, leaves every .ts file as it is (no text is
  new, none has gone), and it reads every folder of the program that has texts to translate;
- lrelease finds every message of every language finished;
- each translation keeps its source's placeholders (%1 to %9, %n), its keyboard accelerator (an
  '&' before a letter) when the source has one, its line breaks, and for a two-flag signal the
  signal's code in front ("CB4: "), which the program reads back.

    translations_complete.py LUPDATE LRELEASE SOURCE_DIR FOLDER...
"""
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

# Folders that are not the program: their texts are never shown to a learner.
NOT_PROGRAM = {'tests', 'bench', 'fuzz', 'tools', 'build', 'cmake', 'data', 'docs', 'packaging',
               'scripts', 'translations'}
TRANSLATED = re.compile(r'\btr\(|\btranslate\(|QT_TRANSLATE_NOOP|QT_TR_NOOP')
PLACEHOLDER = re.compile(r'%(?:[1-9]|n)')
ACCELERATOR = re.compile(r'&(?=[^&\s])')
CODE = re.compile(r'^([A-Z]{2}[0-9]?): ')


def run(command, cwd=None):
    done = subprocess.run(command, cwd=cwd, capture_output=True, text=True)
    if done.returncode != 0:
        sys.exit(f'FAIL: {" ".join(command)}: {done.stdout}{done.stderr}')
    return done.stdout + done.stderr


def message_problems(lang, context, source, translations):
    problems = []
    for text in translations:
        where = f'{lang} [{context}] {source!r} -> {text!r}'
        if sorted(PLACEHOLDER.findall(text)) != sorted(PLACEHOLDER.findall(source)):
            problems.append(f'{where}: placeholders differ')
        if bool(ACCELERATOR.search(source)) != bool(ACCELERATOR.search(text)):
            problems.append(f'{where}: the accelerator is lost or added')
        if source.count('\n') != text.count('\n'):
            problems.append(f'{where}: line breaks differ')
        code = CODE.match(source)
        if context == 'twoflag' and code and not text.startswith(code.group(0)):
            problems.append(f'{where}: the code {code.group(1)} is not in front')
    return problems


def main():
    lupdate, lrelease, source = sys.argv[1], sys.argv[2], pathlib.Path(sys.argv[3])
    folders = sys.argv[4:]
    ts_files = sorted((source / 'translations').glob('pennolo_*.ts'))
    if not ts_files:
        sys.exit('FAIL: no translations')
    problems = []
    for folder in sorted(p for p in source.iterdir() if p.is_dir()):
        if folder.name.startswith('.') or folder.name in NOT_PROGRAM or folder.name in folders:
            continue
        files = [f for f in folder.glob('*') if f.suffix in ('.cpp', '.h')]
        if any(TRANSLATED.search(f.read_text(encoding='utf-8', errors='replace')) for f in files):
            problems.append(f'{folder.name}/ has texts to translate but lupdate does not read it: '
                            'add it to PENNOLO_TRANSLATED_FOLDERS in language/CMakeLists.txt')
    with tempfile.TemporaryDirectory() as scratch:
        for ts in ts_files:
            copy = pathlib.Path(scratch) / ts.name
            shutil.copyfile(ts, copy)
            run([lupdate, '-silent', '-recursive', '-I', '.', *folders, '-no-obsolete',
                 '-locations', 'none', '-ts', str(copy)], cwd=source)
            if copy.read_bytes() != ts.read_bytes():
                problems.append(f'{ts.name}: lupdate changes it (texts were added or removed); '
                                'run the update_translations target and translate')
            released = run([lrelease, str(ts), '-qm', str(copy.with_suffix('.qm'))])
            finished = re.search(r'Generated (\d+) translation\(s\) \((\d+) finished and (\d+) '
                                 r'unfinished\)', released)
            if not finished or finished.group(3) != '0' or 'untranslated' in released:
                problems.append(f'{ts.name}: lrelease says: {released.strip()}')
    for ts in ts_files:
        lang = ts.stem.split('_', 1)[1]
        for context in ET.parse(ts).getroot().iter('context'):
            name = context.findtext('name')
            for message in context.iter('message'):
                translation = message.find('translation')
                forms = [f.text or '' for f in translation.iter('numerusform')] \
                    if message.get('numerus') == 'yes' else [translation.text or '']
                problems += message_problems(lang, name, message.findtext('source'), forms)
    for problem in problems:
        print('FAIL:', problem)
    if problems:
        sys.exit(1)
    print(f'{len(ts_files)} translations complete and consistent with their sources')


main()
