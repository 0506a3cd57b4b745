/*
 * Maps group codes to value kinds and creates, copies and frees result-buffer chains. A buffer has
 * no mark for which union member is in use or owned: ownsString and ownsChunk work it out from
 * restype, both when copying and when freeing. So a restype must not be changed to one of another
 * kind once a value is set, and owned strings and chunks must come from malloc. acutNewRb zeroes
 * the buffer, which lets one without a value be freed too.
 */
#include "host/db/resbuf/AcDbResbuf.h"

#include <cstdarg>
#include <cstdlib>
#include <cstring>

// Codes in the gaps between the ranges, such as 80..89 or 150..159, and the list interface's own
// types from 5000 up give kNone.
AcDbGroupValueKind acdbGroupCodeValueKind(int code) {
    using K = AcDbGroupValueKind;
    if (code >= 0 && code <= 9) return K::kString;
    if ((code >= 10 && code <= 18) || (code >= 110 && code <= 112) || code == 210 ||
        (code >= 1010 && code <= 1013))
        return K::kPoint;
    if ((code >= 19 && code <= 59) || (code >= 113 && code <= 149) || (code >= 211 && code <= 239) ||
        (code >= 460 && code <= 469) || (code >= 1014 && code <= 1059))
        return K::kReal;
    if ((code >= 60 && code <= 79) || (code >= 170 && code <= 179) || (code >= 270 && code <= 289) ||
        (code >= 370 && code <= 389) || (code >= 400 && code <= 409) || (code >= 1060 && code <= 1070))
        return K::kInt16;
    if ((code >= 90 && code <= 99) || (code >= 420 && code <= 429) || (code >= 440 && code <= 459) ||
        code == 1071)
        return K::kInt32;
    if (code >= 160 && code <= 169) return K::kInt64;
    if (code >= 290 && code <= 299) return K::kBool;
    if ((code >= 310 && code <= 319) || code == 1004) return K::kBinary;
    if (code == 105 || (code >= 320 && code <= 369) || (code >= 390 && code <= 399) ||
        (code >= 480 && code <= 481) || code == 1005)
        return K::kHandle;
    // 1004 and 1005 have already returned as binary and handle, so the range 1000..1009 does not
    // catch them. Moving this test up would turn both into strings.
    if (code == 100 || code == 101 || code == 102 || (code >= 300 && code <= 309) ||
        (code >= 410 && code <= 419) || (code >= 430 && code <= 439) || (code >= 470 && code <= 479) ||
        code == 999 || (code >= 1000 && code <= 1009))
        return K::kString;
    if (code == -1 || code == -2) return K::kHandle;
    return K::kNone;
}

// Entity-name buffers (-1, -2 and the pointer codes of entget lists) hold ids.
bool acdbIsEntityNameCode(int type) {
    // Of the handle codes, 105, 320..329 and 1005 are not here: their buffers hold text.
    return type == -1 || type == -2 || type == RTENAME || (type >= 330 && type <= 369) ||
           (type >= 390 && type <= 399) || (type >= 480 && type <= 481);
}

// Which buffers hold a string of their own, by their type alone: entity
// names hold ids and the list interface's value types hold their values;
// every other code (texts and handles of DXF codes, the negative codes,
// codes of no known kind) holds a string or null.
static bool ownsString(short type) {
    // Has to come first: 330 is of kind kHandle, and further down its id would be taken for a
    // string pointer and freed.
    if (acdbIsEntityNameCode(type)) return false;
    // These types have kind kNone, so they are settled before the kind is asked; otherwise the
    // double of an RTREAL would count as a string.
    if (type >= RTNONE && type <= RTRESBUF) return type == RTSTR;
    AcDbGroupValueKind k = acdbGroupCodeValueKind(type);
    return k == AcDbGroupValueKind::kString || k == AcDbGroupValueKind::kHandle ||
           k == AcDbGroupValueKind::kNone;
}

static bool ownsChunk(short type) {
    return type >= 0 && type < 5000 && acdbGroupCodeValueKind(type) == AcDbGroupValueKind::kBinary;
}

// restype is a short, so the type is narrowed to 16 bits. Null when memory runs out.
resbuf* acutNewRb(int type) {
    auto* rb = static_cast<resbuf*>(std::calloc(1, sizeof(resbuf)));
    if (rb) rb->restype = static_cast<short>(type);
    return rb;
}

int acutRelRb(resbuf* rb) {
    while (rb) {
        // Read before the buffer is freed. ownsString and ownsChunk are never both true for one
        // type, so a buffer frees at most one pointer.
        resbuf* next = rb->rbnext;
        if (ownsString(rb->restype)) std::free(rb->resval.rstring);
        if (ownsChunk(rb->restype)) std::free(rb->resval.rbinary.buf);
        std::free(rb);
        rb = next;
    }
    return RTNORM;
}

char* acutNewString(const char* text) {
    if (!text) return nullptr;
    std::size_t n = std::strlen(text) + 1;
    char* copy = static_cast<char*>(std::malloc(n));
    if (copy) std::memcpy(copy, text, n);
    return copy;
}

// Clears the caller's pointer, so a second call is harmless.
void acutDelString(char*& text) {
    std::free(text);
    text = nullptr;
}

resbuf* acutCopyRbChain(const resbuf* rb) {
    resbuf* head = nullptr;
    // tail points at the link to fill next, at first head itself, so the first buffer needs no
    // case of its own.
    resbuf** tail = &head;
    for (; rb; rb = rb->rbnext) {
        resbuf* copy = acutNewRb(rb->restype);
        if (!copy) break;
        // Copies the union whole, pointers included; the next steps replace owned pointers with
        // copies, or both chains would free the same memory.
        copy->resval = rb->resval;
        if (ownsString(rb->restype)) copy->resval.rstring = acutNewString(rb->resval.rstring);
        if (ownsChunk(rb->restype)) {
            short n = rb->resval.rbinary.clen;
            copy->resval.rbinary.buf = static_cast<char*>(std::malloc(n > 0 ? n : 1));
            if (n > 0 && rb->resval.rbinary.buf) std::memcpy(copy->resval.rbinary.buf, rb->resval.rbinary.buf, n);
        }
        *tail = copy;
        tail = &copy->rbnext;
    }
    return head;
}

// Arguments come as a type followed by its value, ended by 0 or RTNONE, so a buffer with group
// code 0 cannot be built here. Values must have the exact type read for them, since va_arg does
// not convert: 40 needs 1.0, not 1.
resbuf* acutBuildList(int type, ...) {
    va_list args;
    va_start(args, type);
    resbuf* head = nullptr;
    resbuf** tail = &head;
    while (type != 0 && type != RTNONE) {
        resbuf* rb = acutNewRb(type);
        if (!rb) break;
        int t = type;
        // Codes from 0 to 4999 of no known kind take a string as well, since acutRelRb will free
        // one for them.
        if (t == RTSTR || (t < 5000 && t >= 0 && ownsString(static_cast<short>(t))))
            rb->resval.rstring = acutNewString(va_arg(args, const char*));
        else if (t == RTREAL || t == RTANG || (t < 5000 && acdbGroupCodeValueKind(t) == AcDbGroupValueKind::kReal))
            rb->resval.rreal = va_arg(args, double);
        else if (t == RTPOINT || t == RT3DPOINT || (t < 5000 && acdbGroupCodeValueKind(t) == AcDbGroupValueKind::kPoint)) {
            const double* p = va_arg(args, const double*);
            // Three doubles are read for RTPOINT too, so the array must have a third.
            for (int i = 0; i < 3; ++i) rb->resval.rpoint[i] = p ? p[i] : 0.0;
        } else if (t == RTLONG || (t < 5000 && acdbGroupCodeValueKind(t) == AcDbGroupValueKind::kInt32))
            rb->resval.rlong = va_arg(args, std::int32_t);
        else if (acdbIsEntityNameCode(t)) {
            const std::int32_t* n = va_arg(args, const std::int32_t*);
            rb->resval.rlname[0] = n ? n[0] : 0;
            rb->resval.rlname[1] = n ? n[1] : 0;
        } else
            rb->resval.rint = static_cast<short>(va_arg(args, int));
        *tail = rb;
        tail = &rb->rbnext;
        type = va_arg(args, int);
    }
    va_end(args);
    return head;
}
