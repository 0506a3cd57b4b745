#!/usr/bin/python3
"""Writes a drawing with a polyface mesh (one quad face) and a 3 x 3
polygon mesh with ezdxf (Debian's python3-ezdxf).

Usage: make_ezdxf_meshes.py FILE
"""
import sys

import ezdxf

doc = ezdxf.new("R2000")
msp = doc.modelspace()
faces = msp.add_polyface()
faces.append_face([(0, 0, 0), (1, 0, 0), (1, 1, 0), (0, 1, 0)])
mesh = msp.add_polymesh(size=(3, 3))
for i in range(3):
    for j in range(3):
        mesh.set_mesh_vertex((i, j), (i, j, (i * j) % 2))
doc.saveas(sys.argv[1])
