#!/usr/bin/python3
"""Writes benchmark drawings: R2018 ASCII DXF files with a realistic mix of
entities in model space (LINE, CIRCLE, ARC, SPLINE, LWPOLYLINE with bulges,
TEXT, MTEXT, INSERT with two attributes, HATCH, DIMENSION), a tenth with
extended data and some with an extension dictionary holding an xrecord, on
40 layers. Half the reals carry the 16-17 significant digits that CAD
writers put, the rest are rounded to ten decimals.

The tables, blocks and standard objects come from ezdxf (Debian's
python3-ezdxf); the bulk is written as plain DXF text, which keeps a
million entities to well under a minute.

Usage: make_bench_dxf.py OUTDIR [COUNT ...]   (default counts: 2000 100000 1000000)
Writes OUTDIR/mix_COUNT.dxf, skipping files that already exist.
"""
import io
import os
import random
import sys

import ezdxf

LAYERS = 40
APP = "RIX_BENCH"


def base_document():
    doc = ezdxf.new("R2018", setup=True)
    for i in range(LAYERS):
        doc.layers.add(f"L{i}", color=1 + i % 250)
    doc.appids.new(APP)
    blk = doc.blocks.new("DOOR")
    blk.add_line((0, 0), (1, 0))
    blk.add_arc((0, 0), 1, 0, 90)
    blk.add_attdef("TAG", (0.2, 0.2), dxfattribs={"height": 0.2})
    blk.add_attdef("WIDTH", (0.2, -0.2), dxfattribs={"height": 0.2})
    msp = doc.modelspace()
    dim = msp.add_linear_dim(base=(0, -2), p1=(0, 0), p2=(10, 0))
    dim.render()
    dim_block = dim.dimension.dxf.geometry
    stream = io.StringIO()
    doc.write(stream)
    return stream.getvalue(), msp.layout_key, dim_block


class Writer:
    def __init__(self, seed, msp):
        self.next = seed
        self.msp = msp
        self.rnd = random.Random(1234)
        self.objects = []

    def handle(self):
        h = self.next
        self.next += 1
        return f"{h:X}"

    def num(self, scale=1000.0):
        v = self.rnd.random() * scale
        return repr(v if self.rnd.random() < 0.5 else round(v, 10))

    def common(self, out, kind, owner=None, extra=None):
        h = self.handle()
        out.append(f"  0\n{kind}\n  5\n{h}\n")
        if extra:
            out.append(extra(h))
        out.append(f"330\n{owner or self.msp}\n100\nAcDbEntity\n  8\nL{self.rnd.randrange(LAYERS)}\n")
        return h

    def xdict(self, owner_box):
        d = self.handle()
        x = self.handle()
        owner = owner_box[0]
        self.objects.append(
            f"  0\nDICTIONARY\n  5\n{d}\n330\n{owner}\n100\nAcDbDictionary\n281\n1\n"
            f"  3\nRIX_DATA\n360\n{x}\n"
            f"  0\nXRECORD\n  5\n{x}\n102\n{{ACAD_REACTORS\n330\n{d}\n102\n}}\n330\n{d}\n"
            f"100\nAcDbXrecord\n280\n1\n  1\nnote {owner}\n 40\n{self.num()}\n 70\n7\n")
        return f"102\n{{ACAD_XDICTIONARY\n360\n{d}\n102\n}}\n"

    def entity(self, i, out):
        r = self.rnd.random() * 100
        with_xdict = i % 50 == 7
        extra = None
        if with_xdict:
            box = []

            def extra(h):
                box.append(h)
                return self.xdict(box)
        n = self.num
        if r < 36:
            self.common(out, "LINE", extra=extra)
            out.append(f"100\nAcDbLine\n 10\n{n()}\n 20\n{n()}\n 30\n0.0\n 11\n{n()}\n 21\n{n()}\n 31\n0.0\n")
        elif r < 46:
            self.common(out, "CIRCLE", extra=extra)
            out.append(f"100\nAcDbCircle\n 10\n{n()}\n 20\n{n()}\n 30\n0.0\n 40\n{n(50)}\n")
        elif r < 53:
            self.common(out, "ARC", extra=extra)
            out.append(f"100\nAcDbCircle\n 10\n{n()}\n 20\n{n()}\n 30\n0.0\n 40\n{n(50)}\n"
                       f"100\nAcDbArc\n 50\n{n(360)}\n 51\n{n(360)}\n")
        elif r < 56:
            self.common(out, "SPLINE", extra=extra)
            count = 4 + self.rnd.randrange(4)
            knots = [0.0] * 4 + [float(k) for k in range(1, count - 3)] + [float(count - 3)] * 4
            out.append(f"100\nAcDbSpline\n210\n0.0\n220\n0.0\n230\n1.0\n 70\n8\n 71\n3\n"
                       f" 72\n{len(knots)}\n 73\n{count}\n 74\n0\n 42\n1e-10\n 43\n1e-10\n")
            out.append("".join(f" 40\n{k!r}\n" for k in knots))
            for k in range(count):
                out.append(f" 10\n{n()}\n 20\n{n()}\n 30\n0.0\n")
        elif r < 71:
            self.common(out, "LWPOLYLINE", extra=extra)
            count = 4 + self.rnd.randrange(5)
            out.append(f"100\nAcDbPolyline\n 90\n{count}\n 70\n{self.rnd.randrange(2)}\n 43\n0.0\n")
            for k in range(count):
                out.append(f" 10\n{n()}\n 20\n{n()}\n")
                if k % 3 == 1:
                    out.append(f" 42\n{n(1)}\n")
        elif r < 81:
            self.common(out, "TEXT", extra=extra)
            out.append(f"100\nAcDbText\n 10\n{n()}\n 20\n{n()}\n 30\n0.0\n 40\n2.5\n"
                       f"  1\nRoom {i}\n100\nAcDbText\n")
        elif r < 87:
            self.common(out, "MTEXT", extra=extra)
            out.append(f"100\nAcDbMText\n 10\n{n()}\n 20\n{n()}\n 30\n0.0\n 40\n2.5\n 41\n40.0\n"
                       f" 71\n1\n 72\n5\n  1\nNote {i}\\Psecond line of the note\n  7\nStandard\n"
                       f" 73\n1\n 44\n1.0\n")
        elif r < 92:
            ins = self.common(out, "INSERT", extra=extra)
            x, y = n(), n()
            out.append(f"100\nAcDbBlockReference\n 66\n1\n  2\nDOOR\n 10\n{x}\n 20\n{y}\n 30\n0.0\n"
                       f" 50\n{n(360)}\n")
            for tag, value in (("TAG", f"D{i}"), ("WIDTH", "0.9")):
                self.common(out, "ATTRIB", owner=ins)
                out.append(f"100\nAcDbText\n 10\n{x}\n 20\n{y}\n 30\n0.0\n 40\n0.2\n  1\n{value}\n"
                           f"100\nAcDbAttribute\n280\n0\n  2\n{tag}\n 70\n0\n")
            self.common(out, "SEQEND", owner=ins)
        elif r < 96:
            self.common(out, "HATCH", extra=extra)
            x, y = float(n()), float(n())
            out.append("100\nAcDbHatch\n 10\n0.0\n 20\n0.0\n 30\n0.0\n210\n0.0\n220\n0.0\n230\n1.0\n"
                       "  2\nSOLID\n 70\n1\n 71\n0\n 91\n1\n 92\n2\n 72\n0\n 73\n1\n 93\n4\n")
            for dx, dy in ((0, 0), (5, 0), (5, 5), (0, 5)):
                out.append(f" 10\n{x + dx!r}\n 20\n{y + dy!r}\n")
            out.append(" 97\n0\n 75\n1\n 76\n1\n 98\n0\n")
        else:
            self.common(out, "DIMENSION", extra=extra)
            x, y = float(n()), float(n())
            out.append(f"100\nAcDbDimension\n  2\n{self.dim_block}\n 10\n{x + 10!r}\n 20\n{y - 2!r}\n"
                       f" 30\n0.0\n 11\n{x + 5!r}\n 21\n{y - 2!r}\n 31\n0.0\n 70\n32\n 71\n5\n"
                       f" 42\n10.0\n  3\nStandard\n100\nAcDbAlignedDimension\n 13\n{x!r}\n 23\n{y!r}\n"
                       f" 33\n0.0\n 14\n{x + 10!r}\n 24\n{y!r}\n 34\n0.0\n 50\n0.0\n"
                       f"100\nAcDbRotatedDimension\n")
        if i % 10 == 3:
            out.append(f"1001\n{APP}\n1000\nbench {i}\n1040\n{n()}\n1070\n{i % 30000}\n")


def insert_before_endsec(text, section, payload):
    start = text.index(f"  2\n{section}\n")
    end = text.index("  0\nENDSEC\n", start)
    return text[:end], payload, text[end:]


def write_file(path, count):
    base, msp, dim_block = base_document()
    seed_at = base.index("$HANDSEED\n  5\n") + len("$HANDSEED\n  5\n")
    seed_end = base.index("\n", seed_at)
    w = Writer(int(base[seed_at:seed_end], 16), msp)
    w.dim_block = dim_block
    ent_end = base.index("  0\nENDSEC\n", base.index("  2\nENTITIES\n"))
    obj_end = base.index("  0\nENDSEC\n", base.index("  2\nOBJECTS\n"))
    tmp = path + ".part"
    body = path + ".entities"
    # Entities first, into a file of their own: the header's $HANDSEED can
    # only be written once every handle is known.
    with open(body, "w", encoding="utf-8", newline="") as f:
        chunk = []
        for i in range(count):
            w.entity(i, chunk)
            if len(chunk) > 20000:
                f.write("".join(chunk))
                chunk.clear()
        f.write("".join(chunk))
    with open(tmp, "w", encoding="utf-8", newline="") as f:
        f.write(base[:seed_at] + f"{w.next:X}" + base[seed_end:ent_end])
        with open(body, "r", encoding="utf-8", newline="") as entities:
            while True:
                block = entities.read(1 << 22)
                if not block:
                    break
                f.write(block)
        f.write(base[ent_end:obj_end])
        f.write("".join(w.objects))
        f.write(base[obj_end:])
    os.remove(body)
    os.replace(tmp, path)


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    outdir = sys.argv[1]
    counts = [int(c) for c in sys.argv[2:]] or [2000, 100000, 1000000]
    os.makedirs(outdir, exist_ok=True)
    for count in counts:
        path = os.path.join(outdir, f"mix_{count}.dxf")
        if not os.path.exists(path):
            write_file(path, count)
        print(path)


if __name__ == "__main__":
    main()
