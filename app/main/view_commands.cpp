// The geometry views: the side view, the 3-D view with its menu and buttons, the deformed shape.
#include "app/main/main_actions.h"

namespace korvel::app {

void TMainForm::ConnectViewCommands() {}

} // namespace korvel::app
