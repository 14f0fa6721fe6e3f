// The memory a shown window is painted into, made ready on other cores.
#pragma once

#include <QMetaObject>

#include <optional>

#include "core/HeapReuse.h"

class QWidget;

namespace quorvat {

// Makes the back store of the shown top-level `window` at the window's present size and has its
// memory faulted in, ready for writing, on a few threads of their own while the caller goes on. The
// window's first paint otherwise takes a fault for every 4 KB of it (memory shared with the display
// takes no large pages): some 20 ms for a window over the whole screen on a virtual machine. What
// the pages hold is left as it is. The threads are waited for as soon as events are next processed
// (a paint may write the store then, or a new size replace it), or by the destructor.
class WindowStoreMadeReady {
 public:
  explicit WindowStoreMadeReady(QWidget& window);
  ~WindowStoreMadeReady();
  WindowStoreMadeReady(const WindowStoreMadeReady&) = delete;
  WindowStoreMadeReady& operator=(const WindowStoreMadeReady&) = delete;

 private:
  // Waits for the threads, once.
  void Wait();

  std::optional<PagesMadeReady> pages_;
  QMetaObject::Connection awake_;
  QMetaObject::Connection aboutToBlock_;
};

}  // namespace quorvat
