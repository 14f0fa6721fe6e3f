// The memory a shown window is painted into, made ready on other cores.
#pragma once

#include <thread>
#include <vector>

class QWidget;

namespace quorvat {

// Makes the back store of the shown top-level `window` at the window's present size and has its
// memory faulted in, ready for writing, on a few threads of their own while the caller goes on. The
// window's first paint otherwise takes a fault for every 4 KB of it (memory shared with the display
// takes no large pages): some 20 ms for a window over the whole screen on a virtual machine. Only
// the pages are made ready; what they hold is not touched. The destructor waits for the threads.
class WindowStoreMadeReady {
 public:
  explicit WindowStoreMadeReady(QWidget& window);
  ~WindowStoreMadeReady();
  WindowStoreMadeReady(const WindowStoreMadeReady&) = delete;
  WindowStoreMadeReady& operator=(const WindowStoreMadeReady&) = delete;

 private:
  std::vector<std::thread> threads_;
};

}  // namespace quorvat
