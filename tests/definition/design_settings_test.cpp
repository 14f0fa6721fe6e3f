// The concrete and steel design-setting dialogs' logic: what they show, the order in which OK
// refuses, what they store and how the model file then carries it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Language.h"
#include "definition/ConcreteDesignLogic.h"
#include "definition/DefinitionTexts.h"
#include "core/TextIds.h"
#include "definition/SteelDesignLogic.h"
#include "modelfile/DesignSections.h"

using namespace quorvat;

// The model with the dialog's working copy beside it: the dialog logic edits the copy, and the
// test puts it into the model where the dialog's OK would.
struct ModelWithWorkingCopy : Model {
  // These are the tables the logic classes edit. The model's own ConcreteDesigns and SteelDesigns
  // stay the tables that the cross-kind name check and the file writer read, once a test copies
  // the work tables across.
  CountedTable<TTKeBT, MaxConcreteDesigns> WorkConcreteDesigns;
  CountedTable<TTKeThep, MaxSteelDesigns> WorkSteelDesigns;
};

namespace {

using Reason = DesignRefusal::Reason;

// Every field gets a distinct value, so a Modify test can see each one come back in the page
// state. OldName equals Name, as for a setting that was never renamed.
TTKeBT ConcreteSetting(const std::string& name, const char* kind) {
  TTKeBT s;
  s.Name = s.OldName = name;
  s.Kind = kind;
  s.Grade = "B25";
  s.MainBarGroup = "AII";
  s.StirrupGroup = "AI";
  s.MinBarDiameter = 14;
  s.MaxBarDiameter = 25;
  s.StirrupDiameter = 8;
  s.StirrupLegs = 4;
  s.Cover1 = 0.035;
  s.Cover2 = 0.045;
  s.MinSteelRatio = 0.1;
  s.TensionSlenderness = 300;
  s.CompressionSlenderness = 90;
  s.EndFixity = "N-K";
  s.BarArrangement = "KDX";
  return s;
}

// The values differ field by field, so the order of the page's Fields array can be checked against
// them.
TTKeThep SteelSetting(const std::string& name, const char* kind) {
  TTKeThep s;
  s.Name = s.OldName = name;
  s.Kind = kind;
  s.WorkingFactor = 0.95;
  s.LengthFactorInPlane = 0.7;
  s.LengthFactorOutOfPlane = 1.2;
  s.DesignStrength = 21000;
  s.ShearStrength = 13000;
  s.PoissonRatio = 0.3;
  s.YieldLimit = 24000;
  s.ElasticModulus = 2.1e7;
  s.NetAreaLoss = 1.5;
  s.TensionSlenderness = 150;
  s.CompressionSlenderness = 350;
  return s;
}

// The writer appends one string per file line to `lines` through the context, and the test
// compares those strings.
std::vector<std::string> DesignLines(const Model& model) {
  std::vector<std::string> lines;
  const std::string path = "TEST.QVM";
  SectionWriteContext out{model, path, lines};
  WriteDesignDefinitions(out);
  return lines;
}

class DesignSettingTest : public ::testing::Test {
 protected:
  void SetUp() override { model.ConcreteCode = 1; model.SteelCode = 1; }

  // Add on `page` with the dialog's new-setting values, changed by `edit`.
  template <typename Edit>
  std::optional<DesignRefusal> AddConcrete(const std::string& name, int page, Edit edit) {
    // Arguments: the table to edit, the other kind's table for the name check, the code, add mode
    // 1 and index 0, so every call adds a new setting.
    ConcreteDesignLogic logic(model.WorkConcreteDesigns, model.SteelDesigns, model.ConcreteCode, 1, 0);
    // The test starts from the dialog's new-setting values and edits only the chosen page, which
    // must be in 0..DesignPageCount-1 to index Pages.
    ConcreteDesignState state = logic.InitialState();
    state.Name = name;
    state.Page = page;
    edit(state.Pages[static_cast<std::size_t>(page)]);
    // Returns no value when the setting is stored, or else the refused field and its reason; on a
    // refusal the table is left unchanged.
    return logic.Accept(state);
  }
  std::optional<DesignRefusal> AddConcrete(const std::string& name, int page) {
    return AddConcrete(name, page, [](ConcretePageState&) {});
  }
  template <typename Edit>
  std::optional<DesignRefusal> AddSteel(const std::string& name, int page, Edit edit) {
    // The steel logic takes no code argument; whether its dialog opens at all depends on the code
    // (see the last test).
    SteelDesignLogic logic(model.WorkSteelDesigns, model.ConcreteDesigns, 1, 0);
    SteelDesignState state = logic.InitialState();
    state.Name = name;
    state.Page = page;
    edit(state.Pages[static_cast<std::size_t>(page)]);
    return logic.Accept(state);
  }

  ModelWithWorkingCopy model;
};

TEST_F(DesignSettingTest, EmptyNameIsRefusedOnEveryPageWithNothingStored) {
  for (int page = 0; page < DesignPageCount; ++page) {
    SCOPED_TRACE(page);
    // A bad number on the page too: the name is looked at first.
    auto concrete = AddConcrete("", page, [](ConcretePageState& p) { p.Cover1 = "x"; });
    ASSERT_TRUE(concrete);
    EXPECT_EQ(concrete->Field, DesignRefusal::NameField);
    EXPECT_EQ(concrete->Message, GetText(13620));
    auto steel = AddSteel("", page, [](SteelPageState& p) { p.Fields[SteelWorkingFactor] = "x"; });
    ASSERT_TRUE(steel);
    EXPECT_EQ(steel->Field, DesignRefusal::NameField);
    EXPECT_EQ(steel->Message, GetText(13819));
  }
  EXPECT_EQ(model.WorkConcreteDesigns.Count(), 0);
  EXPECT_EQ(model.WorkSteelDesigns.Count(), 0);
}

TEST_F(DesignSettingTest, NamesAreUniqueAcrossBothTablesButAModifiedSettingKeepsItsOwn) {
  model.WorkConcreteDesigns.Add(ConcreteSetting("C1", "COT"));
  model.WorkConcreteDesigns.Add(ConcreteSetting("C2", "DAM"));
  // Copied across, because each logic checks the other kind's names in the model's table rather
  // than in the work table.
  model.ConcreteDesigns = model.WorkConcreteDesigns;
  model.WorkSteelDesigns.Add(SteelSetting("S1", "COT"));
  model.SteelDesigns = model.WorkSteelDesigns;

  struct Case {
    bool steel;
    int addMode;
    int index;
    std::string name;
    int text;  // 0: accepted
  };
  // For example, the third case modifies index 2 ("C2") and renames it "C1", which is refused; the
  // fourth modifies index 1 and keeps "C1", which is accepted because a setting's own name does
  // not count as a clash.
  const Case cases[] = {
      {false, 1, 0, "C1", 13621}, {false, 1, 0, "S1", 13622}, {false, 0, 2, "C1", 13621},
      {false, 0, 1, "C1", 0},     {true, 1, 0, "S1", 13820},  {true, 1, 0, "C2", 13821},
      {true, 0, 1, "S1", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + (c.steel ? " steel" : " concrete") + std::to_string(c.addMode));
    std::optional<DesignRefusal> refusal;
    if (c.steel) {
      SteelDesignLogic logic(model.WorkSteelDesigns, model.ConcreteDesigns, c.addMode, c.index);
      SteelDesignState state = logic.InitialState();
      state.Name = c.name;
      refusal = logic.Accept(state);
    } else {
      ConcreteDesignLogic logic(model.WorkConcreteDesigns, model.SteelDesigns, 1, c.addMode, c.index);
      ConcreteDesignState state = logic.InitialState();
      state.Name = c.name;
      refusal = logic.Accept(state);
    }
    if (c.text == 0) {
      EXPECT_FALSE(refusal);
    } else {
      ASSERT_TRUE(refusal);
      EXPECT_EQ(refusal->Field, DesignRefusal::NameField);
      EXPECT_EQ(refusal->Message, GetText(c.text));
    }
  }
  // The two accepted cases modify in place, so neither count changes.
  EXPECT_EQ(model.WorkConcreteDesigns.Count(), 2);
  EXPECT_EQ(model.WorkSteelDesigns.Count(), 1);
}

TEST_F(DesignSettingTest, ABeamSettingCarriesNoColumnValuesAndItsLineStopsAfterTheRatio) {
  ASSERT_FALSE(AddConcrete("D1", BeamPage, [](ConcretePageState& p) {
    // Whatever the column-only controls hold, a beam stores none of it.
    p.TensionSlenderness = "77";
    // A fixity index and a slenderness set on the beam page itself, yet neither is stored.
    p.EndFixity = 2;
  }));
  const TTKeBT& beam = model.WorkConcreteDesigns[1];
  EXPECT_EQ(beam.Kind, "DAM");
  EXPECT_EQ(beam.OldName, "D1");
  EXPECT_EQ(beam.TensionSlenderness, 0.0);
  EXPECT_EQ(beam.CompressionSlenderness, 0.0);
  EXPECT_TRUE(beam.EndFixity.empty());
  EXPECT_TRUE(beam.BarArrangement.empty());
  // "200" is the default grade for a new setting under code 1.
  EXPECT_EQ(beam.Grade, "200");

  model.ConcreteDesigns = model.WorkConcreteDesigns;
  const auto lines = DesignLines(model);
  // The chosen steel code is kept too, though the model has no steel setting.
  ASSERT_EQ(lines.size(), 5u);
  // The beam line has no slenderness, fixity or arrangement keys after MUY.
  EXPECT_EQ(lines[3], "  D1 KIEU=DAM BT=200 CT=AII,14,25 CD=AI,2,6 ABV=0.04,0.04 MUY=0.04");
  // The steel code line is written even though the steel table is empty.
  EXPECT_EQ(lines[4], "TKTHEP TCVN5575-91");
}

TEST_F(DesignSettingTest, EndFixityEntriesStoreTheirCodesAndOtherStoresTheFactorCutToFourCharacters) {
  struct Case {
    int entry;
    std::string factor;
    std::string stored;
  };
  const Case cases[] = {{0, "", "N-N"},         {1, "", "N-K"},        {2, "", "K-K"},
                        {3, "", "N-TD"},        {4, "0.85", "0.85"},   {4, "0.667", "0.66"},
                        {4, "12.5", "12.5"}};
  // The factor text each entry shows, in entry order; "Other" (entry 4) shows none.
  const std::string shownFactors[] = {"0.50", "0.70", "1.00", "2.00", ""};
  for (int entry = 0; entry < EndFixityEntries; ++entry) EXPECT_EQ(EndFixityFactorText(entry), shownFactors[entry]);

  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    // The names K1 to K7 are distinct so that no case is refused as a duplicate; n also becomes
    // the new setting's table index, counting from 1.
    const std::string name = "K" + std::to_string(++n);
    ASSERT_FALSE(AddConcrete(name, ColumnPage, [&](ConcretePageState& p) {
      p.EndFixity = c.entry;
      // An empty factor in the case means the entry's own factor text, as the dialog fills it.
      p.Factor = c.factor.empty() ? EndFixityFactorText(c.entry) : c.factor;
    }));
    EXPECT_EQ(model.WorkConcreteDesigns[n].EndFixity, c.stored);

    // Shown again: the code's entry with its factor, or "Other..." with the stored text.
    ConcreteDesignLogic again(model.WorkConcreteDesigns, model.SteelDesigns, 1, 0, n);
    const ConcretePageState shown = again.InitialState().Pages[ColumnPage];
    EXPECT_EQ(shown.EndFixity, c.entry);
    // For the "0.667" case the factor shown is the stored "0.66", not the text that was typed.
    EXPECT_EQ(shown.Factor, c.factor.empty() ? EndFixityFactorText(c.entry) : c.stored);
  }
}

TEST_F(DesignSettingTest, OtherEndFixityReadsItsFactorInTheReadingOrder) {
  // Covers, ratio and slenderness come before the factor; the factor before the stirrups.
  auto refusal = AddConcrete("K", TrussPage, [](ConcretePageState& p) {
    p.EndFixity = OtherEndFixity;
    p.Factor = "";
    // The legs "-1" is never reached: the empty factor is refused first, so the factor is read
    // before the stirrups.
    p.StirrupLegs = "-1";
  });
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->Field, ConcreteFactor);
  EXPECT_EQ(refusal->Why, Reason::EmptyField);

  refusal = AddConcrete("K", TrussPage, [](ConcretePageState& p) {
    p.EndFixity = OtherEndFixity;
    p.Factor = "";
    // The slenderness "-5" is refused before the empty factor, so the slenderness is read first.
    p.CompressionSlenderness = "-5";
  });
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->Field, ConcreteCompressionSlenderness);
  EXPECT_EQ(refusal->Why, Reason::WrongData);
  EXPECT_EQ(model.WorkConcreteDesigns.Count(), 0);
}

TEST_F(DesignSettingTest, StirrupDiameterAndLegsAreBytes) {
  struct Case {
    std::string diameter, legs;
    int field;  // -2: accepted
    Reason why;
  };
  const Case cases[] = {
      {"255", "0", -2, {}},
      {"256", "2", ConcreteStirrupDiameter, Reason::WrongData},
      {"6", "256", ConcreteStirrupLegs, Reason::WrongData},
      {"6", "-1", ConcreteStirrupLegs, Reason::WrongData},
      {"6.5", "2", ConcreteStirrupDiameter, Reason::WrongData},
      {"", "2", ConcreteStirrupDiameter, Reason::EmptyField},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.diameter + "/" + c.legs);
    // Cleared so that the fixed name "B" never clashes with an earlier accepted case.
    model.WorkConcreteDesigns.Clear();
    const auto refusal = AddConcrete("B", BeamPage, [&](ConcretePageState& p) {
      p.StirrupDiameter = c.diameter;
      p.StirrupLegs = c.legs;
    });
    if (c.field == -2) {
      ASSERT_FALSE(refusal);
      EXPECT_EQ(model.WorkConcreteDesigns[1].StirrupDiameter, 255);
      continue;
    }
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->Field, c.field);
    EXPECT_EQ(refusal->Why, c.why);
    EXPECT_EQ(model.WorkConcreteDesigns.Count(), 0);
  }
}

TEST_F(DesignSettingTest, NewSettingsStartOnTheCodesGradesAndArrangementFollowsTheCode) {
  struct Case {
    int code;
    std::string columnGrade, trussGrade;
    bool arrangementChangeable;
  };
  // Columns and beams share one default grade and trusses have their own; under codes 3 and 4 both
  // are "B25". The arrangement is changeable only under codes 1 and 3.
  const Case cases[] = {{1, "200", "600", true}, {2, "200", "600", false}, {3, "B25", "B25", true},
                        {4, "B25", "B25", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    model.ConcreteCode = c.code;
    ConcreteDesignLogic logic(model.WorkConcreteDesigns, model.SteelDesigns, c.code, 1, 0);
    const ConcreteDesignState state = logic.InitialState();
    EXPECT_EQ(state.Page, BeamPage);
    EXPECT_EQ(state.Pages[ColumnPage].Grade.Chosen(), c.columnGrade);
    EXPECT_EQ(state.Pages[BeamPage].Grade.Chosen(), c.columnGrade);
    EXPECT_EQ(state.Pages[TrussPage].Grade.Chosen(), c.trussGrade);
    EXPECT_EQ(ConcreteArrangementChangeable(c.code), c.arrangementChangeable);
    // The arrangement lists keep what they show: a new column gets "DX".
    model.WorkConcreteDesigns.Clear();
    // The new column is added under every code, including the ones whose arrangement list cannot
    // be changed.
    ASSERT_FALSE(AddConcrete("C", ColumnPage));
    EXPECT_EQ(model.WorkConcreteDesigns[1].BarArrangement, "DX");
    EXPECT_EQ(model.WorkConcreteDesigns[1].MainBarGroup, "AII");
    EXPECT_EQ(model.WorkConcreteDesigns[1].MaxBarDiameter, 25);
  }
}

TEST_F(DesignSettingTest, StoredValuesTheListsLackAreShownAsThemselvesAndKept) {
  // A grade left by a code switch and values read from a model file that no list holds.
  TTKeBT odd = ConcreteSetting("X", "COT");
  odd.Grade = "300";
  odd.MainBarGroup = "AV";
  odd.MinBarDiameter = 10;
  odd.BarArrangement = "ABC";
  model.WorkConcreteDesigns.Add(odd);
  model.ConcreteCode = 3;

  // Modify of index 1 under code 3, where "300" is not a listed grade.
  ConcreteDesignLogic logic(model.WorkConcreteDesigns, model.SteelDesigns, 3, 0, 1);
  ConcreteDesignState state = logic.InitialState();
  const ConcretePageState& column = state.Pages[ColumnPage];
  // 16 entries, including the stored "300" shown as itself.
  EXPECT_EQ(column.Grade.Items.size(), 16u);
  EXPECT_EQ(column.Grade.Chosen(), "300");
  EXPECT_EQ(column.MainBarGroup.Chosen(), "AV");
  EXPECT_EQ(column.MinBarDiameter.Chosen(), "10");
  EXPECT_EQ(column.Arrangement.Chosen(), "ABC");
  EXPECT_EQ(column.MaxBarDiameter.Items.size(), 10u);  // a value the list has adds nothing

  // Accepting with nothing picked writes back every odd value unchanged, along with the fixity
  // code "N-K".
  ASSERT_FALSE(logic.Accept(state));
  const TTKeBT& kept = model.WorkConcreteDesigns[1];
  EXPECT_EQ(kept.Grade, "300");
  EXPECT_EQ(kept.MainBarGroup, "AV");
  EXPECT_EQ(kept.MinBarDiameter, 10);
  EXPECT_EQ(kept.BarArrangement, "ABC");
  EXPECT_EQ(kept.EndFixity, "N-K");

  // Picking a list entry replaces it.
  state.Pages[ColumnPage].Grade.Index = 0;
  ASSERT_FALSE(logic.Accept(state));
  EXPECT_EQ(model.WorkConcreteDesigns[1].Grade, "B3.5");
}

TEST_F(DesignSettingTest, ModifyShowsItsOwnPageAndNewSettingValuesElsewhere) {
  model.WorkConcreteDesigns.Add(ConcreteSetting("T1", "DAN"));
  ConcreteDesignLogic logic(model.WorkConcreteDesigns, model.SteelDesigns, 1, 0, 1);
  const ConcreteDesignState state = logic.InitialState();
  EXPECT_EQ(state.Name, "T1");
  // The page follows the stored kind; only this page shows the stored values.
  EXPECT_EQ(state.Page, TrussPage);
  const ConcretePageState& truss = state.Pages[TrussPage];
  EXPECT_EQ(truss.Grade.Chosen(), "B25");  // under code 1 a class the Mác list lacks
  EXPECT_EQ(truss.StirrupDiameter, "8");
  EXPECT_EQ(truss.StirrupLegs, "4");
  EXPECT_EQ(truss.Cover1, "0.035");
  EXPECT_EQ(truss.Cover2, "0.045");
  EXPECT_EQ(truss.MinSteelRatio, "0.1");
  EXPECT_EQ(truss.TensionSlenderness, "300");
  EXPECT_EQ(truss.CompressionSlenderness, "90");
  // "N-K" maps to entry 1, whose fixed factor "0.70" is shown instead of any stored text.
  EXPECT_EQ(truss.EndFixity, 1);
  EXPECT_EQ(truss.Factor, "0.70");
  EXPECT_EQ(truss.Arrangement.Chosen(), "KDX");
  for (int page : {ColumnPage, BeamPage}) {
    const ConcretePageState& other = state.Pages[static_cast<std::size_t>(page)];
    EXPECT_EQ(other.Grade.Chosen(), "200");  // the second entry
    EXPECT_EQ(other.MainBarGroup.Chosen(), "AII");
    EXPECT_EQ(other.StirrupDiameter, "6");
    EXPECT_EQ(other.TensionSlenderness, "400");
  }
  // ConcreteGradeIndex gives -1 when a grade is missing from the code's list, as "B12.5" is under
  // code 1.
  const std::vector<std::string> classes = ConcreteGradeList(4);
  EXPECT_EQ(ConcreteGradeIndex(4, "B12.5"), 4);
  EXPECT_EQ(ConcreteGradeIndex(1, "B12.5"), -1);
  EXPECT_EQ(classes[static_cast<std::size_t>(ConcreteGradeIndex(4, "B60"))], "B60");
  EXPECT_EQ(RebarGroupIndex("CIV"), 7);
  EXPECT_EQ(BarDiameterIndex(32), 9);
  EXPECT_EQ(ArrangementIndex("KDX"), 1);
  EXPECT_EQ(EndFixityIndex("N-TD"), 3);
  // Any text that is not one of the four codes maps to the "Other" entry.
  EXPECT_EQ(EndFixityIndex("0.66"), OtherEndFixity);
}

// Every page starts on grade 0 with its values written to two decimals; the Poisson's ratio and
// the working factor are written as plain numbers.
TEST_F(DesignSettingTest, ANewSteelSettingShowsTheFirstGradeOnEveryPage) {
  SteelDesignLogic logic(model.WorkSteelDesigns, model.ConcreteDesigns, 1, 0);
  const SteelDesignState state = logic.InitialState();
  EXPECT_EQ(state.Page, BeamPage);
  for (const SteelPageState& page : state.Pages) {
    EXPECT_EQ(page.Grade, 0);
    EXPECT_EQ(page.Fields[SteelDesignStrength], "21500.00");
    EXPECT_EQ(page.Fields[SteelShearStrength], "12500.00");
    EXPECT_EQ(page.Fields[SteelYieldLimit], "30000.00");
    EXPECT_EQ(page.Fields[SteelElasticModulus], "21000000.00");
    EXPECT_EQ(page.Fields[SteelPoissonRatio], "0.3");
    EXPECT_EQ(page.Fields[SteelWorkingFactor], "1");
  }
  // The truss page starts with 400 for tension and 120 (chords) for compression.
  EXPECT_EQ(state.Pages[TrussPage].Fields[SteelTensionSlenderness], "400");
  EXPECT_EQ(state.Pages[TrussPage].Fields[SteelCompressionSlenderness], "120");
  EXPECT_EQ(state.Pages[TrussPage].Fields[SteelNetAreaLoss], "0");
}

TEST_F(DesignSettingTest, AGradeWithoutValuesFillsZerosThatOkRefuses) {
  for (int entry : {13, 14, 15}) {
    SCOPED_TRACE(entry);
    // Poisson is set to 0.25 before the grade is applied, to show that the grade leaves that field
    // alone.
    auto refusal = AddSteel("S", ColumnPage, [&](SteelPageState& p) {
      p.Fields[SteelPoissonRatio] = "0.25";
      ApplySteelGrade(p, entry);
      EXPECT_EQ(p.Fields[SteelDesignStrength], "0.00");
      EXPECT_EQ(p.Fields[SteelElasticModulus], "0.00");
      EXPECT_EQ(p.Fields[SteelPoissonRatio], "0.25");  // the rule leaves it alone
    });
    ASSERT_TRUE(refusal);
    // Both the design strength and the modulus are 0, but the design strength is reported, being
    // read first.
    EXPECT_EQ(refusal->Field, SteelDesignStrength);
    EXPECT_EQ(refusal->Why, Reason::WrongData);
  }
  // Each of the three must be greater than 0; a negative Poisson's ratio is refused too.
  for (int field : {SteelYieldLimit, SteelPoissonRatio, SteelElasticModulus}) {
    SCOPED_TRACE(field);
    auto refusal = AddSteel("S", BeamPage, [&](SteelPageState& p) {
      // The yield limit and the modulus are refused at "0"; Poisson's ratio is tried at "-0.1".
      p.Fields[static_cast<std::size_t>(field)] = field == SteelPoissonRatio ? "-0.1" : "0";
    });
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->Field, field);
  }
  EXPECT_EQ(model.WorkSteelDesigns.Count(), 0);
  // A Poisson's ratio of exactly 0 is accepted; only a negative one is refused.
  EXPECT_FALSE(AddSteel("S", BeamPage, [](SteelPageState& p) { p.Fields[SteelPoissonRatio] = "0"; }));
  // A shear strength of 0 is 0.58 R, as the analysis takes it.
  EXPECT_FALSE(AddSteel("T", BeamPage, [](SteelPageState& p) { p.Fields[SteelShearStrength] = "0"; }));
  // Index 2, because "S" was stored first at index 1.
  EXPECT_EQ(model.WorkSteelDesigns[2].ShearStrength, 0.0);
}

TEST_F(DesignSettingTest, StrengthsAndModulusThatNoSteelHasAreRefusedWithTheirUnit) {
  // The values are in T/m2 in every model: R = 21500 typed ten times over (215000, as kN/m2 would
  // read) or a tenth (2150, as kG/cm2) is refused, naming the field, the value and the unit. The
  // working factor lies within the steel codes' factors, 0.5 to 1.2.
  const struct {
    int field;
    const char* text;
    bool accepted;
  } cases[] = {
      {SteelDesignStrength, "215000", false}, {SteelDesignStrength, "2150", false},
      {SteelDesignStrength, "100000", true},  {SteelDesignStrength, "5000", true},
      {SteelShearStrength, "125000", false},  {SteelYieldLimit, "3000", false},
      {SteelElasticModulus, "210000000", false}, {SteelElasticModulus, "2100000", false},
      {SteelElasticModulus, "20600000", true},
      {SteelWorkingFactor, "10", false}, {SteelWorkingFactor, "1.21", false}, {SteelWorkingFactor, "0.49", false},
      {SteelWorkingFactor, "1.2", true}, {SteelWorkingFactor, "0.5", true},
  };
  int accepted = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " in field " + std::to_string(c.field));
    const auto refusal = AddSteel("S" + std::to_string(accepted), TrussPage, [&](SteelPageState& p) {
      p.Fields[static_cast<std::size_t>(c.field)] = c.text;
      // Every case therefore ends in a refusal, so nothing is stored and each case starts from an
      // empty table with no name clash.
      p.Fields[SteelNetAreaLoss] = "x";  // read after the strengths: a refused strength comes first
    });
    ASSERT_TRUE(refusal);
    if (c.accepted) {
      // An accepted value passes its check, so the refusal moves on to the net area loss.
      EXPECT_EQ(refusal->Field, SteelNetAreaLoss);
      continue;
    }
    EXPECT_EQ(refusal->Field, c.field);
    EXPECT_EQ(refusal->Why, Reason::Message);
    // The working factor has no unit, so only a space follows its value.
    const char* after = c.field == SteelWorkingFactor ? " " : " T/m2";
    EXPECT_NE(refusal->Message.find(std::string(" = ") + c.text + after), std::string::npos) << refusal->Message;
  }
  EXPECT_EQ(model.WorkSteelDesigns.Count(), 0);
  // The whole text: the field's label, the value and the range, on every page.
  const auto refusal = AddSteel("S", ColumnPage, [](SteelPageState& p) { p.Fields[SteelDesignStrength] = "215000"; });
  ASSERT_TRUE(refusal);
  // The label is everything before " = " in the message.
  const std::string label = refusal->Message.substr(0, refusal->Message.find(" = "));
  EXPECT_FALSE(label.empty());
  // The design strength's range, 5000 to 100000, is the same on the column page.
  EXPECT_EQ(refusal->Message, FormatText(TextId::SteelValueOutOfRange, {label, "215000", "5000", "100000"}));
}

TEST_F(DesignSettingTest, OnlyTrussSettingsCarryTheTrussValuesToTheModelFile) {
  const auto truss = [](SteelPageState& p) {
    p.Fields[SteelTensionSlenderness] = "150";
    p.Fields[SteelCompressionSlenderness] = "350";
    p.Fields[SteelNetAreaLoss] = "2.5";
  };
  ASSERT_FALSE(AddSteel("SC", ColumnPage, truss));
  ASSERT_FALSE(AddSteel("SB", BeamPage, truss));
  ASSERT_FALSE(AddSteel("ST", TrussPage, truss));
  // Indexes 1 and 2 are the column and beam settings; only the truss at index 3 keeps the values.
  for (int i : {1, 2}) {
    EXPECT_EQ(model.WorkSteelDesigns[i].TensionSlenderness, 0.0);
    EXPECT_EQ(model.WorkSteelDesigns[i].CompressionSlenderness, 0.0);
    EXPECT_EQ(model.WorkSteelDesigns[i].NetAreaLoss, 0.0);
  }
  model.SteelDesigns = model.WorkSteelDesigns;
  const auto lines = DesignLines(model);
  // The chosen concrete code is kept too, though the model has no concrete setting.
  ASSERT_EQ(lines.size(), 7u);
  // rfind with position 0 tests that the line starts with the prefix.
  EXPECT_EQ(lines[2].rfind("TKBETONG ", 0), 0u);
  // The code lines come first (concrete at 2, steel at 3), then one line per setting in table
  // order.
  EXPECT_EQ(lines[3], "TKTHEP TCVN5575-91");
  EXPECT_EQ(lines[4], "  SC KIEU=COT GM=1 MUY=1,1 R=21500 RC=12500 FY=30000 PX=0.3 E=21000000");
  // The beam line has no AGY key; only the truss line carries AGY and LDG.
  EXPECT_EQ(lines[5].find("AGY="), std::string::npos);
  EXPECT_EQ(lines[6], "  ST KIEU=DAN GM=1 MUY=1,1 AGY=2.5 LDG=150,350 R=21500 RC=12500 FY=30000 PX=0.3 E=21000000");
}

TEST_F(DesignSettingTest, ModifyOfASteelTrussShowsItsValuesWithoutTheGradeRule) {
  model.WorkSteelDesigns.Add(SteelSetting("T", "DAN"));
  SteelDesignLogic logic(model.WorkSteelDesigns, model.ConcreteDesigns, 0, 1);
  const SteelDesignState state = logic.InitialState();
  EXPECT_EQ(state.Page, TrussPage);
  const SteelPageState& truss = state.Pages[TrussPage];
  // Grade 0 is shown, but the fields keep the stored values rather than being filled from that
  // grade.
  EXPECT_EQ(truss.Grade, 0);
  // The Fields order: working factor, the two length factors, design and shear strength, yield
  // limit, Poisson's ratio, modulus, the two slendernesses and the net area loss.
  const std::vector<std::string> expected = {"0.95",  "0.7",      "1.2", "21000", "13000", "24000",
                                             "0.3",   "21000000", "150", "350",   "1.5"};
  EXPECT_EQ(std::vector<std::string>(truss.Fields.begin(), truss.Fields.end()), expected);

  SteelDesignState changed = state;
  changed.Name = "T2";
  ASSERT_FALSE(logic.Accept(changed));
  EXPECT_EQ(model.WorkSteelDesigns[1].Name, "T2");
  // A rename keeps OldName, the name the list form's erase check matches members against.
  EXPECT_EQ(model.WorkSteelDesigns[1].OldName, "T");
  EXPECT_EQ(model.WorkSteelDesigns[1].YieldLimit, 24000.0);
}

TEST_F(DesignSettingTest, TheSteelDialogOpensUnderTheCodesWhoseSettingsTheModelFileCarries) {
  // Only codes 1 and 4 open the steel dialog; 0, 2 and 3 do not.
  EXPECT_TRUE(SteelSettingsEditable(1));
  EXPECT_FALSE(SteelSettingsEditable(2));
  EXPECT_FALSE(SteelSettingsEditable(3));
  EXPECT_TRUE(SteelSettingsEditable(4));
  EXPECT_FALSE(SteelSettingsEditable(0));
}

}  // namespace
