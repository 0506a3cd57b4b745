#!/usr/bin/python3
"""Writes drawings with ezdxf (Debian's python3-ezdxf) holding one entity of
each standard class that recent CAD programs write besides the common ones:
multileaders with a text and with a block, a mesh, a helix, an arc dimension,
a large radial dimension, the surface kinds, the three underlays with their
definitions, a light and an OLE frame (as tags); ezdxf_classes_R2010.dxf,
ezdxf_classes_R2013.dxf and ezdxf_classes_R2018.dxf.
Plane and NURBS surfaces, which ezdxf does not know, are written as raw tags.

Usage: make_ezdxf_entity_classes.py OUTDIR
"""
import os
import sys

import ezdxf
from ezdxf.entities.dxfclass import DXFClass
from ezdxf.entities.dxfentity import DXFTagStorage
from ezdxf.lldxf.extendedtags import ExtendedTags
from ezdxf.math import Vec2, Vec3
from ezdxf.render.mleader import ConnectionSide

VERSIONS = ["R2010", "R2013", "R2018"]


def raw_entity(doc, msp, dxfname, cpp_name, tags):
    """An entity ezdxf cannot make, as tags; cpp_name: its entry in the classes section."""
    if cpp_name:
        cls = DXFClass.new(doc=doc)
        cls.update_dxf_attribs({"name": dxfname, "cpp_class_name": cpp_name, "app_name": "ObjectDBX Classes",
                                "flags": 4095, "was_a_proxy": 0, "is_an_entity": 1})
        doc.classes.register(cls)
    lines = []
    for code, value in [(0, dxfname), (5, "0"), (330, "0"), (100, "AcDbEntity"), (8, "0")] + tags:
        lines += [str(code), str(value)]
    ent = DXFTagStorage.load(ExtendedTags.from_text("\n".join(lines) + "\n"), doc)
    ent.dxf.handle = None
    doc.entitydb.add(ent)
    msp.add_entity(ent)
    ent.dxf.owner = msp.layout_key


def build(version):
    doc = ezdxf.new(version, setup=True)
    msp = doc.modelspace()
    text = msp.add_multileader_mtext("Standard")
    text.set_content("Leader text", char_height=0.5)
    text.add_leader_line(ConnectionSide.left, [Vec3(-5, -5)])
    text.add_leader_line(ConnectionSide.right, [Vec3(9, -4), Vec3(8, -6)])
    text.build(insert=Vec2(2, 3))
    mark = doc.blocks.new("MARK")
    mark.add_circle((0, 0), 1)
    block = msp.add_multileader_block("Standard")
    block.set_content(name="MARK", scale=2.0)
    block.add_leader_line(ConnectionSide.left, [Vec3(10, -5)])
    block.build(insert=Vec2(12, 3))

    mesh = msp.add_mesh()
    with mesh.edit_data() as data:
        data.vertices = [(0, 0, 0), (1, 0, 0), (1, 1, 0), (0, 1, 0), (0.5, 0.5, 1)]
        data.faces = [(0, 1, 4), (1, 2, 4), (2, 3, 4), (3, 0, 4)]
        data.edges = [(0, 1), (1, 2)]
        data.edge_crease_values = [0.5, 1.0]
    mesh.dxf.subdivision_levels = 1

    msp.add_helix(2, 3, 1.5, ccw=True)
    msp.add_arc_dim_3p(base=(0, 7), center=(0, 0), p1=(5, 0), p2=(0, 5)).render()
    large = msp.new_entity("LARGE_RADIAL_DIMENSION", {
        "defpoint": (0, 0), "text_midpoint": (3, 3), "dimtype": 9, "chord_point": (4, 4),
        "override_center": (1, 1), "jog_point": (2, 2), "unknown2": 0.0})
    large.dxf.dimstyle = "Standard"

    msp.add_extruded_surface()
    msp.add_lofted_surface()
    msp.add_revolved_surface()
    msp.add_swept_surface()
    raw_entity(doc, msp, "PLANESURFACE", "AcDbPlaneSurface", [
        (100, "AcDbModelerGeometry"), (290, 1), (2, "{00000000-0000-0000-0000-000000000000}"),
        (100, "AcDbSurface"), (71, 4), (72, 5), (100, "AcDbPlaneSurface")])
    raw_entity(doc, msp, "NURBSURFACE", "AcDbNurbSurface", [
        (100, "AcDbModelerGeometry"), (290, 1), (2, "{00000000-0000-0000-0000-000000000001}"),
        (100, "AcDbSurface"), (71, 6), (72, 6), (100, "AcDbNurbSurface"), (290, 1), (10, "1.0"), (20, "2.0"),
        (30, "3.0")])

    for kind, name, sheet in (("pdf", "plan.pdf", "1"), ("dwf", "plan.dwf", "Model"), ("dgn", "plan.dgn", "default")):
        definition = doc.add_underlay_def(name, kind, sheet)
        underlay = msp.add_underlay(definition, insert=(1, 2, 0), scale=(2, 2, 2), rotation=30)
        underlay.boundary_path = [(0, 0), (10, 0), (10, 10)]

    msp.new_entity("LIGHT", {"name": "Lamp", "type": 2, "status": 1, "color": 3, "location": (1, 2, 3),
                             "target": (0, 0, 0), "intensity": 2.0})
    raw_entity(doc, msp, "OLE2FRAME", None, [
        (100, "AcDbOle2Frame"), (70, 2), (3, "Paintbrush Picture"), (10, 0.0), (20, 10.0), (30, 0.0),
        (11, 20.0), (21, 0.0), (31, 0.0), (71, 2), (72, 0), (90, 64), (310, bytes(range(64)).hex().upper()),
        (1, "OLE")])
    return doc


def main(outdir):
    os.makedirs(outdir, exist_ok=True)
    for version in VERSIONS:
        build(version).saveas(os.path.join(outdir, f"ezdxf_classes_{version}.dxf"))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(sys.argv[1])
