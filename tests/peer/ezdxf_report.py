#!/usr/bin/python3
"""Reports what ezdxf (Debian's python3-ezdxf) reads from a DXF file, for
cross-checks against our reader.

  ezdxf_report.py report FILE   one line per entity and object:
                                "HANDLE TYPE OWNER" (owner "-" when none);
                                objects ezdxf makes itself while loading
                                are left out
  ezdxf_report.py audit FILE    ezdxf's audit errors, one per line; exit
                                status 1 when there are any
  ezdxf_report.py tags FILE     every group-code/value pair as ezdxf's
                                low-level loader splits the file:
                                "CODE<TAB>VALUE", reals in repr form,
                                binary chunks in upper-case hexadecimal
"""
import io
import sys

import ezdxf
from ezdxf.lldxf import tagger


def report(path):
    doc = ezdxf.readfile(path)
    # ezdxf makes objects of its own while loading (a new SEQEND for every
    # polyline and insert with attributes, for one); they take handles from
    # the file's $HANDSEED on and are not in the file.
    seed = int(doc.header.get("$HANDSEED", "0"), 16) or None
    for entity in doc.entitydb.values():
        if seed is not None and int(entity.dxf.handle, 16) >= seed:
            continue
        owner = entity.dxf.get("owner")
        print(entity.dxf.handle, entity.dxftype(), owner if owner is not None else "-")


def audit(path):
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    for error in auditor.errors:
        print(f"{error.code} {error.message}")
    return 1 if auditor.errors else 0


def tags(path):
    from ezdxf.lldxf.types import BINARY_DATA, TYPE_TABLE
    with open(path, "rb") as f:
        data = f.read()
    if data.startswith(b"AutoCAD Binary DXF"):
        loader = tagger.binary_tags_loader(data, errors="surrogateescape")
    else:
        text = data.decode("utf-8", errors="surrogateescape")
        raw = tagger.ascii_tags_loader(io.StringIO(text, newline=None))
        loader = (t if t.code in BINARY_DATA else
                  type(t)(t.code, TYPE_TABLE.get(t.code, str)(t.value)) for t in raw)
    out = sys.stdout.buffer
    for tag in loader:
        value = tag.value
        if isinstance(value, (bytes, bytearray)):
            value = value.hex().upper()
        elif isinstance(value, float):
            value = repr(value)
        elif not isinstance(value, str):
            value = str(value)
        out.write(f"{tag.code}\t{value}\n".encode("utf-8", errors="surrogateescape"))


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in ("report", "audit", "tags"):
        sys.exit(__doc__)
    command, path = sys.argv[1], sys.argv[2]
    sys.exit({"report": report, "audit": audit, "tags": tags}[command](path) or 0)


if __name__ == "__main__":
    main()
