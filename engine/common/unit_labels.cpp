#include "engine/common/unit_labels.h"

namespace korvel::engine {

UnitLabels unitLabels(int unitsCode) {
    switch (unitsCode) {
    case 1:
        return {" IN", " LBS", "IN", "LBS"};
    case 2:
        return {"  M", "  KN", " M", " KN"};
    default:
        return {"  L", "   F", " L", "  F"};
    }
}

} // namespace korvel::engine
