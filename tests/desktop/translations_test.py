#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# Usage: translations_test.py DESKTOP_ENTRY METAINFO MANUAL_PAGE
# Holds every German and French text of the desktop files against the English one, so that a
# text added or reworded in English without its translations fails here rather than showing
# up in English on a German or French desktop. The entry's Name, GenericName, Comment and
# Keywords each need a non-empty [de] and [fr] form; the AppStream summary and every paragraph
# and list item of the description need a de and an fr variant right after the English one;
# the translated manual pages (de/ and fr/ beside the English page) keep its version, its
# number of sections and every option it names.
import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

LANGS = ("de", "fr")
LANG_ATTR = "{http://www.w3.org/XML/1998/namespace}lang"
failures = []


def fail(message):
    failures.append(message)


def check_entry(path):
    keys = {}
    group = None
    for line in Path(path).read_text(encoding="utf-8").splitlines():
        if line.startswith("["):
            group = line
        elif group == "[Desktop Entry]" and "=" in line and not line.startswith("#"):
            key, value = line.split("=", 1)
            keys[key.strip()] = value.strip()
    for key in ("Name", "GenericName", "Comment", "Keywords"):
        if not keys.get(key):
            fail(f"entry: {key} is missing or empty")
            continue
        for lang in LANGS:
            value = keys.get(f"{key}[{lang}]", "")
            if not value:
                fail(f"entry: {key}[{lang}] is missing or empty")
            elif key == "Keywords" and not value.endswith(";"):
                fail(f"entry: Keywords[{lang}] does not end with ';': {value}")


def text_of(element):
    return " ".join("".join(element.itertext()).split())


def check_variants(where, elements):
    """Each English element must be followed, before the next English one, by exactly one
    non-empty variant per language."""
    english = None
    seen = {}

    def close():
        if english is None:
            return
        for lang in LANGS:
            count = seen.get(lang, 0)
            if count != 1:
                fail(f"metainfo: {where} \"{text_of(english)[:50]}\" has {count} {lang} variants")

    for element in elements:
        lang = element.get(LANG_ATTR)
        if lang is None:
            close()
            english, seen = element, {}
            if not text_of(element):
                fail(f"metainfo: an English {where} is empty")
        elif english is None:
            fail(f"metainfo: a {lang} {where} comes before any English one")
        else:
            seen[lang] = seen.get(lang, 0) + 1
            if not text_of(element):
                fail(f"metainfo: the {lang} {where} after \"{text_of(english)[:50]}\" is empty")
    close()
    if english is None:
        fail(f"metainfo: no English {where}")


def check_metainfo(path):
    root = ET.parse(path).getroot()
    check_variants("summary", root.findall("summary"))
    description = root.find("description")
    if description is None:
        fail("metainfo: no description")
        return
    check_variants("paragraph", description.findall("p"))
    lists = description.findall("ul") + description.findall("ol")
    for items in lists:
        check_variants("list item", items.findall("li"))


def man_facts(path):
    text = Path(path).read_text(encoding="utf-8")
    header = re.search(r'^\.TH\s+(\S+)\s+(\S+)\s+\S+\s+"([^"]*)"', text, re.M)
    sections = len(re.findall(r"^\.SH\s", text, re.M))
    options = set(re.findall(r"(?<![\w\\])\\-(?:\\-)?[a-z][a-z-]*(?:\\-[a-z]+)*", text))
    return header.groups() if header else None, sections, options


def check_manual(path):
    english = Path(path)
    facts = man_facts(english)
    for lang in LANGS:
        page = english.parent / lang / english.name
        if not page.is_file():
            fail(f"manual: no {lang} page at {page}")
            continue
        header, sections, options = man_facts(page)
        if header != facts[0]:
            fail(f"manual: {lang} .TH {header} differs from the English {facts[0]}")
        if sections != facts[1]:
            fail(f"manual: {lang} page has {sections} sections, the English one {facts[1]}")
        missing = sorted(facts[2] - options)
        if missing:
            fail(f"manual: {lang} page lacks {' '.join(missing)}")


if len(sys.argv) != 4:
    sys.exit("usage: translations_test.py DESKTOP_ENTRY METAINFO MANUAL_PAGE")
check_entry(sys.argv[1])
check_metainfo(sys.argv[2])
check_manual(sys.argv[3])
for message in failures:
    print(f"FAIL: {message}")
if failures:
    sys.exit(1)
print("PASS")
