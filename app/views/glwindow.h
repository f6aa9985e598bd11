#pragma once

#include "app/table/user_error.h"

#include <QColor>
#include <QOpenGLFunctions_2_1>
#include <QOpenGLWidget>

#include <functional>
#include <map>
#include <memory>

// The OpenGL drawing control: a widget owning a compatibility-profile context on which its
// owner draws in an OnPaint handler with plain OpenGL calls. It hides making the context
// current, resizing the viewport and bitmap-font text, and reports errors of its own.
namespace korvel::app {

class TBitmapFont;
class TglWindow;

// Errors of the control.
class TglError : public UserError {
  public:
    using UserError::UserError;
};

// Three components stored for the owner; each change repaints the control.
class Tgl3Vector {
  public:
    Tgl3Vector(TglWindow& owner, double x, double y, double z)
        : owner_(&owner), x_(x), y_(y), z_(z) {}
    double X() const { return x_; }
    double Y() const { return y_; }
    double Z() const { return z_; }
    void Set(double x, double y, double z);

  private:
    TglWindow* owner_;
    double x_, y_, z_;
};

// The last mouse event the control saw.
struct TglMouse {
    QPoint position;
    Qt::MouseButton button = Qt::NoButton;
    Qt::KeyboardModifiers modifiers;
    bool pressed = false;
};

class TglWindow : public QOpenGLWidget {
    Q_OBJECT

  public:
    explicit TglWindow(QWidget* parent = nullptr);
    ~TglWindow() override;

    // Events for the owner.
    std::function<void()> OnCreate; // the context exists; set up state and lists here
    std::function<void()> OnPaint;  // draw the frame
    std::function<void(const TglMouse&)> OnMouseDown, OnMouseUp, OnMouseMove;
    // The context could not be made or has no fixed-function pipeline.
    std::function<void(const QString&)> OnFailure;

    // A clear message when the control has no usable context (empty while it works).
    const QString& Failure() const { return failure_; }
    bool Ready() const { return functions_ != nullptr; }

    // Properties. The five capabilities live in OpenGL itself: reading asks whether it is
    // enabled, writing enables or disables it (before the context exists, they are kept and
    // applied when it is made).
    QColor BackgroundColor() const { return background_; }
    void SetBackgroundColor(const QColor& color);
    bool Blending() const { return Capability(GL_BLEND); }
    void SetBlending(bool on) { SetCapability(GL_BLEND, on); }
    bool PolygonFiltering() const { return Capability(GL_POLYGON_SMOOTH); }
    void SetPolygonFiltering(bool on) { SetCapability(GL_POLYGON_SMOOTH, on); }
    bool DepthTesting() const { return Capability(GL_DEPTH_TEST); }
    void SetDepthTesting(bool on) { SetCapability(GL_DEPTH_TEST, on); }
    bool Fog() const { return Capability(GL_FOG); }
    void SetFog(bool on) { SetCapability(GL_FOG, on); }
    bool Lighting() const { return Capability(GL_LIGHTING); }
    void SetLighting(bool on) { SetCapability(GL_LIGHTING, on); }
    Tgl3Vector& EyePosition() { return eye_; }
    Tgl3Vector& UpVector() { return up_; }
    Tgl3Vector& ViewPosition() { return viewPosition_; }
    double FOV() const { return fov_; }
    void SetFOV(double degrees);
    enum class TShadeModel { Flat, Smooth };
    TShadeModel ShadeModel() const;
    void SetShadeModel(TShadeModel model);

    bool InsidePaint() const { return insidePaint_; }
    const TglMouse& Mouse() const { return mouse_; }
    // One-shot flags for the owner's next paint: whether the scene must be compiled anew.
    void SetRebuild() { rebuild_ = true; }
    bool TakeRebuild() { return std::exchange(rebuild_, false); }
    // Fixes the control's size from its owner.
    void SizeByOwner(int width, int height);
    bool SizeSetByOwner() const { return sizeByOwner_; }

    // The fixed-function functions, for drawing from the owner's handlers (null until the
    // context exists).
    QOpenGLFunctions_2_1* Functions() const { return functions_; }
    TBitmapFont* Font() const { return font_.get(); }

    // Pass-throughs, one OpenGL call each (the context must be current: inside the handlers,
    // or between MakeCurrent and Release).
    void MatrixMode(GLenum mode) { functions_->glMatrixMode(mode); }
    void Clear(GLbitfield mask) { functions_->glClear(mask); }
    void Enable(GLenum capability) { functions_->glEnable(capability); }
    void Disable(GLenum capability) { functions_->glDisable(capability); }
    void Begin(GLenum mode) {
        functions_->glBegin(mode);
        insideBeginEnd_ = true;
    }
    void End() {
        functions_->glEnd();
        insideBeginEnd_ = false;
    }
    void Finish() { functions_->glFinish(); }
    void Rotate(double a, double x, double y, double z) { functions_->glRotated(a, x, y, z); }
    void Translate(double x, double y, double z) { functions_->glTranslated(x, y, z); }
    void Scale(double x, double y, double z) { functions_->glScaled(x, y, z); }
    void Ortho(double l, double r, double b, double t, double n, double f) {
        functions_->glOrtho(l, r, b, t, n, f);
    }
    void Vertex(double x, double y, double z) { functions_->glVertex3d(x, y, z); }
    void Color(float r, float g, float b, float a) { functions_->glColor4f(r, g, b, a); }
    void ClearColor(float r, float g, float b, float a) { functions_->glClearColor(r, g, b, a); }
    void LoadIdentity() { functions_->glLoadIdentity(); }
    void BlendFunc(GLenum source, GLenum target) { functions_->glBlendFunc(source, target); }
    void PushMatrix() { functions_->glPushMatrix(); }
    void PopMatrix() { functions_->glPopMatrix(); }
    void NewList(GLuint list, GLenum mode) { functions_->glNewList(list, mode); }
    void EndList() { functions_->glEndList(); }
    void CallList(GLuint list) { functions_->glCallList(list); }
    void ShadeModelGl(GLenum mode) { functions_->glShadeModel(mode); }
    // A 4 x 4 matrix (GL_MODELVIEW_MATRIX, GL_PROJECTION_MATRIX), column-major.
    void ReadMatrix(GLenum which, long double (&m)[16]);
    void ReadViewport(GLint (&viewport)[4]) { functions_->glGetIntegerv(GL_VIEWPORT, viewport); }
    // Text at a scene position in the current colour, from the bitmap-font lists.
    void Text(double x, double y, double z, const QString& text);

    // Makes the context current for calls outside the handlers; Release undoes it.
    void MakeCurrent();
    void Release();

    // Constants the owner needs.
    static constexpr GLenum kModelView = GL_MODELVIEW, kProjection = GL_PROJECTION,
                            kColorBufferBit = GL_COLOR_BUFFER_BIT,
                            kDepthBufferBit = GL_DEPTH_BUFFER_BIT, kDepthTest = GL_DEPTH_TEST,
                            kBlend = GL_BLEND, kSourceAlpha = GL_SRC_ALPHA,
                            kOneMinusSourceAlpha = GL_ONE_MINUS_SRC_ALPHA, kSmooth = GL_SMOOTH,
                            kLines = GL_LINES, kLineStrip = GL_LINE_STRIP,
                            kTriangleFan = GL_TRIANGLE_FAN, kCullFace = GL_CULL_FACE,
                            kCurrentRasterPosition = GL_CURRENT_RASTER_POSITION,
                            kCompile = GL_COMPILE;

  protected:
    void initializeGL() override;
    void paintGL() override;
    void resizeGL(int width, int height) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    bool Capability(GLenum capability) const;
    void SetCapability(GLenum capability, bool on);
    // After a property change outside painting: GL_INVALID_OPERATION is reported as an error;
    // the context is released and the control repainted either way.
    void CheckError();
    void DiscardErrors();
    void Fail(const QString& reason);
    void Remember(QMouseEvent* event, bool pressed);
    void ClearErrorsAfterMouse();
    void FreeContextObjects();

    QOpenGLFunctions_2_1* functions_ = nullptr;
    std::unique_ptr<TBitmapFont> font_;
    QMetaObject::Connection contextGone_;
    QString failure_;
    QColor background_ = Qt::white;
    std::map<GLenum, bool> pending_; // capabilities set before the context exists
    Tgl3Vector eye_{*this, 0, 0, 1};
    Tgl3Vector up_{*this, 0, 1, 0};
    Tgl3Vector viewPosition_{*this, 0, 0, 0};
    double fov_ = 45;
    bool insidePaint_ = false;
    bool insideBeginEnd_ = false; // between the pass-throughs Begin and End
    TglMouse mouse_;
    bool rebuild_ = true;
    bool sizeByOwner_ = false;
};

} // namespace korvel::app
