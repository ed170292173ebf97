#!/usr/bin/env python3
"""Writes a pseudo-translation: every message of a .ts file made about 40 % longer and accented
("Close" becomes "Çlöösé"), with its placeholders, accelerators, line breaks, option names, file
names and a two-flag signal's code left as they are. Windows shown in it show whether a longer
translation still fits.

    pseudo.py INPUT.ts OUTPUT.ts
"""
import math
import re
import sys
import xml.etree.ElementTree as ET

ACCENTED = str.maketrans('aceinouyACEINOUY', 'áçéîñöüÿÁÇÉÎÑÖÜŸ')
VOWELS = 'áéîöü'
# Words made of letters only are translated; anything else (%1, --cards, *.pdf, PARIS) is kept.
WORD = re.compile(r"(?<![%\w*./-])((?:&?[A-Za-z])(?:[a-z']|&[A-Za-z])*)(?![\w*/-]|\.\w)")
CODE = re.compile(r'^[A-Z]{2}[0-9]?: ')


def longer(word):
    letters = word.replace('&', '')
    if len(letters) > 1 and letters.isupper():
        return word  # an abbreviation or a key's name
    extra = max(1, math.ceil(len(letters) * 0.45))
    # The letter after an accelerator's '&' stays as it is, so that its key can be typed.
    accented = re.sub(r'(?<!&)[A-Za-z]', lambda m: m.group(0).translate(ACCENTED), word)
    return accented + ''.join(VOWELS[i % len(VOWELS)] for i in range(extra))


def pseudo(text):
    code = CODE.match(text)
    head = code.group(0) if code else ''
    return head + WORD.sub(lambda m: longer(m.group(1)), text[len(head):])


def main():
    tree = ET.parse(sys.argv[1])
    root = tree.getroot()
    root.set('language', 'en')
    for message in root.iter('message'):
        source = message.findtext('source')
        translation = message.find('translation')
        for child in list(translation):
            translation.remove(child)
        translation.attrib.pop('type', None)
        if message.get('numerus') == 'yes':
            translation.text = None
            for _ in range(2):
                ET.SubElement(translation, 'numerusform').text = pseudo(source)
        else:
            translation.text = pseudo(source)
    tree.write(sys.argv[2], encoding='utf-8', xml_declaration=True)


main()
