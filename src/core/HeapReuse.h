// How the programs ask the C library to keep the memory they free.
#pragma once

#include <cstddef>
#include <deque>

#include "core/WorkThreads.h"

namespace quorvat {

// The programs allocate and free the same big blocks again and again: an analysis its matrix
// pattern, factor workspace, element matrices and result buffers case after case; the main
// program its diagrams, reports and, in the software OpenGL of the simulation window, the
// rasteriser's buffers picture after picture. By default each block above a few megabytes is
// mapped fresh from the system and returned on free, so every reuse faults all its pages in again
// (a third of the time of a large plate model; more than half of a diagram's choice or a long
// report's reading). Keeping freed memory in the heap makes those reuses cheap; peak memory is
// unchanged, but what is freed stays with the program for its next use. Call once, at the start.
void KeepFreedMemoryForReuse();

// After KeepFreedMemoryForReuse: the next `bytes` of the heap are taken from the system at once and
// the system is asked to back them with large pages where it can, then given back to the heap for
// the program's own blocks. Opening a large model fills tens of megabytes of fresh memory; 4 KB at
// a time, one fault each, that costs more than reading the file. Advice only: where large pages
// are not to be had, nothing changes.
void AdviseLargePagesForHeap(std::size_t bytes);

// Asks the system to back the whole 2 MB pages within `bytes` from `data` with large pages where
// it can (Linux; advice only): memory about to be filled from end to end, where 4 KB at a time
// would cost a fault each.
void AdviseLargePages(void* data, std::size_t bytes);

// `bytes` of memory from the system, starting on a 2 MB boundary and advised to be backed by large
// pages (see AdviseLargePages), for the rest of the program's life: room that is taken again and
// again and kept between uses. Null when the system gives none.
void* MapLargePageMemory(std::size_t bytes);

// Has the system fault in the whole pages within `bytes` from `data` ready for writing, and writes
// each of them once without changing what they hold (the advice needs Linux 5.14 on: false where it
// could not be given; the pages are written all the same). Memory another thread is about to fill
// from end to end, made ready beside it.
bool PopulateForWriting(void* data, std::size_t bytes);

// The whole pages within `bytes` from `data` made ready for writing (PopulateForWriting) on up to
// `threadsAtMost` threads of their own, while the caller goes on: a few milliseconds on each for a
// picture the size of the screen. The destructor waits for the threads; the memory must outlive it.
class PagesMadeReady {
 public:
  PagesMadeReady(void* data, std::size_t bytes, int threadsAtMost);
  ~PagesMadeReady();
  PagesMadeReady(const PagesMadeReady&) = delete;
  PagesMadeReady& operator=(const PagesMadeReady&) = delete;

 private:
  std::deque<BesideThread> threads_;  // a deque: its threads stay where they were made
};

}  // namespace quorvat
