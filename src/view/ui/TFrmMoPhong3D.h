// The 3D simulation window: the model's members and plates as solid bodies, drawn with OpenGL,
// turned and moved by mouse drags.
#pragma once

#include <QColor>
#include <QDialog>
#include <QMatrix4x4>
#include <QOpenGLBuffer>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>

#include <functional>
#include <optional>
#include <vector>

#include "view/SimulationCamera.h"
#include "view/SimulationScene.h"

class QCheckBox;
class QFrame;
class QOpenGLShaderProgram;
class QPushButton;

namespace quorvat {

class ProgramContext;
struct Model;

// The OpenGL surface of the window: the scene in flat shades of red on the background colour.
class SimulationSurface : public QOpenGLWidget, protected QOpenGLFunctions {
  Q_OBJECT

 public:
  SimulationSurface(const SimulationScene& scene, SimulationCamera& camera, QWidget* parent = nullptr);
  ~SimulationSurface() override;

  QColor Background() const { return background_; }
  void SetBackground(const QColor& colour);
  // The matrices the next picture is drawn with.
  QMatrix4x4 Projection() const;
  QMatrix4x4 ModelView() const;
  // How many times the scene has been drawn: a repaint that would draw the picture the widget
  // already holds draws nothing.
  int PicturesDrawn() const { return picturesDrawn_; }

 protected:
  void initializeGL() override;
  void paintGL() override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  const SimulationScene& scene_;
  SimulationCamera& camera_;
  QColor background_{Qt::white};
  QOpenGLShaderProgram* program_ = nullptr;
  // The scene's bodies, eight corners each, in the context's vertex buffer; the triangles of as
  // many bodies as one call draws, in its index buffer, serve every call.
  QOpenGLBuffer buffer_{QOpenGLBuffer::VertexBuffer};
  QOpenGLBuffer indices_{QOpenGLBuffer::IndexBuffer};
  std::size_t bodyCount_ = 0;
  // What the picture in the framebuffer was drawn with; none when there is none (a new context or
  // framebuffer). The framebuffer keeps its picture between paints.
  struct DrawnPicture {
    QMatrix4x4 transform;
    QColor background;
  };
  std::optional<DrawnPicture> drawn_;
  int picturesDrawn_ = 0;
};

class TFrmMoPhong3D : public QDialog {
  Q_OBJECT

 public:
  // Asks for a colour starting at the given one; nothing when the user cancels.
  using ColourAsker = std::function<std::optional<QColor>(const QColor&)>;

  // The picture is taken from `model` once: the window changes nothing.
  explicit TFrmMoPhong3D(const Model& model, QWidget* parent = nullptr);

  const SimulationScene& Scene() const { return scene_; }
  const SimulationCamera& Camera() const { return camera_; }
  SimulationSurface* Surface() const { return surface_; }
  // The background colour dialog; tests put a scripted one in its place.
  void SetColourAsker(ColourAsker asker) { askColour_ = std::move(asker); }

 private:
  void RotateClicked();
  void PanClicked();
  void ChooseBackground();

  SimulationScene scene_;
  SimulationCamera camera_;
  SimulationSurface* surface_ = nullptr;
  QCheckBox* rotateBox_ = nullptr;
  QCheckBox* panBox_ = nullptr;
  QFrame* swatch_ = nullptr;
  QColor swatchColour_;
  ColourAsker askColour_;
};

// Registers the View menu's 3D simulation command: the window on the current model, modal.
void InstallSimulationCommand(ProgramContext& program);

}  // namespace quorvat
