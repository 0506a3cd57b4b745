#!/usr/bin/env python3
"""The objects ezdxf finds on a layer of a drawing.

    ezdxf_layer_users.py DRAWING LAYER

Prints "layer HANDLE" (the layer's record), "table HANDLE" (the layer table)
and then one "entity HANDLE" per live entity whose layer is LAYER (letter
case ignored), in model space, paper space and block definitions alike;
what ezdxf adds while loading is left out.
"""
import sys

import ezdxf


def main():
    doc = ezdxf.readfile(sys.argv[1])
    name = sys.argv[2].lower()
    layer = doc.layers.get(sys.argv[2])
    print("layer", layer.dxf.handle)
    print("table", doc.layers.head.dxf.handle)
    # What ezdxf makes itself while loading (a SEQEND after an insert, say)
    # takes handles from the file's $HANDSEED on and is not in the file.
    seed = int(doc.header.get("$HANDSEED", "0"), 16) or None
    for entity in doc.entitydb.values():
        if not entity.is_alive or entity.dxftype() == "LAYER":
            continue
        if seed is not None and int(entity.dxf.handle, 16) >= seed:
            continue
        if entity.dxf.hasattr("layer") and entity.dxf.layer.lower() == name:
            print("entity", entity.dxf.handle)


if __name__ == "__main__":
    main()
