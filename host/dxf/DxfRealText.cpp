#include "host/dxf/DxfRealText.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

// The shortest digits come by the Schubfach method: the value's rounding
// interval scaled by a power of ten kept to 126 bits, and the one or two
// candidates of the two shortest lengths tried against it. Only the decimal exponents of everyday values
// have their power here; the rest, and every form but the plain decimal one,
// is left to the library, whose output this matches.

namespace {

// g = floor(10^-k * 2^-r) + 1, 2^125 <= g < 2^126, as g1 * 2^63 + g0, for
// k = kMinK .. kMaxK. Made with exact rational arithmetic:
//   r = floor(-k * log2(10)) - 125;  g = floor(Fraction(10)**-k / 2**r) + 1
struct Power {
    std::uint64_t g1, g0;
};
constexpr int kMinK = -40;
constexpr int kMaxK = 25;
constexpr Power kPowers[] = {
    {0x758CA7C70D7292FE, 0x5773EAC200000001},  // k = -40
    {0x5E0A1FD271287598, 0x45F6556800000001},  // k = -39
    {0x4B3B4CA85A86C47A, 0x04C5112000000001},  // k = -38
    {0x785EE10D5DA46D90, 0x07A1B50000000001},  // k = -37
    {0x604BE73DE4838AD9, 0x52E7C40000000001},  // k = -36
    {0x4D0985CB1D3608AE, 0x0F1FD00000000001},  // k = -35
    {0x7B426FAB61F00DE3, 0x31CC800000000001},  // k = -34
    {0x629B8C891B267182, 0x5B0A000000000001},  // k = -33
    {0x4EE2D6D415B85ACE, 0x7C08000000000001},  // k = -32
    {0x7E37BE2022C0914B, 0x1340000000000001},  // k = -31
    {0x64F964E68233A76F, 0x2900000000000001},  // k = -30
    {0x50C783EB9B5C85F2, 0x5400000000000001},  // k = -29
    {0x409F9CBC7C4A04C2, 0x1000000000000001},  // k = -28
    {0x6765C793FA10079D, 0x0000000000000001},  // k = -27
    {0x52B7D2DCC80CD2E4, 0x0000000000000001},  // k = -26
    {0x422CA8B0A00A4250, 0x0000000000000001},  // k = -25
    {0x69E10DE76676D080, 0x0000000000000001},  // k = -24
    {0x54B40B1F852BDA00, 0x0000000000000001},  // k = -23
    {0x43C33C1937564800, 0x0000000000000001},  // k = -22
    {0x6C6B935B8BBD4000, 0x0000000000000001},  // k = -21
    {0x56BC75E2D6310000, 0x0000000000000001},  // k = -20
    {0x4563918244F40000, 0x0000000000000001},  // k = -19
    {0x6F05B59D3B200000, 0x0000000000000001},  // k = -18
    {0x58D15E1762800000, 0x0000000000000001},  // k = -17
    {0x470DE4DF82000000, 0x0000000000000001},  // k = -16
    {0x71AFD498D0000000, 0x0000000000000001},  // k = -15
    {0x5AF3107A40000000, 0x0000000000000001},  // k = -14
    {0x48C2739500000000, 0x0000000000000001},  // k = -13
    {0x746A528800000000, 0x0000000000000001},  // k = -12
    {0x5D21DBA000000000, 0x0000000000000001},  // k = -11
    {0x4A817C8000000000, 0x0000000000000001},  // k = -10
    {0x7735940000000000, 0x0000000000000001},  // k = -9
    {0x5F5E100000000000, 0x0000000000000001},  // k = -8
    {0x4C4B400000000000, 0x0000000000000001},  // k = -7
    {0x7A12000000000000, 0x0000000000000001},  // k = -6
    {0x61A8000000000000, 0x0000000000000001},  // k = -5
    {0x4E20000000000000, 0x0000000000000001},  // k = -4
    {0x7D00000000000000, 0x0000000000000001},  // k = -3
    {0x6400000000000000, 0x0000000000000001},  // k = -2
    {0x5000000000000000, 0x0000000000000001},  // k = -1
    {0x4000000000000000, 0x0000000000000001},  // k = 0
    {0x6666666666666666, 0x3333333333333334},  // k = 1
    {0x51EB851EB851EB85, 0x0F5C28F5C28F5C29},  // k = 2
    {0x4189374BC6A7EF9D, 0x5916872B020C49BB},  // k = 3
    {0x68DB8BAC710CB295, 0x74F0D844D013A92B},  // k = 4
    {0x53E2D6238DA3C211, 0x43F3E0370CDC8755},  // k = 5
    {0x431BDE82D7B634DA, 0x698FE69270B06C44},  // k = 6
    {0x6B5FCA6AF2BD215E, 0x0F4CA41D811A46D4},  // k = 7
    {0x55E63B88C230E77E, 0x3F70834ACDAE9F10},  // k = 8
    {0x44B82FA09B5A52CB, 0x4C5A02A23E254C0D},  // k = 9
    {0x6DF37F675EF6EADF, 0x2D5CD10396A21347},  // k = 10
    {0x57F5FF85E592557F, 0x3DE3DA69454E75D3},  // k = 11
    {0x465E6604B7A84465, 0x7E4FE1EDD10B9175},  // k = 12
    {0x709709A125DA0709, 0x4A19697C81AC1BEF},  // k = 13
    {0x5A126E1A84AE6C07, 0x54E1213067BCE326},  // k = 14
    {0x480EBE7B9D58566C, 0x43E74DC052FD8285},  // k = 15
    {0x734ACA5F6226F0AD, 0x530BAF9A1E626A6D},  // k = 16
    {0x5C3BD5191B525A24, 0x426FBFAE7EB521F1},  // k = 17
    {0x49C97747490EAE83, 0x4EBFCC8B9890E7F4},  // k = 18
    {0x760F253EDB4AB0D2, 0x4ACC7A78F41B0CBA},  // k = 19
    {0x5E72843249088D75, 0x223D2EC729AF3D62},  // k = 20
    {0x4B8ED0283A6D3DF7, 0x34FDBF05BAF29781},  // k = 21
    {0x78E480405D7B9658, 0x54C931A2C4B758CF},  // k = 22
    {0x60B6CD004AC94513, 0x5D6DC14F03C5E0A5},  // k = 23
    {0x4D5F0A66A23A9DA9, 0x31249AA59C9E4D51},  // k = 24
    {0x7BCB43D769F762A8, 0x4EA0F76F60FD4882},  // k = 25
};
static_assert(sizeof kPowers / sizeof kPowers[0] == kMaxK - kMinK + 1);

std::uint64_t multiplyHigh(std::uint64_t a, std::uint64_t b) {
    return static_cast<std::uint64_t>((static_cast<unsigned __int128>(a) * b) >> 64);
}

// floor(e * log10(2)), floor(log10(3/4 * 2^e)), floor(e * log2(10)), for
// the exponents of doubles.
int floorLog10Pow2(int e) { return static_cast<int>((static_cast<std::int64_t>(e) * 661971961083LL) >> 41); }
int floorLog10ThreeQuartersPow2(int e) {
    return static_cast<int>((static_cast<std::int64_t>(e) * 661971961083LL - 274743187321LL) >> 41);
}
int floorLog2Pow10(int e) { return static_cast<int>((static_cast<std::int64_t>(e) * 913124641741LL) >> 38); }

// cp * g / 2^127, rounded to odd.
std::uint64_t roundToOdd(const Power& g, std::uint64_t cp) {
    const std::uint64_t x1 = multiplyHigh(g.g0, cp);
    const std::uint64_t y0 = g.g1 * cp;
    const std::uint64_t y1 = multiplyHigh(g.g1, cp);
    const std::uint64_t z = (y0 >> 1) + x1;
    const std::uint64_t vbp = y1 + (z >> 63);
    constexpr std::uint64_t kLow63 = (std::uint64_t(1) << 63) - 1;
    return vbp | (((z & kLow63) + kLow63) >> 63);
}

// The shortest decimal digits * 10^exponent that read back as the positive
// finite value v, the closest of them to v (ties to even), with no trailing
// zeros. False for subnormals and exponents beyond the table.
bool shortestDecimal(double v, std::uint64_t& digits, int& exponent) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    if (biased == 0 || biased == 0x7FF) return false;
    constexpr std::uint64_t kHidden = std::uint64_t(1) << 52;
    const std::uint64_t c = kHidden | (bits & (kHidden - 1));
    const int q = biased - 1075;  // v = c * 2^q
    std::uint64_t s;
    int k;
    if (q < 0 && q > -53 && ((c >> -q) << -q) == c) {
        s = c >> -q;  // a whole number below 2^53: its own digits
        k = 0;
    } else {
        const std::uint64_t odd = c & 1;  // an even c rounds its bounds to itself
        const std::uint64_t cb = c << 2;
        const std::uint64_t cbr = cb + 2;
        std::uint64_t cbl;
        if (c != kHidden || q == -1074) {
            cbl = cb - 2;
            k = floorLog10Pow2(q);
        } else {
            cbl = cb - 1;  // the interval below a power of two is half as wide
            k = floorLog10ThreeQuartersPow2(q);
        }
        if (k < kMinK || k > kMaxK) return false;
        const Power& g = kPowers[k - kMinK];
        const int h = q + floorLog2Pow10(-k) + 2;
        const std::uint64_t vb = roundToOdd(g, cb << h);
        const std::uint64_t vbl = roundToOdd(g, cbl << h);
        const std::uint64_t vbr = roundToOdd(g, cbr << h);
        s = vb >> 2;
        bool found = false;
        if (s >= 100) {
            // One digit fewer: one of the two neighbours of v on that grid.
            const std::uint64_t sp10 = s / 10 * 10;
            const std::uint64_t tp10 = sp10 + 10;
            const bool lowerIn = vbl + odd <= sp10 << 2;
            const bool upperIn = (tp10 << 2) + odd <= vbr;
            if (lowerIn != upperIn) {
                s = lowerIn ? sp10 : tp10;
                found = true;
            }
        }
        if (!found) {
            const std::uint64_t t = s + 1;
            const bool lowerIn = vbl + odd <= s << 2;
            const bool upperIn = (t << 2) + odd <= vbr;
            if (lowerIn != upperIn) {
                s = lowerIn ? s : t;
            } else {
                const std::int64_t cmp = static_cast<std::int64_t>(vb - ((s + t) << 1));
                s = (cmp < 0 || (cmp == 0 && (s & 1) == 0)) ? s : t;
            }
        }
    }
    while (s % 10 == 0) {
        s /= 10;
        ++k;
    }
    digits = s;
    exponent = k;
    return true;
}

constexpr std::uint64_t kPowersOfTen[] = {1ULL, 10ULL, 100ULL, 1000ULL, 10000ULL, 100000ULL,
                                          1000000ULL, 10000000ULL, 100000000ULL, 1000000000ULL,
                                          10000000000ULL, 100000000000ULL, 1000000000000ULL,
                                          10000000000000ULL, 100000000000000ULL, 1000000000000000ULL,
                                          10000000000000000ULL, 100000000000000000ULL,
                                          1000000000000000000ULL};

int digitCount(std::uint64_t d) {
    const int guess = ((64 - __builtin_clzll(d | 1)) * 1233) >> 12;
    return guess + (d >= kPowersOfTen[guess]);
}

const char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The last n (at most 8) digits of v, ending at end.
void putSmall(char* end, std::uint32_t v, int n) {
    for (; n >= 2; n -= 2) {
        end -= 2;
        std::memcpy(end, kDigitPairs + 2 * (v % 100), 2);
        v /= 100;
    }
    if (n) *--end = static_cast<char>('0' + v);
}

// n digits of d, ending at end.
void putDigits(char* end, std::uint64_t d, int n) {
    while (n > 8) {
        const std::uint64_t high = d / 100000000;
        putSmall(end, static_cast<std::uint32_t>(d - high * 100000000), 8);
        end -= 8;
        n -= 8;
        d = high;
    }
    putSmall(end, static_cast<std::uint32_t>(d), n);
}

}  // namespace

char* dxfShortestReal(char* out, double value) {
    std::uint64_t digits;
    int exponent;
    if (!shortestDecimal(std::fabs(value), digits, exponent)) return std::to_chars(out, out + 32, value).ptr;
    const int n = digitCount(digits);
    const int point = exponent + n - 1;  // of the first digit
    // The library writes the shorter of the plain and the scientific form,
    // the plain one on a tie; past 2^53 its plain digits are exact ones.
    const int scientificLength = n + (n > 1) + 2 + (point <= -100 || point >= 100 ? 3 : 2);
    const int plainLength = point >= 0 ? (n <= point + 1 ? point + 1 : n + 1) : n + 1 - point;
    if (scientificLength < plainLength || point >= 15) return std::to_chars(out, out + 32, value).ptr;
    if (std::signbit(value)) *out++ = '-';
    if (point < 0) {
        *out++ = '0';
        *out++ = '.';
        for (int i = -1; i > point; --i) *out++ = '0';
        putDigits(out + n, digits, n);
        return out + n;
    }
    if (n <= point + 1) {
        putDigits(out + n, digits, n);
        out += n;
        for (int i = n; i <= point; ++i) *out++ = '0';
        return out;
    }
    // All digits one place to the right, then the whole part back over the point's place.
    putDigits(out + 1 + n, digits, n);
    std::memmove(out, out + 1, static_cast<std::size_t>(point + 1));
    out[point + 1] = '.';
    return out + n + 1;
}
