/*
 * Turns text values from a drawing's code page into UTF-8 and back, resolving \U+XXXX and \M+nXXXX
 * escapes on the way in. A codec is in one of three modes: a 128-entry table for single-byte
 * pages, a pair of iconv converters for double-byte ones, or neither, which means UTF-8. decode()
 * cuts the text at its escapes and passes the stretches between them to decodeRun(), which follows
 * the mode; encode() goes character by character and writes an escape for what the page lacks. The
 * mode must be set before the texts it is meant for are converted.
 */
#include "host/dxf/DxfTextCodec.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <map>
#include <vector>

#include "host/dxf/DxfCodePageTables.h"

namespace {

// Null means there is no iconv converter for the page. setCodePage() tests for that before it
// builds Converters, and decodeDoubleByte() gets its page from mbcsPage(), whose five nonzero
// results are all listed here.
const char* iconvName(int page) {
    switch (page) {
        case 932: return "CP932";
        case 936: return "CP936";
        case 949: return "CP949";
        case 950: return "CP950";
        case 1361: return "CP1361";
        default: return nullptr;
    }
}

// \M+n names its page by number.
int mbcsPage(char n) {
    switch (n) {
        case '1': return 932;
        case '2': return 950;
        case '3': return 949;
        case '4': return 1361;
        case '5': return 936;
        default: return 0;
    }
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

bool hex4(std::string_view s, std::size_t at, unsigned& out) {
    if (at + 4 > s.size()) return false;
    unsigned v = 0;
    for (std::size_t i = at; i < at + 4; ++i) {
        int d = hexDigit(s[i]);
        if (d < 0) return false;
        v = (v << 4) | static_cast<unsigned>(d);
    }
    out = v;
    return true;
}

// Length of the valid UTF-8 sequence at s[i], or 0.
std::size_t utf8SequenceLength(std::string_view s, std::size_t i, char32_t* cp = nullptr) {
    auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    const std::size_t left = s.size() - i;
    auto cont = [&](std::size_t k) { return (b(k) & 0xC0) == 0x80; };
    if (c < 0x80) {
        if (cp) *cp = c;
        return 1;
    }
    // C0 and C1 are left out, as they could start nothing but overlong forms of ASCII. The checks
    // on the second byte below refuse the other overlong forms (E0, F0), the surrogates (ED) and
    // values past 10FFFF (F4).
    if (c >= 0xC2 && c <= 0xDF) {
        if (left < 2 || !cont(i + 1)) return 0;
        if (cp) *cp = (char32_t(c & 0x1F) << 6) | (b(i + 1) & 0x3F);
        return 2;
    }
    if (c >= 0xE0 && c <= 0xEF) {
        if (left < 3 || !cont(i + 1) || !cont(i + 2)) return 0;
        const unsigned c1 = b(i + 1);
        if ((c == 0xE0 && c1 < 0xA0) || (c == 0xED && c1 > 0x9F)) return 0;
        // E2 82 AC gives 2 << 12 | 2 << 6 | 2C, which is 20AC, the euro sign.
        if (cp) *cp = (char32_t(c & 0x0F) << 12) | (char32_t(c1 & 0x3F) << 6) | (b(i + 2) & 0x3F);
        return 3;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        if (left < 4 || !cont(i + 1) || !cont(i + 2) || !cont(i + 3)) return 0;
        const unsigned c1 = b(i + 1);
        if ((c == 0xF0 && c1 < 0x90) || (c == 0xF4 && c1 > 0x8F)) return 0;
        if (cp)
            *cp = (char32_t(c & 0x07) << 18) | (char32_t(c1 & 0x3F) << 12) |
                  (char32_t(b(i + 2) & 0x3F) << 6) | (b(i + 3) & 0x3F);
        return 4;
    }
    return 0;
}

// A byte that is not valid in the file's encoding is read as ANSI_1252, the
// encoding such stray bytes nearly always come from.
void appendStrayByte(unsigned char c, std::string& out) {
    static const char16_t* const cp1252 = dxfSingleByteTable(1252);
    dxfAppendUtf8(c < 0x80 ? c : cp1252[c - 0x80], out);
}

void appendEscape(char32_t cp, std::string& out) {
    auto one = [&out](unsigned v) {
        static const char kHex[] = "0123456789ABCDEF";
        out += "\\U+";
        for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(v >> shift) & 0xF];
    };
    // Beyond 16 bits the character takes two escapes, a surrogate pair that decode() joins again:
    // 1F600 less 10000 is F600, whose upper bits 3D and lower ten bits 200 give \U+D83D\U+DE00.
    if (cp > 0xFFFF) {
        cp -= 0x10000;
        one(0xD800 + static_cast<unsigned>(cp >> 10));
        one(0xDC00 + static_cast<unsigned>(cp & 0x3FF));
    } else {
        one(static_cast<unsigned>(cp));
    }
}

class Iconv {
public:
    Iconv(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
    ~Iconv() {
        if (ok()) iconv_close(m_cd);
    }
    // The destructor closes the descriptor, so a copy would close it twice.
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;
    bool ok() const { return m_cd != reinterpret_cast<iconv_t>(-1); }

    // Converts as much as is valid; returns the bytes consumed.
    std::size_t convert(std::string_view in, std::string& out) {
        // Returns the converter to its initial state, as an earlier call may have stopped in the
        // middle of a sequence.
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        char* src = const_cast<char*>(in.data());
        std::size_t srcLeft = in.size();
        char buffer[256];
        while (srcLeft > 0) {
            char* dst = buffer;
            std::size_t dstLeft = sizeof buffer;
            std::size_t r = iconv(m_cd, &src, &srcLeft, &dst, &dstLeft);
            out.append(buffer, static_cast<std::size_t>(dst - buffer));
            // E2BIG just means the buffer is full, and the loop goes on with the rest. Other
            // errors mark an invalid or cut-off sequence at src, so the count returned is also the
            // offset of the first bad byte.
            if (r == static_cast<std::size_t>(-1) && errno != E2BIG) break;
        }
        return in.size() - srcLeft;
    }

private:
    iconv_t m_cd;
};

// Code points of a single-byte page sorted for the reverse look-up.
struct ReverseTable {
    std::array<std::pair<char16_t, unsigned char>, 128> entries;
};

// Built on the first request for a page and kept. The references handed out stay valid as pages
// are added, because std::map does not move its elements.
const ReverseTable& reverseTable(int page, const char16_t* table) {
    static std::map<int, ReverseTable> tables;
    auto it = tables.find(page);
    if (it != tables.end()) return it->second;
    ReverseTable r;
    for (int i = 0; i < 128; ++i)
        r.entries[static_cast<std::size_t>(i)] = {table[i], static_cast<unsigned char>(0x80 + i)};
    std::sort(r.entries.begin(), r.entries.end());
    return tables.emplace(page, r).first->second;
}

}  // namespace

struct DxfTextCodec::Converters {
    explicit Converters(int page)
        : toUtf8("UTF-8", iconvName(page)), fromUtf8(iconvName(page), "UTF-8") {}
    Iconv toUtf8;
    Iconv fromUtf8;
};

void dxfAppendUtf8(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

DxfTextCodec::DxfTextCodec() : m_table(dxfSingleByteTable(1252)) {}
DxfTextCodec::~DxfTextCodec() = default;
// A copy shares the open converters through m_conv instead of opening its own.
DxfTextCodec::DxfTextCodec(const DxfTextCodec&) = default;
DxfTextCodec& DxfTextCodec::operator=(const DxfTextCodec&) = default;

bool DxfTextCodec::setCodePage(std::string_view name) {
    int page = 0;
    if (name.size() > 5) {
        std::string prefix(name.substr(0, 5));
        for (char& c : prefix) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (prefix == "ANSI_") {
            for (char c : name.substr(5)) {
                // The limit is tested before the multiplication, so page cannot overflow on a long
                // run of digits. A character that is no digit voids the whole name.
                if (c < '0' || c > '9' || page > 100000) {
                    page = 0;
                    break;
                }
                page = page * 10 + (c - '0');
            }
        }
    }
    m_conv.reset();
    if (const char16_t* table = dxfSingleByteTable(page)) {
        m_page = page;
        m_table = table;
        return true;
    }
    if (iconvName(page)) {
        auto conv = std::make_shared<Converters>(page);
        if (conv->toUtf8.ok() && conv->fromUtf8.ok()) {
            m_page = page;
            m_table = nullptr;
            m_conv = std::move(conv);
            return true;
        }
    }
    m_page = 1252;
    m_table = dxfSingleByteTable(1252);
    return false;
}

void DxfTextCodec::setUtf8() {
    m_page = 0;
    m_table = nullptr;
    m_conv.reset();
}

// Every text value of a drawing passes here: eight bytes at a time, a byte
// of 0x80 or above or a backslash is looked for.
bool DxfTextCodec::mayNeedDecoding(std::string_view raw) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ull, kHigh = 0x8080808080808080ull;
    const char* p = raw.data();
    std::size_t n = raw.size();
    for (; n >= 8; p += 8, n -= 8) {
        std::uint64_t w;
        std::memcpy(&w, p, 8);
        if (w & kHigh) return true;
        // The XOR turns a backslash byte into zero. Subtracting one from each byte then raises the
        // high bit of a zero byte, and ~x rules out bytes that had it already, so the result is
        // nonzero exactly when a backslash is present.
        const std::uint64_t x = w ^ (kOnes * '\\');
        if ((x - kOnes) & ~x & kHigh) return true;
        if ((w - kOnes) & ~w & kHigh) return true;  // a zero byte
    }
    for (; n; ++p, --n)
        if (static_cast<unsigned char>(*p) >= 0x80 || *p == '\\' || *p == 0) return true;
    return false;
}

void DxfTextCodec::decode(std::string_view raw, std::string& out) const {
    std::size_t runStart = 0;
    std::size_t i = 0;
    const std::size_t n = raw.size();
    while (i < n) {
        // Ordinary bytes are just stepped over; they stay in the run that starts at runStart and
        // are converted together when an escape or the end of the text comes.
        if (raw[i] != '\\' || i + 1 >= n) {
            ++i;
            continue;
        }
        const char kind = raw[i + 1];
        unsigned code = 0;
        if (kind == 'U' && i + 2 < n && raw[i + 2] == '+' && hex4(raw, i + 3, code)) {
            std::size_t length = 7;
            char32_t cp = code;
            if (code >= 0xD800 && code <= 0xDBFF) {
                unsigned low = 0;
                if (i + 14 <= n && raw[i + 7] == '\\' && raw[i + 8] == 'U' && raw[i + 9] == '+' &&
                    hex4(raw, i + 10, low) && low >= 0xDC00 && low <= 0xDFFF) {
                    // In hexadecimal, D83D and DE00 give 10000 + (3D << 10) + 200, which is 1F600.
                    cp = 0x10000 + ((char32_t(code) - 0xD800) << 10) + (low - 0xDC00);
                    length = 14;
                } else {
                    ++i;  // a lone surrogate stays as written
                    continue;
                }
            } else if (code >= 0xDC00 && code <= 0xDFFF) {
                ++i;
                continue;
            }
            // The run before the escape goes out first to keep the order. The escape takes 7
            // characters, or 14 as a pair.
            decodeRun(raw.substr(runStart, i - runStart), out);
            dxfAppendUtf8(cp, out);
            i += length;
            runStart = i;
            continue;
        }
        if (kind == 'M' && i + 3 < n && raw[i + 2] == '+' && mbcsPage(raw[i + 3]) &&
            hex4(raw, i + 4, code)) {
            std::string decoded;
            // \M+182A0 names page 932 and the bytes 82 A0. If the page cannot convert them, the
            // eight characters stay in the run and are treated as ordinary text.
            if (decodeDoubleByte(mbcsPage(raw[i + 3]), code, decoded)) {
                decodeRun(raw.substr(runStart, i - runStart), out);
                out += decoded;
                i += 8;
                runStart = i;
                continue;
            }
        }
        ++i;
    }
    decodeRun(raw.substr(runStart), out);
}

void DxfTextCodec::decodeRun(std::string_view raw, std::string& out) const {
    if (m_table) {
        for (char ch : raw) {
            const unsigned char c = static_cast<unsigned char>(ch);
            if (c < 0x80) out += ch;
            else dxfAppendUtf8(m_table[c - 0x80], out);
        }
        return;
    }
    if (m_conv) {
        while (!raw.empty()) {
            // Each pass converts up to the first byte the page does not accept, puts that one byte
            // through as ANSI_1252 and resumes behind it.
            std::size_t done = m_conv->toUtf8.convert(raw, out);
            if (done >= raw.size()) break;
            appendStrayByte(static_cast<unsigned char>(raw[done]), out);
            raw.remove_prefix(done + 1);
        }
        return;
    }
    std::size_t i = 0;
    while (i < raw.size()) {
        std::size_t len = utf8SequenceLength(raw, i);
        if (len == 0) {
            appendStrayByte(static_cast<unsigned char>(raw[i]), out);
            ++i;
        } else {
            out.append(raw.data() + i, len);
            i += len;
        }
    }
}

bool DxfTextCodec::decodeDoubleByte(int page, unsigned code, std::string& out) const {
    Iconv conv("UTF-8", iconvName(page));
    if (!conv.ok()) return false;
    const char bytes[2] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
    // Both bytes must be used up. What a failed attempt appended does no harm, as decode() passes
    // a scratch string and drops it.
    return conv.convert(std::string_view(bytes, 2), out) == 2 && !out.empty();
}

bool DxfTextCodec::needsEncoding(std::string_view utf8) const {
    if (isUtf8()) return false;
    for (char c : utf8)
        if (static_cast<unsigned char>(c) >= 0x80) return true;
    return false;
}

void DxfTextCodec::encode(std::string_view utf8, std::string& out) const {
    if (isUtf8()) {
        out.append(utf8);
        return;
    }
    const ReverseTable* reverse = m_table ? &reverseTable(m_page, m_table) : nullptr;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        char32_t cp = 0;
        std::size_t len = utf8SequenceLength(utf8, i, &cp);
        if (len == 0) {  // not UTF-8: keep the byte's character
            // In a 1252 drawing a stray byte E9 becomes U+00E9 and is found again as byte E9; in a
            // double-byte one it is written as \U+00E9.
            cp = dxfSingleByteTable(1252)[c - 0x80];
            len = 1;
        }
        bool done = false;
        if (reverse && cp <= 0xFFFF) {
            // Table bytes start at 0x80, so a pair with byte 0 sorts before every entry of the
            // same character and the search lands on the first of them.
            auto it = std::lower_bound(reverse->entries.begin(), reverse->entries.end(),
                                       std::pair<char16_t, unsigned char>(char16_t(cp), 0));
            if (it != reverse->entries.end() && it->first == cp) {
                out += static_cast<char>(it->second);
                done = true;
            }
        } else if (m_conv && len > 1 && utf8SequenceLength(utf8, i) == len) {
            // A stray byte does not get here: its len is 1, and the converter expects a whole
            // UTF-8 sequence.
            std::string bytes;
            if (m_conv->fromUtf8.convert(utf8.substr(i, len), bytes) == len && !bytes.empty()) {
                out += bytes;
                done = true;
            }
        }
        if (!done) appendEscape(cp, out);
        i += len;
    }
}
