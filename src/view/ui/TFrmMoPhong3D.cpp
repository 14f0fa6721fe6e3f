// The 3D simulation window: the model's members and plates as solid bodies, drawn with OpenGL,
// turned and moved by mouse drags.
#include "view/ui/TFrmMoPhong3D.h"

#include <algorithm>
#include <cstdint>

#include <QCheckBox>
#include <QColorDialog>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLShaderProgram>
#include <QPushButton>
#include <QSurfaceFormat>
#include <QVBoxLayout>

#include "core/Language.h"
#include "core/TextIds.h"
#include "core/ui/FormTranslation.h"
#include "shell/ProgramContext.h"
#include "shell/ui/CommandWindow.h"
#include "shell/ui/DialogCommand.h"
#include "view/ViewTexts.h"

namespace quorvat {

namespace {

// The perspective of the picture: vertical field of view in degrees, near and far planes in
// drawing units (the fitted model is two units wide, three units ahead).
constexpr float FieldOfView = 45.0f;
constexpr float NearPlane = 0.1f;
constexpr float FarPlane = 500.0f;
// Bits of the depth buffer the bodies hide each other with.
constexpr int DepthBits = 24;
// The window's size at the start and the width of its right-hand panel, in pixels.
constexpr int StartWidth = 749;
constexpr int StartHeight = 522;
constexpr int OptionsPanelWidth = 150;
// The panel's texts.
// The swatch's colour at the start (the picture itself starts on white).
constexpr QRgb SwatchStart = 0xFEFEFE;

// Flat faces: each triangle is filled with the red shade of its last corner; no lighting, no
// normals. The shade is not interpolated ("flat"), which needs GLSL 1.30 or GLSL ES 3.00: the
// version line goes before these as the context asks (see ShaderSource).
const char* const VertexShader = R"(
in vec3 position;
in float shade;
uniform mat4 transform;
flat out float faceShade;
void main() {
  faceShade = shade;
  gl_Position = transform * vec4(position, 1.0);
}
)";
const char* const FragmentShader = R"(
#ifdef GL_ES
precision mediump float;
#endif
flat in float faceShade;
out vec4 colour;
void main() {
  colour = vec4(faceShade, 0.0, 0.0, 1.0);
}
)";

// The shaders' language: OpenGL 3.0 or OpenGL ES 3.0 and later.
bool DrawsFlatFaces(const QOpenGLContext& context) { return context.format().version() >= qMakePair(3, 0); }

QByteArray ShaderSource(const QOpenGLContext& context, const char* body) {
  return QByteArray(context.isOpenGLES() ? "#version 300 es\n" : "#version 130\n") + body;
}

std::optional<QColor> AskWithColourDialog(const QColor& start) {
  const QColor chosen = QColorDialog::getColor(start, nullptr, QString());
  if (!chosen.isValid()) return std::nullopt;
  return chosen;
}

void PaintSwatch(QFrame& swatch, const QColor& colour) {
  swatch.setStyleSheet(QStringLiteral("QFrame { background-color: %1; border: 1px solid red; }").arg(colour.name()));
}

}  // namespace

SimulationSurface::SimulationSurface(const SimulationScene& scene, SimulationCamera& camera, QWidget* parent)
    : QOpenGLWidget(parent), scene_(scene), camera_(camera) {
  QSurfaceFormat format = QSurfaceFormat::defaultFormat();
  format.setDepthBufferSize(DepthBits);
  setFormat(format);
  // The picture stays in the framebuffer after it is shown, so that a repaint with nothing changed
  // (the window's own first exposure, a grab) shows it again instead of drawing it again. A new
  // framebuffer (a resize, another screen) starts empty.
  setUpdateBehavior(QOpenGLWidget::PartialUpdate);
  connect(this, &QOpenGLWidget::resized, this, [this] { drawn_.reset(); });
  bodyCount_ = scene_.Bodies();
}

SimulationSurface::~SimulationSurface() {
  // The shader belongs to the context, which must be current while it goes.
  makeCurrent();
  delete program_;
  buffer_.destroy();
  indices_.destroy();
  doneCurrent();
}

void SimulationSurface::SetBackground(const QColor& colour) {
  background_ = colour;
  update();
}

QMatrix4x4 SimulationSurface::Projection() const {
  QMatrix4x4 projection;
  const float aspect = static_cast<float>(width()) / static_cast<float>(std::max(1, height()));
  projection.perspective(FieldOfView, aspect, NearPlane, FarPlane);
  return projection;
}

QMatrix4x4 SimulationSurface::ModelView() const {
  QMatrix4x4 modelView;
  modelView.translate(camera_.PanX(), camera_.PanY(), camera_.CameraDistance());
  modelView.rotate(camera_.TurnX(), 1, 0, 0);
  modelView.rotate(camera_.TurnZ(), 0, 0, 1);
  return modelView;
}

void SimulationSurface::initializeGL() {
  drawn_.reset();
  initializeOpenGLFunctions();
  delete program_;
  program_ = new QOpenGLShaderProgram;
  program_->addShaderFromSourceCode(QOpenGLShader::Vertex, ShaderSource(*context(), VertexShader));
  program_->addShaderFromSourceCode(QOpenGLShader::Fragment, ShaderSource(*context(), FragmentShader));
  program_->bindAttributeLocation("position", 0);
  program_->bindAttributeLocation("shade", 1);
  if (!program_->link()) {
    // Without a shader only the background shows; the log says why.
    qWarning("3D simulation: %s", qPrintable(program_->log()));
  }
  // The geometry goes to the buffers once, as the context is made; every picture draws from them.
  buffer_.destroy();  // a context made again (the window moved to another screen) takes new ones
  indices_.destroy();
  if (bodyCount_ > 0 && buffer_.create() && indices_.create()) {
    const std::vector<std::uint16_t> triangles = SimulationTriangleIndices(bodyCount_);
    indices_.setUsagePattern(QOpenGLBuffer::StaticDraw);
    indices_.bind();
    indices_.allocate(triangles.data(), static_cast<int>(triangles.size() * sizeof(std::uint16_t)));
    indices_.release();
    const int bytes = static_cast<int>(SimulationVertexFloatCount(scene_) * sizeof(float));
    buffer_.setUsagePattern(QOpenGLBuffer::StaticDraw);
    buffer_.bind();
    buffer_.allocate(bytes);
    // Written straight into the buffer where the context maps it; else through one copy.
    void* mapped = buffer_.map(QOpenGLBuffer::WriteOnly);
    if (mapped != nullptr) WriteSimulationVertices(scene_, static_cast<float*>(mapped));
    if (mapped == nullptr || !buffer_.unmap()) {
      const std::vector<float> vertices = SimulationVertices(scene_);
      buffer_.write(0, vertices.data(), bytes);
    }
    buffer_.release();
  }
  glClearDepthf(1.0f);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  // Every triangle turns counter-clockwise seen from outside its body: the faces turned away lie
  // behind the body's near faces and are not drawn at all (half of the rasteriser's work).
  glFrontFace(GL_CCW);
  glCullFace(GL_BACK);
  glEnable(GL_CULL_FACE);
}

void SimulationSurface::paintGL() {
  const QMatrix4x4 transform = Projection() * ModelView();
  if (drawn_ && drawn_->transform == transform && drawn_->background == background_) return;
  drawn_ = DrawnPicture{transform, background_};
  ++picturesDrawn_;
  glClearColor(background_.redF(), background_.greenF(), background_.blueF(), 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (bodyCount_ == 0 || !buffer_.isCreated() || !indices_.isCreated() || !program_->isLinked()) return;
  program_->bind();
  program_->setUniformValue("transform", transform);
  buffer_.bind();
  indices_.bind();
  constexpr int stride = SimulationVertexFloats * sizeof(float);
  program_->enableAttributeArray(0);
  program_->enableAttributeArray(1);
  // The bodies in runs of SimulationBodiesPerDraw, in the scene's order, each from its first vertex.
  for (std::size_t first = 0; first < bodyCount_; first += SimulationBodiesPerDraw) {
    const std::size_t bodies = std::min(SimulationBodiesPerDraw, bodyCount_ - first);
    const int offset = static_cast<int>(first * SimulationBodyVertices) * stride;
    program_->setAttributeBuffer(0, GL_FLOAT, offset, 3, stride);
    program_->setAttributeBuffer(1, GL_FLOAT, offset + static_cast<int>(3 * sizeof(float)), 1, stride);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(bodies * SimulationBodyTriangles.size()), GL_UNSIGNED_SHORT,
                   nullptr);
  }
  program_->disableAttributeArray(0);
  program_->disableAttributeArray(1);
  indices_.release();
  buffer_.release();
  program_->release();
}

void SimulationSurface::mousePressEvent(QMouseEvent* event) {
  const SimulationButton button = event->button() == Qt::LeftButton    ? SimulationButton::Left
                                  : event->button() == Qt::RightButton ? SimulationButton::Right
                                                                       : SimulationButton::Other;
  const QPoint at = event->position().toPoint();
  camera_.Press(button, at.x(), at.y());
}

void SimulationSurface::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (camera_.Move(at.x(), at.y())) update();
}

void SimulationSurface::mouseReleaseEvent(QMouseEvent*) { camera_.Release(); }

TFrmMoPhong3D::TFrmMoPhong3D(const Model& model, QWidget* parent)
    : QDialog(parent), scene_(BuildSimulationScene(model)), swatchColour_(QColor::fromRgb(SwatchStart)),
      askColour_(AskWithColourDialog) {
  setObjectName(QStringLiteral("FrmMoPhong3D"));
  setWindowTitle(UiText(TextId::MotionSimulationMenu));
  resize(StartWidth, StartHeight);

  surface_ = new SimulationSurface(scene_, camera_, this);
  surface_->setObjectName(QStringLiteral("Panel1"));

  auto* options = new QGroupBox(UiText(TextId::SimulationOptionsGroup));
  rotateBox_ = new QCheckBox(UiText(TextId::SimulationRotate));
  rotateBox_->setObjectName(QStringLiteral("CheckBox1"));
  rotateBox_->setChecked(camera_.Rotating());
  panBox_ = new QCheckBox(UiText(TextId::SimulationPan));
  panBox_->setObjectName(QStringLiteral("CheckBox3"));
  panBox_->setChecked(camera_.Panning());
  swatch_ = new QFrame;
  swatch_->setObjectName(QStringLiteral("Shape2"));
  swatch_->setMinimumHeight(24);
  PaintSwatch(*swatch_, swatchColour_);
  auto* backgroundButton = new QPushButton(UiText(TextId::SimulationBackground));
  backgroundButton->setObjectName(QStringLiteral("Button4"));
  auto* optionsLayout = new QVBoxLayout(options);
  optionsLayout->addWidget(rotateBox_);
  optionsLayout->addWidget(panBox_);
  optionsLayout->addWidget(swatch_);
  optionsLayout->addWidget(backgroundButton);

  auto* panel = new QWidget;
  panel->setFixedWidth(OptionsPanelWidth);
  auto* panelLayout = new QVBoxLayout(panel);
  panelLayout->addWidget(options);
  panelLayout->addStretch();

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(surface_, 1);
  layout->addWidget(panel);

  connect(rotateBox_, &QCheckBox::clicked, this, &TFrmMoPhong3D::RotateClicked);
  connect(panBox_, &QCheckBox::clicked, this, &TFrmMoPhong3D::PanClicked);
  connect(backgroundButton, &QPushButton::clicked, this, &TFrmMoPhong3D::ChooseBackground);
}

void TFrmMoPhong3D::RotateClicked() {
  if (rotateBox_->isChecked()) panBox_->setChecked(false);
  camera_.SetDragModes(rotateBox_->isChecked(), panBox_->isChecked());
  surface_->update();
}

void TFrmMoPhong3D::PanClicked() {
  if (panBox_->isChecked()) rotateBox_->setChecked(false);
  camera_.SetDragModes(rotateBox_->isChecked(), panBox_->isChecked());
  surface_->update();
}

void TFrmMoPhong3D::ChooseBackground() {
  const std::optional<QColor> chosen = askColour_(swatchColour_);
  if (!chosen) return;
  swatchColour_ = *chosen;
  PaintSwatch(*swatch_, swatchColour_);
  surface_->SetBackground(swatchColour_);
}

void InstallSimulationCommand(ProgramContext& program) {
  ProgramContext* p = &program;
  program.commands().Register("Mphng3D1Click", [p] {
    DialogCommand command;
    // Without an OpenGL context the window could not draw (and Qt would fail inside it), nor with
    // one too old for its shaders: say so.
    command.ready = [p] {
      QOpenGLContext probe;
      if (probe.create() && DrawsFlatFaces(probe)) return true;
      p->reporter().ShowMessageBox(GetText(TextId::SimulationNoOpenGL));
      return false;
    };
    RunDialogCommand(*p, command, [p] {
      TFrmMoPhong3D form(p->model(), p->window().DialogParent());
      form.exec();
    });
  });
}

}  // namespace quorvat
