// A view for testing layers on a recording canvas: it looks along model X, so model Y runs right
// and Z up at 4 pixels per unit from pixel (100, 300), and model X does not move a point.
#pragma once

#include <string>
#include <vector>

#include "common/ModelBuilder.h"
#include "view/RecordingCanvas.h"
#include "view/RenderContext.h"
#include "view/RenderView.h"
#include "view/ViewCamera.h"

namespace qvtest {

struct LayerScene {
  quorvat::Model model;
  quorvat::RenderContext context;
  quorvat::ViewCamera camera;
  quorvat::ViewColours colours;
  quorvat::RecordingCanvas canvas;
  ModelBuilder build{model};

  LayerScene() {
    camera.SetTheta(0);
    camera.SetPhi(0);
    camera.SetOrigin({100, 300});
  }

  std::vector<std::string> Draw(void (*layer)(quorvat::ViewPicture&)) {
    quorvat::ViewPicture picture(model, context, camera, colours, 400, 400, 1, canvas, nullptr);
    // 400 x zoom 1 / 100 = 4 pixels per unit.
    camera.UpdateScale(400, 400);
    picture.ProjectJoints();
    layer(picture);
    return canvas.Calls();
  }
  std::size_t Count(const std::string& kind) const { return canvas.CallsOf(kind).size(); }
};

}  // namespace qvtest
