#pragma once

#include <string_view>

// Layout pieces that several report sections share.
namespace korvel::engine {

class OutputChannel;

// A boxed section title: three lines indented 6 columns, the title padded to 48 characters
// between two asterisks, e.g. "*        PROGRAM CONTROL PARAMETERS              *".
void writeBox(OutputChannel& out, std::string_view title);

} // namespace korvel::engine
