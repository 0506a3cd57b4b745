#!/usr/bin/python3
"""Writes peer drawings with ezdxf (Debian's python3-ezdxf) into a folder:
one for every version, ezdxf_R12.dxf, ezdxf_R2000.dxf, ezdxf_R2004.dxf,
ezdxf_R2007.dxf, ezdxf_R2010.dxf, ezdxf_R2013.dxf, ezdxf_R2018.dxf, and binary
copies ezdxf_R12_bin.dxf and ezdxf_R2018_bin.dxf. Each holds layers (a
locked and a frozen one), blocks with attributes, extended data of two
applications and the common entities; from R2000 on also xrecords in the
named-object dictionary, extension dictionaries, a persistent reactor link,
two paper-space layouts with viewports, and a custom object and entity of a
class ezdxf does not know (kept by it as raw tags).

Usage: make_ezdxf_drawings.py OUTDIR
"""
import math
import os
import sys

import ezdxf
from ezdxf.entities.dxfclass import DXFClass
from ezdxf.entities.dxfentity import DXFTagStorage
from ezdxf.lldxf.extendedtags import ExtendedTags

VERSIONS = ["R12", "R2000", "R2004", "R2007", "R2010", "R2013", "R2018"]
APP1 = "RIX_TEST"
APP2 = "RIX_OTHER"


def custom_tags(text):
    lines = []
    for code, value in text:
        lines += [str(code), str(value)]
    return ExtendedTags.from_text("\n".join(lines) + "\n")


def add_custom_object(doc):
    """An object of a class only its own application knows."""
    cls = DXFClass.new(doc=doc)
    cls.update_dxf_attribs({"name": "RIX_CUSTOMOBJECT", "cpp_class_name": "RixCustomObject",
                            "app_name": "RixTestApp", "flags": 1, "was_a_proxy": 0,
                            "is_an_entity": 0})
    doc.classes.register(cls)
    obj = DXFTagStorage.load(custom_tags([
        (0, "RIX_CUSTOMOBJECT"), (5, "0"), (330, "0"), (100, "RixCustomObject"),
        (1, "custom text"), (40, 2.5), (90, 42), (10, 1.0), (20, 2.0), (30, 3.0),
        (310, "00FF10A5"), (290, 1)]), doc)
    obj.dxf.handle = None
    doc.entitydb.add(obj)
    obj.dxf.owner = doc.rootdict.dxf.handle
    doc.objects.add_object(obj)
    doc.rootdict["RIX_CUSTOM"] = obj
    return obj


def add_custom_entity(doc, msp):
    cls = DXFClass.new(doc=doc)
    cls.update_dxf_attribs({"name": "RIX_CUSTOMENTITY", "cpp_class_name": "RixCustomEntity",
                            "app_name": "RixTestApp", "flags": 1, "was_a_proxy": 0,
                            "is_an_entity": 1})
    doc.classes.register(cls)
    ent = DXFTagStorage.load(custom_tags([
        (0, "RIX_CUSTOMENTITY"), (5, "0"), (330, "0"), (100, "AcDbEntity"), (8, "Walls"),
        (100, "RixCustomEntity"), (10, 5.0), (20, 6.0), (30, 0.0), (40, 1.25), (1, "edge")]), doc)
    ent.dxf.handle = None
    doc.entitydb.add(ent)
    msp.add_entity(ent)
    ent.dxf.owner = msp.layout_key
    return ent


def build(version):
    doc = ezdxf.new(version, setup=True)
    r12 = version == "R12"
    if not r12:
        doc.header["$INSUNITS"] = 6
    doc.appids.new(APP1)
    doc.appids.new(APP2)
    doc.layers.add("Walls", color=1, linetype="DASHED")
    doc.layers.add("Locked", color=3).lock()
    doc.layers.add("Frozen", color=5).freeze()
    doc.layers.add("Off", color=6).off()

    blk = doc.blocks.new("DOOR", base_point=(0, 0))
    blk.add_line((0, 0), (1, 0))
    blk.add_arc((0, 0), 1, 0, 90)
    blk.add_attdef("TAG", (0.2, 0.2), dxfattribs={"height": 0.2})
    blk.add_attdef("WIDTH", (0.2, -0.2), dxfattribs={"height": 0.2})
    nested = doc.blocks.new("DOORPAIR")
    nested.add_blockref("DOOR", (0, 0))
    nested.add_blockref("DOOR", (2, 0), dxfattribs={"xscale": -1})

    msp = doc.modelspace()
    line = msp.add_line((0, 0, 0), (10, 5, 0), dxfattribs={"layer": "Walls"})
    line.set_xdata(APP1, [(1000, "first app"), (1040, 3.25), (1070, 7), (1010, (1, 2, 3)),
                          (1002, "{"), (1071, 123456), (1002, "}")])
    line.set_xdata(APP2, [(1000, "second app"), (1005, "0")])
    circle = msp.add_circle((5, 5), 2.5, dxfattribs={"layer": "Locked"})
    msp.add_arc((0, 0), 3, 10, 200, dxfattribs={"layer": "Frozen"})
    msp.add_point((1, 1))
    msp.add_text("Text \u00e4\u00f6\u00fc \u00df", dxfattribs={"height": 0.5, "insert": (0, 10)})
    msp.add_solid([(0, 0), (1, 0), (0, 1), (1, 1)])
    msp.add_3dface([(0, 0, 0), (1, 0, 0), (1, 1, 1), (0, 1, 1)])
    msp.add_polyline2d([(0, 0), (3, 0), (3, 3)], dxfattribs={"layer": "Walls"})
    msp.add_polyline3d([(0, 0, 0), (3, 0, 1), (3, 3, 2)])
    ref = msp.add_blockref("DOOR", (20, 0))
    ref.add_auto_attribs({"TAG": "D1", "WIDTH": "0.9"})
    msp.add_blockref("DOORPAIR", (30, 0))
    dim = msp.add_linear_dim(base=(0, -2), p1=(0, 0), p2=(10, 0), dimstyle="EZDXF")
    dim.render()
    if not r12:
        msp.add_lwpolyline([(0, 0, 0, 0, 0.5), (4, 0), (4, 4)], format="xyseb", close=True)
        msp.add_ellipse((0, 0), major_axis=(4, 0), ratio=0.5)
        msp.add_spline([(0, 0), (1, 2), (3, 1), (5, 4)])
        msp.add_mtext("Multi\\Pline text", dxfattribs={"char_height": 0.4, "insert": (0, 20)})
        hatch = msp.add_hatch(color=2)
        hatch.paths.add_polyline_path([(0, 0), (5, 0), (5, 5), (0, 5)], is_closed=True)
        pat = msp.add_hatch()
        pat.set_pattern_fill("ANSI31", scale=0.5)
        pat.paths.add_polyline_path([(10, 0), (15, 0), (15, 5)], is_closed=True)
        msp.add_leader([(0, 0), (2, 2), (4, 2)])
        msp.add_xline((0, 0), (1, 1))
        msp.add_ray((0, 0), (1, 0))
        ins = msp.add_blockref("DOOR", (40, 0), dxfattribs={"column_count": 3, "row_count": 2,
                                                           "column_spacing": 2, "row_spacing": 3})
        ins.add_auto_attribs({"TAG": "M1", "WIDTH": "1.0"})

        # Extension dictionary with an xrecord, and a persistent reactor back.
        xdict = circle.new_extension_dict()
        xrec = xdict.add_xrecord("RIX_PARAMS")
        xrec.reset([(1, "radius note"), (40, 2.5), (70, 3), (10, (1, 2, 3))])
        line.append_reactor_handle(circle.dxf.handle)
        # Xrecords in the named-object dictionary.
        rix = doc.rootdict.add_new_dict("RIX_DICT")
        data = rix.add_xrecord("SETTINGS")
        data.reset([(1, "mode"), (70, 1), (40, 0.125), (330, line.dxf.handle)])
        add_custom_object(doc)
        add_custom_entity(doc, msp)

        # Paper space: the default layout and a second one, with viewports.
        layout1 = doc.layouts.get("Layout1")
        layout1.add_viewport(center=(100, 100), size=(150, 100), view_center_point=(5, 5),
                             view_height=20)
        sheet = doc.layouts.new("Sheet2")
        sheet.add_viewport(center=(60, 60), size=(100, 80), view_center_point=(0, 0),
                           view_height=30)
        sheet.add_viewport(center=(200, 60), size=(80, 80), view_center_point=(20, 0),
                           view_height=10)
        sheet.add_text("Sheet 2", dxfattribs={"height": 2.5, "insert": (10, 10)})
    else:
        psp = doc.layout("Layout1") if "Layout1" in doc.layouts else doc.paperspace()
        psp.add_line((0, 0), (100, 0))
    return doc


def main(outdir):
    os.makedirs(outdir, exist_ok=True)
    for version in VERSIONS:
        doc = build(version)
        doc.saveas(os.path.join(outdir, f"ezdxf_{version}.dxf"))
        if version in ("R12", "R2018"):
            doc.saveas(os.path.join(outdir, f"ezdxf_{version}_bin.dxf"), fmt="bin")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(sys.argv[1])
