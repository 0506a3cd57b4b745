#!/usr/bin/python3
"""Writes the drawings the graphics dump tests capture, with ezdxf (Debian's
python3-ezdxf) as the independent writer:

  make_dump_drawings.py DIR   DIR/every_entity.dxf: one entity of each kind
                              the host draws, a block with a nested block
                              inserted with attributes, on layers and
                              linetypes of their own;
                              DIR/every_entity_moved.dxf: the same drawing
                              with its first line moved by (5, 0)
"""
import os
import sys

import ezdxf


def build(moved):
    doc = ezdxf.new("R2000")
    doc.linetypes.add("DASHED", pattern=[0.75, 0.5, -0.25])
    doc.layers.add("Walls", color=1, linetype="DASHED")
    doc.layers.add("Doors", color=3)
    msp = doc.modelspace()
    shift = 5.0 if moved else 0.0
    msp.add_line((0 + shift, 0), (10 + shift, 0), dxfattribs={"layer": "Walls"})
    msp.add_circle((20, 0), 2, dxfattribs={"layer": "Doors", "color": 5})
    msp.add_arc((30, 0), 2, 0, 135)
    msp.add_ellipse((40, 0), major_axis=(3, 0), ratio=0.5)
    msp.add_lwpolyline([(50, 0), (52, 0, 0.5), (54, 2), (50, 2)], format="xyb", close=True)
    msp.add_polyline2d([(60, 0), (62, 1), (64, 0)])
    msp.add_polyline3d([(70, 0, 0), (72, 1, 1), (74, 0, 2)])
    msp.add_point((80, 0))
    msp.add_text("Rix", dxfattribs={"insert": (90, 0), "height": 1.0})
    msp.add_mtext("Two\\Plines", dxfattribs={"insert": (100, 2), "char_height": 0.5})
    msp.add_solid([(110, 0), (112, 0), (110, 2), (112, 2)])
    msp.add_trace([(120, 0), (122, 0), (120, 1), (122, 1)])
    msp.add_3dface([(130, 0, 0), (132, 0, 0), (132, 2, 1), (130, 2, 1)])
    msp.add_spline([(140, 0), (141, 2), (143, -1), (145, 1)])
    hatch = msp.add_hatch(color=2)
    hatch.paths.add_polyline_path([(150, 0), (154, 0), (154, 4), (150, 4)], is_closed=True)
    msp.add_ray((160, 0), (1, 1, 0))
    msp.add_xline((170, 0), (0, 1, 0))
    msp.add_leader([(180, 0), (182, 2), (184, 2)])
    inner = doc.blocks.new("INNER")
    inner.add_circle((0, 0), 0.5)
    outer = doc.blocks.new("OUTER")
    outer.add_line((0, 0), (1, 1), dxfattribs={"color": 0})
    outer.add_blockref("INNER", (1, 1))
    outer.add_attdef("TAG", (0, -1), dxfattribs={"height": 0.3})
    ref = msp.add_blockref("OUTER", (190, 0), dxfattribs={"xscale": 2, "yscale": 2, "rotation": 30})
    ref.add_auto_attribs({"TAG": "A-1"})
    dim = msp.add_linear_dim(base=(200, 3), p1=(200, 0), p2=(206, 0))
    dim.render()
    return doc


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    build(False).saveas(os.path.join(out, "every_entity.dxf"))
    build(True).saveas(os.path.join(out, "every_entity_moved.dxf"))


if __name__ == "__main__":
    main()
