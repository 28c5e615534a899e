// Every program that links the engine allocates through mimalloc, the C library's own calls
// included: if the link lost it (a linker that drops a library no symbol seemed to need, or a library
// order that lets glibc's malloc win), the game would run on glibc's allocator without a word.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "tests/engine/core/core_test_support.h"

#if defined(RUSKEL_ALLOCATOR_MIMALLOC)
#include <mimalloc.h>
#endif

namespace {

using Engine::Testing::RuntimeTest;

TEST(ProcessAllocator, EveryAllocationOfTheProcessComesFromMimalloc) {
#if !defined(RUSKEL_ALLOCATOR_MIMALLOC)
    GTEST_SKIP() << "the sanitizer builds keep their own allocator";
#else
    auto fromNew = std::make_unique<int>(7);
    std::string fromString(200, 'x');
    void* fromMalloc = std::malloc(48);
    char* fromLibc = strdup("allocated inside the C library");
    ASSERT_NE(fromMalloc, nullptr);
    ASSERT_NE(fromLibc, nullptr);

    EXPECT_TRUE(mi_is_in_heap_region(fromNew.get()));
    EXPECT_TRUE(mi_is_in_heap_region(fromString.data()));
    EXPECT_TRUE(mi_is_in_heap_region(fromMalloc));
    EXPECT_TRUE(mi_is_in_heap_region(fromLibc));

    std::free(fromLibc);
    std::free(fromMalloc);
#endif
}

// A big level's teardown frees whole pages in a burst: the runtime has them go back to the system later,
// not one system call at a time while the teardown still runs.
TEST_F(RuntimeTest, TheRuntimeHasFreedPagesGoBackAfterTheBurst) {
#if !defined(RUSKEL_ALLOCATOR_MIMALLOC)
    GTEST_SKIP() << "the sanitizer builds keep their own allocator";
#else
    EXPECT_EQ(mi_option_get(mi_option_decommit_delay), 100);
#endif
}

}  // namespace
