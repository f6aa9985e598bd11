// The engine module's only entry point.
#include "engine/driver/run.h"

#include <cstdint>
#include <filesystem>
#include <system_error>

namespace {

int32_t enter(int32_t handshake) noexcept {
    if (handshake != 20) return 1;
    std::error_code ec;
    const auto folder = std::filesystem::current_path(ec);
    korvel::engine::runFromNamesFile(ec ? std::filesystem::path(".") : folder);
    return 0;
}

} // namespace

extern "C" {
__attribute__((visibility("default"))) int32_t IKORVEL(int32_t handshake) {
    return enter(handshake);
}
__attribute__((visibility("default"))) int32_t _IKORVEL(int32_t handshake) {
    return enter(handshake);
}
}
