// Every program that links the engine allocates through mimalloc, the C library's own calls
// included: if the link lost it (a linker that drops a library no symbol seemed to need, or a library
// order that lets glibc's malloc win), the game would run on glibc's allocator without a word.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#if defined(RUSKEL_ALLOCATOR_MIMALLOC)
#include <mimalloc.h>
#endif

namespace {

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

}  // namespace
