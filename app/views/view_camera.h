#pragma once

#include "app/views/scene_dimensions.h"
#include "app/views/scene_mesh.h"

#include <array>

// The view of the 3-D scene: rotation, zoom, pan and the fit of the scene into the window, the
// mouse modes that change them, and the transform the frame applies. Computed without OpenGL,
// so the drawing layer only replays it.
namespace korvel::app {

// Mouse modes with the numbers the tool buttons set.
enum class TMouseMode { Panning = 1, Zooming = 2, Rotating = 3, ZoomWindow = 4 };

// A row-major 3 x 3 rotation.
struct TMat3 {
    std::array<double, 9> m{1, 0, 0, 0, 1, 0, 0, 0, 1};
    TVec3 operator*(TVec3 v) const;
    TMat3 operator*(const TMat3& o) const;
    TMat3 Transposed() const;
    static TMat3 Rotation(double degrees, int axis); // axis 0 X, 1 Y, 2 Z (right-handed)
};

// Orthographic projection bounds.
struct TOrtho {
    double left, right, bottom, top, nearPlane, farPlane;
};

struct TRubberBand {
    double x0, y0, x1, y1; // widget pixels
};

class TViewCamera {
  public:
    // The zoom factor stays within these multiples of the fit.
    static constexpr double kMinZoom = 0.01;
    static constexpr double kMaxZoom = 100;
    static constexpr double kZoomStep = 1.4142;

    void SetScene(const TSceneDimensions& dims);
    // Size of the drawing surface in pixels; recomputes the fit scale.
    void SetViewport(int width, int height);
    int Width() const { return width_; }
    int Height() const { return height_; }

    TMouseMode Mode() const { return mode_; }
    void SetMode(TMouseMode mode) { mode_ = mode; }

    // Mouse drags with the left button, in widget pixels (y down).
    void Press(double x, double y);
    void Drag(double x, double y, bool shift);
    void Release(double x, double y);
    // The zoom window being dragged, if any.
    const TRubberBand* RubberBand() const { return banding_ ? &band_ : nullptr; }

    void ZoomIn() { SetZoom(zoom_ * kZoomStep); }
    void ZoomOut() { SetZoom(zoom_ / kZoomStep); }
    // Rotation 0, zoom 1, no pan.
    void Restart();

    const std::array<double, 3>& Angles() const { return angles_; }
    void SetAngles(const std::array<double, 3>& degrees) { angles_ = degrees; }
    double Zoom() const { return zoom_; }
    void SetZoom(double zoom);
    double FitScale() const { return fit_; }
    double Scale() const { return fit_ * zoom_; }
    TVec3 Pan() const { return pan_; }
    double CentreShift() const { return zmax_ / 2; } // along the depth axis

    // The base rotation (-90 degrees about X: the depth axis up the screen) followed by the
    // view angles about X, Y and Z.
    TMat3 Rotation() const;
    TOrtho Projection() const;
    // Widget position (pixels, y down) of a scene point, and its depth towards the viewer.
    TVec3 Project(TVec3 point) const;
    // Length in scene units that shows as `pixels` on the screen.
    double ScreenLength(double pixels) const;

  private:
    // Moves the scene by a screen displacement (pixels, y up) at the scale `scale`.
    void PanBy(double dx, double dy, double scale);

    double d_ = 0, b_ = 0, e_ = 0, zmax_ = 0;
    int width_ = 0, height_ = 0;
    double fit_ = 0;
    TMouseMode mode_ = TMouseMode::Rotating;
    std::array<double, 3> angles_{0, 0, 0};
    double zoom_ = 1;
    TVec3 pan_;
    // The drag under way.
    double x0_ = 0, y0_ = 0;
    std::array<double, 3> startAngles_{0, 0, 0};
    double startZoom_ = 1;
    TVec3 startPan_;
    bool banding_ = false;
    TRubberBand band_{};
};

} // namespace korvel::app
