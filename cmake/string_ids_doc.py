#!/usr/bin/env python3
"""Writes docs/string-ids.md from the string list resources/RixStrings.inc;
with --check, fails when the document in the tree differs from it."""
import os
import re
import sys

HEADER = """# String ids of the inspector

The class handlers label their description lines and tree nodes, the views
name themselves and the prompts name their keywords with strings of the
module's resource module (module name "RixProbix45"), loaded by id when they
are used. Both resource modules, English (ENU) and German (DEU), the test
resource module `tests/support/resources/RixProbix45TestEnu.cpp` and the
enumeration `RixString::Id` of the code are made from one list,
`resources/RixStrings.inc`; this table is written from it by
`cmake/string_ids_doc.py` (a test fails when it is out of date).

Labels of the tree's grouping node "Extended Data", the extended-data lines
"[%4d] - %s", the xrecord lines "[%d]" and the viewport property names are
literal texts, not resources.

| Id | Used for | English | German | Name |
|---|---|---|---|---|
"""

ENTRY = re.compile(r'^RIX_STRING\((\w+), (\d+), "((?:[^"\\]|\\.)*)", "((?:[^"\\]|\\.)*)", "((?:[^"\\]|\\.)*)"\)$')


def document(root):
    rows = []
    with open(os.path.join(root, "resources", "RixStrings.inc"), encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("//"):
                continue
            m = ENTRY.match(line)
            if not m:
                sys.exit(f"resources/RixStrings.inc:{number}: not a RIX_STRING entry: {line}")
            name, ident, use, english, german = m.groups()
            rows.append(f"| {ident} | {use} | {english} | {german} | `{name}` |\n")
    return HEADER + "".join(rows)


def main():
    args = sys.argv[1:]
    check = "--check" in args
    args = [a for a in args if a != "--check"]
    root = args[0] if args else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    text = document(root)
    path = os.path.join(root, "docs", "string-ids.md")
    if check:
        with open(path, encoding="utf-8") as f:
            if f.read() != text:
                sys.exit("docs/string-ids.md differs from resources/RixStrings.inc: run cmake/string_ids_doc.py")
        return
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


main()
