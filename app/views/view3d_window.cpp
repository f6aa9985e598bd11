/*
 * Shows the model as an OpenGL scene in a TglWindow, with a QStackedLayout swapping in a text
 * label when the GL window reports a failure. The GL window's callbacks drive it. Create makes the
 * renderer and marks a rebuild, and Paint rebuilds and compiles the scene when marked, then draws
 * a frame. Left-button drags move the TViewCamera. Switch setters store the change, mark a rebuild
 * and repaint, and all but SetFactor emit switchesChanged. Camera commands only repaint, leaving
 * the compiled scene as it is.
 */
#include "app/views/view3d_window.h"

#include "app/views/deformed_shape_dialog.h"
#include "app/views/gl_scene_renderer.h"
#include "app/views/glwindow.h"

#include <QGuiApplication>
#include <QLabel>
#include <QStackedLayout>

namespace korvel::app {

TDlgBlock::TDlgBlock(const TProgramData& model, TDeflectionSource deflection, QWidget* parent)
    : QWidget(parent), model_(model), deflection_(std::move(deflection)), gl_(new TglWindow(this)),
      failure_(new QLabel(this)), stack_(new QStackedLayout(this)) {
    setObjectName(QStringLiteral("View3D"));
    setWindowTitle(QStringLiteral("3-D View"));
    setAttribute(Qt::WA_DeleteOnClose);
    gl_->setObjectName(QStringLiteral("Scene"));
    failure_->setObjectName(QStringLiteral("SceneFailure"));
    failure_->setWordWrap(true);
    failure_->setAlignment(Qt::AlignCenter);
    failure_->setMargin(24);
    stack_->setContentsMargins(0, 0, 0, 0);
    stack_->addWidget(gl_);
    stack_->addWidget(failure_);
    gl_->OnCreate = [this] { Create(); };
    gl_->OnPaint = [this] { Paint(); };
    gl_->OnMouseDown = [this](const TglMouse& m) { MouseDown(m); };
    gl_->OnMouseMove = [this](const TglMouse& m) { MouseMove(m); };
    gl_->OnMouseUp = [this](const TglMouse& m) { MouseUp(m); };
    gl_->OnFailure = [this](const QString& message) { ShowFailure(message); };
    resize(sizeHint());
}

TDlgBlock::~TDlgBlock() {
    if (deformedDialog_) deformedDialog_->close();
    // The display lists belong to the window's context.
    if (renderer_ && gl_->Ready()) {
        gl_->MakeCurrent();
        renderer_.reset();
        gl_->Release();
    }
}

void TDlgBlock::ShowFailure(const QString& message) {
    failure_->setText(message);
    stack_->setCurrentWidget(failure_);
}

void TDlgBlock::Create() {
    renderer_ = std::make_unique<TSceneRenderer>(*gl_->Functions());
    gl_->SetRebuild();
}

void TDlgBlock::Paint() {
    if (!renderer_) return;
    // Set on each frame so that a resized window refits the scene.
    camera_.SetViewport(gl_->width(), gl_->height());
    if (gl_->TakeRebuild()) {
        // Compiling a large bent wall takes a moment.
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        const TScene scene =
            BuildScene(model_, switches_,
                       switches_.deformed ? deflection_() : std::vector<TDeflectionPoint>{});
        // Scene dimensions reach the camera before compiling, since Compile is given the camera
        // and its fit depends on them.
        camera_.SetScene(scene.dims);
        renderer_->Compile(scene, camera_, gl_->Font());
        QGuiApplication::restoreOverrideCursor();
    }
    renderer_->Frame(camera_, switches_.axes);
}

void TDlgBlock::Rebuild() {
    gl_->SetRebuild();
    gl_->update();
}

void TDlgBlock::SetItem(TSceneItem item, bool on) {
    switches_.Set(item, on);
    Rebuild();
    emit switchesChanged();
}

bool TDlgBlock::DeformedAvailable() const {
    // One point cannot make a line, so at least two are needed; the source is called again on
    // every check.
    return deflection_ && deflection_().size() > 1;
}

void TDlgBlock::SetDeformed(bool on) {
    switches_.deformed = on;
    Rebuild();
    emit switchesChanged();
}

void TDlgBlock::SetUndeformed(bool on) {
    switches_.undeformed = on;
    Rebuild();
    emit switchesChanged();
}

void TDlgBlock::SetFactor(double factor) {
    switches_.factor = factor;
    // Unlike the other setters, this one emits no switchesChanged.
    Rebuild();
}

void TDlgBlock::ShowDeformedShape() {
    // QPointer becomes null once the dialog is destroyed, so a new one is made then.
    if (!deformedDialog_) deformedDialog_ = new TDlgDeformedShape(*this, this);
    deformedDialog_->show();
    deformedDialog_->raise();
    deformedDialog_->activateWindow();
}

TDlgDeformedShape* TDlgBlock::DeformedShapeDialog() const {
    return deformedDialog_;
}

void TDlgBlock::ZoomIn() {
    camera_.ZoomIn();
    gl_->update();
}

void TDlgBlock::ZoomOut() {
    camera_.ZoomOut();
    gl_->update();
}

void TDlgBlock::RestartView() {
    camera_.Restart();
    gl_->update();
}

void TDlgBlock::MouseDown(const TglMouse& m) {
    if (m.button != Qt::LeftButton) return;
    dragging_ = true;
    camera_.Press(m.position.x(), m.position.y());
}

void TDlgBlock::MouseMove(const TglMouse& m) {
    if (!dragging_) return;
    camera_.Drag(m.position.x(), m.position.y(), m.modifiers.testFlag(Qt::ShiftModifier));
    gl_->update();
}

void TDlgBlock::MouseUp(const TglMouse& m) {
    // Only the left button's release ends a drag, and only a drag that was started.
    if (m.button != Qt::LeftButton || !dragging_) return;
    dragging_ = false;
    camera_.Release(m.position.x(), m.position.y());
    gl_->update();
}

QSize TDlgBlock::sizeHint() const {
    return {820, 620};
}

} // namespace korvel::app
