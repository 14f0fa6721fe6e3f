// Numbers read from edit fields, and fixed-point formatting.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>

#include <cmath>
#include <string>

#include "common/RecordingReporter.h"
#include "core/NumberFormat.h"
#include "core/ui/MessageBox.h"
#include "core/ui/NumberEdit.h"

namespace {

using namespace quorvat;

enum Outcome { Accepted, Empty, Wrong, Range };

// One row: the field's text and what each reader does with it.
struct ReaderRow {
  const char* text;
  Outcome real, positive, nonNegative, fraction, nonNegativeInt;
  double number;  // the converted number, where there is one
};

const ReaderRow kRows[] = {
    {"", Empty, Empty, Empty, Empty, Empty, 0},
    {"  ", Wrong, Wrong, Wrong, Wrong, Wrong, 0},
    {"1,5", Wrong, Wrong, Wrong, Wrong, Wrong, 0},
    {"1.5", Accepted, Accepted, Accepted, Range, Wrong, 1.5},
    {"2.5", Accepted, Accepted, Accepted, Range, Wrong, 2.5},
    {"1e3", Accepted, Accepted, Accepted, Range, Wrong, 1000},
    {"0", Accepted, Range, Accepted, Accepted, Accepted, 0},
    {"1", Accepted, Accepted, Accepted, Accepted, Accepted, 1},
    {"1.0001", Accepted, Accepted, Accepted, Range, Wrong, 1.0001},
    {"-1", Accepted, Range, Range, Range, Range, -1},
    {" 7 ", Accepted, Accepted, Accepted, Range, Accepted, 7},
    {"nan", Wrong, Wrong, Wrong, Wrong, Wrong, 0},
    {"inf", Wrong, Wrong, Wrong, Wrong, Wrong, 0},
    {"0x10", Wrong, Wrong, Wrong, Wrong, Wrong, 0},
    {"1e400", Wrong, Wrong, Wrong, Wrong, Wrong, 0},
    {"12abc", Wrong, Wrong, Wrong, Wrong, Wrong, 0},
    {"99999999999", Accepted, Accepted, Accepted, Range, Wrong, 99999999999.0},
};

class NumberEntry : public ::testing::Test {
 protected:
  void SetUp() override {
    SetBoxRedirect(&reporter);
    dialog.show();
    edit = new QLineEdit(&dialog);
    other = new QLineEdit(&dialog);
    edit->show();
    other->show();
  }
  void TearDown() override { SetBoxRedirect(nullptr); }

  // Runs one reader on `text` and checks message, focus, selection and the value out.
  template <typename T, typename Reader>
  void Check(Reader reader, const char* text, Outcome outcome, double number, const char* name) {
    SCOPED_TRACE(std::string(name) + " \"" + text + "\"");
    reporter.messages.clear();
    edit->setText(QString::fromUtf8(text));
    edit->deselect();
    other->setFocus();
    ASSERT_EQ(dialog.focusWidget(), other);
    T value = static_cast<T>(-12345);
    const bool ok = reader(edit, value);
    EXPECT_EQ(ok, outcome == Accepted);
    switch (outcome) {
      case Accepted:
        EXPECT_TRUE(reporter.messages.empty());
        EXPECT_EQ(value, static_cast<T>(number));
        break;
      case Empty:
        ASSERT_EQ(reporter.messages.size(), 1u);
        EXPECT_EQ(reporter.messages[0], EmptyFieldText);
        EXPECT_EQ(value, static_cast<T>(-12345));
        EXPECT_EQ(dialog.focusWidget(), edit);
        break;
      case Wrong:
      case Range:
        ASSERT_EQ(reporter.messages.size(), 1u);
        EXPECT_EQ(reporter.messages[0], WrongDataText);
        EXPECT_EQ(dialog.focusWidget(), edit);
        EXPECT_EQ(edit->selectedText(), edit->text());
        // After a range refusal the value out holds the refused number.
        EXPECT_EQ(value, outcome == Range ? static_cast<T>(number) : static_cast<T>(-12345));
        break;
    }
  }

  qvtest::RecordingReporter reporter;
  QDialog dialog;
  QLineEdit* edit = nullptr;
  QLineEdit* other = nullptr;
};

TEST_F(NumberEntry, EveryReaderOnTheAcceptanceTable) {
  for (const ReaderRow& row : kRows) {
    Check<double>(ReadRealEdit, row.text, row.real, row.number, "real");
    Check<double>(ReadPositiveRealEdit, row.text, row.positive, row.number, "positive");
    Check<double>(ReadNonNegativeRealEdit, row.text, row.nonNegative, row.number, "non-negative");
    Check<double>(ReadFractionEdit, row.text, row.fraction, row.number, "fraction");
    if (row.nonNegativeInt == Range || row.nonNegativeInt == Accepted) {
      Check<int>(ReadNonNegativeIntEdit, row.text, row.nonNegativeInt, row.number, "int");
    } else {
      Check<int>(ReadNonNegativeIntEdit, row.text, row.nonNegativeInt, 0, "int");
    }
  }
}

TEST_F(NumberEntry, NoFieldIsRefusedWithoutAMessage) {
  double value = 3;
  EXPECT_FALSE(ReadRealEdit(nullptr, value));
  EXPECT_EQ(value, 3);
}

struct FixedRow {
  int decimals;
  double value;
  const char* text;
};

TEST(FormatFixed, Table) {
  const FixedRow rows[] = {
      {2, 1.5, "1.50"},        {2, -0.25, "-0.25"},   {0, 1.6, "2"},
      {0, 2.5, "3"},           {0, -2.5, "-3"},       {2, 0.125, "0.13"},
      {2, -0.125, "-0.13"},    {2, 2.675, "2.68"},    {2, -0.001, "0.00"},
      {0, -0.4, "0"},          {3, 12.0, "12.000"},   {3, -1234.5678, "-1234.568"},
      {2, 0.0, "0.00"},        {2, -0.0, "0.00"},     {1, 1e15, "1000000000000000.0"},
      {2, NAN, "0.00"},        {2, INFINITY, "0.00"}, {3, 0.0005, "0.001"},
  };
  for (const FixedRow& row : rows) {
    EXPECT_EQ(FormatFixed(row.decimals, row.value), row.text) << row.decimals << " " << row.value;
  }
}

}  // namespace
