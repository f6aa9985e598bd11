#pragma once

#include "app/views/scene.h"
#include "app/views/view_camera.h"

#include <QOpenGLFunctions_2_1>
#include <QString>

// The thin OpenGL layer under the 3-D scene: compiles the scene's meshes into display lists
// and draws a frame with the camera's transform, the axes and the zoom window. Works in any
// current compatibility-profile context (the window's, or an off-screen one).
namespace korvel::app {

class TBitmapFont;

class TSceneRenderer {
  public:
    explicit TSceneRenderer(QOpenGLFunctions_2_1& gl) : gl_(gl) {}
    ~TSceneRenderer(); // the context must be current
    TSceneRenderer(const TSceneRenderer&) = delete;
    TSceneRenderer& operator=(const TSceneRenderer&) = delete;

    // Context set-up: white clear colour, the projection, and the scene compiled anew.
    void Compile(const TScene& scene, const TViewCamera& camera, TBitmapFont* font);
    void Frame(const TViewCamera& camera, bool axes);

  private:
    void SetProjection(const TViewCamera& camera);
    void CompileMesh(unsigned list, const TMesh& mesh, bool translucent);
    void DrawAxes(const TViewCamera& camera);
    void DrawRubberBand(const TViewCamera& camera);

    QOpenGLFunctions_2_1& gl_;
    TBitmapFont* font_ = nullptr;
    unsigned lists_ = 0; // six lists; list 2 the wall and symbols, list 5 soil and water
};

// Bitmap-font display lists for the Latin-1 characters, built from a system font.
class TBitmapFont {
  public:
    explicit TBitmapFont(QOpenGLFunctions_2_1& gl);
    ~TBitmapFont(); // the context must be current
    TBitmapFont(const TBitmapFont&) = delete;
    TBitmapFont& operator=(const TBitmapFont&) = delete;

    // Draws the text at a scene position in the current colour.
    void Text(double x, double y, double z, const QString& text);
    unsigned Base() const { return base_; }

  private:
    QOpenGLFunctions_2_1& gl_;
    unsigned base_ = 0;
};

// The fixed-function functions of the current context, or null (with the reason) when it is
// not a compatibility context of version 2.1 or later.
QOpenGLFunctions_2_1* CompatibilityFunctions(QString* reason);

} // namespace korvel::app
