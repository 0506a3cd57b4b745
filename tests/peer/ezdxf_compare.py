#!/usr/bin/python3
"""Compares drawings we saved with the drawings they were read from, as
ezdxf (Debian's python3-ezdxf) reads both: every object of the original
file by its handle (for files without handles: table records by name and
entities by their place in their block), as ezdxf files it out (type,
every attribute it knows, owner, reactors, extension dictionary, extended
data; reals within a relative 1e-12), and the header variables.

  ezdxf_compare.py ORIGINAL SAVED [ORIGINAL SAVED ...]

One line per difference: "ORIGINAL<TAB>KEY<TAB>TYPE<TAB>WHAT". Pairs are
compared in parallel. Exit status 0 when nothing differs, 1 otherwise.
A file that ezdxf cannot read plainly is read by its recover loader, and
then so is the saved one. Objects that an R12 file carries against its
format are not compared: a save of that version has no place for them.
"""
import io
import re
import math
import multiprocessing
import os
import sys

import ezdxf
from ezdxf import recover
from ezdxf.lldxf import tagger
from ezdxf.lldxf.tagwriter import TagCollector
from ezdxf.lldxf.types import TYPE_TABLE

REL = 1e-12
# Written by every save as the saving program has it.
HEADER_SKIPPED = {"$HANDSEED", "$ACADMAINTVER", "$ACADVER"}  # R13 and R14 are saved as R2000


def raw_tags(path):
    with open(path, "rb") as f:
        data = f.read()
    if data.startswith(b"AutoCAD Binary DXF"):
        return tagger.binary_tags_loader(data, errors="surrogateescape")
    text = data.decode("utf-8", errors="surrogateescape")
    return tagger.ascii_tags_loader(io.StringIO(text, newline=None))


def file_contents(path):
    """What the file itself holds: the type of each record by its handle
    (outside HEADER), and its header variables with their value tags."""
    types = {}
    variables = {}
    current = None
    section = None
    after_section = False
    record = None
    try:
        for tag in raw_tags(path):
            if tag.code == 0:
                after_section = tag.value == "SECTION"
                record = str(tag.value).strip()
                continue
            if after_section and tag.code == 2:
                section = tag.value
                after_section = False
                continue
            if section == "HEADER" and tag.code == 9:
                current = variables.setdefault(str(tag.value).strip(), [])
            elif section == "HEADER" and current is not None:
                current.append((tag.code, typed(tag)))
            elif section != "HEADER" and tag.code in (5, 105) and record:
                types.setdefault(str(tag.value).strip().upper(), (record, section))
                record = None  # a later 5 is data (a sort table's, say)
    except Exception:
        pass
    return types, variables


def typed(tag):
    """A raw tag's value as its group code's type has it."""
    value = tag.value
    if isinstance(value, (bytes, bytearray)):
        return value.hex().upper()
    try:
        return TYPE_TABLE.get(tag.code, str)(value)
    except (TypeError, ValueError):
        return value


def is_pointer(code):
    return isinstance(code, int) and (320 <= code <= 369 or 390 <= code <= 399 or 480 <= code <= 481)


def unescaped(text):
    """\\U+XXXX escapes as the characters they stand for: readers differ in
    whether they decode them, and both forms mean the same text."""
    return re.sub(r"\\U\+([0-9A-Fa-f]{4})", lambda m: chr(int(m.group(1), 16)), text)


def load(path, use_recover):
    if use_recover:
        doc, _ = recover.readfile(path)
        return doc
    return ezdxf.readfile(path)


def same_value(a, b):
    if isinstance(a, float) or isinstance(b, float):
        try:
            return math.isclose(float(a), float(b), rel_tol=REL, abs_tol=0.0)
        except (TypeError, ValueError):
            return False
    if isinstance(a, str) and isinstance(b, str):
        return unescaped(a) == unescaped(b)
    if isinstance(a, (tuple, list)) or hasattr(a, "__iter__") and not isinstance(a, (str, bytes)):
        try:
            la, lb = list(a), list(b)
        except TypeError:
            return a == b
        return len(la) == len(lb) and all(same_value(x, y) for x, y in zip(la, lb))
    return a == b


def defaults_of(entity):
    """The scalar attributes' defaults by group code: a value written that
    equals its default means what leaving it out means."""
    out = {}
    attribs = getattr(getattr(entity, "DXFATTRIBS", None), "_attribs", {})
    for attr in attribs.values():
        if attr.xtype is None and isinstance(attr.default, (int, float, str)):
            out.setdefault(attr.code, set()).add(attr.default)
    return out


def exported(entity, version):
    collector = TagCollector(dxfversion=version)
    try:
        entity.export_dxf(collector)
    except Exception as e:  # a record ezdxf cannot file out
        return [("error", type(e).__name__)]
    tags = [(t.code, t.value) for t in collector.tags]
    defaults = defaults_of(entity)
    out = []
    i = 0
    while i < len(tags):
        code, value = tags[i]
        if code == 210 and [t[1] for t in tags[i:i + 3]] == [0.0, 0.0, 1.0]:
            i += 3  # the default extrusion
            continue
        if code in defaults and any(same_value(value, d) for d in defaults[code]):
            i += 1
            continue
        out.append((code, value))
        i += 1
    return out


def compare_tags(a, b, in_file):
    for i, (x, y) in enumerate(zip(a, b)):
        if x[0] == y[0] and is_pointer(x[0]) and str(x[1]).upper() not in in_file:
            continue  # a pointer to an object ezdxf made itself: each reader makes its own
        if x[0] != y[0] or not same_value(x[1], y[1]):
            return f"tag {i}: {x[0]}/{x[1]!r} became {y[0]}/{y[1]!r}"
    if len(a) != len(b):
        extra = a[len(b)] if len(a) > len(b) else b[len(a)]
        return f"{len(a)} tags became {len(b)} (first unmatched {extra[0]}/{extra[1]!r})"
    return None


def keyed_without_handles(doc):
    """Table records by name, entities by block and place."""
    keyed = {}
    for table_name in ("layers", "linetypes", "styles", "dimstyles", "ucs", "views",
                       "viewports", "appids"):
        table = getattr(doc, table_name, None)
        if table is None:
            continue
        for index, record in enumerate(table):
            name = record.dxf.get("name", str(index))
            keyed[f"{record.dxftype()}:{name.upper()}"] = record
    for block in doc.blocks:
        for index, entity in enumerate(block):
            keyed[f"{block.name}#{index}"] = entity
            subs = []
            if entity.dxftype() == "POLYLINE":
                subs = list(entity.vertices)
            elif entity.dxftype() == "INSERT":
                subs = list(entity.attribs)
            for j, sub in enumerate(subs):
                keyed[f"{block.name}#{index}.{j}"] = sub
    return keyed


def header_differences(original, saved):
    """The variables as both files have them (ezdxf sets some anew on load)."""
    out = []
    for name, a in original.items():
        if name in HEADER_SKIPPED:
            continue
        if name not in saved:
            out.append(("HEADER", name, "missing"))
            continue
        b = saved[name]
        if len(a) != len(b) or any(x[0] != y[0] or not same_value(x[1], y[1]) for x, y in zip(a, b)):
            out.append(("HEADER", name, f"{a!r} became {b!r}"))
    return out


def compare(pair):
    original_path, saved_path = pair
    lines = []
    try:
        use_recover = False
        try:
            original = load(original_path, False)
        except Exception:
            use_recover = True
            original = load(original_path, True)
        try:
            saved = load(saved_path, use_recover)
        except Exception as e:
            return [f"{original_path}\t-\t-\tsaved file not readable: {type(e).__name__}: {e}"]
    except Exception as e:
        return [f"{original_path}\t-\t-\toriginal not readable: {type(e).__name__}: {e}"]

    version = original.dxfversion
    if saved.dxfversion != version:
        lines.append(f"{original_path}\t-\t-\tversion {version} became {saved.dxfversion}")
    handles, variables = file_contents(original_path)
    if handles:
        pairs = []
        for h, (kind, section) in handles.items():
            entity = original.entitydb.get(h)
            if entity is None or entity.dxftype() != kind:
                continue  # dropped by ezdxf, or its own object under a handle it gave again
            if version == "AC1009" and section == "OBJECTS":
                continue  # an R12 file has no objects: a save of its version cannot hold them
            pairs.append((h, entity, saved.entitydb.get(h)))
    else:
        theirs = keyed_without_handles(saved)
        pairs = [(k, e, theirs.get(k)) for k, e in keyed_without_handles(original).items()]
    for key, entity, other in pairs:
        kind = entity.dxftype()
        if other is None:
            lines.append(f"{original_path}\t{key}\t{kind}\tmissing")
            continue
        a, b = exported(entity, version), exported(other, version)
        if not handles:  # handles were given on load, by each reader its own way
            a = [t for t in a if t[0] not in (5, 105, 330, 340, 360)]
            b = [t for t in b if t[0] not in (5, 105, 330, 340, 360)]
        what = compare_tags(a, b, handles)
        if what:
            lines.append(f"{original_path}\t{key}\t{kind}\t{what}")
    for section, name, what in header_differences(variables, file_contents(saved_path)[1]):
        lines.append(f"{original_path}\t{name}\t{section}\t{what}")
    return lines


def main():
    args = sys.argv[1:]
    if not args or len(args) % 2:
        sys.exit(__doc__)
    pairs = list(zip(args[0::2], args[1::2]))
    workers = max(1, min(len(pairs), os.cpu_count() or 1, 4))
    if workers > 1:
        with multiprocessing.Pool(workers) as pool:
            results = pool.map(compare, pairs, chunksize=1)
    else:
        results = [compare(p) for p in pairs]
    out = sys.stdout
    found = False
    for lines in results:
        for line in lines:
            found = True
            out.write(line.encode("utf-8", errors="backslashreplace").decode("utf-8") + "\n")
    sys.exit(1 if found else 0)


if __name__ == "__main__":
    main()
