#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <latch>
#include <string_view>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace tide7 {
namespace {

int heapsInUse() {
    char* text = nullptr;
    std::size_t size = 0;
    FILE* out = open_memstream(&text, &size);
    malloc_info(0, out);
    std::fclose(out);
    int heaps = 0;
    for (std::string_view rest(text, size); rest.find("<heap nr=") != std::string_view::npos; ++heaps) {
        rest.remove_prefix(rest.find("<heap nr=") + 1);
    }
    std::free(text);
    return heaps;
}

// Each heap keeps some of its room for good, and a thread that allocates while the others hold theirs would get one.
// The limit holds from the start, before any game: a window's threads come first.
TEST(HostedGameTest, ThreadsThatAllocateAtOnceShareAFewHeaps) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator has no heaps to count";
#endif
    constexpr int kThreads = 24;
    std::latch allHold(kThreads);
    std::vector<std::jthread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&] {
            void* block = std::malloc(1000);
            allHold.arrive_and_wait();
            std::free(block);
        });
    }
    threads.clear();
    EXPECT_LE(heapsInUse(), 4);
}

}  // namespace
}  // namespace tide7
