/*
 * Checks that ByteReader and ByteWriter handle little-endian numbers, and that a read or move past
 * the end throws an Error with the text given to the reader.
 */
#include "core/common/Bytes.h"

#include <gtest/gtest.h>

using namespace tessaron;

TEST(Bytes, ReadsLittleEndianAndRefusesToRunPastTheEnd) {
    const Bytes data = {0x01, 0x02, 0x03, 0x04, 0xFE, 0xFF, 0x7F};
    ByteReader r(data, "damaged");
    EXPECT_EQ(r.u32(), 0x04030201u);
    EXPECT_EQ(r.i16(), -2);
    EXPECT_EQ(r.remaining(), 1u);
    EXPECT_THROW(r.u16(), Error);
    EXPECT_EQ(r.pos(), 6u) << "a refused read consumes nothing";
    EXPECT_EQ(r.u8(), 0x7F);
    // The data has seven bytes: position 7, the end itself, is allowed, and 8 is not.
    EXPECT_THROW(r.seek(8), Error);
    r.seek(7);
    EXPECT_THROW(r.bytes(1), Error);
    try {
        // From position 7 a plain sum with SIZE_MAX would wrap to 6 and look valid, so the limit
        // must be checked without that sum.
        r.skip(SIZE_MAX);
        FAIL();
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "damaged");
    }
}

TEST(Bytes, WriterRoundTripsAndPatches) {
    Bytes out;
    ByteWriter w(out);
    w.u32(0);
    w.i16(-3);
    w.zeros(2);
    // Fills in the four bytes written as zero at the start; what follows them must stay unchanged.
    w.patchU32(0, 0xA0B0C0D0);
    ByteReader r(out, "x");
    EXPECT_EQ(r.u32(), 0xA0B0C0D0u);
    EXPECT_EQ(r.i16(), -3);
    EXPECT_EQ(r.u16(), 0);
}
