#include "app/views/view_camera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace korvel::app {
namespace {

constexpr double kBaseTilt = -90; // the depth axis becomes vertical

TMat3 BaseRotation() {
    return TMat3::Rotation(kBaseTilt, 0);
}

// a / b, or 0 when b is 0.
double Ratio(double a, double b) {
    return b != 0 ? a / b : 0;
}

} // namespace

TVec3 TMat3::operator*(TVec3 v) const {
    return {m[0] * v.x + m[1] * v.y + m[2] * v.z, m[3] * v.x + m[4] * v.y + m[5] * v.z,
            m[6] * v.x + m[7] * v.y + m[8] * v.z};
}

TMat3 TMat3::operator*(const TMat3& o) const {
    TMat3 r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[3 * i + j] =
                m[3 * i] * o.m[j] + m[3 * i + 1] * o.m[3 + j] + m[3 * i + 2] * o.m[6 + j];
    return r;
}

TMat3 TMat3::Transposed() const {
    return {{m[0], m[3], m[6], m[1], m[4], m[7], m[2], m[5], m[8]}};
}

TMat3 TMat3::Rotation(double degrees, int axis) {
    const double a = degrees * std::numbers::pi / 180;
    const double c = std::cos(a), s = std::sin(a);
    switch (axis) {
    case 0:
        return {{1, 0, 0, 0, c, -s, 0, s, c}};
    case 1:
        return {{c, 0, s, 0, 1, 0, -s, 0, c}};
    default:
        return {{c, -s, 0, s, c, 0, 0, 0, 1}};
    }
}

void TViewCamera::SetScene(const TSceneDimensions& dims) {
    d_ = dims.D;
    b_ = dims.B;
    e_ = dims.E;
    zmax_ = dims.Zmax;
    SetViewport(width_, height_);
}

void TViewCamera::SetViewport(int width, int height) {
    width_ = width;
    height_ = height;
    // The scene spans 4D across the wall (-2D to 2D), so that whole width goes into the window;
    // fitting only 2D showed a wide scene (a far surcharge, a soldier pile) at twice the window
    // width. A window smaller than the margins keeps a scale of 0 and shows nothing.
    fit_ = std::max(0.0, std::min(Ratio(width - 50, 4 * d_), Ratio(height - 50, e_)));
}

void TViewCamera::SetZoom(double zoom) {
    if (std::isfinite(zoom)) zoom_ = std::clamp(zoom, kMinZoom, kMaxZoom);
}

void TViewCamera::Restart() {
    angles_ = {0, 0, 0};
    zoom_ = 1;
    pan_ = {};
}

void TViewCamera::Press(double x, double y) {
    x0_ = x;
    y0_ = y;
    startAngles_ = angles_;
    startZoom_ = zoom_;
    startPan_ = pan_;
    banding_ = mode_ == TMouseMode::ZoomWindow;
    band_ = {x, y, x, y};
}

void TViewCamera::PanBy(double dx, double dy, double scale) {
    // The inverse of the current rotation takes the screen displacement into the scene, so the
    // scene follows the pointer in every orientation.
    if (scale <= 0) return;
    pan_ = startPan_ + (1 / scale) * (Rotation().Transposed() * TVec3{dx, dy, 0});
}

void TViewCamera::Drag(double x, double y, bool shift) {
    switch (mode_) {
    case TMouseMode::Panning: {
        double dx = x - x0_, dy = y0_ - y;
        if (shift) (std::abs(dx) >= std::abs(dy) ? dy : dx) = 0;
        PanBy(dx, dy, Scale());
        break;
    }
    case TMouseMode::Zooming:
        if (height_ > 0) SetZoom(startZoom_ * (1 - (y - y0_) / height_));
        break;
    case TMouseMode::Rotating: {
        if (width_ <= 0 || height_ <= 0) break;
        double a = (y - y0_) * 90 / height_;
        double b = (x - x0_) * 90 / width_;
        if (shift) (std::abs(a) >= std::abs(b) ? b : a) = 0;
        const TVec3 v = BaseRotation().Transposed() * TVec3{a, b, 0};
        const double length = std::hypot(a, b);
        const TVec3 turn = Length(v) > 0 ? (length / Length(v)) * v : v;
        angles_ = {startAngles_[0] + turn.x, startAngles_[1] + turn.y, startAngles_[2] + turn.z};
        break;
    }
    case TMouseMode::ZoomWindow:
        band_.x1 = x;
        band_.y1 = y;
        break;
    }
}

void TViewCamera::Release(double x, double y) {
    if (!banding_) return;
    banding_ = false;
    band_.x1 = x;
    band_.y1 = y;
    const double w = std::abs(band_.x1 - band_.x0), h = std::abs(band_.y1 - band_.y0);
    if (w < 1 || h < 1) return; // a click, or a line: nothing to zoom into
    const double cx = (band_.x0 + band_.x1) / 2, cy = (band_.y0 + band_.y1) / 2;
    PanBy(width_ / 2.0 - cx, cy - height_ / 2.0, fit_ * startZoom_);
    SetZoom(startZoom_ * std::min(height_ / h, width_ / w));
}

TMat3 TViewCamera::Rotation() const {
    return BaseRotation() * TMat3::Rotation(angles_[0], 0) * TMat3::Rotation(angles_[1], 1) *
           TMat3::Rotation(angles_[2], 2);
}

TOrtho TViewCamera::Projection() const {
    const double w = width_, h = height_;
    TOrtho o{};
    double half = 0;
    if (w <= h) {
        half = w / 2;
        o = {-half, half, -half * Ratio(h, w), half * Ratio(h, w), 0, 0};
    } else {
        half = h / 2;
        o = {-half * Ratio(w, h), half * Ratio(w, h), -half, half, 0, 0};
    }
    const double span = std::min(2 * d_, 2 * b_);
    const double depth = span > 0 ? e_ / span * half * 640 : half;
    o.nearPlane = -depth;
    o.farPlane = depth;
    return o;
}

TVec3 TViewCamera::Project(TVec3 p) const {
    const TVec3 eye = Rotation() * (Scale() * (p + TVec3{0, 0, CentreShift()} + pan_));
    return {width_ / 2.0 + eye.x, height_ / 2.0 - eye.y, eye.z};
}

double TViewCamera::ScreenLength(double pixels) const {
    return Scale() > 0 ? pixels / Scale() : 0;
}

} // namespace korvel::app
