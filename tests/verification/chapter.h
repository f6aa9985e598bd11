#pragma once

#include "tests/verification/checks.h"

#include <map>
#include <string>
#include <vector>

// The chapter's HTML: the table of checks, the sections with the working, and the pages made
// from templates.
namespace korvel::verification {

// The text with every "{{key}}" replaced by its value; a key without a value is an error.
std::string fillTemplate(const std::string& text, const std::map<std::string, std::string>& values);

// One paragraph: how many checks in how many cases, and how many left their tolerance.
std::string summaryParagraph(const std::vector<Case>& cases);
// The table of every check.
std::string checksTable(const std::vector<Case>& cases);
// One section per case: its working and its figures.
std::string caseSections(const std::vector<Case>& cases, const std::string& figureFolder);

} // namespace korvel::verification
