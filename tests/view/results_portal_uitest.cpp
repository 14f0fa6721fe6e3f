// End to end: a portal frame with a uniform load on its beam is analysed by the analysis program,
// and the view draws its M3 diagram on the tension side: below the beam at mid-span, above it at
// the fixed-in corners, outside the columns at their tops; its reactions balance the load.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QImage>
#include <QRegularExpression>
#include <QListWidget>
#include <QMouseEvent>
#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ModelDoor.h"
#include "common/AnalysisProgramRun.h"
#include "common/RecordingReporter.h"
#include "common/TestHome.h"
#include "core/Language.h"
#include "core/MemberAxes.h"
#include "core/Paths.h"
#include "core/ResultFiles.h"
#include "core/SolverExchange.h"
#include "modelfile/ModelFile.h"
#include "shell/PlaneViews.h"
#include "solver/ModelTestSupport.h"
#include "shell/DisplacementWorkFile.h"
#include "view/DisplacedShape.h"
#include "view/ForceDiagrams.h"
#include "view/RenderContext.h"
#include "view/ResultReports.h"
#include "view/ui/MemberForcePopupDialog.h"
#include "view/ui/ResultReportForm.h"
#include "view/ui/TGraph3D.h"

namespace quorvat {
namespace {

namespace fs = std::filesystem;
constexpr int M3 = 6;

// A portal in metres in the XZ plane, 6 wide and 4 high, fixed feet, 2 T/m down on the beam; in
// tonnes, or in the force unit of `forceFactor` units a tonne (10: kilonewtons).
Model LoadedPortal(const std::string& path, int forceFactor = 1) {
  Model m;
  ResetModel(m);
  m.ModelFileName = path;
  m.ModelBaseName = BaseName(path);
  m.WorkFolder = qvtest::TestHome().string();
  m.LengthFactor = 1;
  m.ForceFactor = forceFactor;
  m.StructureType = 1;
  m.StructureTypeText = "PHANG";
  m.OutputSwitches = {false, false, true, true, true, false};
  AddNode(m, 0, 0, 0);
  AddNode(m, 0, 0, 4);
  AddNode(m, 6, 0, 4);
  AddNode(m, 6, 0, 0);
  const int fixed = FindOrAddRestraintPattern(m, "111111");
  m.Nodes[0].Restraint = m.Nodes[3].Restraint = static_cast<std::uint8_t>(fixed);
  AddMember(m, 1, 2);
  AddMember(m, 2, 3);
  AddMember(m, 4, 3);
  solver::test::AddConcreteBeamProperties(m, 2.65e6 * forceFactor /* T/m2 */, 2.5 * forceFactor /* T/m3 */, 5);
  m.LoadCaseCount = 1;
  m.LoadCaseNames[1] = "TINH TAI";
  TMemberLoad q;
  q.Type = MemberLoadType::UniformGlobal;
  q.Values = {0, 0, 1, 0, 0, -2.0 * forceFactor, 0, 0};
  m.Members[1].UserLoads.Edit(1).Add(q);
  m.DisplayScales.ForceDiagram = 1;
  return m;
}

// Writes the portal into `folder` of the test home and runs the analysis program on it.
void AnalysePortal(const std::string& folder, Model& model, qvtest::RecordingReporter& reporter, int forceFactor = 1) {
  const fs::path home = qvtest::TestHome();
  fs::create_directories(home / folder);
  const std::string path = (home / folder / "portal.QVM").string();
  model = LoadedPortal(path, forceFactor);
  ASSERT_TRUE(WriteModelFile(model, path, reporter));
  ASSERT_TRUE(WriteSysFile(home.string(), path));
  ASSERT_EQ(qvtest::RunAnalysisProgram(home), 0) << qvtest::ReadBytes(home / SolverErrorFileName);
  model.ShowForceDiagram = true;
  model.CurrentLoadCase = 1;
  model.ForceComponent = M3;
}

TEST(ResultsPortal, MomentDiagramStandsOnTheTensionSide) {
  Model model;
  qvtest::RecordingReporter reporter;
  ASSERT_NO_FATAL_FAILURE(AnalysePortal("job", model, reporter));
  model.ShowLoadValues = true;
  RenderContext context;
  qvtest::ModelDoor door(model);
  TGraph3D view(door.edit, 1, context);
  view.ResultState().reporter = &reporter;
  view.resize(800, 600);
  const PlaneViewSetting plane = PlaneViewFor(model, ViewDirection::XZ);
  view.SetTheta(plane.Theta);
  view.SetPhi(plane.Phi);
  view.ZoomExtents(200);
  const QImage& picture = view.RenderBackBuffer();
  ASSERT_TRUE(reporter.messages.empty()) << reporter.messages[0];
  if (const char* shot = std::getenv("QUORVAT_SHOT_FOLDER")) picture.save(QString::fromStdString(std::string(shot) + "/portal_m3.png"));

  // The picture writes no work file; the member force popup's opening has the view write it.
  const std::string workFile = JoinPath(model.WorkFolder, ForceDiagramWorkFileName);
  EXPECT_FALSE(std::filesystem::exists(workFile));
  ASSERT_TRUE(WriteForceDiagramWorkFile(view.ResultState(), model));
  ForceDiagrams diagrams;
  ASSERT_EQ(ReadDiagramWorkFile(workFile, 3, false, diagrams).Accepted, 3);
  const ForceDiagram& leftColumn = diagrams[0];
  const ForceDiagram& beam = diagrams[1];
  ASSERT_EQ(beam.header.MemberNumber, 2);
  ASSERT_GE(beam.curveA.size(), 3u);
  const DiagramPoint& middle = beam.curveA[beam.curveA.size() / 2];
  EXPECT_GT(middle.tip.y, middle.axis.y + 5) << "sagging at mid-span: drawn below the beam";
  EXPECT_LT(beam.curveA.front().tip.y, beam.curveA.front().axis.y) << "hogging at the left corner: above";
  EXPECT_LT(beam.curveA.back().tip.y, beam.curveA.back().axis.y) << "hogging at the right corner: above";
  EXPECT_LT(leftColumn.curveA.back().tip.x, leftColumn.curveA.back().axis.x) << "the column top: outside";
  // The diagram is on the picture: yellow below the middle of the beam.
  bool yellowBelow = false;
  for (int y = middle.axis.y + 1; y <= middle.tip.y; ++y) {
    yellowBelow = yellowBelow || picture.pixel(middle.axis.x, y) == qRgb(255, 255, 0);
  }
  EXPECT_TRUE(yellowBelow);

  // The reactions the reaction layer draws carry the 12 T of the beam's load.
  std::vector<TJointResultRecord> reactions;
  ASSERT_TRUE(ReadJointResultFile(ReactionFileName(model.ModelBaseName, 1), reactions).Opened);
  double lifted = 0.0;
  for (const TJointResultRecord& r : reactions) lifted += r.Values[2];
  EXPECT_NEAR(lifted, 12.0, 1e-6);
}

// The member force popup of the analysed beam: its stations' moments span the free moment of the
// load, qL²/8 = 9 T·m, between the corners and mid-span; the mouse and the list move its cursor.
TEST(ResultsPortal, MemberForcePopupShowsTheBeamsMoments) {
  Model model;
  qvtest::RecordingReporter reporter;
  ASSERT_NO_FATAL_FAILURE(AnalysePortal("popup", model, reporter));
  model.QueriedElement = 2;
  TfrmQueryThanh1 popup(model, reporter);
  ASSERT_TRUE(reporter.messages.empty()) << reporter.messages[0];
  EXPECT_NE(popup.windowTitle().indexOf(QStringLiteral(" 2")), -1);
  const int n = popup.ListBox->count();
  ASSERT_GE(n, 3);
  std::vector<double> position, moment;
  for (int i = 0; i < n; ++i) {
    const QString line = popup.ListBox->item(i)->text();
    position.push_back(line.left(6).toDouble());
    moment.push_back(line.mid(6).toDouble());
  }
  const auto middle = std::find(position.begin(), position.end(), 3.0);
  ASSERT_NE(middle, position.end());
  const double atMiddle = moment[static_cast<std::size_t>(middle - position.begin())];
  EXPECT_NEAR(std::fabs(atMiddle - (moment.front() + moment.back()) / 2), 9.0, 0.01);
  // Positive values stand above the axis.
  const PopupPicture& picture = popup.PaintBox->Picture();
  ASSERT_EQ(static_cast<int>(picture.stationPoints.size()), n);
  const int mid = static_cast<int>(middle - position.begin());
  EXPECT_EQ(picture.stationPoints[static_cast<std::size_t>(mid)].y < picture.geometry.axisY, atMiddle > 0);

  const QPointF beyondEndJ(picture.geometry.width - 5, 80);
  QMouseEvent move(QEvent::MouseMove, beyondEndJ, popup.PaintBox->mapToGlobal(beyondEndJ), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QCoreApplication::sendEvent(popup.PaintBox, &move);
  EXPECT_EQ(popup.PaintBox->Station(), n - 1);
  EXPECT_EQ(popup.ListBox->currentRow(), n - 1);
  popup.ListBox->setCurrentRow(1);
  emit popup.ListBox->itemClicked(popup.ListBox->item(1));
  EXPECT_EQ(popup.PaintBox->Station(), 1);
  if (const char* shot = std::getenv("QUORVAT_SHOT_FOLDER")) {
    popup.grab().save(QString::fromStdString(std::string(shot) + "/portal_popup.png"));
  }
}

// The value whose last character stands under the last character of `head` in a row of `heads`;
// NaN when no head or no value stands there.
double ValueUnder(const QAbstractItemModel& heads, const QString& head, const QString& line) {
  for (int row = 0; row < heads.rowCount(); ++row) {
    const QString text = heads.index(row, 0).data().toString();
    const QRegularExpression word(QStringLiteral("(?<!\\S)") + QRegularExpression::escape(head) + QStringLiteral("(?!\\S)"));
    const QRegularExpressionMatch found = word.match(text);
    if (!found.hasMatch()) continue;
    const int end = static_cast<int>(found.capturedEnd());
    if (end > line.size() || line[end - 1].isSpace() || (end < line.size() && !line[end].isSpace())) break;
    const int begin = static_cast<int>(line.lastIndexOf(QLatin1Char(' '), end - 1)) + 1;
    return line.mid(begin, end - begin).toDouble();
  }
  return std::nan("");
}

// The member force report of the portal in kilonewtons, read as an engineer reads it, each value
// under its head: the beam's shear Q2 at its ends is the 6 T (60 kN) each corner takes of its
// 20 kN/m over 6 m, its moment M3 at mid-span stands qL^2/8 = 9 T·m beyond the mean of its end
// moments, torsion M1 and the forces out of the plane are nil; the heads say tonnes beside them.
// (Once the labels stood apart from the columns, and the moments stood under "M1".)
TEST(ResultsPortal, ForceReportShowsEachValueUnderItsHead) {
  Model model;
  qvtest::RecordingReporter reporter;
  ASSERT_NO_FATAL_FAILURE(AnalysePortal("kilonewtons", model, reporter, 10));
  model.Members[1].Selected = 1;
  const int before = CurrentLanguage();
  for (const int language : {LanguageVietnamese, LanguageEnglish}) {
    SwitchLanguage(language);
    TfrmResultReport form(InnoilucThanh(model, reporter));
    ASSERT_TRUE(reporter.messages.empty()) << reporter.messages[0];
    form.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(form.windowTitle().endsWith(QStringLiteral("Tấn mét")) ||
                form.windowTitle().endsWith(QStringLiteral("Tonne metre")))
        << form.windowTitle().toStdString();
    const QAbstractItemModel& heads = *form.Heads->model();
    const QAbstractItemModel& rows = *form.ListBox->model();
    ASSERT_EQ(rows.rowCount(), 5) << "the beam's five stations";
    std::vector<QString> lines;
    for (int i = 0; i < rows.rowCount(); ++i) lines.push_back(rows.index(i, 0).data().toString());
    EXPECT_NEAR(std::fabs(ValueUnder(heads, QStringLiteral("Q2"), lines.front())), 6.0, 0.001);
    EXPECT_NEAR(std::fabs(ValueUnder(heads, QStringLiteral("Q2"), lines.back())), 6.0, 0.001);
    const double ends = (ValueUnder(heads, QStringLiteral("M3"), lines.front()) +
                         ValueUnder(heads, QStringLiteral("M3"), lines.back())) / 2;
    EXPECT_NEAR(std::fabs(ValueUnder(heads, QStringLiteral("M3"), lines[2]) - ends), 9.0, 0.002);
    for (const QString& line : lines) {
      for (const char* nil : {"M1", "Q3", "M2"}) EXPECT_EQ(ValueUnder(heads, QString::fromLatin1(nil), line), 0.0) << nil;
    }
    EXPECT_EQ(ValueUnder(heads, QStringLiteral("P"), lines[2]), ValueUnder(heads, QStringLiteral("P"), lines[0]))
        << "one thrust along the beam";
    EXPECT_NE(heads.index(heads.rowCount() - 1, 0).data().toString().indexOf(QStringLiteral("TM")), -1);
    if (const char* shot = std::getenv("QUORVAT_SHOT_FOLDER"))
      form.grab().save(QString::fromStdString(std::string(shot) + "/portal_force_report_" + std::to_string(language) + ".png"));
  }
  SwitchLanguage(before);
}

// The analysis program's joint rotations bend the drawn shape the way the member bends: a column
// 4 m high fixed at its foot with 1 T along X at its top sways delta = P L^3 / 3EI with its top
// turned about +Y (slope dx/dz = 3 delta / 2L), and its mid-height point is drawn 5/16 of the tip's
// way across (v = P x^2 (3L - x) / 6EI). A wrong sign of the rotations would give 11/16.
TEST(ResultsPortal, DisplacedColumnBendsAsTheAnalysisSays) {
  const fs::path home = qvtest::TestHome();
  fs::create_directories(home / "sway");
  const std::string path = (home / "sway" / "column.QVM").string();
  Model m;
  ResetModel(m);
  m.ModelFileName = path;
  m.ModelBaseName = BaseName(path);
  m.WorkFolder = home.string();
  m.LengthFactor = 1;
  m.ForceFactor = 1;
  m.StructureType = 1;
  m.StructureTypeText = "PHANG";
  m.OutputSwitches = {false, false, true, true, true, false};
  AddNode(m, 0, 0, 0);
  AddNode(m, 0, 0, 4);
  m.Nodes[0].Restraint = static_cast<std::uint8_t>(FindOrAddRestraintPattern(m, "111111"));
  AddMember(m, 1, 2);
  solver::test::AddConcreteBeamProperties(m, 2.65e6 /* T/m2 */, 2.5 /* T/m3 */, 5);
  m.LoadCaseCount = 1;
  m.LoadCaseNames[1] = "GIO X";
  m.Nodes[1].JointLoads.Edit(1)[0] = 1.0;  // 1 T along X
  qvtest::RecordingReporter reporter;
  ASSERT_TRUE(WriteModelFile(m, path, reporter));
  ASSERT_TRUE(WriteSysFile(home.string(), path));
  ASSERT_EQ(qvtest::RunAnalysisProgram(home), 0) << qvtest::ReadBytes(home / SolverErrorFileName);

  std::vector<TJointResultRecord> joints;
  ASSERT_TRUE(ReadJointResultFile(JointDisplacementFileName(m.ModelBaseName, 1), joints).Opened);
  ASSERT_EQ(joints.size(), 2u);
  const std::array<double, 6>& top = joints[1].Values;
  const double delta = top[0];
  ASSERT_GT(delta, 0.0);
  EXPECT_NEAR(top[4], 1.5 * delta / 4.0, 1e-3 * delta) << "the top turns about +Y by 3 delta / 2L";

  EndBending bendingI, bendingJ;
  MemberEndBending(m, m.Members[0], bendingI, bendingJ);
  MemberLocalAxes axes;
  ASSERT_TRUE(ComputeMemberLocalAxes({0, 0, 0}, {0, 0, 4}, m.Members[0].AxisMode, m.Members[0].AxisData.data(), axes));
  const EndMotion foot{{joints[0].Values[0], joints[0].Values[1], joints[0].Values[2]},
                       {joints[0].Values[3], joints[0].Values[4], joints[0].Values[5]}};
  const EndMotion tip{{top[0], top[1], top[2]}, {top[3], top[4], top[5]}};
  const auto along = BentMemberDisplacements({0, 0, 0}, {0, 0, 4}, axes, foot, tip, bendingI, bendingJ, 2);
  EXPECT_NEAR(along[1][0], 5.0 / 16.0 * delta, 1e-3 * delta);

  // The picture, for a look: the elevation with the displaced shape.
  m.ShowDisplacement = true;
  m.DisplayScales.Displacement = DefaultDisplacementScale;  // the options' 1: the sway drawn 5 % of 4 m
  m.ShowLoadDiagram = false;
  m.CurrentLoadCase = 1;
  ASSERT_EQ(BuildDisplacementFile(m, 1, 1, reporter), DisplacementBuild::Written);
  RenderContext context;
  qvtest::ModelDoor door(m);
  TGraph3D view(door.edit, 1, context);
  view.ResultState().reporter = &reporter;
  view.resize(400, 600);
  const PlaneViewSetting plane = PlaneViewFor(m, ViewDirection::XZ);
  view.SetTheta(plane.Theta);
  view.SetPhi(plane.Phi);
  view.ZoomExtents(100);
  const QImage& picture = view.RenderBackBuffer();
  EXPECT_TRUE(reporter.messages.empty());
  if (const char* shot = std::getenv("QUORVAT_SHOT_FOLDER")) picture.save(QString::fromStdString(std::string(shot) + "/column_sway.png"));
}

}  // namespace
}  // namespace quorvat
