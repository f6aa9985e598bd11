#include "engine/common/report_blocks.h"

#include "engine/common/channel.h"
#include "engine/common/fixed_format.h"

namespace korvel::engine {

void writeBox(OutputChannel& out, std::string_view title) {
    const std::string stars(50, '*');
    out.line(Line().x(6).text(stars));
    out.line(Line().x(6).text("*").a(title, 48).text("*"));
    out.line(Line().x(6).text(stars));
}

} // namespace korvel::engine
