// The Graphics menu, the graph tool buttons and the results read from the plot data file.
#include "app/main/main_actions.h"

namespace korvel::app {

void TMainForm::ConnectGraphicsCommands() {}

bool TMainForm::ReadResults(const QString& /*plotPath*/) {
    // The graph sets are not built yet: nothing is read, so no result command is offered.
    return false;
}

void TMainForm::DropResults() {
    resultsLoaded_ = false;
}

bool TMainForm::GraphHasData(int /*graph*/) const {
    return resultsLoaded_;
}

} // namespace korvel::app
