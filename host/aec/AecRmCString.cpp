/*
 * Implements a string that keeps short text inside the object and moves to the heap when it
 * outgrows that. The inline fast paths fall back to appendSlowly, which grows the buffer through
 * reserve and handles text taken from the string itself. Formatting builds its output in a
 * separate buffer before touching the string, and string loading is passed to the resource
 * manager. Throughout, m_length stays below m_capacity, leaving room for the terminator.
 */
#include "host/aec/AecRmCString.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#include "host/aec/AecResourceManager.h"

AecRmCString::AecRmCString() = default;

AecRmCString::AecRmCString(const char* text) { Append(text); }

AecRmCString::AecRmCString(const char* text, int length) { Append(text, length); }

AecRmCString::AecRmCString(const AecRmCString& other) { Append(other.GetString(), other.m_length); }

// The member initialisers have already made this a valid empty string, which the assignment needs.
AecRmCString::AecRmCString(AecRmCString&& other) noexcept { *this = std::move(other); }

AecRmCString::~AecRmCString() {
    if (!isInline()) std::free(m_data);
}

AecRmCString& AecRmCString::operator=(const AecRmCString& other) {
    if (this != &other) {
        Empty();
        Append(other.GetString(), other.m_length);
    }
    return *this;
}

AecRmCString& AecRmCString::operator=(AecRmCString&& other) noexcept {
    if (this == &other) return *this;
    if (other.isInline()) {
        // Nothing to steal: the text is copied, our own buffer kept.
        std::memcpy(m_data, other.m_data, static_cast<size_t>(other.m_length) + 1);
        m_length = other.m_length;
    } else {
        if (!isInline()) std::free(m_data);
        // The source goes back to its own inline buffer, so it stays usable and does not free the
        // memory it gave away.
        m_data = std::exchange(other.m_data, other.m_inline);
        m_length = other.m_length;
        m_capacity = std::exchange(other.m_capacity, kInlineCapacity);
    }
    other.m_length = 0;
    other.m_data[0] = '\0';
    return *this;
}

// Copies first, because emptying the string would destroy the text about to be assigned.
AecRmCString& AecRmCString::assignOwnPart(const char* text) {
    AecRmCString copy(text);
    return *this = std::move(copy);
}

char AecRmCString::GetAt(int index) const {
    return (index >= 0 && index < m_length) ? m_data[index] : '\0';
}

void AecRmCString::reserve(int length) {
    // Strictly less, to leave a byte for the terminator. From capacity 40, a length of 39 fits, 40
    // grows to 80 and 200 grows through 80 and 160 to 320.
    if (length < m_capacity) return;
    int capacity = m_capacity * 2;
    while (capacity <= length) capacity *= 2;
    char* data = isInline() ? static_cast<char*>(std::malloc(static_cast<size_t>(capacity)))
                            : static_cast<char*>(std::realloc(m_data, static_cast<size_t>(capacity)));
    // Thrown before any member changes, so the string keeps its old text.
    if (!data) throw std::bad_alloc();
    // isInline() still describes the old buffer here, as m_data is replaced only afterwards.
    // realloc has already carried over heap text.
    if (isInline()) std::memcpy(data, m_inline, static_cast<size_t>(m_length) + 1);
    m_data = data;
    m_capacity = capacity;
}

void AecRmCString::appendSlowly(const char* text, int length) {
    if (!text || length <= 0) return;
    // `text` may point into our own buffer, which reserve can move.
    if (text >= m_data && text < m_data + m_capacity) {
        AecRmCString copy(text, length);
        // The copy has its own buffer, so the nested call skips this branch and ends.
        appendSlowly(copy.m_data, copy.m_length);
        return;
    }
    reserve(m_length + length);
    std::memcpy(m_data + m_length, text, static_cast<size_t>(length));
    m_length += length;
    m_data[m_length] = '\0';
}

void AecRmCString::Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}

void AecRmCString::FormatV(const char* format, va_list args) {
    // Format into a fresh string: the arguments may be our own text.
    AecRmCString result;
    result.AppendFormatV(format, args);
    *this = std::move(result);
}

void AecRmCString::AppendFormat(const char* format, ...) {
    va_list args;
    va_start(args, format);
    AppendFormatV(format, args);
    va_end(args);
}

void AecRmCString::AppendFormatV(const char* format, va_list args) {
    if (!format) return;
    va_list probe;
    // The first vsnprintf uses up its argument list, and a longer text needs a second run with
    // args.
    va_copy(probe, args);
    char small[256];
    int needed = std::vsnprintf(small, sizeof small, format, probe);
    va_end(probe);
    // Negative is a formatting error, zero an empty result; both leave the string as it was.
    if (needed <= 0) return;
    // Up to 255 bytes fit beside the terminator; 256 or more are formatted again at full size.
    if (needed < static_cast<int>(sizeof small)) {
        Append(small, needed);
        return;
    }
    AecRmCString big;
    big.reserve(needed);
    std::vsnprintf(big.m_data, static_cast<size_t>(needed) + 1, format, args);
    big.m_length = needed;
    Append(big.m_data, big.m_length);
}

int AecRmCString::Compare(const char* text) const {
    return std::strcmp(GetString(), text ? text : "");
}

int AecRmCString::CompareNoCase(const char* text) const {
    // Unsigned bytes make non-ASCII UTF-8 sort after ASCII. "Ab" against "aC" folds to 'b' minus
    // 'c', which gives -1.
    const unsigned char* a = reinterpret_cast<const unsigned char*>(GetString());
    const unsigned char* b = reinterpret_cast<const unsigned char*>(text ? text : "");
    for (;; ++a, ++b) {
        int ca = (*a >= 'A' && *a <= 'Z') ? *a + ('a' - 'A') : *a;
        int cb = (*b >= 'A' && *b <= 'Z') ? *b + ('a' - 'A') : *b;
        if (ca != cb || ca == 0) return ca - cb;
    }
}

bool AecRmCString::LoadString(unsigned id) {
    return AecResourceManager::instance().loadString(nullptr, id, *this);
}

bool AecRmCString::LoadString(const char* moduleName, unsigned id) {
    return AecResourceManager::instance().loadString(moduleName, id, *this);
}

AecRmCString operator+(const AecRmCString& a, const AecRmCString& b) {
    AecRmCString result(a);
    result += b;
    return result;
}

AecRmCString operator+(const AecRmCString& a, const char* b) {
    AecRmCString result(a);
    result += b;
    return result;
}

AecRmCString operator+(const char* a, const AecRmCString& b) {
    AecRmCString result(a);
    result += b;
    return result;
}

bool operator==(const AecRmCString& a, const AecRmCString& b) {
    // Comparing lengths first settles most unequal pairs cheaply and tells apart texts that differ
    // only after an embedded zero byte, where strcmp stops.
    return a.GetLength() == b.GetLength() && a.Compare(b) == 0;
}
bool operator==(const AecRmCString& a, const char* b) { return a.Compare(b) == 0; }
bool operator==(const char* a, const AecRmCString& b) { return b.Compare(a) == 0; }
bool operator!=(const AecRmCString& a, const AecRmCString& b) { return !(a == b); }
bool operator!=(const AecRmCString& a, const char* b) { return !(a == b); }
bool operator!=(const char* a, const AecRmCString& b) { return !(a == b); }
bool operator<(const AecRmCString& a, const AecRmCString& b) { return a.Compare(b) < 0; }
