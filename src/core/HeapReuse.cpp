// How the programs ask the C library to keep the memory they free.
#include "core/HeapReuse.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>

namespace quorvat {

namespace {

// Blocks up to this size come from the heap and stay there when freed: above the largest block an
// analysis of the supported size allocates at once.
constexpr int HeapBlockLimit = 1 << 30;

}  // namespace

void KeepFreedMemoryForReuse() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, HeapBlockLimit);
  mallopt(M_TRIM_THRESHOLD, HeapBlockLimit);
#endif
}

void AdviseLargePagesForHeap(std::size_t bytes) {
#if defined(__GLIBC__) && defined(__linux__) && defined(MADV_HUGEPAGE)
  // Below the limit the block comes from the heap's top, and freed it stays there (the limits above).
  if (bytes == 0 || bytes > static_cast<std::size_t>(HeapBlockLimit)) return;
  void* block = std::malloc(bytes);
  if (block == nullptr) return;
  AdviseLargePages(block, bytes);
  std::free(block);
#else
  (void)bytes;
#endif
}

void AdviseLargePages(void* data, std::size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  constexpr std::uintptr_t LargePage = std::uintptr_t{2} << 20;
  const auto begin = reinterpret_cast<std::uintptr_t>(data);
  const std::uintptr_t first = (begin + LargePage - 1) & ~(LargePage - 1);
  const std::uintptr_t last = (begin + bytes) & ~(LargePage - 1);
  if (first < last) ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#else
  (void)data;
  (void)bytes;
#endif
}

void* MapLargePageMemory(std::size_t bytes) {
  constexpr std::size_t LargePage = std::size_t{2} << 20;
  if (bytes == 0) return nullptr;
#if defined(__linux__)
  // Mapped with a large page's room to spare, then cut to the boundary.
  const std::size_t mapped = bytes + LargePage;
  void* raw = ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) return nullptr;
  const auto begin = reinterpret_cast<std::uintptr_t>(raw);
  const std::uintptr_t first = (begin + LargePage - 1) & ~(std::uintptr_t{LargePage} - 1);
  if (first > begin) ::munmap(raw, first - begin);
  const std::uintptr_t end = begin + mapped, last = first + bytes;
  if (end > last) ::munmap(reinterpret_cast<void*>(last), end - last);
  AdviseLargePages(reinterpret_cast<void*>(first), bytes);
  return reinterpret_cast<void*>(first);
#else
  return std::malloc(bytes);
#endif
}

bool PopulateForWriting(void* data, std::size_t bytes) {
#if defined(__linux__)
#ifndef MADV_POPULATE_WRITE
  constexpr int MADV_POPULATE_WRITE = 23;
#endif
  constexpr std::uintptr_t Page = 4096;
  const auto begin = reinterpret_cast<std::uintptr_t>(data);
  const std::uintptr_t first = (begin + Page - 1) & ~(Page - 1);
  const std::uintptr_t last = (begin + bytes) & ~(Page - 1);
  if (first >= last) return false;
  return ::madvise(reinterpret_cast<void*>(first), last - first, MADV_POPULATE_WRITE) == 0;
#else
  (void)data;
  (void)bytes;
  return false;
#endif
}

}  // namespace quorvat
