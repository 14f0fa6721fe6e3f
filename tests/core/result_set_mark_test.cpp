// The result set's mark: the model file it names by size and SHA-256 digest, and the marks of
// earlier versions, which name none.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/TestHome.h"
#include "core/ResultSetMark.h"

using namespace quorvat;
using qvtest::ReadBytes;
using qvtest::TestHome;
using qvtest::WriteBytes;

TEST(ResultSetMark, TheModelFileIsNamedBySizeAndDigest) {
  const std::string model = (TestHome() / "abc.QVM").string();
  WriteBytes(model, "abc");
  // The digest of "abc" as the SHA-256 standard gives it.
  const std::optional<ModelFileIdentity> abc = IdentifyModelFile(model);
  ASSERT_TRUE(abc.has_value());
  EXPECT_EQ(abc->Size, 3u);
  EXPECT_EQ(abc->Digest, "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_FALSE(IdentifyModelFile((TestHome() / "none.QVM").string()).has_value());

  const std::string base = (TestHome() / "abc").string();
  WriteBytes(base + ".n1", "12345");
  ASSERT_TRUE(WriteResultSetMark(base, {base + ".n1", base + ".c1"}, *abc));
  EXPECT_EQ(ReadBytes(base + ".kqs"), "QUORVAT RESULT SET 4\r\nMODEL 3 " + abc->Digest + "\r\n.n1 5\r\nEND\r\n");
  EXPECT_EQ(ResultSetModel(base), abc);

  // Written again with the same structure: the mark names the file as it is now.
  WriteBytes(model, "abcd");
  const ModelFileIdentity abcd = IdentifyModelFile(model).value();
  ASSERT_TRUE(RestampResultSetMark(base, abcd));
  EXPECT_EQ(ResultSetModel(base), abcd);
  EXPECT_EQ(WholeResultSet(base), std::vector<std::string>{base + ".n1"});

  // A set that is no longer whole names no model, and is not given one.
  WriteBytes(base + ".n1", "1234");
  EXPECT_FALSE(ResultSetModel(base).has_value());
  EXPECT_FALSE(RestampResultSetMark(base, *abc));
}

// The design settings the design was computed with are named in the mark, each value exactly, the
// setting's name to the line's end; a restamped mark keeps them, and a mark of the version before
// them says nothing of them.
TEST(ResultSetMark, TheDesignSettingsAreNamedAndKept) {
  const std::string base = (TestHome() / "designed").string();
  WriteBytes(base + ".tkt", "123");
  const ModelFileIdentity model{3, std::string(64, 'a')};
  const std::vector<TDecidedMaterials> designs = {{"BT 1", 115, 9, 2800, 2250, 1750, 0.035, 0.04, 8, 12, 25, 4},
                                                  {"C", 0.1 + 0.2, 0, 0, 0, 0, 1e-3, 0, 0, 0, 0, 0}};
  ASSERT_TRUE(WriteResultSetMark(base, {base + ".tkt"}, model, designs));
  EXPECT_EQ(ReadBytes(base + ".kqs"), "QUORVAT RESULT SET 4\r\nMODEL 3 " + model.Digest +
                                          "\r\nDESIGN 115 9 2800 2250 1750 0.035 0.04 8 12 25 4 BT 1\r\n"
                                          "DESIGN 0.30000000000000004 0 0 0 0 0.001 0 0 0 0 0 C\r\n.tkt 3\r\nEND\r\n");
  EXPECT_EQ(ResultSetDesigns(base), designs);
  EXPECT_EQ(ResultSetModel(base), model);
  const ModelFileIdentity saved{4, std::string(64, 'b')};
  ASSERT_TRUE(RestampResultSetMark(base, saved));
  EXPECT_EQ(ResultSetDesigns(base), designs);
  EXPECT_EQ(ResultSetModel(base), saved);
  // Of the version before: whole, its model named, its settings not.
  WriteBytes(base + ".kqs", "QUORVAT RESULT SET 2\r\nMODEL 3 " + model.Digest + "\r\n.tkt 3\r\nEND\r\n");
  EXPECT_EQ(ResultSetModel(base), model);
  EXPECT_FALSE(ResultSetDesigns(base).has_value());
  ASSERT_TRUE(RestampResultSetMark(base, saved));
  EXPECT_EQ(ReadBytes(base + ".kqs"), "QUORVAT RESULT SET 2\r\nMODEL 4 " + saved.Digest + "\r\n.tkt 3\r\nEND\r\n");
  // Of the version before the stirrups' legs: its settings read, their legs not known (0).
  WriteBytes(base + ".kqs", "QUORVAT RESULT SET 3\r\nMODEL 3 " + model.Digest +
                                "\r\nDESIGN 115 9 2800 2250 1750 0.035 0.04 8 12 25 BT 1\r\n.tkt 3\r\nEND\r\n");
  std::vector<TDecidedMaterials> legless = {designs[0]};
  legless[0].Legs = 0;
  EXPECT_EQ(ResultSetDesigns(base), legless);
  // A damaged settings line is no mark.
  WriteBytes(base + ".kqs", "QUORVAT RESULT SET 4\r\nMODEL 3 " + model.Digest + "\r\nDESIGN 115 x\r\n.tkt 3\r\nEND\r\n");
  EXPECT_TRUE(WholeResultSet(base).empty());
  EXPECT_FALSE(ResultSetDesigns(base).has_value());
}

TEST(ResultSetMark, AMarkOfAnEarlierVersionIsWholeButNamesNoModel) {
  const std::string base = (TestHome() / "old").string();
  WriteBytes(base + ".n1", "12345");
  WriteBytes(base + ".kqs", "QUORVAT RESULT SET 1\r\n.n1 5\r\nEND\r\n");
  EXPECT_EQ(WholeResultSet(base), std::vector<std::string>{base + ".n1"});
  EXPECT_FALSE(ResultSetModel(base).has_value());
  // Never adopted by a save of whatever model now has the name.
  EXPECT_FALSE(RestampResultSetMark(base, ModelFileIdentity{3, std::string(64, '0')}));
  EXPECT_EQ(ReadBytes(base + ".kqs"), "QUORVAT RESULT SET 1\r\n.n1 5\r\nEND\r\n");
}
