// The load fields read in their order: distances by their mode before the values, the first
// refused field ending the reading with its message and the entry left as it was.
#include <gtest/gtest.h>

#include <QLineEdit>

#include <memory>
#include <string>
#include <vector>

#include "common/RecordingReporter.h"
#include "core/ui/MessageBox.h"
#include "core/ui/NumberEdit.h"
#include "loads/ui/LoadFields.h"

using namespace quorvat;

TEST(LoadFields, DistancesByTheirModeThenValuesAndTheFirstRefusalEndsTheReading) {
  qvtest::RecordingReporter reporter;
  SetBoxRedirect(&reporter);
  struct Case {
    DistanceMode mode;
    std::vector<QString> distances;
    std::vector<QString> values;
    std::string message;  // empty: read
    std::array<double, 8> read;
  };
  const Case cases[] = {
      {DistanceMode::Relative, {"0.5", "1"}, {"2", "-3"}, "", {0.5, 2, 1, -3, 0, 0, 0, 0}},
      {DistanceMode::Lengths, {"1.5"}, {"0"}, "", {1.5, 0, 0, 0, 0, 0, 0, 0}},
      {DistanceMode::Relative, {"1.5"}, {"2"}, WrongDataText, {}},
      {DistanceMode::Lengths, {"-1"}, {"2"}, WrongDataText, {}},
      {DistanceMode::Relative, {"abc"}, {""}, WrongDataText, {}},  // a distance is read before a value
      // A load left blank is 0 (a load along one axis leaves the others blank); a distance is not.
      {DistanceMode::Relative, {"0.2"}, {""}, "", {0.2, 0, 0, 0, 0, 0, 0, 0}},
      {DistanceMode::Lengths, {"1"}, {" ", "3"}, "", {1, 0, 0, 3, 0, 0, 0, 0}},
      {DistanceMode::Relative, {""}, {"2"}, EmptyFieldText, {}},
      {DistanceMode::Relative, {}, {"4", "5", "6"}, "", {0, 4, 0, 5, 0, 6, 0, 0}},
  };
  for (const Case& c : cases) {
    std::vector<std::unique_ptr<QLineEdit>> owned;
    const auto fields = [&owned](const std::vector<QString>& texts) {
      std::vector<QLineEdit*> edits;
      for (const QString& text : texts) edits.push_back(owned.emplace_back(std::make_unique<QLineEdit>(text)).get());
      return edits;
    };
    const std::vector<QLineEdit*> distances = fields(c.distances);
    const std::vector<QLineEdit*> values = fields(c.values);
    reporter.messages.clear();
    MemberLoadEntry entry;
    const bool read = ReadMemberLoadFields(distances, c.mode, values, entry);
    EXPECT_EQ(read, c.message.empty()) << c.message;
    if (read) {
      EXPECT_TRUE(reporter.messages.empty());
      EXPECT_EQ(entry.Values, c.read);
      EXPECT_EQ(entry.DistanceCount, static_cast<int>(c.distances.size()));
      EXPECT_EQ(entry.ValueCount, static_cast<int>(c.values.size()));
      EXPECT_EQ(entry.Distances, c.mode);
    } else {
      EXPECT_EQ(reporter.messages, std::vector<std::string>{c.message});
      EXPECT_EQ(entry.Values, (std::array<double, 8>{})) << "a refused reading leaves the entry";
    }
  }
  SetBoxRedirect(nullptr);
}
