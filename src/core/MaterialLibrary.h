// The material libraries: steel groups and concrete grades/classes (kG, cm), their files and
// built-in tables, and the renaming of concrete grades between the two concrete codes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorvat {

class Reporter;

// A steel group of `vlthep.dat` (kG/cm²).
struct KVatLieuThep {
  std::string Name;  // TCVN3 bytes
  double CompressiveStrength = 0;
  double TensileStrength = 0;  // always read back equal to CompressiveStrength
  double ShearStrength = 0;
  double ElasticModulus = 0;
  double YieldLimit = 0;
};

// A concrete grade (by Mác, `vlbetong.dat`) or class (B, `vlbetong356.dat`) (kG/cm²).
struct KVatLieuBT {
  std::string Name;  // TCVN3 bytes
  double CompressiveStrength = 0;
  double TensileStrength = 0;
  double ElasticModulus = 0;
  double CompressiveStrengthBS = 0;  // compressive strength for the BS 8110 design
};

inline constexpr char SteelLibraryFileName[] = "vlthep.dat";
inline constexpr char ConcreteLibraryFileName[] = "vlbetong.dat";
inline constexpr char ConcreteClassLibraryFileName[] = "vlbetong356.dat";

// The built-in tables that stand in for a missing file.
const std::vector<KVatLieuThep>& BuiltInSteelLibrary();
const std::vector<KVatLieuBT>& BuiltInConcreteLibrary();       // grades by Mác: "150#" .. "600#"
const std::vector<KVatLieuBT>& BuiltInConcreteClassLibrary();  // classes: "BTB3.5" .. "BTB60"

enum class LibraryReadResult {
  FromFile,    // every line of the file was read
  BuiltIn,     // the file could not be opened: the built-in table took its place (nothing reported)
  BadValue,    // a value did not read ("Sai kiểu dữ liệu") or is not usable (UsableStrength,
               // UsableModulus): shown with the file and the line; the entries before it are kept
};

// The values a design can use (kG/cm²): above zero and at most these, far above any construction
// material (about 9,800 MPa for a strength, 980 GPa for a modulus) and far below the magnitudes at
// which the design's products overflow or its results print as zero.
inline constexpr double LargestLibraryStrength = 1e5;
inline constexpr double LargestLibraryModulus = 1e7;
bool UsableStrength(double value);
bool UsableModulus(double value);

// Readers: fill `library` from the file, or with the built-in table when the file cannot be opened.
// One line per entry: the name, then the values separated by blanks. The steel reader skips empty
// lines and takes the tensile strength equal to the compressive one (the third field is not read);
// the concrete readers take every line, so an empty line stops them as a bad value.
LibraryReadResult ReadSteelLibrary(const std::string& path, std::vector<KVatLieuThep>& library, Reporter& reporter);
LibraryReadResult ReadConcreteLibrary(const std::string& path, std::vector<KVatLieuBT>& library, Reporter& reporter);
LibraryReadResult ReadConcreteClassLibrary(const std::string& path, std::vector<KVatLieuBT>& library,
                                           Reporter& reporter);

// Writers: replace the file safely with one line per entry (CR LF; values in the general 15-digit
// form). On failure the old file stays, false is returned and `error` says why; the caller reports.
bool WriteSteelLibrary(const std::string& path, const std::vector<KVatLieuThep>& library, std::string* error = nullptr);
bool WriteConcreteLibrary(const std::string& path, const std::vector<KVatLieuBT>& library, std::string* error = nullptr);
bool WriteConcreteClassLibrary(const std::string& path, const std::vector<KVatLieuBT>& library,
                               std::string* error = nullptr);

// The path of a library file in the work folder. On first use the built-in table is written there
// (the defaults); an existing file is never touched. When that write fails the path is returned all
// the same, and its reader falls back to the built-in table.
std::string MaterialLibraryPath(const std::string& fileName);

// Reads the three libraries from the work folder (start-up of the main program and the solver).
void ReadMaterialLibraries(std::vector<KVatLieuBT>& concreteLibrary, std::vector<KVatLieuBT>& concreteLibrary356,
                           std::vector<KVatLieuThep>& steelLibrary, Reporter& reporter);

// Renames a concrete design definition's grade for a change of `ConcreteCode`: codes 1 and 2 turn a
// class ("B12.5") into a Mác grade ("150"), codes 3 and 4 a Mác grade ("150") into a class ("B10").
// Names are compared exactly and converted at most once; a name not in the table, or any other
// code, leaves the grade unchanged. A converted grade need not be in the library (FindConcreteGrade).
void ConvertConcreteGrade(int concreteCode, std::string& grade);
// The same on a design definition (`TTKeBT`), through its `Grade` field.
template <class ConcreteDesign>
void ConvertConcreteGrade(int concreteCode, ConcreteDesign& design) {
  ConvertConcreteGrade(concreteCode, design.Grade);
}

// The library entry of a design definition's grade: an entry named exactly `grade`, else the Mác
// entry `grade` + "#" ("200" -> "200#"), else the class entry "BT" + `grade` ("B25" -> "BTB25").
// nullptr when none: the caller reports the grade by name, never designs with zero strength.
const KVatLieuBT* FindConcreteGrade(const std::vector<KVatLieuBT>& library, std::string_view grade);
// The steel group of that name ("AII"); nullptr when none (the design settings also offer "AIV"
// and "CIV", which the built-in table lacks).
const KVatLieuThep* FindSteelGroup(const std::vector<KVatLieuThep>& library, std::string_view group);

// The concrete library that `ConcreteCode` designs with: grades by Mác for codes 1 and 2, classes otherwise.
const std::vector<KVatLieuBT>& ConcreteLibraryForCode(int concreteCode, const std::vector<KVatLieuBT>& concreteLibrary,
                                                      const std::vector<KVatLieuBT>& concreteLibrary356);

}  // namespace quorvat
