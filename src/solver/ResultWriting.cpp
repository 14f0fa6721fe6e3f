// The solver's result files, each written record by record.
#include "solver/ResultWriting.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <unordered_set>

#include "core/ResultFiles.h"
#include "core/ResultSetMark.h"
#include "core/StaleFiles.h"
#include "core/TextFile.h"
#include "solver/TextReports.h"

namespace quorvat::solver {

namespace fs = std::filesystem;

// Joint j of frame.joints becomes record j of both the displacement and the reaction file, written
// in one pass; both are committed before the member-force file is opened, so a failure there stops
// before it is written.
bool WriteCaseResults(const std::string& baseName, int loadCase, const FrameModel& frame,
                      const CaseResults& results, std::string* error) {
  ResultFileWriter displacements(JointDisplacementFileName(baseName, loadCase), FileSync::Later);
  ResultFileWriter reactions(ReactionFileName(baseName, loadCase), FileSync::Later);
  TJointResultRecord joint;
  for (std::size_t j = 0; j < frame.joints.size(); ++j) {
    joint.JointNumber = frame.joints[j].number;
    joint.Values = results.displacements[j];
    displacements.Append(joint);
    joint.Values = results.reactions[j];
    reactions.Append(joint);
  }
  // The reactions are committed only when the displacements were; `error` holds the first failure.
  if (!displacements.Commit(error) || !reactions.Commit(error)) return false;
  ResultFileWriter forces(MemberForceFileName(baseName, loadCase), FileSync::Later);
  TMemberForceRecord record;
  for (std::size_t m = 0; m < frame.members.size(); ++m) {
    const MemberForces& member = results.members[m];
    record = TMemberForceRecord{};
    record.MemberNumber = frame.members[m].number;
    record.MemberPosition = frame.members[m].tablePosition;
    // The count is the member's full number of stations, while the loop copies at most
    // ResultStationCapacity of them.
    record.StationCount = static_cast<int>(member.positions.size());
    for (std::size_t i = 0; i < member.positions.size() && i < ResultStationCapacity; ++i) {
      record.StationPositions[i] = member.positions[i];
      // The record stores forces component-major: Forces[c][i] takes component c of station i from
      // member.forces[i][c].
      for (std::size_t c = 0; c < 6; ++c) record.Forces[c][i] = member.forces[i][c];
    }
    // The first failed Append ends the loop, and the writer goes straight to its Commit.
    if (!forces.Append(record)) break;
  }
  return forces.Commit(error);
}

bool WriteEnvelopeFiles(const Model& model, const FrameModel& frame, const FrameResults& results,
                        const std::vector<LoadCombination>& combinations, std::string* error, const std::string& note) {
  ResultFileWriter envelope(EnvelopeFileName(model.ModelBaseName, model.LoadCaseCount), FileSync::Later);
  // The envelope report of the member forces, when the switches ask for it.
  const bool reported = model.OutputSwitches[4] && !combinations.empty();
  std::optional<SafeFileStream> report;
  if (reported) report.emplace(model.ModelBaseName + ".tht", FileSync::Later);
  // The sink dereferences `report` unchecked, so it is called only under `reported`, where
  // `report` was emplaced.
  const ReportLineSink line = [&report](const std::string& text) { report->WriteLine(text); };
  if (reported) WriteEnvelopeReportHead(model, combinations, line, note);
  TMemberEnvelopeRecord record;
  std::vector<std::array<int, 12>> sources;
  for (std::size_t m = 0; m < frame.members.size(); ++m) {
    // `sources` is reused for every member; BuildMemberEnvelope fills it for the report line of
    // that member.
    BuildMemberEnvelope(frame, results, combinations, m, record, &sources);
    if (!envelope.Append(record)) break;
    if (reported) WriteEnvelopeReportMember(frame.members[m].number, record, sources, combinations, line);
  }
  // The report is committed only after the envelope commit succeeds, and `error` holds the first
  // failure.
  return envelope.Commit(error) && (!reported || report->Commit(error));
}

// Order: for each case k from 1 to the count, member forces, displacements and reactions; then the
// envelope, the design results and each text report. Two cases give six case files before the
// rest. The mark is not listed.
std::vector<std::string> ResultFileNames(const std::string& baseName, int loadCaseCount) {
  std::vector<std::string> names;
  for (int k = 1; k <= loadCaseCount; ++k) {
    names.push_back(MemberForceFileName(baseName, k));
    names.push_back(JointDisplacementFileName(baseName, k));
    names.push_back(ReactionFileName(baseName, k));
  }
  names.push_back(EnvelopeFileName(baseName, loadCaseCount));
  names.push_back(DesignResultFileName(baseName));
  for (const char* report : TextReportExtensions) names.push_back(baseName + report);
  return names;
}

namespace {

// The files of the set but its mark, and the temporaries of a killed run of any of them.
void DeleteResultFilesButMark(const std::string& baseName, int loadCaseCount) {
  const std::string mark = ResultSetMarkFileName(baseName);
  std::vector<std::string> names = ResultFileNames(baseName, loadCaseCount);
  // A removal that fails, such as for a file never written, is ignored.
  for (const std::string& name : names) std::remove(name.c_str());
  // The temporary files a killed run left of any of them (".<name>.XXXXXX", see core/TextFile.h),
  // in one look through the folder.
  names.push_back(mark);
  std::unordered_set<std::string> targets;
  for (const std::string& name : names) targets.insert(fs::path(name).filename().string());
  const fs::path base(baseName);
  RemoveStaleFiles(base.has_parent_path() ? base.parent_path().string() : ".", [&targets](std::string_view file) {
    // With target "frame.out", ".frame.out.Ab12Cd" has a "." seven from the end and six
    // alphanumerics after it, and the middle "frame.out" matches.
    constexpr std::size_t suffix = 7;  // "." and six letters or digits
    if (file.size() < suffix + 2 || file.front() != '.' || file[file.size() - suffix] != '.') return false;
    for (const char c : file.substr(file.size() - suffix + 1))
      if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return targets.count(std::string(file.substr(1, file.size() - suffix - 1))) > 0;
  });
}

}  // namespace

void DeleteResultFiles(const std::string& baseName, int loadCaseCount) {
  // The mark first: a set from which some files are gone is then never taken for a whole one.
  std::remove(ResultSetMarkFileName(baseName).c_str());
  DeleteResultFilesButMark(baseName, loadCaseCount);
}

ResultSetClearing::ResultSetClearing(const std::string& baseName, int loadCaseCount) {
  // As in DeleteResultFiles, the mark goes at once on the calling thread, so when the constructor
  // returns the set already reads as not whole; the other files go in the background.
  std::remove(ResultSetMarkFileName(baseName).c_str());
  // The thread captures copies of both values, since it may outlive the caller's string.
  worker_ = std::thread([baseName, loadCaseCount] { DeleteResultFilesButMark(baseName, loadCaseCount); });
}

// Destruction waits for the deletion; Wait can be called before it, because a joined thread is no
// longer joinable.
ResultSetClearing::~ResultSetClearing() { Wait(); }

void ResultSetClearing::Wait() {
  if (worker_.joinable()) worker_.join();
}

bool MarkResultSetWhole(const std::string& baseName, int loadCaseCount, const ModelFileIdentity& model,
                        const std::vector<TDecidedMaterials>& designs, std::string* error) {
  return WriteResultSetMark(baseName, ResultFileNames(baseName, loadCaseCount), model, designs, error);
}


// Shared between the owner and the worker; held through a unique_ptr, so the address the worker
// was given stays fixed.
struct ResultSetFlush::State {
  std::mutex mutex;
  std::condition_variable more;
  std::deque<std::string> queue;
  std::unordered_set<std::string> flushed;
  std::string error;  // the first failure
  bool finishing = false;
  std::thread worker;

  void Work() {
    std::unique_lock lock(mutex);
    for (;;) {
      // With `finishing` set it still drains the queue and returns only once it is empty.
      more.wait(lock, [this] { return finishing || !queue.empty(); });
      if (queue.empty()) return;
      const std::string path = std::move(queue.front());
      queue.pop_front();
      // The lock is released around the flush, so Add can queue more paths meanwhile.
      lock.unlock();
      std::string why;
      bool missing = false;
      const bool ok = FlushPath(path, 0, &why, &missing);
      lock.lock();
      if (!ok && error.empty()) error = why;
      // Only paths flushed and present are recorded; Finish flushes every other listed path
      // itself.
      if (ok && !missing) flushed.insert(path);
    }
  }
};

ResultSetFlush::ResultSetFlush() : state_(std::make_unique<State>()) {
  state_->worker = std::thread([state = state_.get()] { state->Work(); });
}

ResultSetFlush::~ResultSetFlush() {
  {
    const std::lock_guard lock(state_->mutex);
    state_->finishing = true;
    // The queue is cleared first, so on destruction pending flushes are dropped instead of
    // drained.
    state_->queue.clear();
  }
  state_->more.notify_one();
  if (state_->worker.joinable()) state_->worker.join();
}

void ResultSetFlush::Add(std::vector<std::string> paths) {
  {
    const std::lock_guard lock(state_->mutex);
    for (std::string& path : paths) state_->queue.push_back(std::move(path));
  }
  state_->more.notify_one();
}

// The worker drains the queue first. Then each listed path not already flushed is flushed, and
// each distinct parent folder once. After the first failure nothing more is flushed.
bool ResultSetFlush::Finish(const std::vector<std::string>& paths, std::string* error) {
  {
    const std::lock_guard lock(state_->mutex);
    state_->finishing = true;
  }
  state_->more.notify_one();
  if (state_->worker.joinable()) state_->worker.join();
  std::string why = state_->error;
  bool ok = why.empty();
  std::vector<std::string> folders;
  for (const std::string& path : paths) {
    // Once `ok` is false later paths are not flushed, but their folders are still collected.
    if (ok && state_->flushed.count(path) == 0) ok = FlushPath(path, 0, &why);
    const fs::path p(path);
    const std::string folder = p.has_parent_path() ? p.parent_path().string() : ".";
    if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
  }
  // The renames that put the files in place are entries of their folders.
  for (const std::string& folder : folders)
    if (ok) ok = FlushPath(folder, O_DIRECTORY, &why);
  if (!ok && error != nullptr) *error = why;
  return ok;
}

}  // namespace quorvat::solver
