// The render pipeline: layer order and gates, the drawing kind carried between pictures, the
// output primitives on each target, and the logic of a printed page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ModelBuilder.h"
#include "core/DxfWriter.h"
#include "core/Language.h"
#include "view/OutputPrimitives.h"
#include "view/RecordingCanvas.h"
#include "view/RenderContext.h"
#include "view/RenderView.h"
#include "view/ViewCamera.h"
#include "view/ViewDxfFile.h"
#include "view/ResultReports.h"
#include "view/ViewOutput.h"

namespace quorvat {
namespace {

// Layers that note their name and the drawing kind they ran under.
class LayerLog {
 public:
  ViewLayers Layers() {
    ViewLayers l;
    const auto note = [this](const char* name) {
      return [this, name](ViewPicture& p) { entries.push_back(std::string(name) + ":" + std::to_string(p.context.DrawKind)); };
    };
    l.BuildForceDiagrams = note("build"), l.Dimensions = note("dims"), l.Grid = note("grid"),
    l.Plates = note("plates"), l.Members = note("members"), l.Joints = note("joints"), l.LocalAxes = note("axes"),
    l.Supports = note("supports"), l.SectionLabels = note("sections"), l.MaterialLabels = note("materials"),
    l.DesignLabels = note("designs"), l.ComponentNames = note("components"), l.ForceDiagrams = note("forces"),
    l.DesignResults = note("design"), l.DisplacedShape = note("displaced"), l.JointLoads = note("jointloads"),
    l.Reactions = note("reactions"), l.MemberLoads = note("memberloads"), l.AxesTriad = note("triad");
    return l;
  }
  std::vector<std::string> entries;
};

void SwitchEverythingOn(Model& model) {
  TDisplayFlags& f = model.DisplayFlags;
  f.ShowLocalAxes = f.ShowRestraints = f.ShowSections = f.ShowMaterials = f.ShowDesigns = f.ShowComponentNames = true;
  model.ShowForceDiagram = model.ShowDesignResults = model.ShowDisplacement = model.ShowLoadDiagram = true;
  model.ShowReactions = true;
}

struct Scene {
  Model model;
  RenderContext context;
  ViewCamera camera;
  ViewColours colours;
  RecordingCanvas back;
  RecordingCanvas page;
  LayerLog log;

  void Render() {
    ViewPicture picture(model, context, camera, colours, 300, 200, 1, back,
                        context.OutputTarget == OutputPrinter ? &page : nullptr);
    RenderView(picture, log.Layers());
  }
};

TEST(RenderView, LayersInTheirOrderUnderTheirKinds) {
  Scene s;
  SwitchEverythingOn(s.model);
  s.Render();
  const std::vector<std::string> full = {
      "build:0",    "dims:0",      "grid:0",     "plates:3",   "members:2",    "joints:4",      "axes:4",
      "supports:4", "sections:4",  "materials:4", "designs:4", "components:4", "forces:8",      "design:8",
      "displaced:9", "jointloads:8", "reactions:8", "memberloads:8", "triad:8"};
  EXPECT_EQ(s.log.entries, full);
  // The next picture's dimensions take the kind the last one ended with.
  s.log.entries.clear();
  s.Render();
  EXPECT_EQ(s.log.entries.at(1), "dims:8");
  EXPECT_EQ(s.back.CallsOf("fill").size() + s.back.CallsOf("rect").size(), 2u) << "the background of each picture";
}

TEST(RenderView, GatesOfTheLayers) {
  struct Case {
    const char* what;
    void (*setUp)(Model&);
    std::vector<std::string> drawn;
  };
  const Case cases[] = {
      {"a drag: no full detail leaves grid, plates, members, joints and triad",
       [](Model& m) {
         SwitchEverythingOn(m);
         m.DisplayFlags.FullDetail = false;
       },
       {"grid:0", "plates:3", "members:2", "joints:4", "triad:8"}},
      {"loads need the load diagram as well, reactions only their own switch",
       [](Model& m) {
         m.DisplayFlags.ShowRestraints = false;
         m.ShowReactions = true;
       },
       {"dims:0", "grid:0", "plates:3", "members:2", "joints:4", "reactions:8", "triad:8"}},
      {"joint and member loads with the load diagram",
       [](Model& m) {
         m.DisplayFlags.ShowRestraints = false;
         m.ShowLoadDiagram = true;
       },
       {"dims:0", "grid:0", "plates:3", "members:2", "joints:4", "jointloads:8", "memberloads:8", "triad:8"}},
  };
  for (const Case& c : cases) {
    Scene s;
    c.setUp(s.model);
    s.Render();
    EXPECT_EQ(s.log.entries, c.drawn) << c.what;
  }
}

TEST(RenderView, PrintingDrawsOnThePageWithoutBackgroundOrTriad) {
  Scene s;
  s.model.ShowLoadDiagram = true;
  s.context.OutputTarget = OutputPrinter;
  s.Render();
  EXPECT_TRUE(s.back.CallsOf("rect").empty());
  EXPECT_EQ(s.log.entries.back(), "memberloads:8");
}

TEST(OutputPrimitives, DxfLayersByKind) {
  const struct {
    int kind;
    const char* lineLayer;
    const char* textLayer;
    bool jointMark;
  } cases[] = {{0, nullptr, nullptr, false},   {1, "0", "0", false},
               {2, "Phantuthanh", "Phantuthanh", false}, {3, "Phantusan", "Phantusan", false},
               {4, "Nut", "Nut", true},        {5, "Tennut", "Tennut", false},
               {6, "TenThanh", "TenThanh", false}, {7, "Tensan", "Tensan", false},
               {8, "Bieudo", "Giatribieudo", false}, {9, "Kichthuoc", "Kichthuoc", false}};
  for (const auto& c : cases) {
    DxfWriter file("unused.dxf");
    RenderContext context;
    context.OutputTarget = OutputDxf;
    context.Dxf = &file;
    context.DrawKind = c.kind;
    RecordingCanvas canvas;
    OutLine(context, canvas, 1, 2, 3, 4);
    OutText(context, canvas, 5, 6, "12", 900);
    OutCircle(context, canvas, 5, 5, 3);
    OutJointMark(context, canvas, 10, 20, 14, 24);
    EXPECT_TRUE(canvas.Calls().empty()) << "the DXF output draws nothing on the canvas";
    std::string expected;
    if (c.lineLayer != nullptr) {
      DxfWriter want("unused.dxf");
      ViewDxfLine(want, c.lineLayer, 1, -2, 3, -4);
      ViewDxfText(want, c.textLayer, "12", 5, -6, ViewDxfTextHeight);
      if (c.jointMark) ViewDxfSolid(want, "Nut", -40, -70, 64, -70, -40, -(24 - 50), 64, -(24 - 50));
      expected = want.Bytes();
    }
    EXPECT_EQ(file.Bytes(), expected) << "kind " << c.kind;
  }
}

TEST(OutputPrimitives, PrinterPensAndScreenPens) {
  const struct {
    int target, kind;
    std::vector<std::string> calls;
  } cases[] = {
      {OutputScreen, 2, {"penwidth 1", "line 1 2 3 4"}},
      {OutputPrinter, 0, {"pencolour 0", "line 1 2 3 4"}},
      {OutputPrinter, 2, {"penwidth 4", "pencolour 0", "line 1 2 3 4"}},
      {OutputPrinter, 8, {"penwidth 2", "pencolour 0", "line 1 2 3 4"}},
      {OutputPrinter, 9, {"penwidth 2", "pencolour 0", "line 1 2 3 4"}},
  };
  for (const auto& c : cases) {
    RenderContext context;
    context.OutputTarget = c.target;
    context.DrawKind = c.kind;
    RecordingCanvas canvas;
    OutLine(context, canvas, 1, 2, 3, 4);
    EXPECT_EQ(canvas.Calls(), c.calls) << c.target << " " << c.kind;
  }
  // A text stands with its top centre on the point: 4 characters of 6 pixels start 12 left of it.
  RenderContext screen;
  RecordingCanvas canvas;
  OutText(screen, canvas, 100, 50, "1234", 0);
  EXPECT_EQ(canvas.Calls(), std::vector<std::string>{"text 88 50 0 1234"});
}

// A text is moved the least way that keeps it whole inside a picture of 400 x 300: a text 40 wide
// and 10 high, level or turned up a member standing upright.
TEST(OutputPrimitives, TextAnchorKeepsTheTextInsideThePicture) {
  const struct {
    const char* what;
    ScreenPixel anchor;
    double width;
    int angle;
    ScreenPixel at;
  } cases[] = {
      {"inside", {200, 100}, 40, 0, {200, 100}},
      {"above the top", {200, -6}, 40, 0, {200, 0}},
      {"over the right edge", {390, 100}, 40, 0, {379, 100}},
      {"over the left edge", {5, 100}, 40, 0, {20, 100}},
      {"below the bottom", {200, 295}, 40, 0, {200, 289}},
      {"upright, over the top", {100, 10}, 40, 900, {100, 20}},
      {"upright, inside", {100, 150}, 40, 900, {100, 150}},
      {"wider than the picture: its left edge inside", {200, 100}, 500, 0, {250, 100}},
  };
  for (const auto& c : cases) EXPECT_EQ(TextAnchorInside(c.anchor, c.width, 10, c.angle, 400, 300), c.at) << c.what;
}

TEST(PrintedPage, OrientationFollowsTheExtent) {
  ViewExtent wide{true, 0, 30, 0, 10};
  ViewExtent square{true, 0, 10, 0, 10};
  ViewExtent tall{true, 0, 10, -5, 25};
  EXPECT_TRUE(PrintsLandscape(wide));
  EXPECT_FALSE(PrintsLandscape(square));
  EXPECT_FALSE(PrintsLandscape(tall));

  Model model;
  qvtest::ModelBuilder b(model);
  b.Joint(1, 0, 0, 0);
  b.Joint(2, 30, 0, 0);
  b.Joint(3, 30, 0, 10);
  ViewCamera camera;
  camera.SetTheta(90);
  camera.SetPhi(0);
  EXPECT_TRUE(PrintsLandscape(JointExtent(model, camera)));
  EXPECT_FALSE(JointExtent(Model{}, camera).HasJoints);
}

TEST(PrintedPage, ZoomIsARealRatioFittedToThePage) {
  // A page smaller than the control: an integer ratio would be 0 and draw nothing.
  ViewCamera camera;
  camera.SetTheta(90);
  camera.SetPhi(0);
  const ViewExtent extent{true, 0, 4, 0, 2};
  const PrintRect room{9, 9, 791, 591};  // centred on the page
  PlacePrintedPicture(camera, extent, 800, 600, room, 1000, 800, 3.0);
  EXPECT_FLOAT_EQ(camera.ZoomX(), 2.4f);
  EXPECT_FLOAT_EQ(camera.ZoomY(), 2.25f);
  EXPECT_FLOAT_EQ(camera.ScaleX(), 24.0f);  // the larger of 1000 x 2.4 and 800 x 2.25, over 100
  // The extent's centre (2, 1) lies on the page's centre.
  EXPECT_EQ(camera.WorldToScreen(2, 0, 1), (ScreenPixel{400, 300}));

  // A model that would run off the frame is made smaller until it fits.
  const ViewExtent large{true, -50, 50, 0, 10};
  PlacePrintedPicture(camera, large, 800, 600, room, 1000, 800, 3.0);
  EXPECT_LE(100 * camera.ScaleX(), room.Width() + 0.5);
  EXPECT_EQ(camera.WorldToScreen(0, 0, 5), (ScreenPixel{400, 300}));

  // An empty model: the page centre holds the model origin, nothing is read from an empty table.
  PlacePrintedPicture(camera, ViewExtent{}, 800, 600, room, 1000, 800, 3.0);
  EXPECT_EQ(camera.WorldToScreen(0, 0, 0), (ScreenPixel{400, 300}));

  // The room below a header: the picture is centred in it and kept inside it.
  const PrintRect below{100, 200, 700, 500};
  PlacePrintedPicture(camera, large, 800, 600, below, 1000, 800, 3.0);
  EXPECT_EQ(camera.WorldToScreen(0, 0, 5), (ScreenPixel{400, 350}));
  EXPECT_GE(camera.WorldToScreen(-50, 0, 5).x, 100 - 1);
  EXPECT_LE(camera.WorldToScreen(50, 0, 5).x, 700 + 1);
}

// The printed page's parts by the printer's sheet and resolution: the frame at least 10 mm from
// the sheet's edge and wholly inside the printable area, the header inside the frame at its top,
// the title beside the plane line or below it when they would meet, the picture below the header.
TEST(PrintedPage, LayoutKeepsTheHeaderInsideTheFrameOnThePrintableArea) {
  // A4 landscape is 297 x 210 mm: 3508 x 2480 pixels at 300 dpi, 1754 x 1240 at 150 dpi.
  const struct {
    const char* what;
    int width, height;
    PrintRect paper;
    double dpi, title, plane;
    double frameLeft, frameTop;  // the middle of the frame's line
    bool titleBelow;
  } cases[] = {
      // No printer margins (a PDF file): 10 mm = 118.1 pixels at 300 dpi; the pen is 1 pt = 4 pixels.
      {"pdf 300", 3508, 2480, {0, 0, 3508, 2480}, 300, 1500, 500, 118.1 + 2, 118.1 + 2, false},
      // Margins of 5 mm (59 pixels): the frame is still 10 mm from the sheet's edge.
      {"margins 5 mm", 3390, 2362, {-59, -59, 3449, 2421}, 300, 1500, 500, 118.1 - 59 + 2, 118.1 - 59 + 2, false},
      // Margins of 15 mm beyond 10: the frame lies at the printable area's edge, its line inside.
      {"margins 15 mm", 3154, 2126, {-177, -177, 3331, 2303}, 300, 1500, 500, 2, 2, false},
      // 150 dpi, a plane line as long as half the page: the title goes below it. The pen is 2 pixels.
      {"long plane line", 1754, 1240, {0, 0, 1754, 1240}, 150, 600, 900, 59.06 + 1, 59.06 + 1, true},
  };
  for (const auto& c : cases) {
    PrintedPageMeasures page;
    page.Width = c.width;
    page.Height = c.height;
    page.Paper = c.paper;
    page.DotsPerInch = c.dpi;
    page.TitleWidth = c.title;
    page.PlaneLineWidth = c.plane;
    page.LineHeight = 14.0 * c.dpi / 72.0 * 1.2;
    const PrintedPageLayout layout = LayoutPrintedPage(page);
    const double half = layout.FramePen / 2;
    EXPECT_NEAR(layout.Frame.Left, c.frameLeft, 0.1) << c.what;
    EXPECT_NEAR(layout.Frame.Top, c.frameTop, 0.1) << c.what;
    EXPECT_NEAR(c.width - layout.Frame.Right, c.frameLeft, 0.1) << c.what;  // the margins are even
    EXPECT_NEAR(c.height - layout.Frame.Bottom, c.frameTop, 0.1) << c.what;
    EXPECT_GE(layout.Frame.Left - half, 0.0) << c.what;
    EXPECT_GE(layout.Frame.Left - c.paper.Left, 10 / 25.4 * c.dpi) << c.what;
    // The header's texts lie inside the frame's line, below its top, and the title is centred.
    const double inner = layout.Frame.Left + half;
    EXPECT_GT(layout.PlaneLineX, inner) << c.what;
    EXPECT_GT(layout.PlaneLineY, layout.Frame.Top + half) << c.what;
    EXPECT_NEAR(layout.TitleX + c.title / 2, (layout.Frame.Left + layout.Frame.Right) / 2, 0.5) << c.what;
    EXPECT_LT(layout.TitleX + c.title, layout.Frame.Right - half) << c.what;
    EXPECT_EQ(layout.TitleY > layout.PlaneLineY, c.titleBelow) << c.what;
    if (!c.titleBelow) {
      EXPECT_LT(layout.PlaneLineX + c.plane, layout.TitleX) << c.what;
    }
    EXPECT_DOUBLE_EQ(layout.HeaderBottom, layout.TitleY + page.LineHeight) << c.what;
    // The picture's room lies below the header and inside the frame.
    EXPECT_GT(layout.Picture.Top, layout.HeaderBottom) << c.what;
    EXPECT_GT(layout.Picture.Left, inner) << c.what;
    EXPECT_LT(layout.Picture.Right, layout.Frame.Right - half) << c.what;
    EXPECT_LT(layout.Picture.Bottom, layout.Frame.Bottom - half) << c.what;
  }
}

TEST(PrintedPage, TitleByTheResultsShown) {
  SetCurrentLanguage(LanguageEnglish);
  const struct {
    const char* what;
    void (*setUp)(Model&);
    std::string title;
  } cases[] = {
      {"model", [](Model&) {}, "Undeformed Shape"},
      {"moment M3 of case 2",
       [](Model& m) {
         m.ShowForceDiagram = true;
         m.ForceComponent = 6;
       },
       "M3 Bending Moment Force Diagram - Load case 2 (T.m)"},
      {"moment M2 of a kN, cm model: its unit",
       [](Model& m) {
         m.ShowForceDiagram = true;
         m.ForceComponent = 5;
         m.ForceFactor = 10;
         m.LengthFactor = 100;
       },
       "M2 Bending Moment Force Diagram - Load case  2 (kN.cm)"},
      {"envelope of the axial force",
       [](Model& m) {
         m.ShowForceDiagram = true;
         m.CurrentLoadCase = 4;
         m.ForceFactor = 10;
       },
       "Axial Develop Force Diagram - Load case (kN)"},
      {"a force component out of range", [](Model& m) {
         m.ShowForceDiagram = true;
         m.ForceComponent = 7;
       }, ""},
      {"loads", [](Model& m) { m.ShowLoadDiagram = true; }, "Load Diagram - Load case 2"},
      {"displacements", [](Model& m) { m.ShowDisplacement = true; }, "Joint Displacemt Diagram - Load case 2"},
      {"loads of a named case: its name after the number",
       [](Model& m) {
         m.ShowLoadDiagram = true;
         m.LoadCaseNames[2] = "GIO X";
       },
       "Load Diagram - Load case 2 - GIO X"},
      {"model mode shows loads of no case (0): the structure", [](Model& m) {
         m.ShowLoadDiagram = true;
         m.CurrentLoadCase = 0;
       }, "Undeformed Shape"},
      {"displacements of a case the model no longer has", [](Model& m) {
         m.ShowDisplacement = true;
         m.CurrentLoadCase = 5;
       }, "Undeformed Shape"},
      {"column steel, in cm2", [](Model& m) {
         m.ShowDesignResults = true;
         m.DesignResultKind = 11;
       }, GetText(3317) + " (cm2)"},
      {"beam steel, in cm2", [](Model& m) {
         m.ShowDesignResults = true;
         m.DesignResultKind = 2;
       }, "Beam Steel Area (cm2)"},
      {"the trusses' stresses, in kG/cm2", [](Model& m) {
         m.ShowDesignResults = true;
         m.DesignResultKind = 3;
       }, "QUORVAT - Truss Stress (kG/cm2)"},
      {"reactions of a kN model: in tonnes, as Details lists them", [](Model& m) {
         m.ShowReactions = true;
         m.ForceFactor = 10;
       }, "Support Reaction Diagram - Load case  2 (T, T.m)"},
  };
  for (const auto& c : cases) {
    Model model;
    model.LoadCaseCount = 3;
    model.CurrentLoadCase = 2;
    c.setUp(model);
    EXPECT_EQ(PrintTitle(model), c.title) << c.what;
  }
  // The plane line, in Vietnamese, then in English.
  SwitchLanguage(LanguageVietnamese);
  Model plane;
  plane.ViewPlane = 1;
  plane.ViewRange[2] = "3.5";
  EXPECT_EQ(PrintPlaneLine(plane), "Quorvat: Mặt phẳng XY- Cao độ Z= 3.5");
  EXPECT_EQ(PrintPlaneLine(Model{}), "Quorvat- Không gian");
  // The printed view's own direction: a 3D view prints as 3D whatever plane was chosen last, and a
  // plane names a level only when it is that plane's.
  Model elevation;
  elevation.ViewPlane = 2;
  elevation.ViewRange[1] = "6";
  const struct {
    const Model* model;
    int shown;
    std::string line;
  } lines[] = {
      {&elevation, 0, "Quorvat- Không gian"},
      {&elevation, 2, "Quorvat: Mặt phẳng XZ- Y= 6"},
      {&elevation, 3, "Quorvat: Mặt phẳng YZ"},
      {&plane, 1, "Quorvat: Mặt phẳng XY- Cao độ Z= 3.5"},
      {&plane, 2, "Quorvat: Mặt phẳng XZ"},
  };
  for (const auto& l : lines) EXPECT_EQ(PrintPlaneLine(*l.model, l.shown), l.line) << l.shown;
  SwitchLanguage(LanguageEnglish);
  const struct {
    const Model* model;
    int shown;
    std::string line;
  } english[] = {
      {&elevation, 0, "Quorvat- 3D"},
      {&elevation, 2, "Quorvat: XZ Plane- Y= 6"},
      {&plane, 1, "Quorvat: XY Plane- Elevation Z= 3.5"},
      {&plane, 3, "Quorvat: YZ Plane"},
  };
  for (const auto& l : english) EXPECT_EQ(PrintPlaneLine(*l.model, l.shown), l.line) << l.shown;
}

// A print to a PDF file is proposed beside the model, named by what the picture shows; a model
// never saved proposes nothing of its own.
TEST(PrintedPage, FileProposedBesideTheModel) {
  Model model;
  model.LoadCaseCount = 3;
  model.CurrentLoadCase = 2;
  EXPECT_EQ(PrintFileBesideModel(model, "M3_2"), "");
  model.ModelBaseName = "/work/models/FRKN";
  EXPECT_EQ(PrintFileBesideModel(model, PrintedPictureName(model)), "/work/models/FRKN_view.pdf");
  model.ShowForceDiagram = true;
  model.ForceComponent = 6;
  EXPECT_EQ(PrintFileBesideModel(model, PrintedPictureName(model)), "/work/models/FRKN_M3_2.pdf");
  model.CurrentLoadCase = 4;
  model.ForceComponent = 1;
  EXPECT_EQ(PrintedPictureName(model), "N_env");
  EXPECT_EQ(PrintFileBesideModel(model, "frame7"), "/work/models/FRKN_frame7.pdf");
  // The pictures written as BMP or DXF, and the reports of Details, beside the model too.
  EXPECT_EQ(OutputFileBesideModel(model, PrintedPictureName(model), ".bmp"), "/work/models/FRKN_N_env.bmp");
  model.CurrentLoadCase = 2;
  const std::pair<ResultReportKind, const char*> reports[] = {
      {ResultReportKind::MemberForces, "/work/models/FRKN_forces_2.pdf"},
      {ResultReportKind::MemberDesign, "/work/models/FRKN_design.pdf"},
      {ResultReportKind::JointDisplacements, "/work/models/FRKN_displacements_2.pdf"},
      {ResultReportKind::JointReactions, "/work/models/FRKN_reactions_2.pdf"}};
  for (const auto& [kind, file] : reports) {
    ResultReport report;
    report.kind = kind;
    EXPECT_EQ(PrintFileBesideModel(model, ReportPrintName(model, report)), file);
  }
  Model unnamed;
  EXPECT_EQ(OutputFileBesideModel(unnamed, "view", ".dxf"), "");
}

TEST(PrintedPage, AnOutputGivesBackZoomOriginAndTargetHoweverItEnds) {
  ViewCamera camera;
  RenderContext context;
  camera.SetOrigin({7, 9});
  try {
    OutputRestorer restore(camera, context);
    context.OutputTarget = OutputPrinter;
    context.PrintInProgress = 1;
    context.PixelsPerPoint = 600 / 72.0;
    camera.StoreZoom(12, 13);
    camera.SetOrigin({500, 500});
    throw std::runtime_error("the printer went away");
  } catch (const std::runtime_error&) {
  }
  EXPECT_FLOAT_EQ(camera.ZoomX(), 1.0f);
  EXPECT_FLOAT_EQ(camera.ZoomY(), 1.0f);
  EXPECT_EQ(camera.Origin(), (ScreenPixel{7, 9}));
  camera.SetOrigin({7, 9});
  EXPECT_EQ(camera.Origin(), (ScreenPixel{7, 9})) << "the reference came back too";
  EXPECT_EQ(context.OutputTarget, OutputScreen);
  EXPECT_EQ(context.PrintInProgress, 0);
  EXPECT_DOUBLE_EQ(context.PixelsPerPoint, 96.0 / 72.0);
}

}  // namespace
}  // namespace quorvat
