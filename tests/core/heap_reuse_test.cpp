// Memory made ready for writing ahead of its first writer: every page is written, none changed.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/HeapReuse.h"

namespace quorvat {
namespace {

std::vector<std::uint8_t> Pattern(std::size_t bytes) {
  std::vector<std::uint8_t> data(bytes);
  for (std::size_t i = 0; i < bytes; ++i) data[i] = static_cast<std::uint8_t>(i * 131 + 7);
  return data;
}

// The pages lie anywhere in the block (its start off a page boundary), shared out between threads
// or not; a block of less than a page is left alone.
TEST(HeapReuse, PagesMadeReadyKeepWhatTheyHold) {
  constexpr std::size_t Page = 4096;
  struct Case {
    std::size_t offset, bytes;
    int threads;
  };
  for (const Case c : {Case{0, 40 * Page, 3}, Case{123, 40 * Page + 77, 4}, Case{5, 3 * Page, 8}, Case{1, 100, 2}}) {
    std::vector<std::uint8_t> block = Pattern(c.offset + c.bytes);
    const std::vector<std::uint8_t> before = block;
    {
      const PagesMadeReady ready(block.data() + c.offset, c.bytes, c.threads);
    }
    EXPECT_EQ(block, before) << c.offset << " " << c.bytes;
    // The system's advice may be refused; a block without a whole page is not even asked for.
    const bool advised = PopulateForWriting(block.data() + c.offset, c.bytes);
    if (c.bytes < Page) {
      EXPECT_FALSE(advised);
    }
    EXPECT_EQ(block, before) << c.offset << " " << c.bytes;
  }
}

}  // namespace
}  // namespace quorvat
