#include "app/views/glwindow.h"
#include "app/views/view3d_window.h"
#include "tests/views/views_fixture.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace korvel::app::test {
namespace {

// A cantilever's deflection as its graph holds it: feet and inches, 2 in at the top, none from
// 15 ft down.
std::vector<TDeflectionPoint> Deflection() {
    std::vector<TDeflectionPoint> graph;
    for (int i = 0; i <= 50; ++i) {
        const double depth = i * 0.5;
        graph.push_back({depth, depth < 15 ? 2.0 * (1 - depth / 15) : 0.0});
    }
    return graph;
}

// The 3-D view of the bundled cantilever (English, 25 ft wall, 10 ft cut), shown at 640 x 480.
struct View3D : testing::Test {
    ExampleModel f{"cantilever-sheet-pile-sand"};
    TDlgBlock view{f.model, Deflection};

    void SetUp() override {
        view.setAttribute(Qt::WA_DeleteOnClose, false);
        view.resize(640, 480);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        ASSERT_TRUE(view.GlWindow().Failure().isEmpty()) << view.GlWindow().Failure().toStdString();
        Grab();
        ASSERT_TRUE(view.GlWindow().Ready());
    }
    QImage Grab() { return view.GlWindow().grabFramebuffer(); }
    QPoint At(TVec3 point) {
        const TVec3 p = view.Camera().Project(point);
        return {static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))};
    }
    TSceneDimensions Dims() { return ComputeSceneDimensions(f.model); }
};

void ExpectColor(const QImage& image, QPoint at, QRgb expected, int tolerance = 3) {
    ASSERT_TRUE(image.rect().contains(at)) << at.x() << "," << at.y();
    const QRgb c = image.pixel(at);
    EXPECT_NEAR(qRed(c), qRed(expected), tolerance) << at.x() << "," << at.y();
    EXPECT_NEAR(qGreen(c), qGreen(expected), tolerance) << at.x() << "," << at.y();
    EXPECT_NEAR(qBlue(c), qBlue(expected), tolerance) << at.x() << "," << at.y();
}

// A face of colour c at alpha a over the white background.
QRgb OverWhite(TColor c, double a) {
    auto mix = [a](float v) { return static_cast<int>(std::lround(255 * (a * v + 1 - a))); };
    return qRgb(mix(c.r), mix(c.g), mix(c.b));
}

TEST_F(View3D, FramebufferShowsWallAndSoilBeforeAndAfterARotation) {
    const TSceneDimensions d = Dims();
    QImage image = Grab();
    ExpectColor(image, {2, 2}, qRgb(255, 255, 255));
    // The backfill layer, translucent over the background, beside the wall.
    ExpectColor(image, At({-d.D / 2, 0, -d.H / 2}), OverWhite(LayerColor(0), 0.5));
    // Above the excavation on its side there is nothing but the background.
    ExpectColor(image, At({d.D / 2, 0, -d.H / 2}), qRgb(255, 255, 255));

    // Turned to look at the excavation face of the wall: the dark p-y element faces.
    view.Camera().SetAngles({0, 0, -90});
    image = Grab();
    ExpectColor(image, At({d.T / 2, 2.5 * d.W, -d.H / 2}), qRgb(64, 64, 64));
    ExpectColor(image, {2, 2}, qRgb(255, 255, 255));
}

TEST_F(View3D, AxisLabelsAreDrawnFromTheFont) {
    const TVec3 end{view.Camera().ScreenLength(80), 0, 0};
    const QImage image = Grab();
    const QPoint p = At(end);
    int blue = 0;
    for (int x = p.x() + 1; x <= p.x() + 10; ++x)
        for (int y = p.y() - 12; y <= p.y() - 2; ++y) {
            const QRgb c = image.pixel(x, y);
            if (qBlue(c) > 200 && qRed(c) < 60 && qGreen(c) < 60) ++blue;
        }
    EXPECT_GT(blue, 5); // the "X" beside the end of the blue axis
}

TEST_F(View3D, DeformedShapeBendsTheWallByTheFactor) {
    const TSceneDimensions d = Dims();
    view.SetItem(TSceneItem::SoilLayers, false);
    view.Camera().SetAngles({90, 0, 0}); // from above: the bent wall spreads across X
    Grab();
    // A factor that moves the top 120 pixels towards the excavation.
    const double factor = 120 / (view.Camera().Scale() * 2.0 / 12);
    const double y = 2.5 * d.W; // the middle of a unit, clear of the X axis
    const QPoint halfway = At({60 / view.Camera().Scale(), y, 0});
    const QPoint backfill = At({-60 / view.Camera().Scale(), y, 0});
    ExpectColor(Grab(), halfway, qRgb(255, 255, 255));
    view.SetFactor(factor);
    view.SetDeformed(true);
    QImage image = Grab();
    ExpectColor(image, halfway, qRgb(64, 64, 64));
    ExpectColor(image, backfill, qRgb(255, 255, 255));
    // Off again: the straight wall.
    view.SetDeformed(false);
    ExpectColor(Grab(), halfway, qRgb(255, 255, 255));
}

TEST_F(View3D, DraggingWithTheMouseRotatesTheScene) {
    const QImage before = Grab();
    view.SetMouseMode(TMouseMode::Rotating);
    QWidget* gl = &view.GlWindow();
    QTest::mousePress(gl, Qt::LeftButton, {}, QPoint(100, 200));
    QTest::mouseMove(gl, QPoint(260, 200));
    QTest::mouseRelease(gl, Qt::LeftButton, {}, QPoint(260, 200));
    EXPECT_NEAR(view.Camera().Angles()[2], 160 * 90.0 / gl->width(), 1e-9);
    EXPECT_NE(Grab(), before);
    view.RestartView();
    EXPECT_EQ(Grab(), before);
}

TEST_F(View3D, SwitchingAnItemRedrawsWithoutIt) {
    const TSceneDimensions d = Dims();
    view.SetItem(TSceneItem::SoilLayers, false);
    ExpectColor(Grab(), At({-d.D / 2, 0, -d.H / 2}), qRgb(255, 255, 255));
    view.ToggleItem(TSceneItem::SoilLayers);
    ExpectColor(Grab(), At({-d.D / 2, 0, -d.H / 2}), OverWhite(LayerColor(0), 0.5));
}

TEST_F(View3D, ControlPropertiesAreOpenGLState) {
    TglWindow& gl = view.GlWindow();
    EXPECT_TRUE(gl.Blending());
    EXPECT_FALSE(gl.Fog());
    gl.SetFog(true);
    EXPECT_TRUE(gl.Fog());
    gl.SetFog(false);
    gl.SetShadeModel(TglWindow::TShadeModel::Flat);
    EXPECT_EQ(gl.ShadeModel(), TglWindow::TShadeModel::Flat);
    gl.SetShadeModel(TglWindow::TShadeModel::Smooth);
    // A property changed between Begin and End is refused with OpenGL's own complaint.
    gl.MakeCurrent();
    gl.Begin(TglWindow::kLines);
    try {
        gl.SetBlending(false);
        ADD_FAILURE() << "no error";
    } catch (const TglError& e) {
        EXPECT_EQ(e.message(),
                  QStringLiteral("operation cannot be performed between glBegin and glEnd"));
    }
    gl.MakeCurrent();
    gl.End();
    gl.Release();
    EXPECT_TRUE(gl.Blending());
}

TEST(View3DContext, NoFixedFunctionContextShowsAMessageInsteadOfTheScene) {
    ExampleModel f("cantilever-sheet-pile-sand");
    TDlgBlock view(f.model, {});
    view.setAttribute(Qt::WA_DeleteOnClose, false);
    QSurfaceFormat core;
    core.setVersion(3, 3);
    core.setProfile(QSurfaceFormat::CoreProfile);
    core.setDepthBufferSize(24);
    view.GlWindow().setFormat(core);
    view.resize(400, 300);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QTRY_VERIFY(!view.GlWindow().Failure().isEmpty());
    auto* label = view.findChild<QLabel*>(QStringLiteral("SceneFailure"));
    ASSERT_NE(label, nullptr);
    QTRY_VERIFY(label->isVisible());
    EXPECT_TRUE(label->text().contains(QStringLiteral("OpenGL 2.1")));
    EXPECT_FALSE(view.GlWindow().Ready());
}

} // namespace
} // namespace korvel::app::test
