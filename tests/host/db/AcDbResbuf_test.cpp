#include "host/db/resbuf/AcDbResbuf.h"

#include <gtest/gtest.h>

#include <cstring>

#include "host/db/resbuf/AcDbDxfResbuf.h"

// Which buffers own a string goes by their type alone, so every kind of
// code that can carry text is copied deeply and freed: texts and handles of
// DXF codes, negative codes, codes of no known kind, the list interface's
// strings. Entity names are ids and are copied as they are.
TEST(Resbuf, EveryCodeThatHoldsTextIsCopiedAndFreedWithItsString) {
    const int textCodes[] = {1, 5, 105, 1000, 1005, -4, -9, 5005, 5999, 32000};
    resbuf* head = nullptr;
    resbuf** tail = &head;
    for (int code : textCodes) {
        *tail = acutNewRb(code);
        (*tail)->resval.rstring = acutNewString(("text of " + std::to_string(code)).c_str());
        tail = &(*tail)->rbnext;
    }
    for (int code : {-1, 330, 360, 5006}) {
        *tail = acutNewRb(code);
        acdbSetResbufObjectId(*tail, AcDbObjectId::fromValue(77));
        tail = &(*tail)->rbnext;
    }
    resbuf* copy = acutCopyRbChain(head);
    const resbuf* a = head;
    const resbuf* b = copy;
    for (int code : textCodes) {
        ASSERT_TRUE(a && b);
        SCOPED_TRACE(code);
        EXPECT_EQ(b->restype, code);
        EXPECT_NE(b->resval.rstring, a->resval.rstring) << "a copy of its own";
        EXPECT_STREQ(b->resval.rstring, ("text of " + std::to_string(code)).c_str());
        a = a->rbnext;
        b = b->rbnext;
    }
    for (; a && b; a = a->rbnext, b = b->rbnext) EXPECT_EQ(acdbResbufObjectId(b), AcDbObjectId::fromValue(77));
    EXPECT_FALSE(a || b);
    // Both chains free everything they hold; the sanitized suite fails on a leak.
    EXPECT_EQ(acutRelRb(head), RTNORM);
    EXPECT_EQ(acutRelRb(copy), RTNORM);
}
