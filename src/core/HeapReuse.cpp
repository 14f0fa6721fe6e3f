// How the programs ask the C library to keep the memory they free.
#include "core/HeapReuse.h"

#include <malloc.h>
#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>

#include "core/WorkThreads.h"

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
  const bool advised = ::madvise(reinterpret_cast<void*>(first), last - first, MADV_POPULATE_WRITE) == 0;
  // A virtual machine's host may still back each page only at its first write: a 4 KB page faulted
  // in this way took as long to be written first as one not faulted in at all. So every page is
  // written here too, its first word exchanged for itself: a write that changes nothing, even where
  // another thread writes the page meanwhile (the exchange then fails and leaves its value).
  for (std::uintptr_t page = first; page < last; page += Page) {
    std::atomic_ref<std::uint32_t> word(*reinterpret_cast<std::uint32_t*>(page));
    std::uint32_t held = word.load(std::memory_order_relaxed);
    word.compare_exchange_strong(held, held, std::memory_order_relaxed);
  }
  return advised;
#else
  (void)data;
  (void)bytes;
  return false;
#endif
}

PagesMadeReady::PagesMadeReady(void* data, std::size_t bytes, int threadsAtMost) {
  constexpr std::uintptr_t Page = 4096;
  if (data == nullptr) return;
  const auto threads = static_cast<std::size_t>(std::clamp(FreeCoreCount() - 1, 1, std::max(1, threadsAtMost)));
  // Whole pages only, shared out between the threads.
  const auto begin = reinterpret_cast<std::uintptr_t>(data);
  const std::uintptr_t first = (begin + Page - 1) & ~(Page - 1), last = (begin + bytes) & ~(Page - 1);
  const std::size_t pages = first < last ? (last - first) / Page : 0;
  if (pages < threads) return;
  auto* const bytesAt = reinterpret_cast<std::byte*>(first);
  // A share without a thread to be had is faulted in as it is written.
  for (std::size_t t = 0; t < threads; ++t) {
    const std::size_t from = pages * t / threads, to = pages * (t + 1) / threads;
    threads_.emplace_back([bytesAt, from, to] { PopulateForWriting(bytesAt + from * Page, (to - from) * Page); });
  }
}

// Each of the threads is waited for as its BesideThread goes.
PagesMadeReady::~PagesMadeReady() = default;

}  // namespace quorvat
