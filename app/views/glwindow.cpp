/*
 * Implements the OpenGL drawing control. It asks for the scene surface format, keeps capability
 * settings made before the context exists in pending_, applies them in initializeGL, and then runs
 * the owner's OnCreate, OnPaint and mouse handlers. Property getters and setters make the context
 * current only when called outside painting, and release it afterwards. CheckError turns a call
 * made between Begin and End into a TglError. If the context never appears, a failure message goes
 * to OnFailure. If the context is destroyed, the functions and font are dropped, so the guarded
 * members stop calling OpenGL.
 */
#include "app/views/glwindow.h"

#include "app/views/gl_scene_renderer.h"
#include "app/views/offscreen_scene.h"

#include <QMouseEvent>
#include <QOpenGLContext>
#include <QTimer>

namespace korvel::app {
namespace {

const QString kNoContext = QStringLiteral(
    "The 3-D view cannot be shown: no OpenGL context could be made on this display. It needs "
    "OpenGL 2.1 with the compatibility profile (for example Mesa); over a remote connection "
    "without OpenGL, run the program on a display that has it.");

} // namespace

void Tgl3Vector::Set(double x, double y, double z) {
    x_ = x;
    y_ = y;
    z_ = z;
    // Repaints on every call, even when the values are unchanged.
    owner_->update();
}

TglWindow::TglWindow(QWidget* parent) : QOpenGLWidget(parent) {
    // Set before the widget is first shown, because the context is made from this format then.
    setFormat(SceneSurfaceFormat());
    // The scene covers the whole surface.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    // Blending and depth testing start enabled. They are applied in initializeGL, together with
    // any SetCapability calls made before then.
    pending_[GL_BLEND] = true;
    pending_[GL_DEPTH_TEST] = true;
}

TglWindow::~TglWindow() {
    // The base class destroys the context after this part of the object is gone.
    disconnect(contextGone_);
    FreeContextObjects();
}

void TglWindow::FreeContextObjects() {
    // There is nothing to free without a font, and nothing to make current without a valid
    // context.
    if (!font_ || !isValid()) return;
    makeCurrent();
    font_.reset();
    doneCurrent();
}

void TglWindow::showEvent(QShowEvent* event) {
    QOpenGLWidget::showEvent(event);
    // A context that could not be created never reaches initializeGL.
    QTimer::singleShot(0, this, [this] {
        if (isVisible() && !isValid() && failure_.isEmpty()) Fail(kNoContext);
    });
}

void TglWindow::Fail(const QString& reason) {
    failure_ = reason;
    if (OnFailure) OnFailure(failure_);
}

void TglWindow::initializeGL() {
    QString reason;
    functions_ = CompatibilityFunctions(&reason);
    if (!functions_) {
        Fail(kNoContext + QStringLiteral("\n") + reason);
        return;
    }
    // After this fires, Ready() is false and the guarded members skip OpenGL until a context is
    // initialized again.
    contextGone_ = connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, [this] {
        FreeContextObjects();
        functions_ = nullptr;
    });
    for (const auto& [capability, on] : pending_)
        on ? functions_->glEnable(capability) : functions_->glDisable(capability);
    // Once the context exists, reads and writes go straight to OpenGL, so the stored values are no
    // longer needed.
    pending_.clear();
    // Made before OnCreate so the owner can already use Font() and Text there.
    font_ = std::make_unique<TBitmapFont>(*functions_);
    if (OnCreate) OnCreate();
    DiscardErrors();
}

void TglWindow::paintGL() {
    if (!functions_) return;
    // While this is set, property setters neither make current nor release the context that
    // painting relies on.
    insidePaint_ = true;
    if (OnPaint) OnPaint();
    insidePaint_ = false;
    DiscardErrors();
    functions_->glFlush();
}

void TglWindow::resizeGL(int width, int height) {
    if (functions_) functions_->glViewport(0, 0, width, height);
}

void TglWindow::MakeCurrent() {
    // Calls makeCurrent only when another context, or none, is current.
    if (QOpenGLContext::currentContext() != context()) makeCurrent();
}

void TglWindow::Release() {
    doneCurrent();
}

void TglWindow::DiscardErrors() {
    // glGetError may not be called between glBegin and glEnd.
    if (!functions_ || insideBeginEnd_) return;
    // Bounded: a context that is lost can report an error forever.
    for (int i = 0; i < 32 && functions_->glGetError() != GL_NO_ERROR; ++i) {
    }
}

void TglWindow::CheckError() {
    // Between glBegin and glEnd OpenGL cannot even report the error (glGetError itself is
    // refused there), so the control remembers that it is inside.
    GLenum error = insideBeginEnd_ ? GL_INVALID_OPERATION : GL_NO_ERROR;
    if (functions_ && !insideBeginEnd_) {
        error = functions_->glGetError();
        DiscardErrors();
    }
    // The paint context must stay current until paintGL returns.
    if (!insidePaint_) Release();
    update();
    // Thrown after release and repaint, so the context is already released when the caller catches
    // it.
    if (error == GL_INVALID_OPERATION)
        throw TglError(QStringLiteral("operation cannot be performed between glBegin and glEnd"));
}

bool TglWindow::Capability(GLenum capability) const {
    if (!functions_) {
        // Without a context, only stored entries count. For example, GL_BLEND reads true from the
        // constructor, while GL_FOG reads false.
        const auto it = pending_.find(capability);
        return it != pending_.end() && it->second;
    }
    // MakeCurrent and Release are non-const.
    auto* self = const_cast<TglWindow*>(this);
    if (!insidePaint_) self->MakeCurrent();
    const bool on = functions_->glIsEnabled(capability) == GL_TRUE;
    if (!insidePaint_) self->Release();
    return on;
}

void TglWindow::SetCapability(GLenum capability, bool on) {
    if (!functions_) {
        pending_[capability] = on;
        return;
    }
    if (!insidePaint_) MakeCurrent();
    // Inside Begin/End the call is skipped, and CheckError then throws.
    if (!insideBeginEnd_) on ? functions_->glEnable(capability) : functions_->glDisable(capability);
    CheckError();
}

void TglWindow::SetBackgroundColor(const QColor& color) {
    background_ = color;
    update();
}

void TglWindow::SetFOV(double degrees) {
    fov_ = degrees;
    update();
}

TglWindow::TShadeModel TglWindow::ShadeModel() const {
    if (!functions_) return TShadeModel::Smooth;
    auto* self = const_cast<TglWindow*>(this);
    if (!insidePaint_) self->MakeCurrent();
    GLint mode = GL_SMOOTH;
    functions_->glGetIntegerv(GL_SHADE_MODEL, &mode);
    if (!insidePaint_) self->Release();
    // Any mode other than GL_SMOOTH is reported as Flat.
    return mode == GL_SMOOTH ? TShadeModel::Smooth : TShadeModel::Flat;
}

void TglWindow::SetShadeModel(TShadeModel model) {
    // Unlike capabilities, the model is not stored when there is no context.
    if (!functions_) return;
    if (!insidePaint_) MakeCurrent();
    if (!insideBeginEnd_)
        functions_->glShadeModel(model == TShadeModel::Smooth ? GL_SMOOTH : GL_FLAT);
    CheckError();
}

void TglWindow::SizeByOwner(int width, int height) {
    resize(width, height);
    sizeByOwner_ = true;
}

// Needs a current context with functions_ set. Doubles are widened to long double.
void TglWindow::ReadMatrix(GLenum which, long double (&m)[16]) {
    GLdouble values[16] = {};
    functions_->glGetDoublev(which, values);
    for (int i = 0; i < 16; ++i)
        m[i] = values[i];
}

void TglWindow::Text(double x, double y, double z, const QString& text) {
    if (font_) font_->Text(x, y, z, text);
}

void TglWindow::Remember(QMouseEvent* event, bool pressed) {
    mouse_.position = event->position().toPoint();
    // Qt reports NoButton for move events.
    mouse_.button = event->button();
    mouse_.modifiers = event->modifiers();
    mouse_.pressed = pressed;
}

void TglWindow::ClearErrorsAfterMouse() {
    // During painting the context belongs to paintGL.
    if (!functions_ || insidePaint_) return;
    MakeCurrent();
    DiscardErrors();
    Release();
}

void TglWindow::mousePressEvent(QMouseEvent* event) {
    Remember(event, true);
    if (OnMouseDown) OnMouseDown(mouse_);
    ClearErrorsAfterMouse();
}

void TglWindow::mouseReleaseEvent(QMouseEvent* event) {
    Remember(event, false);
    if (OnMouseUp) OnMouseUp(mouse_);
    ClearErrorsAfterMouse();
}

void TglWindow::mouseMoveEvent(QMouseEvent* event) {
    // A move keeps the pressed state of the last press or release.
    Remember(event, mouse_.pressed);
    if (OnMouseMove) OnMouseMove(mouse_);
    ClearErrorsAfterMouse();
}

} // namespace korvel::app
