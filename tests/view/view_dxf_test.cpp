// The view DXF file: byte for byte against kept drawings, read back and audited by an outside
// DXF reader, and the number fields that widen for large values.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/ModelBuilder.h"
#include "common/TestHome.h"
#include "drawgen/DxfReading.h"
#include "core/DxfWriter.h"
#include "view/RecordingCanvas.h"
#include "view/RenderContext.h"
#include "view/RenderView.h"
#include "view/ViewCamera.h"
#include "view/ViewDxfFile.h"
#include "view/ModelLayers.h"

namespace quorvat {
namespace {

const std::filesystem::path Fixtures = std::filesystem::path(QUORVAT_TEST_DATA_DIR) / "fixtures";

// The outside reader's verdict on a drawing: empty when it read and audited without a fault.
// (dxf_check.py beside this test is the drawing programs' check.)
std::string OutsideReaderFaults(const std::string& bytes, const std::string& name) {
  const std::filesystem::path drawing = qvtest::TestHome() / name;
  qvtest::WriteBytes(drawing, bytes);
  return drawgentest::EzdxfFaults(drawing);
}

// Compares with a kept drawing; on a difference the drawing made is left beside the test's home.
void ExpectSameBytes(const std::string& bytes, const std::string& fixture) {
  const std::string kept = qvtest::ReadBytes(Fixtures / fixture);
  ASSERT_FALSE(kept.empty()) << fixture;
  if (bytes != kept) {
    qvtest::WriteBytes(qvtest::TestHome() / fixture, bytes);
    ADD_FAILURE() << fixture << " differs; the drawing made is in " << (qvtest::TestHome() / fixture).string();
  }
}

// One member from joint 1 to joint 2 along X, in the XZ plane view of a 100 x 50 control.
std::string TinyPicture() {
  Model model;
  qvtest::ModelBuilder b(model);
  b.Joint(1, 0, 0, 0);
  b.Joint(2, 5, 0, 2);
  b.Member(1, 1, 2);
  DxfWriter file("tiny.dxf");
  RenderContext context;
  context.OutputTarget = OutputDxf;
  context.Dxf = &file;
  ViewCamera camera;
  camera.SetTheta(90);
  camera.SetPhi(0);
  camera.SetOrigin({10, 40});
  camera.StoreZoom(200, 200);
  ViewColours colours;
  RecordingCanvas back;
  BeginViewDxfFile(file);
  ViewPicture picture(model, context, camera, colours, 100, 50, 1, back, nullptr);
  RenderView(picture, ModelLayers());
  EndViewDxfFile(file);
  EXPECT_TRUE(back.CallsOf("line").empty()) << "the DXF output draws no line on the canvas";
  return file.Bytes();
}

TEST(ViewDxfFile, EmptyPictureIsACompleteDrawing) {
  DxfWriter file("empty.dxf");
  BeginViewDxfFile(file);
  EndViewDxfFile(file);
  ExpectSameBytes(file.Bytes(), "empty_picture.dxf");
  EXPECT_EQ(OutsideReaderFaults(file.Bytes(), "empty_picture.dxf"), "");
}

TEST(ViewDxfFile, TinyPictureThroughTheRender) {
  const std::string bytes = TinyPicture();
  ExpectSameBytes(bytes, "tiny_picture.dxf");
  EXPECT_EQ(OutsideReaderFaults(bytes, "tiny_picture.dxf"), "");
}

TEST(ViewDxfFile, NumbersWiderThanTheirFields) {
  DxfWriter file("wide.dxf");
  ViewDxfLine(file, "Nut", 123456.5, -1000, 1, 2);
  ViewDxfText(file, "Nut", "a text longer than any line width of the file", -98765.4321, 5, 250);
  ViewDxfSolid(file, "Nut", -1, -2000.5, 3, 4, 5, 6, 7, 8);
  const std::string bytes = file.Bytes();
  EXPECT_NE(bytes.find("10\r\n123456.500\r\n20\r\n-1000.00000\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("  1\r\na text longer than any line width of the file\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("10\r\n-98765.432\r\n20\r\n5.000\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("10\r\n  -1.000\r\n20\r\n-2000.50000\r\n30\r\n   0.000\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("31\r\n   0.000\r\n"), std::string::npos);
}

}  // namespace
}  // namespace quorvat
