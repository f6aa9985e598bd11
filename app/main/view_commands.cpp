// The geometry views: the side view, the 3-D view with its menu and buttons, the deformed shape.
#include "app/main/main_actions.h"
#include "app/table/user_error.h"
#include "app/views/deflection_graph.h"
#include "app/views/offscreen_scene.h"
#include "app/views/side_view_window.h"
#include "app/views/view3d_window.h"

#include <QAction>
#include <QHash>
#include <QMenu>
#include <QTimer>

#include <array>

namespace korvel::app {
namespace {

const QString kSideViewKey = QStringLiteral("SideView");
const QString k3DViewKey = QStringLiteral("View3D");

// The "Show 3DView" items in the order of the scene's switches.
constexpr std::array<const char*, kSceneItemCount> kItemActions = {
    "act3DShowWall",        "act3DShowSoil",      "act3DShowWater",
    "act3DShowUniformLoad", "act3DShowSurcharge", "act3DShowLoads",
    "act3DShowTiebacks",    "act3DShowBoundary",  "act3DShowSprings"};

// The mouse-mode buttons with the modes they set.
constexpr std::array<std::pair<const char*, TMouseMode>, 4> kModeActions = {{
    {"act3DPanning", TMouseMode::Panning},
    {"act3DZoomWindow", TMouseMode::ZoomWindow},
    {"act3DZooming", TMouseMode::Zooming},
    {"act3DRotating", TMouseMode::Rotating},
}};

constexpr std::array<const char*, 8> kViewButtons = {
    "act3DPanning", "act3DZoomWindow", "act3DZooming",     "act3DRotating",
    "act3DZoomIn",  "act3DZoomOut",    "act3DRestartView", "act3DDeformedShape"};

} // namespace

// What the views need of the main window beyond its actions: the open views and the
// deflection graph of the results.
class TViewCommands : public QObject {
  public:
    explicit TViewCommands(TMainForm& form) : QObject(&form), form_(form) {
        // Looked up once: the rules also run while child windows are being destroyed, when
        // searching the window's children is not safe.
        for (QAction* action : form.findChildren<QAction*>())
            if (action->objectName().startsWith(QLatin1String("act")))
                actions_.insert(action->objectName(), action);
        menu_ = form.findChild<QMenu*>(QStringLiteral("menuShow3DView"));
        connect(&form, &TMainForm::resultsChanged, this, [this] {
            if (view3d_) view3d_->Rebuild();
        });
        connect(&form, &TMainForm::modelReplaced, this, &TViewCommands::ModelChanged);
        connect(&form, &TMainForm::optionsChanged, this, &TViewCommands::ModelChanged);
    }

    QAction* Action(const char* name) const { return actions_.value(QString::fromLatin1(name)); }

    void ShowSideView() {
        form_.Children().Show(kSideViewKey, [this] { return new TDlgSideView(form_.Model()); });
    }

    void Show3DView() {
        if (!view3d_) {
            // Without a usable OpenGL context the view would stay empty: say why instead.
            const QString problem = SceneContextProblem();
            if (!problem.isEmpty()) throw UserError(problem);
        }
        form_.Children().Show(k3DViewKey, [this] {
            auto* view = new TDlgBlock(form_.Model(), [this] { return Deflection(); });
            view3d_ = view;
            // Closing the view hides its menu and buttons again. (Connected before the child
            // registry's own connection, so the rules no longer see the view.)
            connect(view, &QObject::destroyed, this, [this] {
                view3d_ = nullptr;
                // After the event: the view may be going with the main window itself.
                QTimer::singleShot(0, this, [this] { form_.RefreshControls(); });
            });
            for (const auto& [name, mode] : kModeActions)
                if (Action(name)->isChecked()) view->SetMouseMode(mode);
            return view;
        });
    }

    TDlgBlock* View3D() const { return view3d_; }

    void Update() {
        const bool open = view3d_ != nullptr;
        menu_->menuAction()->setVisible(open);
        for (const char* name : kViewButtons)
            Action(name)->setVisible(open);
        for (int i = 0; i < kSceneItemCount; ++i)
            Action(kItemActions[i])->setChecked(open && view3d_->Item(static_cast<TSceneItem>(i)));
        // The deformed shape needs a deflection graph with at least two points.
        Action("act3DDeformedShape")
            ->setEnabled(open && form_.ResultsLoaded() && form_.Graphs().pltDef().HasCurves());
        if (open)
            for (const auto& [name, mode] : kModeActions)
                Action(name)->setChecked(view3d_->Camera().Mode() == mode);
    }

  private:
    // The deflection graph's first line, as the last reading of the results left it.
    std::vector<TDeflectionPoint> Deflection() const {
        if (!form_.ResultsLoaded()) return {};
        return DeflectionOf(form_.Graphs().pltDef());
    }

    void ModelChanged() {
        if (view3d_) view3d_->Rebuild();
        if (auto* side = qobject_cast<TDlgSideView*>(form_.Children().Find(kSideViewKey)))
            side->Activate();
    }

    TMainForm& form_;
    QHash<QString, QAction*> actions_;
    QMenu* menu_ = nullptr;
    TDlgBlock* view3d_ = nullptr;
};

void TMainForm::ConnectViewCommands() {
    views_ = new TViewCommands(*this);
    auto action = [this](const char* name) { return views_->Action(name); };
    // Runs `command` on the open 3-D view.
    auto onView = [this](std::function<void(TDlgBlock&)> command) {
        return [this, command = std::move(command)] {
            if (TDlgBlock* view = views_->View3D()) command(*view);
        };
    };
    Connect(action("actViewGeometry"), [this] { views_->ShowSideView(); });
    Connect(action("act3DView"), [this] { views_->Show3DView(); });
    for (int i = 0; i < kSceneItemCount; ++i)
        Connect(action(kItemActions[i]),
                onView([i](TDlgBlock& v) { v.ToggleItem(static_cast<TSceneItem>(i)); }));
    Connect(action("act3DDeformedShape"), onView([](TDlgBlock& v) { v.ShowDeformedShape(); }));
    for (const auto& [name, mode] : kModeActions)
        Connect(action(name), onView([mode = mode](TDlgBlock& v) { v.SetMouseMode(mode); }));
    Connect(action("act3DZoomIn"), onView([](TDlgBlock& v) { v.ZoomIn(); }));
    Connect(action("act3DZoomOut"), onView([](TDlgBlock& v) { v.ZoomOut(); }));
    Connect(action("act3DRestartView"), onView([](TDlgBlock& v) { v.RestartView(); }));
    action("act3DRotating")->setChecked(true);
}

void TMainForm::UpdateViewItems() {
    if (views_) views_->Update();
}

} // namespace korvel::app
