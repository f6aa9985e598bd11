/*
 * Makes a hidden OpenGL context to check whether the scene can be drawn and to render it into an
 * image. TOffscreenContext creates the surface and context with SceneSurfaceFormat, makes the
 * context current and fetches the compatibility functions. On failure it stores a message instead.
 * SceneContextProblem returns that message, and RenderSceneImage throws it as a UserError.
 * Rendering binds a framebuffer sized to the camera, compiles and draws the scene with
 * TSceneRenderer, and reads the pixels back.
 */
#include "app/views/offscreen_scene.h"

#include "app/table/user_error.h"
#include "app/views/gl_scene_renderer.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>

#include <memory>

namespace korvel::app {
namespace {

const QString kNoContext = QStringLiteral(
    "No OpenGL context could be made on this display. The 3-D view needs OpenGL 2.1 with the "
    "compatibility profile (for example Mesa); over a remote connection without OpenGL, run "
    "the program on a display that has it.");

// A current off-screen context, or the reason there is none.
struct TOffscreenContext {
    QOffscreenSurface surface;
    QOpenGLContext context;
    QOpenGLFunctions_2_1* functions = nullptr;
    QString problem;

    TOffscreenContext() {
        const QSurfaceFormat format = SceneSurfaceFormat();
        surface.setFormat(format);
        surface.create();
        context.setFormat(format);
        // Evaluated in order, so the context is made current only after both the surface and the
        // context exist.
        if (!surface.isValid() || !context.create() || !context.makeCurrent(&surface)) {
            problem = kNoContext;
            return;
        }
        QString reason;
        functions = CompatibilityFunctions(&reason);
        if (!functions) problem = kNoContext + QStringLiteral("\n") + reason;
    }
    ~TOffscreenContext() {
        // Runs before the members are destroyed.
        if (context.isValid()) context.doneCurrent();
    }
};

} // namespace

QSurfaceFormat SceneSurfaceFormat() {
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setVersion(2, 1);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    // A depth buffer for depth testing, and 8 bits for each colour channel.
    format.setDepthBufferSize(24);
    format.setRedBufferSize(8);
    format.setGreenBufferSize(8);
    format.setBlueBufferSize(8);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    return format;
}

QString SceneContextProblem() {
    // A context is built and discarded only to learn whether one can be made.
    TOffscreenContext offscreen;
    return offscreen.problem;
}

QImage RenderSceneImage(const TScene& scene, const TViewCamera& camera, bool axes) {
    TOffscreenContext offscreen;
    if (!offscreen.functions) throw UserError(offscreen.problem);
    QOpenGLFunctions_2_1& gl = *offscreen.functions;
    // The depth attachment lets depth testing work in the picture.
    QOpenGLFramebufferObject target(camera.Width(), camera.Height(),
                                    QOpenGLFramebufferObject::Depth);
    if (!target.isValid() || !target.bind())
        throw UserError(QStringLiteral("An off-screen picture of %1 x %2 pixels could not be made.")
                            .arg(camera.Width())
                            .arg(camera.Height()));
    gl.glViewport(0, 0, camera.Width(), camera.Height());
    QImage image;
    {
        // The renderer and the font free their display lists while the context is current.
        TBitmapFont font(gl);
        TSceneRenderer renderer(gl);
        renderer.Compile(scene, camera, &font);
        renderer.Frame(camera, axes);
        // All drawing completes before the pixels are read.
        gl.glFinish();
        image = target.toImage();
    }
    target.release();
    return image;
}

} // namespace korvel::app
