#include "engine/driver/restraints.h"

namespace korvel::engine {

void applyRestraint(StationTable<int>& kase, int station, int caseCode) {
    if (caseCode <= 1) {
        kase[station] = 2;
        return;
    }
    if (caseCode >= 3) kase[station] = 4;
    kase[station - 1] = 3;
    kase[station + 1] = 5;
}

} // namespace korvel::engine
