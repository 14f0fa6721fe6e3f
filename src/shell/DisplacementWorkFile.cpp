// The displacement work files of the results view, built from the solver's joint displacements.
#include "shell/DisplacementWorkFile.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "core/Language.h"
#include "core/LanguageMessages.h"
#include "core/Paths.h"
#include "core/TextIds.h"
#include "shell/ShellTexts.h"

namespace quorvat {

namespace {

constexpr std::size_t JointNumberSlots = ResultNumberLimit + 1;

// A member's end joint has no displacement record: the shape can be drawn only up to that member.
std::string MissingJointRecordMessage(int k, int joint, int member) {
  return FormatText(TextId::MissingJointRecord, {std::to_string(k), std::to_string(joint), std::to_string(member)});
}

std::string MissingJointMessage(int k, int joint, int member) {
  return FormatText(TextId::MissingJoint, {std::to_string(member), std::to_string(joint), std::to_string(k)});
}

int Rounded(double value) { return static_cast<int>(std::lround(value)); }

// The progress bar follows the members; it is told only when its value changes.
class CaseProgress {
 public:
  CaseProgress(Reporter& reporter, int k, int n, int memberCount)
      : reporter_(reporter), n_(n), memberCount_(memberCount), base_(Rounded((100.0 * k - 100.0) / n)) {}
  void Start() { Show(base_); }
  void Member(int i) {
    Show(memberCount_ == 1 ? 100 : base_ + Rounded(100.0 / n_ * i / (memberCount_ - 1)));
  }

 private:
  void Show(int percent) {
    if (percent == shown_) return;
    shown_ = percent;
    reporter_.SetProgress(percent);
  }
  Reporter& reporter_;
  int n_;
  int memberCount_;
  int base_;
  int shown_ = -1;
};

}  // namespace

ResultFileStatus JointDisplacementIndex::Read(const std::string& path) {
  translations_.clear();
  std::vector<std::uint16_t> numbers;
  const ResultFileStatus status = VisitJointResultFile(path, [&](const TJointResultRecord& record) {
    numbers.push_back(static_cast<std::uint16_t>(record.JointNumber));
    translations_.push_back({record.Values[0], record.Values[1], record.Values[2]});
    return true;
  });
  // Group the record positions by joint number (a counting sort keeps file order in each group).
  start_.assign(JointNumberSlots + 1, 0);
  for (std::uint16_t number : numbers) ++start_[number + 1u];
  for (std::size_t slot = 1; slot < start_.size(); ++slot) start_[slot] += start_[slot - 1];
  positions_.assign(numbers.size(), 0);
  std::vector<std::uint32_t> next(start_.begin(), start_.end() - 1);
  for (std::size_t position = 0; position < numbers.size(); ++position) {
    positions_[next[numbers[position]]++] = static_cast<std::uint32_t>(position);
  }
  return status;
}

bool JointDisplacementIndex::FindEnds(int jointI, int jointJ, Translation& atI, Translation& atJ) const {
  const auto group = [this](int joint, const std::uint32_t*& first, const std::uint32_t*& last) {
    if (joint < 0 || static_cast<std::size_t>(joint) >= JointNumberSlots || start_.empty()) return false;
    first = positions_.data() + start_[static_cast<std::size_t>(joint)];
    last = positions_.data() + start_[static_cast<std::size_t>(joint) + 1];
    return first != last;
  };
  const std::uint32_t *firstI = nullptr, *lastI = nullptr, *firstJ = nullptr, *lastJ = nullptr;
  if (!group(jointI, firstI, lastI) || !group(jointJ, firstJ, lastJ)) return false;
  // A reading from the start stops at the later of the two first records; each joint keeps the
  // last of its records read by then.
  const std::uint32_t stop = std::max(*firstI, *firstJ);
  atI = translations_[*(std::upper_bound(firstI, lastI, stop) - 1)];
  atJ = translations_[*(std::upper_bound(firstJ, lastJ, stop) - 1)];
  return true;
}

DisplacementBuild BuildDisplacementFile(Model& model, int k, int n, Reporter& reporter) {
  const std::string source = JointDisplacementFileName(model.ModelBaseName, k);
  const auto finish = [&] {
    if (k == n) reporter.SetProgress(0);
    reporter.SetStatusText("");
  };
  std::error_code ec;
  if (model.ModelBaseName.empty() || !std::filesystem::is_regular_file(source, ec)) {
    reporter.ShowMessageBox(GetText(TextId::MissingDisplacementFile) + std::to_string(k));
    model.ShowDisplacement = false;
    finish();
    return DisplacementBuild::MissingSource;
  }

  const int memberCount = static_cast<int>(model.Members.size());
  CaseProgress progress(reporter, k, n, memberCount);
  progress.Start();
  reporter.SetStatusText(GetText(TextId::PreparingDisplacements));

  JointDisplacementIndex index;
  const ResultFileStatus read = index.Read(source);
  if (!read.Opened) {
    reporter.ShowMessageBox(GetText(TextId::MissingDisplacementFile) + std::to_string(k) + "\n" + read.Error);
    model.ShowDisplacement = false;
    finish();
    return DisplacementBuild::MissingSource;
  }

  const ElementIndex nodes = ElementIndex::Build(model.Nodes);
  std::vector<TDisplacementWorkRecord> records;
  records.reserve(model.Members.size());
  DisplacementBuild result = DisplacementBuild::Written;
  for (int i = 0; i < memberCount; ++i) {
    progress.Member(i);
    const TGraphLine& member = model.Members[static_cast<std::size_t>(i)];
    const int nodeI = nodes.Find(member.NodeI);
    const int nodeJ = nodes.Find(member.NodeJ);
    if (nodeI < 0 || nodeJ < 0) {
      reporter.ShowMessageBox(MissingJointMessage(k, nodeI < 0 ? member.NodeI : member.NodeJ, member.Number));
      result = DisplacementBuild::Partial;
      break;
    }
    TDisplacementWorkRecord record;
    if (!index.FindEnds(member.NodeI, member.NodeJ, record.TranslationI, record.TranslationJ)) {
      JointDisplacementIndex::Translation unused;
      const bool hasI = index.FindEnds(member.NodeI, member.NodeI, record.TranslationI, unused);
      reporter.ShowMessageBox(MissingJointRecordMessage(k, hasI ? member.NodeJ : member.NodeI, member.Number));
      result = DisplacementBuild::Partial;
      break;
    }
    const TGraphNode& a = model.Nodes[static_cast<std::size_t>(nodeI)];
    const TGraphNode& b = model.Nodes[static_cast<std::size_t>(nodeJ)];
    record.EndI = {a.X, a.Y, a.Z};
    record.EndJ = {b.X, b.Y, b.Z};
    records.push_back(record);
  }

  const std::string target = JoinPath(model.WorkFolder, DisplacementWorkFileName(k));
  std::string error;
  if (!WriteDisplacementWorkFile(target, records, &error)) {
    reporter.ShowMessageBox(CannotSaveMessage(target, error));
    result = DisplacementBuild::NotWritten;
  }
  finish();
  return result;
}

}  // namespace quorvat
