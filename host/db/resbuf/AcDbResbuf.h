#pragma once
#include <cstdint>

// The host's linked value list, as its list interface passes data around.
typedef double ads_real;
typedef ads_real ads_point[3];
typedef std::int32_t ads_name[2];

struct ads_binary {
    short clen;
    char* buf;
};

union ads_u_val {
    ads_real rreal;
    ads_real rpoint[3];
    short rint;
    char* rstring;
    std::int32_t rlname[2];
    std::int32_t rlong;
    ads_binary rbinary;
    std::int64_t mnInt64;
};

struct resbuf {
    resbuf* rbnext;
    short restype;
    ads_u_val resval;
};

// Result and value type codes of the list interface.
enum {
    RTNONE = 5000,
    RTREAL = 5001,
    RTPOINT = 5002,
    RTSHORT = 5003,
    RTANG = 5004,
    RTSTR = 5005,
    RTENAME = 5006,
    RTPICKS = 5007,
    RTORINT = 5008,
    RT3DPOINT = 5009,
    RTLONG = 5010,
    RTVOID = 5014,
    RTLB = 5016,
    RTLE = 5017,
    RTDOTE = 5018,
    RTNIL = 5019,
    RTDXF0 = 5020,
    RTT = 5021,
    RTRESBUF = 5023,
    RTNORM = 5100,
    RTERROR = -5001,
    RTCAN = -5002,
    RTREJ = -5003,
    RTFAIL = -5004,
    RTKWORD = -5005
};

// What kind of value a DXF group code carries in a result buffer.
enum class AcDbGroupValueKind { kNone, kString, kHandle, kReal, kPoint, kInt16, kInt32, kInt64, kBool, kBinary };
AcDbGroupValueKind acdbGroupCodeValueKind(int code);
bool acdbIsEntityNameCode(int type);

resbuf* acutNewRb(int type);
// Frees a whole chain, with the strings and chunks its buffers own.
int acutRelRb(resbuf* rb);
resbuf* acutBuildList(int type, ...);
char* acutNewString(const char* text);
void acutDelString(char*& text);
// A deep copy of a chain.
resbuf* acutCopyRbChain(const resbuf* rb);
