// The memory a shown window is painted into, made ready on other cores.
#include "core/ui/WindowStore.h"

#include <QBackingStore>
#include <QImage>
#include <QWidget>

#include <algorithm>
#include <cstddef>

#include "core/HeapReuse.h"
#include "core/WorkThreads.h"

namespace quorvat {

namespace {

// The threads that fault the store in, at most: a full-screen store takes a few milliseconds on each.
constexpr int StoreThreadsAtMost = 4;
constexpr std::size_t Page = 4096;

}  // namespace

WindowStoreMadeReady::WindowStoreMadeReady(QWidget& window) {
  QBackingStore* store = window.backingStore();
  if (store == nullptr || !window.isVisible() || window.size().isEmpty()) return;
  // The repaint keeps a store of the window's size as it is.
  if (store->size() != window.size()) store->resize(window.size());
  const auto* image = dynamic_cast<const QImage*>(store->paintDevice());
  if (image == nullptr || image->isNull()) return;
  // constBits: bits() could copy the image.
  auto* data = const_cast<uchar*>(image->constBits());
  const auto bytes = static_cast<std::size_t>(image->sizeInBytes());
  const auto threads = static_cast<std::size_t>(std::clamp(FreeCoreCount() - 1, 1, StoreThreadsAtMost));
  const std::size_t pages = bytes / Page;
  if (pages < threads) return;
  for (std::size_t t = 0; t < threads; ++t) {
    const std::size_t first = pages * t / threads, last = pages * (t + 1) / threads;
    threads_.emplace_back([data, first, last] { PopulateForWriting(data + first * Page, (last - first) * Page); });
  }
}

WindowStoreMadeReady::~WindowStoreMadeReady() {
  for (std::thread& thread : threads_) thread.join();
}

}  // namespace quorvat
