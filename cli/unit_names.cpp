#include "cli/unit_names.h"

#include "engine/common/unit_labels.h"

namespace korvel::cli {

UnitNames unitNames(int unitsCode) {
    using engine::UnitsCode;
    switch (static_cast<UnitsCode>(unitsCode)) {
    case UnitsCode::English:
        return {"English", "in", "lb", "lb-in"};
    case UnitsCode::SI:
        return {"SI", "m", "kN", "kN-m"};
    default:
        return {"other", "L", "F", "F-L"};
    }
}

} // namespace korvel::cli
