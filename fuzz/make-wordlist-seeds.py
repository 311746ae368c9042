#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the word-list fuzzer's seeds of hostile lists, scaled down to a few hundred kilobytes
from the sizes that once cost minutes or gigabytes: a word that starts 1,024 long ones (the
unique-reading test), 1,024 long words (memory for phrases of them), a list of few words padded
with empty lines (memory for the lines), and words holding characters that end a line.

Usage: fuzz/make-wordlist-seeds.py [output dir]   (default: fuzz/corpus/wordlist beside this)
Each input is its first byte (the phrase options, as WordListFuzzTarget.cpp reads them) and the
list; files are named by their SHA-1, as libFuzzer names its corpus. Standard library only.
"""
import hashlib
import pathlib
import random
import sys


def options(words, separator, capitalize=0, every_class=False):
    """The target's option byte: separator 0 "", 1 " ", 2 "-", 3 "ab"."""
    return bytes([(words - 1) | (separator << 2) | (capitalize << 4) | (0x40 if every_class else 0)])


def letters(rng, count, alphabet="cdefghijklmnopqrstuvwxyz"):
    return "".join(rng.choice(alphabet) for _ in range(count))


def seeds():
    rng = random.Random(2026)
    numbered = "".join(f"w{i:04d}\n" for i in range(1024))
    yield options(2, 0), ("b\n" + "".join("b" + letters(rng, 250) + "\n" for _ in range(1024)))
    yield options(4, 3, 2), "".join(letters(rng, 256, "ab") + "\n" for _ in range(1024))
    yield options(3, 1), numbered + "\n" * 200000
    yield options(2, 1), numbered + "ap\u2028ple\n"
    yield options(2, 1), "pa\u2029ir\n" + numbered
    yield options(1, 1), numbered + "\u2028\n  \u2029trimmed\u2028\n"


def main():
    here = pathlib.Path(__file__).resolve().parent
    out = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else here / "corpus" / "wordlist"
    out.mkdir(parents=True, exist_ok=True)
    for head, text in seeds():
        data = head + text.encode("utf-8")
        (out / hashlib.sha1(data).hexdigest()).write_bytes(data)


if __name__ == "__main__":
    main()
