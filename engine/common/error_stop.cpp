#include "engine/common/error_stop.h"

#include <cctype>

namespace korvel::engine {

void stopWithMessage(const std::string& message) {
    std::string upper = "     ";
    for (char c : message)
        upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    throw ErrorStop(upper);
}

} // namespace korvel::engine
