#pragma once

#include "app/model/program_data.h"
#include "app/views/scene.h"
#include "app/views/view_camera.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QStackedLayout;

// The "3-D View" window: the model drawn as a translucent 3-D scene that the user rotates,
// pans and zooms with the mouse, with the item switches of the "Show 3DView" menu and the
// deformed shape.
namespace korvel::app {

class TglWindow;
class TSceneRenderer;
class TDlgDeformedShape;

// The deflection graph's first line, read when the scene is built (empty without results).
using TDeflectionSource = std::function<std::vector<TDeflectionPoint>()>;

class TDlgBlock : public QWidget {
    Q_OBJECT

  public:
    TDlgBlock(const TProgramData& model, TDeflectionSource deflection, QWidget* parent = nullptr);
    ~TDlgBlock() override;

    TglWindow& GlWindow() const { return *gl_; }
    TViewCamera& Camera() { return camera_; }
    const TSceneSwitches& Switches() const { return switches_; }

    // The "Show 3DView" items: each change rebuilds the scene and repaints.
    bool Item(TSceneItem item) const { return switches_.On(item); }
    void SetItem(TSceneItem item, bool on);
    void ToggleItem(TSceneItem item) { SetItem(item, !Item(item)); }

    // The deformed shape, driven by the deformed-shape dialog.
    bool DeformedAvailable() const;
    void SetDeformed(bool on);
    void SetUndeformed(bool on);
    void SetFactor(double factor);
    // Shows the deformed-shape dialog, created on first use.
    void ShowDeformedShape();
    TDlgDeformedShape* DeformedShapeDialog() const;

    // Tool buttons.
    void SetMouseMode(TMouseMode mode) { camera_.SetMode(mode); }
    void ZoomIn();
    void ZoomOut();
    void RestartView();

    // Marks the scene for rebuilding from the model and repaints.
    void Rebuild();

  protected:
    // The size a new child window opens with.
    QSize sizeHint() const override;

  signals:
    // The view changed (switches, deformed shape): menus showing its state may refresh.
    void switchesChanged();

  private:
    void Create();
    void Paint();
    void MouseDown(const struct TglMouse& mouse);
    void MouseMove(const struct TglMouse& mouse);
    void MouseUp(const struct TglMouse& mouse);
    void ShowFailure(const QString& message);

    const TProgramData& model_;
    TDeflectionSource deflection_;
    TSceneSwitches switches_;
    TViewCamera camera_;
    TglWindow* gl_;
    QLabel* failure_;
    QStackedLayout* stack_;
    std::unique_ptr<TSceneRenderer> renderer_;
    QPointer<TDlgDeformedShape> deformedDialog_;
    bool dragging_ = false; // a left-button drag is under way
};

} // namespace korvel::app
