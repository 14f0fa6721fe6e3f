// The result set's mark: the model file it names by size and SHA-256 digest, and the marks of
// earlier versions, which name none.
#include <gtest/gtest.h>

#include <optional>
#include <string>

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
  EXPECT_EQ(ReadBytes(base + ".kqs"), "QUORVAT RESULT SET 2\r\nMODEL 3 " + abc->Digest + "\r\n.n1 5\r\nEND\r\n");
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
