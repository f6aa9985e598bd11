#pragma once

#include <string>
#include <string_view>

// Layout pieces shared by the report sections of the earth-pressure part.
namespace korvel::engine {

class OutputChannel;

// Two empty lines, the boxed title (indented inside the box like the other section titles)
// and one empty line.
void writeSectionTitle(OutputChannel& out, std::string_view title);

// `text` right-aligned in `width` columns (cut on the left when longer).
std::string rightAligned(std::string_view text, int width);

} // namespace korvel::engine
