// Material library files: readers with built-in fallbacks, safe writers, first-use defaults and
// the concrete-grade renaming between the two concrete codes.
#include "core/MaterialLibrary.h"

#include <array>
#include <filesystem>
#include <utility>

#include "core/CoreTexts.h"
#include "core/Language.h"
#include "core/ModelText.h"
#include "core/Numbers.h"
#include "core/Paths.h"
#include "core/Reporter.h"
#include "core/Tcvn3.h"
#include "core/Text.h"
#include "core/TextFile.h"

namespace quorvat {
namespace {

// Shown for any value that does not read; a fixed Vietnamese text in both languages.
constexpr char BadValueMessage[] = "Sai kiểu dữ liệu";

constexpr int SteelFieldCount = 6;     // name and five values
constexpr int ConcreteFieldCount = 5;  // name and four values

enum class ValueKind { Strength, Modulus };

struct ValueField {
  int field;  // 1-based, the name being field 1
  double* target;
  ValueKind kind;
};

// Reads the value fields of one line into the entry's fields in order. At the first field that
// does not read, or holds a value the design cannot use (left at 0), reports it with the file and
// the line (1-based) and gives false; the fields before it keep their values.
bool ReadValues(const std::vector<std::string>& fields, std::initializer_list<ValueField> targets,
                const std::string& path, int lineNo, const std::string& line, Reporter& reporter) {
  for (const ValueField& value : targets) {
    const std::string& text = fields[static_cast<size_t>(value.field - 1)];
    const std::string where = path + ":" + std::to_string(lineNo) + ": ";
    if (!ParseReal(text, *value.target)) {
      reporter.ShowMessageBox(where + BadValueMessage + " \"" + Tcvn3ToUtf8(line) + "\"");
      return false;
    }
    const bool usable = value.kind == ValueKind::Strength ? UsableStrength(*value.target)
                                                          : UsableModulus(*value.target);
    if (!usable) {
      *value.target = 0.0;  // never kept: the entry is as far as a bad value leaves it
      reporter.ShowMessageBox(where + FormatText(TextId::MaterialValueUnusable,
                                                 {text, RealText(value.kind == ValueKind::Strength
                                                                     ? LargestLibraryStrength
                                                                     : LargestLibraryModulus)}));
      return false;
    }
  }
  return true;
}

LibraryReadResult ReadConcreteFile(const std::string& path, std::vector<KVatLieuBT>& library,
                                   const std::vector<KVatLieuBT>& builtIn, Reporter& reporter) {
  std::vector<std::string> lines;
  if (!ReadTextLines(path, lines)) {
    library = builtIn;
    return LibraryReadResult::BuiltIn;
  }
  library.clear();
  // Every line is an entry, an empty one too: it then stops the reading as a bad value.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    const std::vector<std::string> fields = SplitFirstFields(line, ' ', ConcreteFieldCount);
    KVatLieuBT& entry = library.emplace_back();
    entry.Name = fields[0];
    if (!ReadValues(fields,
                    {{2, &entry.CompressiveStrength, ValueKind::Strength},
                     {3, &entry.TensileStrength, ValueKind::Strength},
                     {4, &entry.ElasticModulus, ValueKind::Modulus},
                     {5, &entry.CompressiveStrengthBS, ValueKind::Strength}},
                    path, static_cast<int>(i) + 1, line, reporter)) {
      return LibraryReadResult::BadValue;
    }
  }
  return LibraryReadResult::FromFile;
}

std::string ValuesLine(const std::string& name, std::initializer_list<double> values) {
  std::string line = name;
  for (double value : values) line += ' ' + RealText(value);
  return line;
}

bool WriteConcreteFile(const std::string& path, const std::vector<KVatLieuBT>& library, std::string* error) {
  std::vector<std::string> lines;
  lines.reserve(library.size());
  for (const KVatLieuBT& e : library) {
    lines.push_back(
        ValuesLine(e.Name, {e.CompressiveStrength, e.TensileStrength, e.ElasticModulus, e.CompressiveStrengthBS}));
  }
  return WriteTextLines(path, lines, error);
}

// Writes the built-in table of a library into the work folder when the file is not there yet, so
// that the user's library starts from the defaults and is edited there.
void InstallDefaultLibrary(const std::string& fileName, const std::string& target) {
  std::error_code ec;
  if (std::filesystem::exists(target, ec)) return;
  if (fileName == SteelLibraryFileName) {
    WriteSteelLibrary(target, BuiltInSteelLibrary());
  } else if (fileName == ConcreteLibraryFileName) {
    WriteConcreteLibrary(target, BuiltInConcreteLibrary());
  } else if (fileName == ConcreteClassLibraryFileName) {
    WriteConcreteClassLibrary(target, BuiltInConcreteClassLibrary());
  }
}

struct GradeRename {
  std::string_view from;
  std::string_view to;
};

// Codes 1 and 2 design by Mác grades, codes 3 and 4 by classes B.
constexpr std::array<GradeRename, 15> ClassToMac = {{
    {"B3.5", "50"}, {"B5", "75"}, {"B7.5", "100"}, {"B10", "150"}, {"B12.5", "150"},
    {"B15", "200"}, {"B20", "250"}, {"B25", "350"}, {"B30", "400"}, {"B35", "450"},
    {"B40", "500"}, {"B45", "600"}, {"B50", "600"}, {"B55", "600"}, {"B60", "600"},
}};
constexpr std::array<GradeRename, 13> MacToClass = {{
    {"50", "B3.5"}, {"75", "B5"}, {"100", "B7.5"}, {"150", "B10"}, {"200", "B15"},
    {"250", "B20"}, {"350", "B25"}, {"400", "B30"}, {"450", "B35"}, {"500", "B40"},
    {"600", "B45"}, {"700", "B50"}, {"800", "B60"},
}};

template <size_t N>
void Rename(const std::array<GradeRename, N>& table, std::string& grade) {
  for (const GradeRename& r : table) {
    if (grade == r.from) {
      grade = r.to;
      return;
    }
  }
}

}  // namespace

bool UsableStrength(double value) { return value > 0.0 && value <= LargestLibraryStrength; }
bool UsableModulus(double value) { return value > 0.0 && value <= LargestLibraryModulus; }

const std::vector<KVatLieuThep>& BuiltInSteelLibrary() {
  static const std::vector<KVatLieuThep> table = {
      {"AI", 2300, 2300, 1700, 2100000, 2200},   {"AII", 2800, 2800, 2200, 2100000, 3000},
      {"AIII", 3600, 3600, 2800, 2100000, 4000}, {"CI", 2100, 2100, 1600, 2100000, 2200},
      {"CII", 2700, 2700, 2100, 2100000, 3000},  {"CIII", 3600, 3600, 2700, 2100000, 4000},
  };
  return table;
}

const std::vector<KVatLieuBT>& BuiltInConcreteLibrary() {
  static const std::vector<KVatLieuBT> table = {
      {"150#", 65, 6.0, 210000, 150},  {"200#", 90, 7.5, 240000, 190},  {"250#", 110, 8.8, 265000, 250},
      {"300#", 130, 11.0, 290000, 300}, {"350#", 155, 11.0, 310000, 350}, {"400#", 170, 12.0, 330000, 400},
      {"500#", 215, 13.4, 360000, 500}, {"600#", 250, 14.5, 380000, 600},
  };
  return table;
}

const std::vector<KVatLieuBT>& BuiltInConcreteClassLibrary() {
  // The BS 8110 strength is the class's base value x times 0.78 / 1.2, to one decimal.
  static const std::vector<KVatLieuBT> table = {
      {"BTB3.5", 21, 2.6, 95000, 29.2},    {"BTB5", 28, 3.7, 130000, 41.7},     {"BTB7.5", 45, 4.8, 160000, 62.6},
      {"BTB10", 60, 5.7, 180000, 83.5},    {"BTB12.5", 75, 6.6, 210000, 104.3}, {"BTB15", 85, 7.5, 230000, 125.3},
      {"BTB20", 115, 9.0, 270000, 167.0},  {"BTB25", 145, 10.5, 300000, 208.7}, {"BTB30", 170, 12.0, 325000, 250.4},
      {"BTB35", 195, 13.0, 345000, 292.2}, {"BTB40", 220, 14.0, 360000, 333.9}, {"BTB45", 250, 14.5, 375000, 375.7},
      {"BTB50", 275, 15.5, 390000, 417.4}, {"BTB55", 300, 16.0, 395000, 459.2}, {"BTB60", 330, 16.5, 400000, 500.9},
  };
  return table;
}

LibraryReadResult ReadSteelLibrary(const std::string& path, std::vector<KVatLieuThep>& library, Reporter& reporter) {
  std::vector<std::string> lines;
  if (!ReadTextLines(path, lines)) {
    library = BuiltInSteelLibrary();
    return LibraryReadResult::BuiltIn;
  }
  library.clear();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string line = TrimBlanks(lines[i]);
    if (line.empty()) continue;
    const std::vector<std::string> fields = SplitFirstFields(line, ' ', SteelFieldCount);
    KVatLieuThep& entry = library.emplace_back();
    entry.Name = fields[0];
    // The tensile strength is always the compressive one; the file's third value is not read.
    const bool ok = ReadValues(fields,
                               {{2, &entry.CompressiveStrength, ValueKind::Strength},
                                {4, &entry.ShearStrength, ValueKind::Strength},
                                {5, &entry.ElasticModulus, ValueKind::Modulus},
                                {6, &entry.YieldLimit, ValueKind::Strength}},
                               path, static_cast<int>(i) + 1, line, reporter);
    entry.TensileStrength = entry.CompressiveStrength;
    if (!ok) {
      return LibraryReadResult::BadValue;
    }
  }
  return LibraryReadResult::FromFile;
}

LibraryReadResult ReadConcreteLibrary(const std::string& path, std::vector<KVatLieuBT>& library, Reporter& reporter) {
  return ReadConcreteFile(path, library, BuiltInConcreteLibrary(), reporter);
}

LibraryReadResult ReadConcreteClassLibrary(const std::string& path, std::vector<KVatLieuBT>& library,
                                           Reporter& reporter) {
  return ReadConcreteFile(path, library, BuiltInConcreteClassLibrary(), reporter);
}

bool WriteSteelLibrary(const std::string& path, const std::vector<KVatLieuThep>& library, std::string* error) {
  std::vector<std::string> lines;
  lines.reserve(library.size());
  for (const KVatLieuThep& e : library) {
    lines.push_back(ValuesLine(
        e.Name, {e.CompressiveStrength, e.TensileStrength, e.ShearStrength, e.ElasticModulus, e.YieldLimit}));
  }
  return WriteTextLines(path, lines, error);
}

bool WriteConcreteLibrary(const std::string& path, const std::vector<KVatLieuBT>& library, std::string* error) {
  return WriteConcreteFile(path, library, error);
}

bool WriteConcreteClassLibrary(const std::string& path, const std::vector<KVatLieuBT>& library, std::string* error) {
  return WriteConcreteFile(path, library, error);
}

std::string MaterialLibraryPath(const std::string& fileName) {
  const std::string path = JoinPath(ResolveWorkFolder(), fileName);
  InstallDefaultLibrary(fileName, path);
  return path;
}

void ReadMaterialLibraries(std::vector<KVatLieuBT>& concreteLibrary, std::vector<KVatLieuBT>& concreteLibrary356,
                           std::vector<KVatLieuThep>& steelLibrary, Reporter& reporter) {
  ReadConcreteLibrary(MaterialLibraryPath(ConcreteLibraryFileName), concreteLibrary, reporter);
  ReadConcreteClassLibrary(MaterialLibraryPath(ConcreteClassLibraryFileName), concreteLibrary356, reporter);
  ReadSteelLibrary(MaterialLibraryPath(SteelLibraryFileName), steelLibrary, reporter);
}

void ConvertConcreteGrade(int concreteCode, std::string& grade) {
  if (concreteCode == 1 || concreteCode == 2) {
    Rename(ClassToMac, grade);
  } else if (concreteCode == 3 || concreteCode == 4) {
    Rename(MacToClass, grade);
  }
}

const KVatLieuBT* FindConcreteGrade(const std::vector<KVatLieuBT>& library, std::string_view grade) {
  if (grade.empty()) return nullptr;
  const std::string candidates[] = {std::string(grade), std::string(grade) + "#", "BT" + std::string(grade)};
  for (const std::string& name : candidates) {
    for (const KVatLieuBT& entry : library) {
      if (entry.Name == name) return &entry;
    }
  }
  return nullptr;
}

const KVatLieuThep* FindSteelGroup(const std::vector<KVatLieuThep>& library, std::string_view group) {
  if (group.empty()) return nullptr;
  for (const KVatLieuThep& entry : library) {
    if (entry.Name == group) return &entry;
  }
  return nullptr;
}

const std::vector<KVatLieuBT>& ConcreteLibraryForCode(int concreteCode, const std::vector<KVatLieuBT>& concreteLibrary,
                                                      const std::vector<KVatLieuBT>& concreteLibrary356) {
  return concreteCode == 1 || concreteCode == 2 ? concreteLibrary : concreteLibrary356;
}

}  // namespace quorvat
