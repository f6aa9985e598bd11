#pragma once

#include "engine/common/limits.h"
#include "engine/driver/input_reader.h"

#include <string>

namespace korvel::engine {

// Stops the run, naming the line, when `station` lies outside the station tables (-3..NI+3).
inline void checkStation(const InputReader& reader, int station, int increments,
                         const std::string& what) {
    if (station < kFirstStation || station > increments + 3)
        reader.fail("STATION " + std::to_string(station) + " OF " + what +
                    " LIES OUTSIDE THE WALL (STATIONS -3 TO " + std::to_string(increments + 3) +
                    ")");
}

} // namespace korvel::engine
