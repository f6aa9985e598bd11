// The geometry views in the main window: the side view, the 3-D view with its "Show 3DView"
// menu and buttons, and the deformed shape. The 3-D view needs an OpenGL context (an X display
// with OpenGL: xvfb-run); without one these tests fail.
#include "app/views/offscreen_scene.h"
#include "app/views/side_view_window.h"
#include "app/views/view3d_window.h"
#include "tests/main/main_form_fixture.h"
#include "tests/support/opengl_driver.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>

namespace korvel::test {
namespace {

class ViewWiring : public MainFormTest {
  protected:
    void SetUp() override {
        const QString problem = app::SceneContextProblem();
        ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
        KeepOpenGLDriversLoaded();
    }
    void openExample() {
        prompts().openNames = {copyExample(QStringLiteral("cantilever-sheet-pile-sand.kv5d"),
                                           QStringLiteral("wall.kv5d"))};
        trigger("actFileOpen");
    }
    app::TDlgBlock* view3D() { return form().findChild<app::TDlgBlock*>(); }
    bool menuVisible() {
        return form()
            .findChild<QMenu*>(QStringLiteral("menuShow3DView"))
            ->menuAction()
            ->isVisible();
    }
};

TEST_F(ViewWiring, WallGeometryCommandOpensTheSideViewOfTheModel) {
    openExample();
    // The command itself (its menu item waits for results, a rule of its own).
    emit action("actViewGeometry")->triggered();
    auto* side = form().findChild<app::TDlgSideView*>();
    ASSERT_NE(side, nullptr);
    ASSERT_TRUE(side->View().has_value());
    EXPECT_DOUBLE_EQ(side->View()->L, 300); // the open model's wall, in inches
    emit action("actViewGeometry")->triggered();
    EXPECT_EQ(form().findChildren<app::TDlgSideView*>().size(), 1);
}

TEST_F(ViewWiring, ThreeDViewShowsItsMenuAndButtonsWhileOpen) {
    openExample();
    EXPECT_FALSE(menuVisible());
    EXPECT_FALSE(action("act3DRotating")->isVisible());
    trigger("act3DView");
    app::TDlgBlock* view = view3D();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(form().MdiArea().activeSubWindow()->windowTitle(), QStringLiteral("3-D View"));
    EXPECT_TRUE(menuVisible());
    for (const char* name :
         {"act3DPanning", "act3DZoomWindow", "act3DZooming", "act3DRotating", "act3DZoomIn",
          "act3DZoomOut", "act3DRestartView", "act3DDeformedShape"})
        EXPECT_TRUE(action(name)->isVisible()) << name;
    // The menu's check marks follow the view's switches, and its items switch them.
    EXPECT_TRUE(action("act3DShowSoil")->isChecked());
    trigger("act3DShowSoil");
    EXPECT_FALSE(view->Item(app::TSceneItem::SoilLayers));
    EXPECT_FALSE(action("act3DShowSoil")->isChecked());
    trigger("act3DShowSoil");
    EXPECT_TRUE(view->Item(app::TSceneItem::SoilLayers));
    // The buttons set the mouse mode and zoom.
    EXPECT_EQ(view->Camera().Mode(), app::TMouseMode::Rotating);
    trigger("act3DPanning");
    EXPECT_EQ(view->Camera().Mode(), app::TMouseMode::Panning);
    trigger("act3DZoomIn");
    EXPECT_DOUBLE_EQ(view->Camera().Zoom(), 1.4142);
    trigger("act3DRestartView");
    EXPECT_DOUBLE_EQ(view->Camera().Zoom(), 1);
    // Closing the view hides the menu and the buttons again.
    form().MdiArea().activeSubWindow()->close();
    QTRY_VERIFY(view3D() == nullptr);
    EXPECT_FALSE(menuVisible());
    EXPECT_FALSE(action("act3DZoomIn")->isVisible());
}

TEST_F(ViewWiring, DeformedShapeNeedsTheDeflectionOfARun) {
    openExample();
    trigger("act3DView");
    ASSERT_NE(view3D(), nullptr);
    EXPECT_FALSE(action("act3DDeformedShape")->isEnabled());
    trigger("actRunAnalysis");
    EXPECT_TRUE(action("act3DDeformedShape")->isEnabled());
    EXPECT_TRUE(view3D()->DeformedAvailable());
    trigger("act3DDeformedShape");
    EXPECT_NE(view3D()->DeformedShapeDialog(), nullptr);
    // A new model has no results: the deformed shape goes.
    prompts().answers = {TScriptedPrompts::TAnswer::No};
    trigger("actFileNew");
    EXPECT_FALSE(action("act3DDeformedShape")->isEnabled());
}

} // namespace
} // namespace korvel::test
