#pragma once

#include <filesystem>
#include <string>

namespace korvel::test {

// The text of a PDF as poppler's pdftotext extracts it (-layout keeps each table row on one
// line); pages are separated by form feeds. Pages `first` to `last` (1-based) when given.
// Fails the calling test when pdftotext cannot be run.
std::string pdfText(const std::filesystem::path& pdf, int first = 0, int last = 0);

// What pdfinfo says of a PDF ("Pages:", "Page size:", ...); empty when it cannot read it.
std::string pdfInfo(const std::filesystem::path& pdf);
// The number of pages of a PDF, read by pdfinfo; 0 when it cannot be read.
int pdfPages(const std::filesystem::path& pdf);
// The font list of pdffonts (one line per font, "emb" yes or no).
std::string pdfFonts(const std::filesystem::path& pdf);

} // namespace korvel::test
