/*
 * Turns source text into Lisp values by recursive descent. readAll() loops over the top-level
 * forms; readForm() looks at one character and hands over to readList(), readString() or
 * readAtom(), and lists and quotes come back to readForm() one level deeper. All of them advance
 * the shared position m_pos over m_text, a view, so the caller's text must stay alive during the
 * call. Syntax errors are thrown as Failure from any level and become a message and a false return
 * in readAll().
 */
#include "host/app/lisp/LispReader.h"

#include "host/app/lisp/LispSymbolTable.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

// Compares plain characters, so the locale plays no part and bytes above 127 are not blanks.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Integer: [+-]digits. Real: [+-]digits[.digits][e[+-]digits] with at least
// one mantissa digit, or with a point.
enum class NumberKind { kNone, kInteger, kReal };

// The whole token must fit, otherwise it is a symbol: "5" is an integer, "5.", ".5" and "5e3" are
// reals, while "-", "1+" and "1e" are symbols.
NumberKind classifyNumber(std::string_view token) {
    std::size_t i = 0;
    if (i < token.size() && (token[i] == '+' || token[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (i < token.size() && isDigit(token[i]))
        ++i, ++digits;
    bool real = false;
    if (i < token.size() && token[i] == '.') {
        real = true;
        ++i;
        while (i < token.size() && isDigit(token[i]))
            ++i, ++digits;
    }
    if (digits == 0)
        return NumberKind::kNone;
    if (i < token.size() && (token[i] == 'e' || token[i] == 'E')) {
        real = true;
        ++i;
        if (i < token.size() && (token[i] == '+' || token[i] == '-'))
            ++i;
        std::size_t exponentDigits = 0;
        while (i < token.size() && isDigit(token[i]))
            ++i, ++exponentDigits;
        if (exponentDigits == 0)
            return NumberKind::kNone;
    }
    if (i != token.size())
        return NumberKind::kNone;
    return real ? NumberKind::kReal : NumberKind::kInteger;
}

// Locale-independent, so a host running under any locale reads "1.5".
double parseReal(std::string_view token) {
    // from_chars does not accept a leading plus, so either sign is cut off here and a minus is
    // applied again at the end.
    const bool negative = !token.empty() && token[0] == '-';
    if (!token.empty() && (token[0] == '+' || token[0] == '-'))
        token.remove_prefix(1);
    double value = 0.0;
    const auto result = std::from_chars(token.data(), token.data() + token.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Too large reads as infinity, too small as zero.
        const auto e = token.find_first_of("eE");
        const bool tiny = e != std::string_view::npos && e + 1 < token.size() && token[e + 1] == '-';
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    }
    return negative ? -value : value;
}

}  // namespace

LispReader::LispReader(LispSymbolTable& symbols, int depthLimit)
    : m_symbols(symbols), m_depthLimit(depthLimit) {}

bool LispReader::readAll(std::string_view text, std::vector<LispValue>& forms, std::string& error) {
    m_text = text;
    m_pos = 0;
    // Forms gather here and reach the caller's vector after the whole text has been read, so an
    // error leaves that vector unchanged.
    std::vector<LispValue> read;
    try {
        while (skipSpace()) {
            if (m_text[m_pos] == ')')
                throw Failure{"extra right paren on input"};
            read.push_back(readForm(0));
        }
    } catch (const Failure& failure) {
        error = failure.message;
        return false;
    }
    forms.insert(forms.end(), read.begin(), read.end());
    return true;
}

bool LispReader::isDelimiter(char c) {
    // A quote, a string or a comment ends an atom without a blank: abc"d" reads as a symbol and
    // then a string.
    return isBlank(c) || c == '(' || c == ')' || c == '\'' || c == '"' || c == ';';
}

// Returns true with m_pos on the first character of something to read, false at the end of the
// text. Callers rely on this to index m_text without a check of their own.
bool LispReader::skipSpace() {
    while (m_pos < m_text.size()) {
        const char c = m_text[m_pos];
        if (isBlank(c)) {
            ++m_pos;
        } else if (c == ';') {
            if (m_pos + 1 < m_text.size() && m_text[m_pos + 1] == '|') {
                // The search starts behind the opening pair, so the bar in ";|;" cannot also close
                // the comment. The first "|;" ends it; such comments do not nest.
                const auto end = m_text.find("|;", m_pos + 2);
                if (end == std::string_view::npos)
                    throw Failure{"malformed comment on input"};
                m_pos = end + 2;
            } else {
                const auto end = m_text.find('\n', m_pos);
                m_pos = end == std::string_view::npos ? m_text.size() : end + 1;
            }
        } else {
            return true;
        }
    }
    return false;
}

LispValue LispReader::readForm(int depth) {
    // Bounds the C++ recursion. With a limit of 2, (a) reads, since a is at depth 1, but ((a))
    // fails because a is at depth 2.
    if (depth >= m_depthLimit)
        throw Failure{"expression nested too deeply on input"};
    if (!skipSpace())
        throw Failure{"malformed list on input"};
    const char c = m_text[m_pos];
    if (c == '(') {
        ++m_pos;
        return readList(depth + 1);
    }
    // Reached when a form is required but the list closes, as after a quote or a dot: "(a . )".
    if (c == ')')
        throw Failure{"malformed list on input"};
    if (c == '\'') {
        ++m_pos;
        LispValue quoted = readForm(depth + 1);
        return LispObject::cons(m_symbols.intern("QUOTE"), LispObject::cons(std::move(quoted), nullptr));
    }
    if (c == '"')
        return readString();
    return readAtom();
}

LispValue LispReader::readList(int depth) {
    std::vector<LispValue> items;
    LispValue tail;
    for (;;) {
        if (!skipSpace())
            throw Failure{"malformed list on input"};
        if (m_text[m_pos] == ')') {
            ++m_pos;
            break;
        }
        // A point counts as the pair dot just when it stands alone: (a . 5) is a pair, whereas (a
        // .5) is a list of two items.
        const bool dot = m_text[m_pos] == '.' &&
                         (m_pos + 1 == m_text.size() || isDelimiter(m_text[m_pos + 1]));
        if (dot) {
            ++m_pos;
            if (items.empty())
                throw Failure{"invalid dotted pair on input"};
            tail = readForm(depth);
            if (!skipSpace())
                throw Failure{"malformed list on input"};
            if (m_text[m_pos] != ')')
                throw Failure{"invalid dotted pair on input"};
            ++m_pos;
            break;
        }
        items.push_back(readForm(depth));
    }
    // Built from the back, so each cell is made with its final tail. For (1 2 . 3) the tail 3
    // gives (2 . 3) and then (1 2 . 3); without items or tail the result is nil.
    LispValue list = std::move(tail);
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        list = LispObject::cons(std::move(*it), std::move(list));
    return list;
}

LispValue LispReader::readString() {
    ++m_pos;  // opening quote
    std::string text;
    while (m_pos < m_text.size()) {
        const char c = m_text[m_pos++];
        if (c == '"')
            return LispObject::makeString(std::move(text));
        if (c != '\\') {
            text += c;
            continue;
        }
        // A backslash as the last character leaves nothing to escape, and the string counts as
        // unterminated.
        if (m_pos == m_text.size())
            break;
        const char e = m_text[m_pos++];
        switch (e) {
        case 'n': text += '\n'; break;
        case 'r': text += '\r'; break;
        case 't': text += '\t'; break;
        case 'e': text += '\x1b'; break;
        default:
            if (e >= '0' && e <= '7') {
                int code = e - '0';
                // Takes three octal digits at most, so \1012 is the character 65 followed by 2.
                // Three digits can reach 511, hence the mask to one byte below.
                for (int n = 1; n < 3 && m_pos < m_text.size() && m_text[m_pos] >= '0' && m_text[m_pos] <= '7'; ++n)
                    code = code * 8 + (m_text[m_pos++] - '0');
                text += static_cast<char>(code & 0xFF);
            } else {
                text += e;  // \\, \" and any other character stand for themselves
            }
        }
    }
    throw Failure{"malformed string on input"};
}

LispValue LispReader::readAtom() {
    // readForm() has dealt with all delimiters before coming here, so the token has at least one
    // character.
    const std::size_t start = m_pos;
    while (m_pos < m_text.size() && !isDelimiter(m_text[m_pos]))
        ++m_pos;
    const std::string_view token = m_text.substr(start, m_pos - start);
    switch (classifyNumber(token)) {
    case NumberKind::kInteger: {
        std::string_view digits = token;
        if (digits[0] == '+')
            digits.remove_prefix(1);
        long long value = 0;
        const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // Integers that do not fit 32 bits become reals: 2147483647 stays an integer, 2147483648
        // does not. Digits too many even for long long take the same way through the error code.
        if (result.ec == std::errc() && value >= std::numeric_limits<std::int32_t>::min() &&
            value <= std::numeric_limits<std::int32_t>::max())
            return LispObject::makeInteger(static_cast<std::int32_t>(value));
        return LispObject::makeReal(parseReal(token));
    }
    case NumberKind::kReal: return LispObject::makeReal(parseReal(token));
    case NumberKind::kNone: break;
    }
    const std::string name = LispSymbolTable::canonicalName(token);
    // nil is the null pointer and not a symbol, so it is replaced here and never interned by the
    // reader.
    if (name == "NIL")
        return nullptr;
    return m_symbols.intern(name);
}
