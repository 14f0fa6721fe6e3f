// Writers and readers of the detailing side files <base>.dnv and <base>.dam.
#include "modelfile/DetailingSideFiles.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <limits>
#include <optional>
#include <filesystem>
#include <initializer_list>
#include <memory>

#include "core/DetailingMemberRecord.h"
#include "core/DrawingDecisionsFit.h"
#include "core/Language.h"
#include "core/ModelText.h"
#include "core/Numbers.h"
#include "core/Reporter.h"
#include "core/Tcvn3.h"
#include "core/Text.h"
#include "core/TextFile.h"
#include "modelfile/ModelFileSet.h"
#include "modelfile/ModelFileTexts.h"

namespace quorvat {

namespace {


std::string TooManyEntriesMessage(const std::string& path, bool types, int lineNo) {
  return FormatText(types ? TextId::TooManyMemberTypes : TextId::TooManyArchAxes, {path, std::to_string(lineNo)});
}

// `reason` is the text of why the file cannot be used, already filled.
std::string DamagedRecordFileMessage(const std::string& path, const std::string& reason) {
  return FormatText(TextId::DamagedDetailingFile, {path, reason});
}

std::string UnreadableFileMessage(const std::string& path) { return FormatText(TextId::UnreadableFile, {path}); }

// A file that exists but cannot be read is a fault; one that does not exist is only missing.
SideFileStatus StatusOfUnreadable(const std::string& path, Reporter& reporter) {
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return SideFileStatus::Missing;
  reporter.ShowMessageBox(UnreadableFileMessage(path));
  return SideFileStatus::Faulty;
}

// --- <base>.dnv ---------------------------------------------------------------------------------

constexpr int kBadCount = -2;

// The count line above the blocks: the number of detailing members it gives (-1 when there is no
// such line, a file of an earlier version; kBadCount when it is there and not a count), its text
// after the key and its line number.
struct CountLine {
  int count = -1;
  std::string text;
  int lineNo = 0;
};

CountLine DetailingMemberCountOf(const std::vector<std::string>& lines) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string line = TrimBlanks(lines[i]);
    if (line.empty() || line.starts_with("//")) continue;
    if (!line.starts_with(DetailingMemberCountKey)) return {};  // the first line that carries anything
    int count = 0;
    const std::string rest = TrimBlanks(std::string_view(line).substr(std::string_view(DetailingMemberCountKey).size()));
    const bool good = ParseInteger(rest, count) && count >= 0 && count <= MaxDetailingMembers;
    return {good ? count : kBadCount, rest, static_cast<int>(i) + 1};
  }
  return {};
}

std::string MemberTypeLine(const TCKien& type) {
  return "  " + type.Name + " KIEU=" + std::to_string(type.Kind) + " HS=" + RealText(type.HS) +
         " H1=" + RealText(type.H1) + " H=" + RealText(type.H) + " AP=" + RealText(type.AP) +
         " AT=" + RealText(type.AT);
}

std::string ArchAxisLine(const TTrucKT& axis) {
  return "     " + axis.MemberText + " " + RealText(axis.LeftOffset) + " " + axis.Label;
}

// The first blank-separated field of a trimmed line and the rest after it, trimmed.
std::pair<std::string, std::string> FirstFieldAndRest(std::string_view line) {
  const std::size_t blank = line.find(' ');
  if (blank == std::string_view::npos) return {std::string(line), {}};
  return {std::string(line.substr(0, blank)), TrimBlanks(line.substr(blank + 1))};
}

// A real after `key` in `values`: 0 when the key is absent, false when present but not a number.
bool ReadKeyReal(std::string_view key, const std::string& values, double& value) {
  const std::string text = GetKeyValue(key, values);
  value = 0.0;
  return text.empty() || ParseReal(text, value);
}

// The DNCAUKIEN block: false after a reported fault.
bool ReadMemberTypes(Model& model, LineCursor& text, const std::string& path, Reporter& reporter) {
  model.MemberTypes.Clear();
  if (!text.FindSection("DNCAUKIEN")) return true;
  std::string line;
  while (text.NextSectionLine(line)) {
    if (model.MemberTypes.Full()) {
      reporter.ShowMessageBox(TooManyEntriesMessage(path, true, text.LineNo()));
      return false;
    }
    // The values are looked up after the name, so that a name never reads as a key.
    const auto [name, values] = FirstFieldAndRest(UpperCaseAscii(line));
    TCKien type;
    type.Name = name;
    type.OldName = name;
    const std::string kindText = GetKeyValue("KIEU=", values);
    int kind = 0;
    bool ok = kindText.empty() || (ParseInteger(kindText, kind) && kind >= 0 && kind <= 255);
    type.Kind = static_cast<std::uint8_t>(kind);
    // A name the type dialog would refuse cannot be written back as it was read.
    ok = ok && MemberTypeNameReadsBack(name) && ReadKeyReal("HS=", values, type.HS) && ReadKeyReal("H1=", values, type.H1) &&
         ReadKeyReal("H=", values, type.H) && ReadKeyReal("AP=", values, type.AP) &&
         ReadKeyReal("AT=", values, type.AT);
    if (!ok) {
      reporter.ShowMessageBox(GetText(TextId::BadMemberTypeLine) + std::to_string(text.LineNo()));
      return false;
    }
    model.MemberTypes.Add(type);
  }
  return true;
}

// The TRUCKT block: false after a reported fault.
bool ReadArchAxes(Model& model, LineCursor& text, const std::string& path, Reporter& reporter) {
  if (!text.FindSection("TRUCKT")) return true;
  model.ArchAxes.Clear();
  std::string line;
  while (text.NextSectionLine(line)) {
    if (model.ArchAxes.Full()) {
      reporter.ShowMessageBox(TooManyEntriesMessage(path, false, text.LineNo()));
      return false;
    }
    const auto [memberText, rest] = FirstFieldAndRest(line);
    const auto [offsetText, label] = FirstFieldAndRest(rest);
    TTrucKT axis;
    int memberNo = 0;
    if (!ParseInteger(memberText, memberNo) || !ParseReal(offsetText, axis.LeftOffset)) {
      reporter.ShowMessageBox(GetText(TextId::BadArchAxisLine) + std::to_string(text.LineNo()));
      return false;
    }
    axis.MemberText = memberText;
    axis.Label = label;  // a label the writer left empty reads back empty
    if (!ArchAxisReadsBack(axis)) {
      reporter.ShowMessageBox(GetText(TextId::BadArchAxisLine) + std::to_string(text.LineNo()));
      return false;
    }
    model.ArchAxes.Add(axis);
  }
  return true;
}


// --- the arrangement's drawing decisions, in <base>.dnv ------------------------------------------
//
// One line each, keyed by the member's record number in <base>.dam, between the count line and the
// blocks, where readers of the blocks never look: "BTCAUKIEN n digest" opens member n's decisions,
// then its beam bar lines (BTTHANH), short anchorages (BTNEO), a column's drawing direction
// (BTHUONG), segments (BTDOAN), joints (BTGOI), axis label (BTTRUC) and links (BTDAIPHU). Then, in
// decisions saved since the drawing was decided in full (files before hold none of these, and read
// as they were): "BTVE n stock tight covers top bottom over inside" (the stock length in metres,
// the tight places, 1 and the covers or 0 0 0, then the code's least concrete over a bar and to the
// stirrups' inside, model units; files before these were kept end the line at the covers), a beam's drawn lines (BTDONG: mark, count, then the piece as
// BTTHANH gives it, then the places of its bars in their row), what its laps could not keep
// (BTNOIRA: mark, diameter, place, 1 too long, 2 its pair too tight, or 0), a column's bar lines (BTCOTTHEP: form, kind, count, diameter, start span and fraction, end span
// and fraction, laps below and above, stop, leg, bend, 1 held by no beam or 0); and what the member
// was arranged from: "BTVAO n spans supports settings demands", then one line each: BTNHIP (b, h,
// length), BTGOITUA (width, axis offset, 1 held or 0), BTVATLIEU (Rb, Rbt, Rs, stirrups' Rs, Rsw,
// the two covers, then the setting's name to the line's end), BTAS (per span, the areas asked:
// bottom thirds, top thirds, the start's two faces, the end's, the second axis's; 12 numbers). Reals are written in their
// shortest exact form, so that they read back as they were.

// Where a record's decision lines stand in the .dnv: each line's key and number, in file order.
using DecisionPlaces = std::vector<std::pair<std::string, int>>;

std::string Exact(double value) {
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, std::isfinite(value) ? value : 0.0);
  return std::string(text, written.ptr);
}

// The places of a line's bars in their row, each after a blank.
std::string PlacesText(const std::vector<int>& places) {
  std::string text;
  for (const int place : places) text += " " + std::to_string(place);
  return text;
}

void AddDecisionLines(std::vector<std::string>& lines, int n, const TDrawingDecisions& d) {
  const std::string head = " " + std::to_string(n);
  char digest[20];
  std::snprintf(digest, sizeof digest, "%016llx", static_cast<unsigned long long>(d.MemberDigest));
  lines.push_back(DecisionsKey + head + " " + digest);
  for (const TDecidedBeamBar& b : d.BeamBars) {
    lines.push_back(BeamBarKey + head + " " + std::to_string(b.Mark) + " " + std::to_string(b.StartSpan) + " " +
                    Exact(b.StartPos) + " " + std::to_string(b.EndSpan) + " " + Exact(b.EndPos) + " " +
                    Exact(b.StartUp) + " " + Exact(b.EndUp) + " " + std::to_string(b.LevelSpan));
  }
  for (const TDecidedShortAnchorage& a : d.ShortAnchorages) {
    lines.push_back(ShortAnchorageKey + head + " " + std::to_string(a.Support) + " " + Exact(a.Diameter) + " " +
                    Exact(a.Available) + " " + Exact(a.Needed) + " " + Exact(a.WouldAnchor));
  }
  const ColumnStance& st = d.Stance;
  const bool column = !st.depth.empty() || !st.joints.empty();
  if (column) lines.push_back(DirectionKey + head + " " + Exact(st.along.x) + " " + Exact(st.along.y) + " " + Exact(st.along.z));
  for (std::size_t j = 0; j < st.depth.size() && j < st.width.size() && j < st.turned.size(); ++j) {
    lines.push_back(SegmentKey + head + " " + Exact(st.depth[j]) + " " + Exact(st.width[j]) + " " +
                    (st.turned[j] ? "1" : "0") + " " + Exact(j < st.skew.size() ? st.skew[j] : 0.0));
  }
  for (const ColumnJointBeams& b : st.joints) {
    lines.push_back(JointKey + head + " " + Exact(b.leftDepth) + " " + Exact(b.leftWidth) + " " + Exact(b.rightDepth) +
                    " " + Exact(b.rightWidth) + " " + Exact(b.acrossDepth) + " " + Exact(b.acrossWidth) + " " +
                    Exact(b.leftCover) + " " + Exact(b.rightCover) + " " + Exact(b.acrossCover));
  }
  if (!st.axisLabel.empty()) lines.push_back(AxisLabelKey + head + " " + st.axisLabel);
  for (const TDecidedTieLinks& t : d.TieLinks) {
    std::string line = TieLinksKey + head + " " + std::to_string(t.Segment) + " " + std::to_string(t.Faces) + " " +
                       std::to_string(t.Bars);
    for (const int bar : t.Held) line += " " + std::to_string(bar);
    lines.push_back(line);
  }
  if (d.Complete) {
    lines.push_back(DrawnKey + head + " " + Exact(d.StockLength) + " " + std::to_string(d.TightPlaces) + " " +
                    (d.HasCovers ? "1 " : "0 ") + Exact(d.CoverTop) + " " + Exact(d.CoverBottom) + " " +
                    Exact(d.LeastOverBar) + " " + Exact(d.LeastToStirrupInside));
    for (const double cage : d.SupportCages) lines.push_back(SupportCagesKey + head + " " + Exact(cage));
    for (const TurnedColumn& turned : d.SupportTurns) {
      lines.push_back(SupportTurnKey + head + " " + Exact(turned.along) + " " + Exact(turned.across) + " " +
                      Exact(turned.angle));
    }
    for (std::size_t k = 0; k + 2 < d.StirrupLegs.size(); k += 3) {
      lines.push_back(StirrupLegsKey + head + " " + std::to_string(d.StirrupLegs[k]) + " " +
                      std::to_string(d.StirrupLegs[k + 1]) + " " + std::to_string(d.StirrupLegs[k + 2]));
    }
    for (const TDecidedBeamLine& l : d.BeamLines) {
      const TDecidedBeamBar& b = l.Piece;
      lines.push_back(BeamLineKey + head + " " + std::to_string(l.Mark) + " " + std::to_string(l.Count) + " " +
                      std::to_string(b.StartSpan) + " " + Exact(b.StartPos) + " " + std::to_string(b.EndSpan) + " " +
                      Exact(b.EndPos) + " " + Exact(b.StartUp) + " " + Exact(b.EndUp) + " " +
                      std::to_string(b.LevelSpan) + PlacesText(l.Places));
    }
    for (const TDecidedLapNote& n : d.LapNotes) {
      lines.push_back(LapNoteKey + head + " " + std::to_string(n.Mark) + " " + Exact(n.Diameter) + " " +
                      Exact(n.Place) + " " + (n.TooLong ? "1" : n.TooTight ? "2" : "0"));
    }
    for (const TDecidedColumnLine& c : d.ColumnLines) {
      lines.push_back(ColumnLineKey + head + " " + std::to_string(c.Form) + " " + std::to_string(c.Kind) + " " +
                      std::to_string(c.Count) + " " + Exact(c.Diameter) + " " + std::to_string(c.StartSpan) + " " +
                      Exact(c.StartFraction) + " " + std::to_string(c.EndSpan) + " " + Exact(c.EndFraction) + " " +
                      Exact(c.LapBelow) + " " + Exact(c.LapAbove) + " " + Exact(c.Stop) + " " + Exact(c.Leg) + " " +
                      std::to_string(c.Bend) + " " + (c.HeadFree ? "1" : "0"));
    }
  }
  if (const auto& in = d.Inputs) {
    lines.push_back(InputsKey + head + " " + std::to_string(in->Spans.size()) + " " +
                    std::to_string(in->Supports.size()) + " " + std::to_string(in->Materials.size()) + " " +
                    std::to_string(in->Demands.size()));
    for (const TDecisionInputs::Span& sp : in->Spans) {
      std::string line = InputSpanKey + head + " " + Exact(sp.B) + " " + Exact(sp.H) + " " + Exact(sp.Length);
      for (const int m : sp.Members) line += " " + std::to_string(m);
      lines.push_back(line);
    }
    for (const TDecisionInputs::Support& su : in->Supports) {
      lines.push_back(InputSupportKey + head + " " + Exact(su.Width) + " " + Exact(su.Axis) + " " + (su.Held ? "1" : "0"));
    }
    for (const TDecidedMaterials& m : in->Materials) {
      lines.push_back(InputMaterialsKey + head + " " + Exact(m.Rb) + " " + Exact(m.Rbt) + " " + Exact(m.Rs) + " " +
                      Exact(m.StirrupRs) + " " + Exact(m.Rsw) + " " + Exact(m.Cover) + " " + Exact(m.Cover2) + " " +
                      m.Name);
      lines.push_back(InputBarsKey + head + " " + std::to_string(m.Stirrup) + " " + std::to_string(m.SmallestBar) + " " +
                      std::to_string(m.LargestBar) + (m.Legs > 0 ? " " + std::to_string(m.Legs) : std::string()));
    }
    for (const TDecidedDemand& a : in->Demands) {
      std::string line = InputDemandKey + head;
      for (const auto& face : a.Thirds) {
        for (const double x : face) line += " " + Exact(x);
      }
      for (const double x : {a.Start[0], a.Start[1], a.End[0], a.End[1], a.Axis2[0], a.Axis2[1]}) line += " " + Exact(x);
      if (a.Stirrups) {
        for (const double x : *a.Stirrups) line += " " + Exact(x);
      }
      lines.push_back(line);
    }
  }
}

// Whether a line of the blocks below the decisions is a decision line out of its place: one of
// the keys, then a record number. No member type line (a name, then its keys) or axis line (a
// member number first) reads so.
bool IsMisplacedDecisionLine(const Tokens& fields) {
  int n = 0;
  return fields.size() >= 2 && std::any_of(std::begin(DecisionKeys), std::end(DecisionKeys), [&](const char* key) { return fields[0] == key; }) &&
         ParseInteger(fields[1], n);
}

// A decision line that cannot be read: its line number (0 none) and what is wrong with it.
struct DecisionLineFault {
  int lineNo = 0;
  std::string why;
};

// "a or b" and "at least a", the counts of fields a line may give.
std::string EitherCount(int a, int b) {
  return FormatText(TextId::DecisionEitherCount, {std::to_string(a), std::to_string(b)});
}
std::string AtLeastCount(int a) { return FormatText(TextId::DecisionAtLeastCount, {std::to_string(a)}); }

// Reads the decision lines of `lines` into `decided` (by record number, from 1; `count` records),
// and where each stands into `places`. A decision line that cannot be read, or one that stands
// among the blocks, gives its line number and what is wrong: the field, what it holds and what it
// should be, or the line's place among the record's lines.
DecisionLineFault ReadDecisionLines(const std::vector<std::string>& lines, int count,
                                    std::vector<std::optional<TDrawingDecisions>>& decided,
                                    std::vector<DecisionPlaces>& places) {
  const int headLine = DetailingMemberCountOf(lines).lineNo;  // 0: none
  decided.assign(static_cast<std::size_t>(std::max(count, 0)), std::nullopt);
  places.assign(decided.size(), {});
  bool inBlocks = false;
  // The lines each BTVAO line announces: member, its line, and the spans, supports, settings and
  // demands that follow it.
  struct Counted {
    int member = 0;
    int lineNo = 0;
    std::array<std::size_t, 4> lines{};
  };
  std::vector<Counted> counted;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string line = TrimBlanks(lines[i]);
    const int lineNo = static_cast<int>(i) + 1;
    const Tokens fields = SplitFields(line, ' ');
    const auto fault = [lineNo](std::string why) { return DecisionLineFault{lineNo, std::move(why)}; };
    // The decisions stand above the blocks: one among them was moved or written there by hand.
    inBlocks = inBlocks || IsSectionKeyword(line);
    if (inBlocks) {
      if (IsMisplacedDecisionLine(fields)) return fault(FormatText(TextId::DecisionLineAmongBlocks, {fields[0]}));
      continue;
    }
    if (fields.empty() || line.starts_with("//")) continue;
    // Below the head line only decision lines stand above the blocks: a line that is none (a key
    // changed by hand, "btdong") would leave the bars it stood for undrawn without a word. A file
    // without the head (one written before decisions were kept) holds none.
    if (lineNo == headLine) continue;
    if (!fields[0].starts_with("BT")) {
      if (headLine > 0) return fault(FormatText(TextId::DecisionLineNotDecision, {Tcvn3ToUtf8(line)}));
      continue;
    }
    const std::string& key = fields[0];
    int n = 0;
    if (fields.size() < 2 || !ParseInteger(fields[1], n) || n < 1 || n > count)
      return fault(FormatText(TextId::DecisionRecordOutside,
                              {fields.size() < 2 ? std::string("-") : fields[1], std::to_string(std::max(count, 0))}));
    std::optional<TDrawingDecisions>& d = decided[static_cast<std::size_t>(n - 1)];
    places[static_cast<std::size_t>(n - 1)].push_back({key, lineNo});
    const std::string record = std::to_string(n);
    // What is wrong with field `field` (the key is field 1, the record number 2), in `should`'s words.
    const auto wrongField = [&](std::size_t field, int should) {
      return fault(FormatText(TextId::DecisionFieldShouldBe,
                              {std::to_string(field), field <= fields.size() ? fields[field - 1] : "-", GetText(should)}));
    };
    const auto wrongCount = [&](const std::string& expected) {
      return fault(FormatText(TextId::DecisionFieldCount, {std::to_string(fields.size() - 2), key, expected}));
    };
    const auto twice = [&] { return fault(FormatText(TextId::DecisionLineTwice, {record, key})); };
    const auto before = [&](const char* needed) {
      return fault(FormatText(TextId::DecisionLineBefore, {key, record, needed}));
    };
    std::vector<double> v;  // the numbers after the record number
    // The numbers after the record number, `least` to `most` of them; the first fault otherwise.
    std::optional<DecisionLineFault> misread;
    const auto numbers = [&](std::size_t least, std::size_t most, const std::string& expected) {
      v.clear();
      for (std::size_t f = 2; f < fields.size(); ++f) {
        double x = 0.0;
        if (!ParseReal(fields[f], x)) {
          misread = wrongField(f + 1, TextId::ShouldBeFiniteNumber);
          return false;
        }
        v.push_back(x);
      }
      if (v.size() < least || v.size() > most) {
        misread = wrongCount(expected);
        return false;
      }
      return true;
    };
    constexpr std::size_t Any = std::numeric_limits<std::size_t>::max();
    const auto whole = [](double x) { return std::nearbyint(x) == x && std::fabs(x) < 1e6; };
    // The first of the fields `indices` (of `v`) that is no whole number.
    const auto notWhole = [&](std::initializer_list<std::size_t> indices) -> std::optional<std::size_t> {
      for (const std::size_t k : indices) {
        if (!whole(v[k])) return k;
      }
      return std::nullopt;
    };
    const auto flag = [](double x) { return x == 0.0 || x == 1.0; };
    if (key == DecisionsKey) {
      unsigned long long digest = 0;
      if (fields.size() != 3) return wrongCount("1");
      if (d) return twice();
      const auto read = std::from_chars(fields[2].data(), fields[2].data() + fields[2].size(), digest, 16);
      if (read.ec != std::errc() || read.ptr != fields[2].data() + fields[2].size())
        return wrongField(3, TextId::ShouldBeDigest);
      d.emplace();
      d->MemberDigest = digest;
      continue;
    }
    if (!d) return before(DecisionsKey);
    if (key == BeamBarKey) {
      if (!numbers(8, 8, "8")) return *misread;
      if (const auto k = notWhole({0, 1, 3, 7})) return wrongField(*k + 3, TextId::ShouldBeWhole);
      d->BeamBars.push_back({static_cast<int>(v[0]), static_cast<int>(v[1]), v[2], static_cast<int>(v[3]), v[4], v[5],
                             v[6], static_cast<int>(v[7])});
    } else if (key == ShortAnchorageKey) {
      if (!numbers(5, 5, "5")) return *misread;
      if (!whole(v[0])) return wrongField(3, TextId::ShouldBeWhole);
      d->ShortAnchorages.push_back({static_cast<int>(v[0]), v[1], v[2], v[3], v[4]});
    } else if (key == DirectionKey) {
      if (!numbers(3, 3, "3")) return *misread;
      d->Stance.along = {v[0], v[1], v[2]};
    } else if (key == SegmentKey) {
      if (!numbers(4, 4, "4")) return *misread;
      if (!flag(v[2])) return wrongField(5, TextId::ShouldBeFlag);
      d->Stance.depth.push_back(v[0]);
      d->Stance.width.push_back(v[1]);
      d->Stance.turned.push_back(v[2] == 1.0);
      d->Stance.skew.push_back(v[3]);
    } else if (key == JointKey) {
      // The beams' covers follow their sizes (a line without them gives none).
      if (!numbers(6, 9, EitherCount(6, 9))) return *misread;
      if (v.size() != 6 && v.size() != 9) return wrongCount(EitherCount(6, 9));
      ColumnJointBeams& joint = d->Stance.joints.emplace_back(ColumnJointBeams{v[0], v[1], v[2], v[3], v[4], v[5]});
      if (v.size() == 9) {
        joint.leftCover = v[6];
        joint.rightCover = v[7];
        joint.acrossCover = v[8];
      }
    } else if (key == AxisLabelKey) {
      // The label is the rest of the line after the record number, blanks inside it kept.
      const std::size_t at = line.find(' ', line.find(' ') + 1);
      if (at == std::string::npos) return fault(FormatText(TextId::DecisionLabelMissing, {key}));
      d->Stance.axisLabel = line.substr(at + 1);
    } else if (key == TieLinksKey) {
      if (!numbers(3, Any, AtLeastCount(3))) return *misread;
      TDecidedTieLinks t;
      for (std::size_t k = 0; k < v.size(); ++k) {
        if (!whole(v[k])) return wrongField(k + 3, TextId::ShouldBeWhole);
      }
      t.Segment = static_cast<int>(v[0]);
      t.Faces = static_cast<int>(v[1]);
      t.Bars = static_cast<int>(v[2]);
      for (std::size_t k = 3; k < v.size(); ++k) t.Held.push_back(static_cast<int>(v[k]));
      d->TieLinks.push_back(std::move(t));
    } else if (key == DrawnKey) {
      // The least concrete follows the covers (a line without it gives none).
      if (d->Complete) return twice();
      if (!numbers(5, 7, EitherCount(5, 7))) return *misread;
      if (v.size() != 5 && v.size() != 7) return wrongCount(EitherCount(5, 7));
      if (!(v[0] > 0)) return wrongField(3, TextId::ShouldBeAboveZero);
      if (!whole(v[1]) || v[1] < 0) return wrongField(4, TextId::ShouldBeCount);
      if (!flag(v[2])) return wrongField(5, TextId::ShouldBeFlag);
      if (v.size() == 7) {
        if (!(v[5] >= 0.0)) return wrongField(8, TextId::ShouldBeNotNegative);
        if (!(v[6] >= 0.0)) return wrongField(9, TextId::ShouldBeNotNegative);
        d->LeastOverBar = v[5];
        d->LeastToStirrupInside = v[6];
      }
      d->Complete = true;
      d->StockLength = v[0];
      d->TightPlaces = static_cast<int>(v[1]);
      d->HasCovers = v[2] == 1.0;
      d->CoverTop = v[3];
      d->CoverBottom = v[4];
    } else if (key == StirrupLegsKey) {
      // One line a span, in order: the legs its thirds' stirrups are drawn with.
      if (!d->Complete) return before(DrawnKey);
      if (!numbers(3, 3, "3")) return *misread;
      for (std::size_t k = 0; k < 3; ++k) {
        if (!whole(v[k])) return wrongField(k + 3, TextId::ShouldBeWhole);
        d->StirrupLegs.push_back(static_cast<int>(v[k]));
      }
    } else if (key == SupportCagesKey) {
      // One line a support, in order: where the column's bars stand that the beam's bars end inside.
      if (!d->Complete) return before(DrawnKey);
      if (!numbers(1, 1, "1")) return *misread;
      if (!(v[0] >= 0.0)) return wrongField(3, TextId::ShouldBeNotNegative);
      d->SupportCages.push_back(v[0]);
    } else if (key == SupportTurnKey) {
      // One line a support, in order, where a support's column stands turned: its sizes and angle.
      if (!d->Complete) return before(DrawnKey);
      if (!numbers(3, 3, "3")) return *misread;
      if (!(v[0] >= 0.0)) return wrongField(3, TextId::ShouldBeNotNegative);
      if (!(v[1] >= 0.0)) return wrongField(4, TextId::ShouldBeNotNegative);
      d->SupportTurns.push_back({v[0], v[1], v[2]});
    } else if (key == BeamLineKey) {
      // Nine numbers, then the places of its bars in their row.
      if (!d->Complete) return before(DrawnKey);
      if (!numbers(9, Any, AtLeastCount(9))) return *misread;
      if (const auto k = notWhole({0, 1, 2, 4, 8})) return wrongField(*k + 3, TextId::ShouldBeWhole);
      std::vector<int> rowPlaces;
      for (std::size_t k = 9; k < v.size(); ++k) {
        if (!whole(v[k])) return wrongField(k + 3, TextId::ShouldBeWhole);
        rowPlaces.push_back(static_cast<int>(v[k]));
      }
      const int mark = static_cast<int>(v[0]);
      d->BeamLines.push_back({mark, static_cast<int>(v[1]),
                              {mark, static_cast<int>(v[2]), v[3], static_cast<int>(v[4]), v[5], v[6], v[7],
                               static_cast<int>(v[8])},
                              std::move(rowPlaces)});
    } else if (key == LapNoteKey) {
      if (!d->Complete) return before(DrawnKey);
      if (!numbers(4, 4, "4")) return *misread;
      if (!whole(v[0])) return wrongField(3, TextId::ShouldBeWhole);
      if (v[3] != 0.0 && v[3] != 1.0 && v[3] != 2.0) return wrongField(6, TextId::ShouldBeLapFlag);
      d->LapNotes.push_back({static_cast<int>(v[0]), v[1], v[2], v[3] == 1.0, v[3] == 2.0});
    } else if (key == ColumnLineKey) {
      if (!d->Complete) return before(DrawnKey);
      if (!numbers(14, 14, "14")) return *misread;
      if (const auto k = notWhole({0, 1, 2, 4, 6, 12})) return wrongField(*k + 3, TextId::ShouldBeWhole);
      if (!flag(v[13])) return wrongField(16, TextId::ShouldBeFlag);
      d->ColumnLines.push_back({static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]), v[3],
                                static_cast<int>(v[4]), v[5], static_cast<int>(v[6]), v[7], v[8], v[9], v[10], v[11],
                                static_cast<int>(v[12]), v[13] == 1.0});
    } else if (key == InputsKey) {
      if (d->Inputs) return twice();
      if (!numbers(4, 4, "4")) return *misread;
      for (std::size_t k = 0; k < v.size(); ++k) {
        if (!whole(v[k]) || v[k] < 0) return wrongField(k + 3, TextId::ShouldBeCount);
      }
      d->Inputs.emplace();
      counted.push_back({n, lineNo, {static_cast<std::size_t>(v[0]), static_cast<std::size_t>(v[1]),
                                     static_cast<std::size_t>(v[2]), static_cast<std::size_t>(v[3])}});
    } else if (key == InputSpanKey) {
      if (!d->Inputs) return before(InputsKey);
      // The span's model members follow its sizes and length (a line without them gives none).
      if (!numbers(3, Any, AtLeastCount(3))) return *misread;
      std::vector<int> members;
      for (std::size_t k = 3; k < v.size(); ++k) {
        if (!whole(v[k]) || v[k] < 1 || v[k] > MaxElementNumber) return wrongField(k + 3, TextId::ShouldBeMemberNumber);
        members.push_back(static_cast<int>(v[k]));
      }
      d->Inputs->Spans.push_back({v[0], v[1], v[2], std::move(members)});
    } else if (key == InputSupportKey) {
      if (!d->Inputs) return before(InputsKey);
      if (!numbers(3, 3, "3")) return *misread;
      if (!flag(v[2])) return wrongField(5, TextId::ShouldBeFlag);
      d->Inputs->Supports.push_back({v[0], v[1], v[2] == 1.0});
    } else if (key == InputMaterialsKey) {
      // Seven numbers, then the setting's name to the line's end, blanks inside it kept.
      if (!d->Inputs) return before(InputsKey);
      if (fields.size() < 9) return wrongCount(AtLeastCount(8));
      TDecidedMaterials m;
      double* values[] = {&m.Rb, &m.Rbt, &m.Rs, &m.StirrupRs, &m.Rsw, &m.Cover, &m.Cover2};
      for (std::size_t f = 0; f < 7; ++f) {
        if (!ParseReal(fields[f + 2], *values[f])) return wrongField(f + 3, TextId::ShouldBeFiniteNumber);
      }
      std::size_t at = 0;
      for (int blanks = 0; blanks < 9 && at != std::string::npos; ++blanks) at = line.find(' ', at + (blanks ? 1 : 0));
      m.Name = at == std::string::npos ? std::string() : line.substr(at + 1);
      d->Inputs->Materials.push_back(std::move(m));
    } else if (key == InputBarsKey) {
      // The setting's stirrups and bar range, after its materials line (records kept before they
      // were have none).
      if (!d->Inputs || d->Inputs->Materials.empty()) return before(InputMaterialsKey);
      // The stirrups' legs last (records kept before them have three numbers).
      if (!numbers(3, 4, EitherCount(3, 4))) return *misread;
      if (const auto k = notWhole({0, 1, 2})) return wrongField(*k + 3, TextId::ShouldBeWhole);
      if (v.size() == 4 && (!whole(v[3]) || v[3] < 0)) return wrongField(6, TextId::ShouldBeWhole);
      TDecidedMaterials& m = d->Inputs->Materials.back();
      m.Stirrup = static_cast<int>(v[0]);
      m.SmallestBar = static_cast<int>(v[1]);
      m.LargestBar = static_cast<int>(v[2]);
      if (v.size() == 4) m.Legs = static_cast<int>(v[3]);
    } else if (key == InputDemandKey) {
      if (!d->Inputs) return before(InputsKey);
      // Each third's stirrup shear steel last (records kept before it have twelve numbers).
      if (!numbers(12, 15, EitherCount(12, 15))) return *misread;
      if (v.size() != 12 && v.size() != 15) return wrongCount(EitherCount(12, 15));
      TDecidedDemand a;
      for (std::size_t f = 0; f < 2; ++f) {
        for (std::size_t t = 0; t < 3; ++t) a.Thirds[f][t] = v[f * 3 + t];
      }
      a.Start[0] = v[6];
      a.Start[1] = v[7];
      a.End[0] = v[8];
      a.End[1] = v[9];
      a.Axis2[0] = v[10];
      a.Axis2[1] = v[11];
      if (v.size() == 15) a.Stirrups = std::array<double, 3>{v[12], v[13], v[14]};
      d->Inputs->Demands.push_back(a);
    } else {
      return fault(FormatText(TextId::DecisionKeyUnknown, {key}));
    }
  }
  for (const Counted& c : counted) {
    const TDecisionInputs& in = *decided[static_cast<std::size_t>(c.member - 1)]->Inputs;
    const std::array<std::size_t, 4> given = {in.Spans.size(), in.Supports.size(), in.Materials.size(),
                                              in.Demands.size()};
    const char* keys[] = {InputSpanKey, InputSupportKey, InputMaterialsKey, InputDemandKey};
    for (std::size_t k = 0; k < given.size(); ++k) {
      if (given[k] == c.lines[k]) continue;
      return {c.lineNo, FormatText(TextId::DecisionCountsDiffer, {InputsKey, std::to_string(c.lines[k]), keys[k],
                                                                  std::to_string(c.member), std::to_string(given[k])})};
    }
  }
  return {};
}

// A number as the engineer reads it in the file: its shortest exact form ("inf", "nan" as they are).
std::string NumberWord(double value) {
  char text[40];
  const auto written = std::to_chars(text, text + sizeof text, value);
  return std::string(text, written.ptr);
}

// A bound as the engineer reads it: to six decimals, trailing zeros off (the tolerances added to it
// are below that); a bound no building reaches in its shortest exact form.
std::string BoundWord(double value) {
  if (!(std::fabs(value) < 1e9)) return NumberWord(value);
  std::string text = FixedText(value, 6);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text == "-0" ? "0" : text;
}

// What is wrong, in the engineer's language.
std::string MisfitText(const DecisionMisfit& misfit, const TDetailingMember& member, int record) {
  const std::string name = Tcvn3ToUtf8(member.Name.view());
  switch (misfit.kind) {
    case DecisionMisfit::Kind::NotOfBeam:
      return FormatText(TextId::DecisionLineNotOfBeam, {name, std::to_string(record), misfit.key});
    case DecisionMisfit::Kind::NotOfColumn:
      return FormatText(TextId::DecisionLineNotOfColumn, {name, std::to_string(record), misfit.key});
    case DecisionMisfit::Kind::LinesMissing:
      return FormatText(TextId::DecisionLinesMissing, {name, std::to_string(record), std::to_string(misfit.needed),
                                                       misfit.key, std::to_string(misfit.given)});
    case DecisionMisfit::Kind::MarkWithoutBars:
      return FormatText(TextId::DecisionMarkWithoutBars,
                        {std::to_string(misfit.mark), name, std::to_string(record), misfit.key});
    case DecisionMisfit::Kind::Places:
      return FormatText(TextId::DecisionRowPlaces, {std::to_string(misfit.given), std::to_string(misfit.needed)});
    case DecisionMisfit::Kind::NoCorners:
      return FormatText(TextId::DecisionSegmentWithoutCorners,
                        {std::to_string(misfit.mark), name, std::to_string(record), misfit.key});
    case DecisionMisfit::Kind::NotItsSection:
      return FormatText(TextId::DecisionSegmentNotItsSection,
                        {std::to_string(misfit.mark), name, std::to_string(record), BoundWord(misfit.value),
                         BoundWord(misfit.least), BoundWord(misfit.most), BoundWord(misfit.other)});
    case DecisionMisfit::Kind::PlacesShort:
      return FormatText(TextId::DecisionMarkPlacesShort, {std::to_string(misfit.mark), name, std::to_string(record),
                                                          std::to_string(misfit.needed), misfit.key,
                                                          std::to_string(misfit.given)});
    case DecisionMisfit::Kind::CornerMissing:
      return FormatText(TextId::DecisionMarkCornerMissing, {std::to_string(misfit.mark), name, std::to_string(record),
                                                            misfit.key, std::to_string(misfit.given)});
    case DecisionMisfit::Kind::PlaceGap:
      return FormatText(TextId::DecisionMarkPlaceGap,
                        {std::to_string(misfit.mark), name, std::to_string(record), BoundWord(misfit.value),
                         BoundWord(misfit.other), misfit.key, std::to_string(misfit.given), BoundWord(misfit.least),
                         BoundWord(misfit.most)});
    case DecisionMisfit::Kind::BarsShort:
      return FormatText(TextId::DecisionMarkBarsShort, {std::to_string(misfit.mark), name, std::to_string(record),
                                                        misfit.key, std::to_string(misfit.given),
                                                        std::to_string(misfit.needed), BoundWord(misfit.value)});
    case DecisionMisfit::Kind::SegmentBarsShort:
      return FormatText(TextId::DecisionSegmentBarsShort, {std::to_string(misfit.mark), name, std::to_string(record),
                                                           std::to_string(misfit.needed), misfit.key,
                                                           std::to_string(misfit.given)});
    case DecisionMisfit::Kind::Outside:
    default:
      return FormatText(TextId::DecisionFieldOutside, {std::to_string(misfit.field), NumberWord(misfit.value),
                                                       BoundWord(misfit.least), BoundWord(misfit.most)});
  }
}

// The line number of a misfit: the `index`th line of its key among the record's lines (the
// record's first line when there is no such line).
int LineOfMisfit(const DecisionPlaces& places, const DecisionMisfit& fault) {
  // Lines missing are the member's as a whole: its first line.
  using Kind = DecisionMisfit::Kind;
  const bool whole = fault.kind == Kind::LinesMissing || fault.kind == Kind::MarkWithoutBars ||
                     fault.kind == Kind::NoCorners || fault.kind == Kind::PlacesShort ||
                     fault.kind == Kind::CornerMissing || fault.kind == Kind::PlaceGap || fault.kind == Kind::BarsShort ||
                     fault.kind == Kind::SegmentBarsShort;
  const std::string wanted = whole ? DecisionsKey : fault.key;
  std::size_t seen = 0;
  for (const auto& [key, lineNo] : places) {
    if (key != wanted) continue;
    if (seen++ == fault.index) return lineNo;
  }
  return places.empty() ? 0 : places.front().second;
}

// The decisions of every record checked against it; the first fault is reported with the .dnv and
// its line. False after a reported fault.
bool DecisionsFitMembers(const std::vector<TDetailingMember>& members,
                         const std::vector<std::optional<TDrawingDecisions>>& decided,
                         const std::vector<DecisionPlaces>& places, double unitsPerMetre, const std::string& path,
                         Reporter& reporter) {
  for (std::size_t i = 0; i < members.size() && i < decided.size(); ++i) {
    if (!decided[i]) continue;
    const std::optional<DecisionMisfit> misfit = DecisionMisfitOf(members[i], *decided[i], unitsPerMetre);
    if (!misfit) continue;
    reporter.ShowMessageBox(
        FormatText(TextId::BadDrawingDecisionLine, {path, std::to_string(LineOfMisfit(places[i], *misfit))}) + " " +
        MisfitText(*misfit, members[i], static_cast<int>(i) + 1));
    return false;
  }
  return true;
}
}  // namespace

std::string DecisionMisfitText(const DecisionMisfit& misfit, const TDetailingMember& member, int record) {
  return MisfitText(misfit, member, record);
}

// --- <base>.dnv ---------------------------------------------------------------------------------

std::vector<std::string> DrawingElementLines(const Model& model) {
  // The number of records of <base>.dam, written with it: a .dam cut at a record boundary or
  // emptied is told by it. Readers find the blocks by their keywords, so the line above them is
  // passed over by any reader that does not know it.
  std::vector<std::string> lines = {std::string(DetailingMemberCountKey) + " " +
                                    std::to_string(model.DetailingMembers.Count())};
  for (int n = 1; n <= model.DetailingMembers.Count(); ++n) {
    if (const auto& decided = model.DetailingMembers[n].Decisions) AddDecisionLines(lines, n, *decided);
  }
  if (!model.MemberTypes.Empty()) {
    lines.emplace_back();
    lines.emplace_back("DNCAUKIEN");
    for (const TCKien& type : model.MemberTypes) lines.push_back(MemberTypeLine(type));
  }
  if (!model.ArchAxes.Empty()) {
    lines.emplace_back("TRUCKT");
    for (const TTrucKT& axis : model.ArchAxes) lines.push_back(ArchAxisLine(axis));
  }
  lines.emplace_back();
  lines.emplace_back("KETTHUC");
  return lines;
}

bool WriteDrawingElementFile(const Model& model, const std::string& path, Reporter& reporter) {
  if (WriteTextLines(path, DrawingElementLines(model))) return true;
  reporter.ShowMessageBox(GetText(TextId::SaveError) + path);
  return false;
}

namespace {

SideFileStatus ReadElementFile(Model& model, const std::string& path, Reporter& reporter, int* detailingMemberCount,
                               std::vector<std::optional<TDrawingDecisions>>* decisions,
                               std::vector<DecisionPlaces>* decisionPlaces) {
  if (detailingMemberCount != nullptr) *detailingMemberCount = -1;
  std::vector<std::string> lines;
  if (!ReadTextLines(path, lines)) return StatusOfUnreadable(path, reporter);
  // The writer ends the file with its end line: a file cut anywhere, or one that is no side file
  // of ours, has none.
  const auto last = std::find_if(lines.rbegin(), lines.rend(), [](const std::string& line) {
    return !TrimBlanks(line).empty();
  });
  if (last == lines.rend() || TrimBlanks(*last) != "KETTHUC") {
    reporter.ShowMessageBox(FormatText(TextId::SideFileWithoutEndLine, {path}));
    return SideFileStatus::Faulty;
  }
  const CountLine countLine = DetailingMemberCountOf(lines);
  const int count = countLine.count;
  if (count == kBadCount) {
    reporter.ShowMessageBox(FormatText(TextId::DetailingCountLineBad, {path, countLine.text, std::to_string(countLine.lineNo),
                                                                       std::to_string(MaxDetailingMembers)}));
    return SideFileStatus::Faulty;
  }
  std::vector<std::optional<TDrawingDecisions>> decided;
  std::vector<DecisionPlaces> places;
  if (const DecisionLineFault bad = ReadDecisionLines(lines, count, decided, places); bad.lineNo != 0) {
    reporter.ShowMessageBox(FormatText(TextId::BadDrawingDecisionLine, {path, std::to_string(bad.lineNo)}) + " " +
                            bad.why);
    return SideFileStatus::Faulty;
  }
  // A bad line leaves the tables as they were: the detailing is taken whole or not at all.
  const auto types = model.MemberTypes;
  const auto axes = model.ArchAxes;
  LineCursor text(std::move(lines));
  if (!ReadMemberTypes(model, text, path, reporter) || !ReadArchAxes(model, text, path, reporter)) {
    model.MemberTypes = types;
    model.ArchAxes = axes;
    return SideFileStatus::Faulty;
  }
  if (detailingMemberCount != nullptr) *detailingMemberCount = count;
  if (decisions != nullptr) *decisions = std::move(decided);
  if (decisionPlaces != nullptr) *decisionPlaces = std::move(places);
  return SideFileStatus::Read;
}

}  // namespace

SideFileStatus ReadDrawingElementFile(Model& model, const std::string& path, Reporter& reporter,
                                      int* detailingMemberCount,
                                      std::vector<std::optional<TDrawingDecisions>>* decisions) {
  return ReadElementFile(model, path, reporter, detailingMemberCount, decisions, nullptr);
}

bool MemberTypeNameReadsBack(std::string_view name) {
  if (name.empty() || name.starts_with("//") || name.starts_with("TRUCKT")) return false;
  for (char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 32 || (c >= 'a' && c <= 'z')) return false;
  }
  return !IsSectionKeyword(std::string(name) + " KIEU=0");
}

bool ArchAxisReadsBack(const TTrucKT& axis) {
  int memberNo = 0;
  if (axis.MemberText.find_first_of(" \t") != std::string::npos || !ParseInteger(axis.MemberText, memberNo))
    return false;
  for (char c : axis.Label)
    if (static_cast<unsigned char>(c) < 32) return false;
  return TrimBlanks(axis.Label) == axis.Label && std::isfinite(axis.LeftOffset);
}

// --- <base>.dam ---------------------------------------------------------------------------------

std::string DetailingMemberFileBytes(const Model& model) {
  // The file's bytes made whole at once, each record written in its place (no record built apart
  // and appended).
  std::string bytes(static_cast<std::size_t>(model.DetailingMembers.Count()) * DetailingMemberRecordSize, '\0');
  std::size_t at = 0;
  for (const TDetailingMember& member : model.DetailingMembers) {
    EncodeDetailingMemberAt(member, bytes, at);
    at += DetailingMemberRecordSize;
  }
  return bytes;
}

bool WriteDetailingMemberFile(const Model& model, const std::string& path, Reporter& reporter) {
  if (WriteFileAtomically(path, DetailingMemberFileBytes(model))) return true;
  reporter.ShowMessageBox(GetText(TextId::SaveError) + path);
  return false;
}

namespace {

// The detailing members as the model holds them; a table read whole becomes the model's by a move.
using MemberTable = CountedTable<TDetailingMember, MaxDetailingMembers>;

// The records of <base>.dam into `members` (empty), checked whole (ReadBeamDrawingRecords). Each
// record is read into one buffer and decoded in its place in the table, which has room for all of
// them from the file's size: a file of 200 records is 28 MB, which is not held whole beside the
// records decoded from it, and no record is moved as the table grows.
SideFileStatus ReadMemberRecords(const std::string& path, Reporter& reporter, int expectedCount,
                                 const std::string& countedBy, MemberTable& members) {
  // The size is checked before anything is read, so a foreign file of any size is refused quickly.
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  const auto wrongCount = [&](std::uintmax_t records) {
    reporter.ShowMessageBox(DamagedRecordFileMessage(
        path, FormatText(TextId::DetailingFileCountMismatch,
                         {std::to_string(records), countedBy, std::to_string(expectedCount)})));
    return SideFileStatus::Faulty;
  };
  if (error) {
    const SideFileStatus status = StatusOfUnreadable(path, reporter);
    // Detailing members that the side file names and whose file is gone are lost, not missing.
    return status == SideFileStatus::Missing && expectedCount > 0 ? wrongCount(0) : status;
  }
  if (size % DetailingMemberRecordSize != 0) {
    reporter.ShowMessageBox(DamagedRecordFileMessage(path, GetText(TextId::DetailingFileSizeNotWhole)));
    return SideFileStatus::Faulty;
  }
  const std::uintmax_t count = size / DetailingMemberRecordSize;
  if (expectedCount >= 0 && count != static_cast<std::uintmax_t>(expectedCount)) return wrongCount(count);
  if (count > static_cast<std::uintmax_t>(MaxDetailingMembers)) {
    reporter.ShowMessageBox(DamagedRecordFileMessage(
        path, FormatText(TextId::DetailingFileTooManyMembers, {std::to_string(count)})));
    return SideFileStatus::Faulty;
  }
  const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) return StatusOfUnreadable(path, reporter);
  members.Reserve(static_cast<int>(count));
  std::string record(DetailingMemberRecordSize, '\0');
  for (std::size_t i = 0; i < count; ++i) {
    // A file cut or grown since its size was taken is not the file checked: unreadable.
    if (std::fread(record.data(), 1, record.size(), file.get()) != record.size())
      return StatusOfUnreadable(path, reporter);
    TDetailingMember* member = members.AddNew();
    if (member == nullptr || !DetailingMemberCountsInBounds(record) || !DecodeDetailingMember(record, *member)) {
      reporter.ShowMessageBox(DamagedRecordFileMessage(
          path, FormatText(TextId::DetailingMemberCountsOutOfRange, {std::to_string(i + 1)})));
      return SideFileStatus::Faulty;
    }
  }
  if (std::fgetc(file.get()) != EOF || std::ferror(file.get()) != 0) return StatusOfUnreadable(path, reporter);
  return SideFileStatus::Read;
}

}  // namespace

SideFileStatus ReadBeamDrawingRecords(Model& model, const std::string& path, Reporter& reporter, int expectedCount,
                                      const std::string& countedBy) {
  MemberTable members;
  const SideFileStatus status = ReadMemberRecords(path, reporter, expectedCount, countedBy, members);
  if (status == SideFileStatus::Read) model.DetailingMembers = std::move(members);
  return status;
}

// --- the calls of the file and mode commands -----------------------------------------------------

bool DetailingSideFilesOnDiskAreFaulty(const std::string& base) {
  // Something other than a file in the way is no side file: the write says so itself.
  for (const std::string& path : {base + ".dnv", base + ".dam"}) {
    std::error_code error;
    if (std::filesystem::exists(path, error) && !std::filesystem::is_regular_file(path, error)) return false;
  }
  // A scratch model on the heap (the model's tables are large) and a reporter that shows nothing.
  class Quiet : public Reporter {
   public:
    void ShowMessageBox(const std::string&) override {}
    bool AskYesNo(const std::string&) override { return false; }
  } quiet;
  const auto scratch = std::make_unique<Model>();
  return !ReadDetailingSideFiles(*scratch, base, quiet);
}

bool WriteDetailingSideFiles(const Model& model, const std::string& base, Reporter& reporter) {
  // The two files belong together (the .dnv counts the records of the .dam): one set.
  return WriteSideFileSet(model, base, reporter);
}

bool ReadDetailingSideFiles(Model& model, const std::string& base, Reporter& reporter) {
  // The detailing is taken whole or not at all: a refused file leaves all of it as it was (the
  // .dam is not read after a refused .dnv, whose count would check it).
  const auto types = model.MemberTypes;
  const auto axes = model.ArchAxes;
  int count = -1;
  std::vector<std::optional<TDrawingDecisions>> decided;
  std::vector<DecisionPlaces> places;
  const std::string dnv = base + ".dnv";
  const SideFileStatus elements = ReadElementFile(model, dnv, reporter, &count, &decided, &places);
  if (elements == SideFileStatus::Faulty) return false;
  MemberTable records;
  const SideFileStatus members = ReadMemberRecords(base + ".dam", reporter, count, dnv, records);
  // How each member is drawn, as its arrangement decided, goes with its record, once checked
  // against it: a decision the record cannot carry refuses the .dnv. Records whose .dnv holds
  // none (an earlier version's) stay without.
  const double unitsPerMetre = model.LengthFactor > 0 ? static_cast<double>(model.LengthFactor) : 1.0;
  if (members == SideFileStatus::Faulty ||
      (members == SideFileStatus::Read && !DecisionsFitMembers(records.Items(), decided, places, unitsPerMetre, dnv, reporter))) {
    model.MemberTypes = types;
    model.ArchAxes = axes;
    return false;
  }
  if (members == SideFileStatus::Read) {
    for (int i = 1; i <= records.Count() && static_cast<std::size_t>(i) <= decided.size(); ++i)
      records[i].Decisions = std::move(decided[static_cast<std::size_t>(i - 1)]);
    // The table read becomes the model's as it is: no record is copied.
    model.DetailingMembers = std::move(records);
  }
  // Without the .dnv nothing checks the .dam's count: it was read because its records are whole,
  // and the engineer is told what is missing.
  if (elements == SideFileStatus::Missing && members == SideFileStatus::Read) {
    reporter.ShowMessageBox(FormatText(TextId::DetailingCountFileMissing,
                                       {base + ".dam", dnv, std::to_string(model.DetailingMembers.Count())}));
  }
  return true;
}

bool HasDetailingOnEnteringDrawingMode(const Model& model) { return !model.DetailingMembers.Empty(); }

}  // namespace quorvat
