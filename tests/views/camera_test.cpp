#include "app/views/view_camera.h"

#include <gtest/gtest.h>

#include <cmath>

namespace korvel::app::test {
namespace {

// A camera on a scene with D = 12.5, B = 5, E = 30, Zmax = 15, in an 850 x 650 window.
TViewCamera Camera() {
    TSceneDimensions d;
    d.D = 12.5;
    d.B = 5;
    d.E = 30;
    d.Zmax = 15;
    TViewCamera camera;
    camera.SetScene(d);
    camera.SetViewport(850, 650);
    return camera;
}

TEST(ViewCamera, FitsTheSceneAndCentresIt) {
    TViewCamera camera = Camera();
    EXPECT_DOUBLE_EQ(camera.FitScale(), std::min(800 / 50.0, 600 / 30.0));
    // The middle of the wall (depth Zmax/2) lies in the middle of the window.
    const TVec3 middle = camera.Project({0, 0, -7.5});
    EXPECT_NEAR(middle.x, 425, 1e-9);
    EXPECT_NEAR(middle.y, 325, 1e-9);
    // The depth axis points down the screen, X to the right.
    EXPECT_GT(camera.Project({0, 0, -10}).y, middle.y);
    EXPECT_GT(camera.Project({1, 0, -7.5}).x, middle.x);
    // A scene without extent keeps a zero scale rather than dividing by zero.
    TViewCamera empty;
    empty.SetScene({});
    empty.SetViewport(400, 300);
    EXPECT_EQ(empty.FitScale(), 0);
}

// At the fit the scene's width (-2D to 2D) and depth lie inside the window, whichever governs.
TEST(ViewCamera, TheFitKeepsTheWholeSceneInTheWindow) {
    struct Case {
        double D, E, Zmax;
        int width, height;
    };
    for (const Case& c :
         {Case{12.5, 30, 15, 850, 650}, Case{60, 40, 20, 900, 650}, Case{10, 80, 40, 400, 900}}) {
        TSceneDimensions d;
        d.D = c.D;
        d.B = 5;
        d.E = c.E;
        d.Zmax = c.Zmax;
        TViewCamera camera;
        camera.SetScene(d);
        camera.SetViewport(c.width, c.height);
        for (double x : {-2 * c.D, 2 * c.D}) {
            for (double z : {0.0, -c.Zmax}) {
                const TVec3 p = camera.Project({x, 0, z});
                EXPECT_GE(p.x, 0) << "D " << c.D;
                EXPECT_LE(p.x, c.width) << "D " << c.D;
                EXPECT_GE(p.y, 0) << "D " << c.D;
                EXPECT_LE(p.y, c.height) << "D " << c.D;
            }
        }
    }
}

TEST(ViewCamera, ProjectionSpansTheWindowInPixels) {
    TViewCamera camera = Camera();
    const TOrtho o = camera.Projection();
    EXPECT_DOUBLE_EQ(o.right - o.left, 850);
    EXPECT_DOUBLE_EQ(o.top - o.bottom, 650);
    EXPECT_DOUBLE_EQ(o.farPlane, 30 / 10.0 * 325 * 640);
    EXPECT_DOUBLE_EQ(o.nearPlane, -o.farPlane);
}

TEST(ViewCamera, PanningMovesTheSceneWithThePointerInAnyOrientation) {
    for (const std::array<double, 3> angles :
         {std::array<double, 3>{0, 0, 0}, std::array<double, 3>{30, 10, -50}}) {
        TViewCamera camera = Camera();
        camera.SetAngles(angles);
        camera.SetZoom(3);
        camera.SetMode(TMouseMode::Panning);
        const TVec3 point{2, 1, -4};
        const TVec3 before = camera.Project(point);
        camera.Press(100, 100);
        camera.Drag(130, 80, false);
        TVec3 after = camera.Project(point);
        EXPECT_NEAR(after.x - before.x, 30, 1e-9);
        EXPECT_NEAR(after.y - before.y, -20, 1e-9);
        // With Shift only the larger movement counts.
        camera.Drag(130, 90, true);
        after = camera.Project(point);
        EXPECT_NEAR(after.x - before.x, 30, 1e-9);
        EXPECT_NEAR(after.y - before.y, 0, 1e-9);
        camera.Drag(105, 140, true);
        after = camera.Project(point);
        EXPECT_NEAR(after.x - before.x, 0, 1e-9);
        EXPECT_NEAR(after.y - before.y, 40, 1e-9);
    }
}

TEST(ViewCamera, ZoomingStaysPositiveAndBounded) {
    TViewCamera camera = Camera();
    camera.SetMode(TMouseMode::Zooming);
    camera.Press(10, 10);
    camera.Drag(10, 10 + 325, false); // half the height down: half the zoom
    EXPECT_DOUBLE_EQ(camera.Zoom(), 0.5);
    camera.Drag(10, 10 + 650, false); // to zero
    EXPECT_DOUBLE_EQ(camera.Zoom(), TViewCamera::kMinZoom);
    camera.Drag(10, 10 + 5000, false); // below zero
    EXPECT_DOUBLE_EQ(camera.Zoom(), TViewCamera::kMinZoom);
    camera.Drag(10, -1e6, false);
    EXPECT_DOUBLE_EQ(camera.Zoom(), TViewCamera::kMaxZoom);
    // Panning after the extremes stays finite.
    camera.SetMode(TMouseMode::Panning);
    camera.Press(0, 0);
    camera.Drag(50, 50, false);
    EXPECT_TRUE(std::isfinite(camera.Pan().x) && std::isfinite(camera.Pan().z));
    // The buttons step by 1.4142 and back; Restart View resets everything.
    camera.SetZoom(1);
    camera.ZoomIn();
    EXPECT_DOUBLE_EQ(camera.Zoom(), 1.4142);
    camera.ZoomOut();
    EXPECT_DOUBLE_EQ(camera.Zoom(), 1);
    camera.SetAngles({10, 20, 30});
    camera.Restart();
    EXPECT_EQ(camera.Angles(), (std::array<double, 3>{0, 0, 0}));
    EXPECT_EQ(camera.Zoom(), 1);
    EXPECT_EQ(camera.Pan().x, 0);
    EXPECT_EQ(camera.Pan().z, 0);
}

TEST(ViewCamera, RotatingTurnsByNinetyDegreesPerWindowSize) {
    TViewCamera camera = Camera();
    camera.SetMode(TMouseMode::Rotating);
    camera.Press(0, 0);
    camera.Drag(850, 0, false); // across the width: about the vertical (depth) axis
    EXPECT_NEAR(camera.Angles()[0], 0, 1e-12);
    EXPECT_NEAR(camera.Angles()[2], 90, 1e-12);
    camera.Drag(0, 325, false); // half the height down: tilt about X
    EXPECT_NEAR(camera.Angles()[0], 45, 1e-12);
    EXPECT_NEAR(camera.Angles()[2], 0, 1e-12);
    camera.Drag(425, 65, true); // Shift: the larger of the two only
    EXPECT_NEAR(camera.Angles()[0], 0, 1e-12);
    EXPECT_NEAR(camera.Angles()[2], 45, 1e-12);
    EXPECT_NEAR(camera.Angles()[1], 0, 1e-12);
}

TEST(ViewCamera, ZoomWindowBringsTheRectangleToTheWindow) {
    TViewCamera camera = Camera();
    camera.SetMode(TMouseMode::ZoomWindow);
    // A release at the press point changes nothing.
    camera.Press(200, 150);
    ASSERT_NE(camera.RubberBand(), nullptr);
    camera.Release(200, 150);
    EXPECT_EQ(camera.RubberBand(), nullptr);
    EXPECT_EQ(camera.Zoom(), 1);
    EXPECT_EQ(camera.Pan().x, 0);
    EXPECT_EQ(camera.Pan().z, 0);
    // The scene point under the rectangle's centre ends in the window's centre.
    const double s = camera.Scale();
    const TVec3 underCentre{(250 - 425) / s, 0, (325 - 200) / s - 7.5};
    camera.Press(150, 150);
    camera.Drag(350, 250, false);
    EXPECT_EQ(camera.RubberBand()->x1, 350);
    camera.Release(350, 250);
    EXPECT_DOUBLE_EQ(camera.Zoom(), std::min(650 / 100.0, 850 / 200.0));
    const TVec3 centre = camera.Project(underCentre);
    EXPECT_NEAR(centre.x, 425, 1e-9);
    EXPECT_NEAR(centre.y, 325, 1e-9);
}

} // namespace
} // namespace korvel::app::test
