// The channel that tells whoever shows the model what an edit changed.
#include "shell/ModelChanges.h"

#include <vector>

namespace quorvat {

int ChangeChannel::Listen(Listener listener) {
  const int ticket = nextTicket_++;
  listeners_.emplace(ticket, std::move(listener));
  return ticket;
}

void ChangeChannel::Forget(int ticket) { listeners_.erase(ticket); }

void ChangeChannel::Announce(ModelChanges changes) const {
  if (changes == 0) return;
  // A copy: a listener may start or stop listening while it is told.
  std::vector<Listener> listeners;
  listeners.reserve(listeners_.size());
  for (const auto& [ticket, listener] : listeners_) listeners.push_back(listener);
  for (const Listener& listener : listeners) listener(changes);
}

}  // namespace quorvat
