#!/usr/bin/python3
"""Writes a drawing and copies of it with one known edit each (and one with
all of them), for the drawing compare's tests: base.dxf, moved.dxf,
erased.dxf, added.dxf, renamed.dxf, xdata.dxf, reblocked.dxf, all.dxf.
Prints the handles the edits touch, one "name handle" per line."""
import os
import sys

import ezdxf

# The same metadata on every save, so only the edits differ.
ezdxf.options.write_fixed_meta_data_for_testing = True

out = sys.argv[1]
doc = ezdxf.new("R2018")
doc.appids.add("RIXTEST")
doc.layers.add("WALLS", color=1)
doc.layers.add("DOORS", color=2)
blk = doc.blocks.new("FIXTURE")
blk.add_circle((0, 0), 1, dxfattribs={"layer": "0"})
other = doc.blocks.new("SPARE")
other.add_line((0, 0), (1, 1))
msp = doc.modelspace()
line = msp.add_line((0, 0), (10, 0), dxfattribs={"layer": "WALLS"})
gone = msp.add_line((0, 5), (10, 5), dxfattribs={"layer": "DOORS"})
circle = msp.add_circle((3, 3), 2)
circle.set_xdata("RIXTEST", [(1000, "tag"), (1040, 1.5), (1070, 7)])
point = msp.add_point((4, 4), dxfattribs={"layer": "DOORS"})
msp.add_blockref("FIXTURE", (20, 0))
msp.add_text("label", dxfattribs={"height": 2.5})
base = os.path.join(out, "base.dxf")
doc.saveas(base)
handles = {"line": line.dxf.handle, "gone": gone.dxf.handle, "circle": circle.dxf.handle,
           "point": point.dxf.handle, "walls": doc.layers.get("WALLS").dxf.handle}


def move(d):
    e = d.entitydb[handles["line"]]
    e.dxf.start = (1, 1)
    e.dxf.end = (11, 1)


def erase(d):
    d.modelspace().delete_entity(d.entitydb[handles["gone"]])


def add(d):
    handles["new"] = d.modelspace().add_line((0, 9), (9, 9)).dxf.handle


def rename(d):
    d.layers.get("WALLS").rename("PARTITIONS")


def xdata(d):
    d.entitydb[handles["circle"]].set_xdata("RIXTEST", [(1000, "tag"), (1040, 2.5), (1070, 7)])


def reblock(d):
    d.modelspace().move_to_layout(d.entitydb[handles["point"]], d.blocks.get("SPARE"))


edits = {"moved": [move], "erased": [erase], "added": [add], "renamed": [rename], "xdata": [xdata],
         "reblocked": [reblock]}
edits["all"] = [f for name in ("moved", "erased", "added", "renamed", "xdata", "reblocked") for f in edits[name]]
for name, steps in edits.items():
    d = ezdxf.readfile(base)
    for step in steps:
        step(d)
    d.saveas(os.path.join(out, name + ".dxf"))
for name, handle in handles.items():
    print(name, handle)
