/*
 * Checks the allocation calls by what a caller can observe: new blocks are zeroed, a resize keeps
 * the contents, and null comes back for a refused size but not for a size of zero.
 */
#include "platform/base/memoria.hpp"

#include <gtest/gtest.h>

#include <cstring>

using namespace kal::base;

namespace {

TEST(Memoria, BlocksStartZeroedAndKeepTheirContentsWhenResized) {
    auto* blocco = static_cast<unsigned char*>(KalGlobalMalloc(4096));
    ASSERT_NE(blocco, nullptr);
    for (int i = 0; i < 4096; ++i)
        ASSERT_EQ(blocco[i], 0) << i;
    std::memcpy(blocco, "SBuste", 6);
    // A block may move when it grows from 4 KiB to 1 MiB, so the returned pointer replaces the old
    // one.
    blocco = static_cast<unsigned char*>(KalGlobalReAlloc(blocco, 1 << 20));
    ASSERT_NE(blocco, nullptr);
    EXPECT_EQ(std::memcmp(blocco, "SBuste", 6), 0);
    KalGlobalFree(blocco);
}

TEST(Memoria, NullMeansFailureOnly) {
    EXPECT_EQ(KalGlobalMalloc(-1), nullptr);
    void* vuoto = KalGlobalMalloc(0);
    EXPECT_NE(vuoto, nullptr);
    void* nuovo = KalGlobalReAlloc(nullptr, 16);
    EXPECT_NE(nuovo, nullptr);
    EXPECT_EQ(KalGlobalReAlloc(nuovo, -5), nullptr);
    KalGlobalFree(nuovo);  // still valid after a refused resize
    KalGlobalFree(vuoto);
    KalGlobalFree(nullptr);
}

}  // namespace
