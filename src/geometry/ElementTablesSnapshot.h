// The joint and member tables as they were before a geometry command, so that a command that runs
// out of element numbers halfway leaves the model exactly as it found it.
#pragma once

#include <vector>

#include "core/Bien.h"

namespace quorvat {

class ElementTablesSnapshot {
 public:
  explicit ElementTablesSnapshot(const Model& model)
      : nodes_(model.Nodes), members_(model.Members), lastNode_(model.LastNodeNo), lastMember_(model.LastMemberNo) {}

  void Restore(Model& model) {
    model.Nodes = std::move(nodes_);
    model.Members = std::move(members_);
    model.LastNodeNo = lastNode_;
    model.LastMemberNo = lastMember_;
  }

 private:
  std::vector<TGraphNode> nodes_;
  std::vector<TGraphLine> members_;
  int lastNode_;
  int lastMember_;
};

}  // namespace quorvat
