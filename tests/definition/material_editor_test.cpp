// The material item editor and list on the working copy: presets in the model's units, the type
// position on opening, what OK refuses without touching the entry, and the in-use test.
#include <gtest/gtest.h>

#include <string>

#include "common/ModelBuilder.h"
#include "core/Language.h"
#include "core/MaterialLibrary.h"
#include "definition/DefinitionTexts.h"
#include "definition/MaterialEditorLogic.h"

using namespace quorvat;

namespace {

constexpr int KN = 10;
constexpr int CM = 100;

TVlThanh Entry(const std::string& name, double e = 265000, double nu = 0.2) {
  TVlThanh material;
  material.Name = material.OldName = name;
  material.E = e;
  material.Poisson = nu;
  material.UnitWeight = material.Mass = 2.5;
  material.Expansion = 1e-5;
  return material;
}

MaterialEditorState Filled(const std::string& name, const std::string& e = "210", const std::string& nu = "0.3") {
  return {name, 0, {e, nu, "7.85", "7.85", "1.2e-5"}};
}

TEST(MaterialPreset, SteelConcreteAndOtherInTheModelsUnits) {
  const auto& grades = BuiltInConcreteLibrary();
  const int steel = static_cast<int>(grades.size());
  const TVlThanh s = MaterialPreset(steel, grades, KN, CM);
  EXPECT_EQ(s.Name, "THEP");
  EXPECT_DOUBLE_EQ(s.E, 21000.0);  // 2.1e7 T/m² = 2.1e8 kN/m² = 2.1e4 kN/cm²
  EXPECT_DOUBLE_EQ(s.UnitWeight, 7.85e-5);
  EXPECT_NEAR(s.Mass, 8.00204e-6, 1e-11);  // 7.85e-5 kN/cm³ / 9.81 m/s² in t/cm³
  EXPECT_DOUBLE_EQ(s.Poisson, 0.3);
  EXPECT_DOUBLE_EQ(s.Expansion, 1.2e-5);

  const TVlThanh c = MaterialPreset(2, grades, 1, 1);  // "250#" in T and m
  EXPECT_EQ(c.Name, "250#");
  EXPECT_DOUBLE_EQ(c.E, 2650000.0);
  EXPECT_DOUBLE_EQ(c.UnitWeight, 2.5);
  EXPECT_DOUBLE_EQ(c.Poisson, 0.2);
  EXPECT_DOUBLE_EQ(c.Expansion, 1e-5);

  const TVlThanh other = MaterialPreset(steel + 1, grades, KN, CM);
  EXPECT_EQ(other.Name, "KHAC");
  EXPECT_EQ(other.E, 0.0);
}

// The mass per unit volume beside the weight: equal to it in a force unit of gravitation (t, kg
// or g per cubed length unit), the weight / 9.81 in kN (t) and N (kg). Worked by hand from the
// presets' 2.5 and 7.85 T/m³:
//   T, m:   2.5 T/m³                     -> 2.5 t/m³
//   kG, cm: 2.5 × 1000 / 100³ = 2.5e-3   -> 2.5e-3 kg/cm³ (2500 kg/m³)
//   G, mm:  2.5 × 1e6 / 1000³ = 2.5e-3   -> 2.5e-3 g/mm³
//   kN, m:  25 kN/m³ / 9.81              -> 2.548420 t/m³; steel 78.5 / 9.81 -> 8.002039 t/m³
//   kN, cm: 2.5e-5 kN/cm³ / 9.81         -> 2.548420e-6 t/cm³ (the same 2.548 t/m³)
//   N, mm:  2.5 × 1e4 / 1000³ = 2.5e-5   -> 2.548420e-6 kg/mm³ (2548 kg/m³)
//   N, m:   25000 N/m³ / 9.81            -> 2548.420 kg/m³
TEST(MaterialPreset, MassPerUnitVolumeByForceUnit) {
  const auto& grades = BuiltInConcreteLibrary();
  const int concrete = 1;
  const int steel = static_cast<int>(grades.size());
  const struct {
    const char* units;
    int position, force, length;
    double weight, mass;
  } cases[] = {
      {"T m", concrete, 1, 1, 2.5, 2.5},
      {"kG cm", concrete, 1000, CM, 2.5e-3, 2.5e-3},
      {"G mm", concrete, 1000000, 1000, 2.5e-3, 2.5e-3},
      {"kN m", concrete, KN, 1, 25.0, 2.548420},
      {"kN m steel", steel, KN, 1, 78.5, 8.002039},
      {"kN cm", concrete, KN, CM, 2.5e-5, 2.548420e-6},
      {"N mm", concrete, 10000, 1000, 2.5e-5, 2.548420e-6},
      {"N m", concrete, 10000, 1, 25000.0, 2548.420},
  };
  for (const auto& c : cases) {
    const TVlThanh preset = MaterialPreset(c.position, grades, c.force, c.length);
    EXPECT_NEAR(preset.UnitWeight, c.weight, c.weight * 1e-9) << c.units;
    EXPECT_NEAR(preset.Mass, c.mass, c.mass * 1e-6) << c.units;
  }
  // "Other" has neither.
  EXPECT_EQ(MaterialPreset(steel + 1, grades, KN, 1).Mass, 0.0);

  // An entry as the model file gives it, without its mass, shows the mass of its weight when
  // modified; a mass it has is shown as it is.
  CountedTable<TVlThanh, MaxMaterials> work;
  TVlThanh read = Entry("C250", 2.65e7);
  read.UnitWeight = 25.0;
  read.Mass = 0.0;
  work.Add(read);
  work.Add(Entry("KEPT"));  // mass 2.5 kept in memory
  const auto massShown = [&](int index) {
    return MaterialEditorLogic(work, false, index, grades, KN, 1).InitialState(1).Fields[MassField];
  };
  EXPECT_NEAR(std::stod(massShown(1)), 2.548420, 1e-6);
  EXPECT_EQ(massShown(2), "2.5");
}

TEST(MaterialTypeList, LibraryThenSteelAndOtherForEveryLibrary) {
  for (const auto* library : {&BuiltInConcreteLibrary(), &BuiltInConcreteClassLibrary()}) {
    const auto items = MaterialTypeList(*library);
    ASSERT_EQ(items.size(), library->size() + 2);
    EXPECT_EQ(items.front(), library->front().Name);
    EXPECT_EQ(items[library->size()], GetText(8218));
    EXPECT_EQ(items.back(), GetText(8219));
  }
}

TEST(MaterialEditor, OpeningPositionAndValues) {
  CountedTable<TVlThanh, MaxMaterials> work;
  work.Add(Entry("C250", 2650000));
  work.Add(Entry("ODD", 1234));
  const auto& grades = BuiltInConcreteLibrary();
  const auto& classes = BuiltInConcreteClassLibrary();
  struct Case {
    const std::vector<KVatLieuBT>* library;
    int code;
    bool add;
    int index;
    int position;
    std::string name;
  };
  const Case cases[] = {
      {&grades, 1, true, 0, 1, "200#"},
      {&classes, 3, true, 0, 7, "BTB25"},
      {&grades, 1, false, 1, 2, "C250"},  // E agrees with "250#"
      {&grades, 2, false, 2, static_cast<int>(grades.size()) + 1, "ODD"},  // no grade: "Other"
  };
  for (const Case& c : cases) {
    MaterialEditorLogic editor(work, c.add, c.index, *c.library, 1, 1);
    const MaterialEditorState state = editor.InitialState(c.code);
    EXPECT_EQ(state.TypePosition, c.position) << c.name;
    EXPECT_EQ(state.Name, c.name);
  }
  MaterialEditorLogic add(work, true, 0, grades, 1, 1);
  EXPECT_EQ(add.InitialState(1).Fields[ModulusField], "2400000");
}

TEST(MaterialEditor, AddStoresNormalisedNameWithItsValues) {
  CountedTable<TVlThanh, MaxMaterials> work;
  MaterialEditorLogic editor(work, true, 0, BuiltInConcreteLibrary(), KN, CM);
  EXPECT_EQ(MaterialNameFieldText("c 2 0"), "C20");
  ASSERT_FALSE(editor.Accept(Filled("c 20")));
  ASSERT_EQ(work.Count(), 1);
  EXPECT_EQ(work[1].Name, "C20");
  EXPECT_EQ(work[1].OldName, "C20");
  EXPECT_DOUBLE_EQ(work[1].E, 210.0);
  EXPECT_DOUBLE_EQ(work[1].Expansion, 1.2e-5);
}

TEST(MaterialEditor, RefusalsLeaveTheWorkingCopyAsItWas) {
  using Reason = MaterialRefusal::Reason;
  struct Case {
    MaterialEditorState state;
    int field;
    Reason why;
  };
  const Case cases[] = {
      {Filled(""), MaterialNameField, Reason::Message},
      {Filled("B"), MaterialNameField, Reason::Message},  // the other entry's name
      {Filled("Aα"), MaterialNameField, Reason::Message},  // not in the model file's code page
      {Filled("A", ""), ModulusField, Reason::EmptyField},
      {Filled("A", "x"), ModulusField, Reason::WrongData},
      {Filled("A", "0"), ModulusField, Reason::Message},
      {Filled("A", "-5"), ModulusField, Reason::Message},
      {Filled("A", "210", "0.5"), PoissonField, Reason::Message},
      {Filled("A", "210", "-0.1"), PoissonField, Reason::Message},
      {{"A", 0, {"210", "0.3", "7.85", "7.85", "1e-5z"}}, ExpansionField, Reason::WrongData},
      {{"A", 0, {"210", "0.3", "7.85", "-2.5", "1e-5"}}, UnitWeightField, Reason::Message},
  };
  for (const Case& c : cases) {
    CountedTable<TVlThanh, MaxMaterials> work;
    work.Add(Entry("A"));
    work.Add(Entry("B"));
    const TVlThanh before = work[1];
    MaterialEditorLogic editor(work, false, 1, BuiltInConcreteLibrary(), 1, 1);
    const auto refusal = editor.Accept(c.state);
    ASSERT_TRUE(refusal) << c.state.Name << " " << c.state.Fields[0];
    EXPECT_EQ(refusal->Field, c.field) << c.state.Name << " " << c.state.Fields[0];
    EXPECT_EQ(refusal->Why, c.why) << c.state.Name << " " << c.state.Fields[0];
    EXPECT_EQ(work[1].Name, before.Name);
    EXPECT_EQ(work[1].E, before.E);
    EXPECT_EQ(work[1].Poisson, before.Poisson);
    EXPECT_EQ(work.Count(), 2);
  }
}

TEST(MaterialEditor, ModifyKeepsTheFormerNameAndTheTwentyFirstIsRefused) {
  CountedTable<TVlThanh, MaxMaterials> work;
  for (int k = 1; k <= MaxMaterials; ++k) work.Add(Entry("M" + std::to_string(k)));
  MaterialEditorLogic modify(work, false, 3, BuiltInConcreteLibrary(), 1, 1);
  ASSERT_FALSE(modify.Accept(Filled("N3")));
  EXPECT_EQ(work[3].Name, "N3");
  EXPECT_EQ(work[3].OldName, "M3");

  MaterialEditorLogic add(work, true, 0, BuiltInConcreteLibrary(), 1, 1);
  const auto refusal = add.Accept(Filled("EXTRA"));
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->Message, FormatText(TextId::MaterialTableFull, {"20"}));
  EXPECT_EQ(work.Count(), MaxMaterials);
}

TEST(MaterialList, InUseByMembersAndPlatesUnderCurrentOrFormerName) {
  Model model;
  qvtest::ModelBuilder build(model);
  build.Joint(1, 0, 0, 0);
  build.Joint(2, 1, 0, 0);
  build.Member(1, 1, 2);
  build.Plate(1, {1, 2, 2, 1});
  model.Members[0].MaterialName = "BYMEMBER";
  model.Shells[0].MaterialName = "BYPLATE";
  CountedTable<TVlThanh, MaxMaterials> work;
  work.Add(Entry("BYMEMBER"));
  work.Add(Entry("BYPLATE"));
  TVlThanh renamed = Entry("NEWNAME");
  renamed.OldName = "BYMEMBER";
  work.Add(renamed);
  work.Add(Entry("FREE"));
  MaterialListLogic list(work, model.Members, model.Shells);
  EXPECT_FALSE(list.EraseEnabled(0));
  EXPECT_FALSE(list.EraseEnabled(1));
  EXPECT_FALSE(list.EraseEnabled(2));
  EXPECT_TRUE(list.EraseEnabled(3));
  EXPECT_FALSE(list.EraseEnabled(-1));

  EXPECT_EQ(list.Erase(3), 2);  // the last erased: the new last selected
  EXPECT_EQ(work.Count(), 3);
  EXPECT_EQ(list.Erase(0), 0);  // refused while in use
  EXPECT_EQ(work.Count(), 3);
}

TEST(MaterialList, ErasingTheOnlyMaterialLeavesNoSelection) {
  Model model;
  CountedTable<TVlThanh, MaxMaterials> work;
  work.Add(Entry("ONLY"));
  MaterialListLogic list(work, model.Members, model.Shells);
  EXPECT_EQ(list.Erase(0), -1);
  EXPECT_TRUE(work.Empty());
  EXPECT_TRUE(list.Names().empty());
}

}  // namespace
