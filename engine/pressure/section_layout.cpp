#include "engine/pressure/section_layout.h"

#include "engine/common/channel.h"
#include "engine/common/report_blocks.h"

#include <algorithm>

namespace korvel::engine {

void writeSectionTitle(OutputChannel& out, std::string_view title) {
    // Titles sit 8 columns into the 48-column box; one that would touch its right edge is
    // centred, so it is neither cut nor flush with the border.
    const size_t room = 48;
    const size_t indent = title.size() < room - 8 ? 8 : (room - std::min(title.size(), room)) / 2;
    out.blank(2);
    writeBox(out, std::string(indent, ' ') + std::string(title));
    out.blank();
}

std::string rightAligned(std::string_view text, int width) {
    const size_t w = static_cast<size_t>(width > 0 ? width : 0);
    if (text.size() >= w) return std::string(text.substr(text.size() - w));
    return std::string(w - text.size(), ' ') + std::string(text);
}

} // namespace korvel::engine
