#pragma once
#include <memory>
#include <string>
#include <string_view>

// Converts DXF text values to UTF-8 and back. Files before R2007 are in the
// code page their $DWGCODEPAGE names; later ones are UTF-8. Both may carry
// \U+XXXX escapes (any character) and \M+nXXXX escapes (a double-byte
// character of an East Asian code page), which become plain UTF-8 here.
//
// Supported pages: ANSI_874 and ANSI_1250 to ANSI_1258 from our own tables;
// ANSI_932, ANSI_936, ANSI_949, ANSI_950 and ANSI_1361 through the C
// library's iconv converters when the system has them (setCodePage says no
// otherwise). Unknown pages are read as ANSI_1252.
class DxfTextCodec {
public:
    DxfTextCodec();  // ANSI_1252
    ~DxfTextCodec();
    DxfTextCodec(const DxfTextCodec&);
    DxfTextCodec& operator=(const DxfTextCodec&);

    // Selects the page named by $DWGCODEPAGE ("ANSI_1251", case ignored).
    // False for a page not supported; ANSI_1252 is used then.
    bool setCodePage(std::string_view dwgCodePage);
    // R2007 and later files.
    void setUtf8();

    bool isUtf8() const { return m_page == 0; }
    // 1252, 932, ...; 0 for UTF-8.
    int codePage() const { return m_page; }

    // Whether the text needs more than passing on: bytes above 127 or a
    // backslash, which decode() may change, or a zero byte.
    static bool mayNeedDecoding(std::string_view raw);
    // Appends the UTF-8 form of a value read from the file.
    void decode(std::string_view raw, std::string& out) const;

    // Whether encode() would change the text (non-ASCII for a code page file).
    bool needsEncoding(std::string_view utf8) const;
    // Appends the file form of UTF-8 text: UTF-8 as is, or the page's bytes
    // with \U+XXXX for each character the page lacks.
    void encode(std::string_view utf8, std::string& out) const;

private:
    struct Converters;
    void decodeRun(std::string_view raw, std::string& out) const;
    bool decodeDoubleByte(int page, unsigned code, std::string& out) const;

    int m_page = 1252;
    const char16_t* m_table = nullptr;  // single-byte pages
    std::shared_ptr<Converters> m_conv;  // double-byte pages
};

// Appends the UTF-8 bytes of a code point.
void dxfAppendUtf8(char32_t cp, std::string& out);
