#pragma once
#include <string>
#include <string_view>
#include <vector>

// Shared helpers of the DXF tests: fixture paths, file contents, binary DXF
// built from pairs, and the ezdxf peer.
namespace dxftest {

std::string fixture(std::string_view name);  // tests/data/dxf/NAME
std::string readFile(const std::string& path);
void writeFile(const std::string& path, std::string_view data);
// A fresh directory under the build tree.
std::string scratchDirectory(std::string_view name);

// One pair for the binary builder: the value as its ASCII text.
struct Pair {
    int code;
    std::string value;
};
// ASCII DXF of pairs, codes right-aligned, with the given line ending.
std::string asciiDxf(const std::vector<Pair>& pairs, std::string_view eol = "\n");
// Binary DXF of pairs: two-byte codes (R13 and later) or one-byte codes
// with the 255 escape (R12); values encoded by their group code's type.
std::string binaryDxf(const std::vector<Pair>& pairs, bool twoByteCodes);
// The pairs of an ASCII DXF text, as the tokenizer reads them.
std::vector<Pair> pairsOf(std::string_view ascii);

// The ezdxf peer: /usr/bin/python3 with ezdxf importable.
bool peerAvailable();
// Runs a peer script of tests/peer with arguments; its standard output.
// Sets ok to whether it exited with status 0.
std::string runPeer(const std::string& scriptAndArguments, bool* ok = nullptr);
// The ezdxf drawings (R12, R2000, R2010, R2018, binary R12/R2018; with
// everyVersion also R2004, R2007 and R2013), written once per run; empty
// when the peer is missing.
std::vector<std::string> peerDrawings(bool everyVersion = false);
// The ezdxf drawings with one entity of each standard class besides the
// common ones (R2010, R2013, R2018), written once per run; empty when the
// peer is missing.
std::vector<std::string> peerClassDrawings();

// The drawings of other programs: $RIX_DRAWINGS, or the shared folder beside
// the repository (or beside the folder of its work trees); empty when there
// is none.
std::vector<std::string> sharedDrawings();

}  // namespace dxftest
