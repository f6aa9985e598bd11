#pragma once

#include "app/views/scene.h"
#include "app/views/view_camera.h"

#include <QImage>
#include <QString>
#include <QSurfaceFormat>

// Drawing the 3-D scene without a window, for pictures of calculation reports.
namespace korvel::app {

// The context the 3-D drawing needs: OpenGL 2.1 or later with the compatibility profile
// (fixed-function pipeline and display lists), a depth buffer, double buffered on screen.
QSurfaceFormat SceneSurfaceFormat();

// Empty when a suitable context can be made on this display, else the reason it cannot.
QString SceneContextProblem();

// The scene drawn as the 3-D view shows it at the camera's viewport size. Throws UserError
// with the reason when no suitable off-screen context can be made.
QImage RenderSceneImage(const TScene& scene, const TViewCamera& camera, bool axes);

} // namespace korvel::app
