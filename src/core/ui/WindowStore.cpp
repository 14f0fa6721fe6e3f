// The memory a shown window is painted into, made ready on other cores.
#include "core/ui/WindowStore.h"

#include <QAbstractEventDispatcher>
#include <QBackingStore>
#include <QImage>
#include <QWidget>

#include <cstddef>

#include "core/HeapReuse.h"

namespace quorvat {

namespace {

// The threads that fault the store in, at most: a full-screen store takes a few milliseconds on each.
constexpr int StoreThreadsAtMost = 4;

}  // namespace

WindowStoreMadeReady::WindowStoreMadeReady(QWidget& window) {
  QBackingStore* store = window.backingStore();
  if (store == nullptr || !window.isVisible() || window.size().isEmpty()) return;
  // The repaint keeps a store of the window's size as it is.
  if (store->size() != window.size()) store->resize(window.size());
  const auto* image = dynamic_cast<const QImage*>(store->paintDevice());
  if (image == nullptr || image->isNull()) return;
  // Events processed meanwhile may paint the store, or replace it with one of another size: the
  // threads are waited for as the first of them starts to be processed (the dispatcher tells it as
  // it wakes or is about to wait). Without a dispatcher to tell it, the store is left as it is.
  QAbstractEventDispatcher* const events = QAbstractEventDispatcher::instance();
  if (events == nullptr) return;
  // constBits: bits() could copy the image.
  pages_.emplace(const_cast<uchar*>(image->constBits()), static_cast<std::size_t>(image->sizeInBytes()),
                 StoreThreadsAtMost);
  const auto wait = [this] { Wait(); };
  awake_ = QObject::connect(events, &QAbstractEventDispatcher::awake, wait);
  aboutToBlock_ = QObject::connect(events, &QAbstractEventDispatcher::aboutToBlock, wait);
}

WindowStoreMadeReady::~WindowStoreMadeReady() { Wait(); }

void WindowStoreMadeReady::Wait() {
  QObject::disconnect(awake_);
  QObject::disconnect(aboutToBlock_);
  pages_.reset();
}

}  // namespace quorvat
