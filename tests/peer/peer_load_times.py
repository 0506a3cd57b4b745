#!/usr/bin/python3
"""Times the peers loading DXF files: ezdxf (Debian's python3-ezdxf,
ezdxf.readfile) and node's dxf-parser (parseSync). Prints one line per peer
and file: "PEER SECONDS PATH" ("PEER - PATH" when the peer is missing).
With --ezdxf-save, ezdxf also saves what it loaded: "ezdxf-save SECONDS PATH"
(the file goes to a temporary folder, written and fsynced).

dxf-parser is installed with npm into $RIX_PEER_NODE_DIR (default
/tmp/rix-peer-node) the first time; nothing goes into the repository.

Usage: peer_load_times.py [--no-ezdxf] [--no-dxf-parser] [--ezdxf-save] FILE ...
"""
import os
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
NODE_DIR = os.environ.get("RIX_PEER_NODE_DIR", "/tmp/rix-peer-node")


def ezdxf_seconds(path, save):
    """Load seconds, and save seconds (None unless save)."""
    import ezdxf
    start = time.perf_counter()
    doc = ezdxf.readfile(path)
    loaded = time.perf_counter() - start
    if not save:
        return loaded, None
    with tempfile.TemporaryDirectory(dir=os.path.dirname(os.path.abspath(path))) as folder:
        target = os.path.join(folder, "saved.dxf")
        start = time.perf_counter()
        doc.saveas(target)
        with open(target, "rb") as f:
            os.fsync(f.fileno())
        return loaded, time.perf_counter() - start


def ensure_dxf_parser():
    if os.path.isdir(os.path.join(NODE_DIR, "node_modules", "dxf-parser")):
        return True
    os.makedirs(NODE_DIR, exist_ok=True)
    try:
        subprocess.run(["npm", "install", "--no-audit", "--no-fund", "--prefix", NODE_DIR,
                        "dxf-parser"], check=True, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=300)
    except (OSError, subprocess.SubprocessError):
        return False
    return True


def dxf_parser_seconds(paths):
    env = dict(os.environ, NODE_PATH=os.path.join(NODE_DIR, "node_modules"))
    out = subprocess.run(["node", "--max-old-space-size=16384",
                          os.path.join(HERE, "dxf_parser_load.js"), *paths],
                         check=True, capture_output=True, text=True, env=env).stdout
    return {line.split(" ", 2)[2]: float(line.split()[0]) for line in out.splitlines()}


def main():
    args = sys.argv[1:]
    use_ezdxf = "--no-ezdxf" not in args
    use_node = "--no-dxf-parser" not in args
    ezdxf_save = "--ezdxf-save" in args
    paths = [a for a in args if not a.startswith("--")]
    if not paths:
        sys.exit(__doc__)
    node_times = {}
    if use_node and ensure_dxf_parser():
        for path in paths:  # one process per file: no heap carried over
            try:
                node_times.update(dxf_parser_seconds([path]))
            except (OSError, subprocess.SubprocessError):
                pass
    for path in paths:
        if use_ezdxf:
            try:
                loaded, saved = ezdxf_seconds(path, ezdxf_save)
                print(f"ezdxf {loaded:.3f} {path}", flush=True)
                if saved is not None:
                    print(f"ezdxf-save {saved:.3f} {path}", flush=True)
            except ImportError:
                print(f"ezdxf - {path}", flush=True)
        if use_node:
            t = node_times.get(path)
            print(f"dxf-parser {t:.3f} {path}" if t is not None else f"dxf-parser - {path}",
                  flush=True)


if __name__ == "__main__":
    main()
