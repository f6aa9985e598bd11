#pragma once

#include <map>
#include <string>

// The members of a zip file (a workbook) by name, inflated; empty when the file is no zip.
namespace korvel::test {

std::map<std::string, std::string> readZip(const std::string& path);

} // namespace korvel::test
