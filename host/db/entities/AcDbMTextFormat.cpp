/*
 * Turns a formatted string into paragraphs made of runs: a stretch of text in one style, a stacked
 * fraction or a column break mark. The shorter parse overloads lead to the last one, which walks
 * the string once, gathers plain bytes in a buffer and makes a run of them when a code changes the
 * style or ends the paragraph. Paragraph codes go through applyParagraphCode into a list of
 * formats that grows in step with the paragraphs, so one index fits both. Malformed input raises
 * no error: a value that can't be read leaves the style as it was, and an unknown code stays as
 * text.
 */
#include "host/db/entities/AcDbMTextFormat.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace {
// Writes one to three bytes by the size of c: 0xB0 becomes C2 B0, and 0x2300 becomes E2 8C 80.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// A number at the start of a code's value; false when there is none.
bool number(std::string_view value, double& out) {
    // strtod needs a terminated string, which a view doesn't promise, hence the copy. Characters
    // after the number are ignored, so "0.7x" reads as 0.7. On failure out may still have been
    // overwritten.
    std::string text(value);
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return end != text.c_str() && std::isfinite(out);
}
}  // namespace

std::vector<AcDbMTextFormat::Paragraph> AcDbMTextFormat::parse(std::string_view s, double height) {
    Style base;
    base.height = height;
    return parse(s, base);
}

std::vector<AcDbMTextFormat::Paragraph> AcDbMTextFormat::parse(std::string_view s, const Style& base) {
    std::vector<ParagraphFormat> formats;
    return parse(s, base, formats);
}

// Changes just the fields v mentions, so the rest keep what the paragraph inherited. "i-2.5,l3"
// sets the first indent to -2.5 and the left one to 3.
void AcDbMTextFormat::applyParagraphCode(std::string_view v, ParagraphFormat& format) {
    // A number (or '*', the text's own) after a letter; `at` moves past it.
    auto amount = [&v](std::size_t& at, double& out) {
        if (at < v.size() && v[at] == '*') {
            ++at;
            out = 0.0;
            return;
        }
        // With no number here, end stays at the start, number() fails on the empty piece and out
        // keeps its value.
        std::size_t end = at;
        while (end < v.size() && (std::isdigit(static_cast<unsigned char>(v[end])) || v[end] == '.' || v[end] == '-' ||
                                  v[end] == '+'))
            ++end;
        double n = 0.0;
        // Past a million heights an indent is no layout but damage: left as it was.
        if (number(v.substr(at, end - at), n) && std::abs(n) <= 1e6) out = n;
        at = end;
    };
    for (std::size_t at = 0; at < v.size();) {
        const char c = v[at++];
        switch (c) {
            case 'q': {
                // The letter is consumed here, or the 'l' and 'r' of "ql" and "qr" would be read
                // again as indents. A missing or unknown letter gives kOwn.
                const char a = at < v.size() ? v[at++] : '*';
                // Justified and distributed lines are set from the left.
                format.alignment = a == 'c' ? ParagraphFormat::kCentre
                                 : a == 'r' ? ParagraphFormat::kRight
                                 : a == 'l' || a == 'j' || a == 'd' ? ParagraphFormat::kLeft
                                            : ParagraphFormat::kOwn;
                break;
            }
            case 'i': amount(at, format.firstIndent); break;
            case 'l': amount(at, format.leftIndent); break;
            case 'r': amount(at, format.rightIndent); break;
            case 't': {
                // Tab stops, comma separated: tabs are drawn as blanks, so they are read past.
                double stop = 0.0;
                for (;;) {
                    amount(at, stop);
                    // A comma is taken only when another stop follows. In "t4,8,r2" the loop reads
                    // 4 and 8, then leaves ",r2" to the outer switch, which sets the right indent.
                    if (at + 1 < v.size() && v[at] == ',' &&
                        (std::isdigit(static_cast<unsigned char>(v[at + 1])) || v[at + 1] == '.'))
                        ++at;
                    else break;
                }
                break;
            }
            case '*': format = ParagraphFormat{}; break;
            default: break;  // 'x' marks the extended form; ',' separates
        }
    }
}

std::vector<AcDbMTextFormat::Paragraph> AcDbMTextFormat::parse(std::string_view s, const Style& base,
                                                               std::vector<ParagraphFormat>& formats) {
    std::vector<Paragraph> paragraphs(1);
    formats.assign(1, ParagraphFormat{});
    auto newParagraph = [&]() {
        paragraphs.emplace_back();
        // A new paragraph starts with the format of the one before, until a paragraph code changes
        // it. The character style carries over too.
        formats.push_back(formats.back());
    };
    Style style = base;
    // The first test also catches NaN. A usable height matters later as well, because relative
    // heights multiply it.
    if (!(style.height > 0.0) || !std::isfinite(style.height)) style.height = 1.0;
    std::vector<Style> saved;
    std::string text;
    // Ends the current run with the style in force, so it has to come before a change of style, or
    // text already read would take the new one. Empty text adds no run.
    auto flush = [&]() {
        if (text.empty()) return;
        Run run;
        run.text.swap(text);
        run.style = style;
        paragraphs.back().push_back(std::move(run));
    };
    auto change = [&]() { flush(); };
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '{') {
            flush();
            // Braces save the character style but not the paragraph format, so a paragraph code
            // inside a group still holds after it.
            saved.push_back(style);
            continue;
        }
        if (c == '}') {
            flush();
            // A closing brace without an opening one is dropped and the style stays.
            if (!saved.empty()) {
                style = saved.back();
                saved.pop_back();
            }
            continue;
        }
        if (c == '%' && i + 2 < s.size() && s[i + 1] == '%') {
            const char k = s[i + 2];
            char32_t sign = k == 'd' || k == 'D' ? 0xB0 : k == 'p' || k == 'P' ? 0xB1 : k == 'c' || k == 'C' ? 0x2300 : 0;
            // Degree, plus-minus and diameter signs. Another letter, as in "%%u", falls through
            // and the percent signs are kept as ordinary text.
            if (sign) {
                appendUtf8(text, sign);
                i += 2;
                continue;
            }
            if (k == '%') {
                text += '%';
                i += 2;
                continue;
            }
        }
        if (c == '^' && i + 1 < s.size() && (s[i + 1] == 'I' || s[i + 1] == 'J' || s[i + 1] == 'M')) {
            ++i;
            if (s[i] == 'I') {
                text += ' ';
            } else {
                flush();
                newParagraph();
            }
            continue;
        }
        // Ordinary bytes are copied one by one, which leaves multi-byte UTF-8 intact. A backslash
        // at the very end counts as text.
        if (c != '\\' || i + 1 >= s.size()) {
            text += c;
            continue;
        }
        const char k = s[++i];
        // The value of a code that runs to ';'.
        auto value = [&]() {
            // Leaves i on the ';' so that the loop's own step passes it. Without a ';' the rest of
            // the string is the value and parsing ends. As it moves i, it may be called just once
            // per code.
            std::size_t end = s.find(';', i + 1);
            std::string_view v = s.substr(i + 1, end == std::string_view::npos ? std::string_view::npos : end - i - 1);
            i = end == std::string_view::npos ? s.size() : end;
            return v;
        };
        switch (k) {
            case 'P': case 'X': case 'N':
                flush();
                newParagraph();
                if (k == 'N') {
                    // The mark has no text, so flush would skip it; it is pushed directly as the
                    // first run of the new paragraph.
                    Run mark;
                    mark.columnBreak = true;
                    mark.style = style;
                    paragraphs.back().push_back(std::move(mark));
                }
                break;
            case '~': text += ' '; break;
            case '\\': case '{': case '}': text += k; break;
            case 'L': change(); style.underline = true; break;
            case 'l': change(); style.underline = false; break;
            case 'O': change(); style.overline = true; break;
            case 'o': change(); style.overline = false; break;
            case 'K': change(); style.strike = true; break;
            case 'k': change(); style.strike = false; break;
            case 'S': {
                flush();
                std::string_view v = value();
                // The first separator splits the value: "1/2" gives text "1" and bottom "2".
                // Without one the whole value is the upper part and bottom stays empty. Codes
                // inside the value are not interpreted.
                std::size_t split = v.find_first_of("^/#");
                Run run;
                run.stacked = true;
                run.style = style;
                run.text = std::string(v.substr(0, split));
                if (split != std::string_view::npos) run.bottom = std::string(v.substr(split + 1));
                // "a^ b" puts a space before the lower part: not shown.
                if (!run.bottom.empty() && run.bottom.front() == ' ') run.bottom.erase(0, 1);
                paragraphs.back().push_back(std::move(run));
                break;
            }
            case 'H': {
                std::string_view v = value();
                double h = 0.0;
                if (number(v, h) && h > 0.0) {
                    change();
                    // A trailing x makes the number a factor on the current height: at 2.5, "0.7x"
                    // gives 1.75, while "0.7" gives 0.7.
                    style.height = !v.empty() && (v.back() == 'x' || v.back() == 'X') ? style.height * h : h;
                }
                break;
            }
            case 'W': {
                double w = 0.0;
                if (number(value(), w) && w > 0.0) {
                    change();
                    style.widthFactor = w;
                }
                break;
            }
            case 'Q': {
                double q = 0.0;
                if (number(value(), q)) {
                    change();
                    // Degrees become radians, 15 giving about 0.262. The clamp keeps clear of 90,
                    // where the tangent of the slant has no finite value.
                    style.oblique = std::clamp(q, -85.0, 85.0) * M_PI / 180.0;
                }
                break;
            }
            case 'C': {
                double n = 0.0;
                if (number(value(), n)) {
                    change();
                    // 0 and 256 are by block and by layer: the entity's own colour again.
                    style.hasColor = n >= 1 && n <= 255;
                    // An index replaces a true colour set earlier.
                    style.trueColor = false;
                    style.colorIndex = static_cast<std::int16_t>(n);
                }
                break;
            }
            case 'c': {
                double n = 0.0;
                if (number(value(), n) && n >= 0) {
                    change();
                    const auto bgr = static_cast<std::uint32_t>(n) & 0xFFFFFFu;
                    style.hasColor = style.trueColor = true;
                    // The value holds blue in its high byte and red in its low one, so the two
                    // swap places: 255 becomes 0xFF0000, red.
                    style.rgb = ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | (bgr >> 16);
                }
                break;
            }
            case 'f': case 'F': {
                // "Arial|b1|i0|c0|p34" names a typeface, "txt.shx|c0" a font file.
                std::string_view v = value();
                const std::size_t bar = v.find('|');
                const std::string name(v.substr(0, bar));
                // Without a name the whole code is ignored, options included.
                if (name.empty()) break;
                change();
                // Options not listed count as off, so bold and italic from the previous font don't
                // carry over.
                style.bold = style.italic = false;
                // Typeface and font file exclude each other: setting one clears the other.
                if (k == 'f') {
                    style.typeface = name;
                    style.fontFile.clear();
                } else {
                    style.fontFile = name;
                    style.typeface.clear();
                }
                // Walks from bar to bar, and not at all when there is none. In
                // "Arial|b1|i0|c0|p34" b1 turns bold on, i0 leaves italic off and the last two are
                // passed over.
                for (std::size_t at = bar; at != std::string_view::npos;) {
                    const std::size_t next = v.find('|', at + 1);
                    std::string_view option = v.substr(at + 1, next == std::string_view::npos ? std::string_view::npos : next - at - 1);
                    if (option.size() >= 2 && option[0] == 'b') style.bold = option[1] == '1';
                    if (option.size() >= 2 && option[0] == 'i') style.italic = option[1] == '1';
                    at = next;
                }
                break;
            }
            // Applies to the whole current paragraph, even from the middle of its text. The
            // character style doesn't change, so no flush is needed.
            case 'p': applyParagraphCode(value(), formats.back()); break;
            // Has no effect on the result, but the value must be consumed or it would show up as
            // text.
            case 'A': case 'T': value(); break;
            default:
                text += '\\';
                text += k;
                break;
        }
    }
    // Text after the last code is still in the buffer. Empty input gives one paragraph without
    // runs, and groups left open need no closing.
    flush();
    return paragraphs;
}
