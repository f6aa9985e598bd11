#pragma once

#include "tests/verification/checks.h"
#include "tests/verification/suite.h"

#include <map>
#include <string>
#include <vector>

// The figures of the limits chapter, each from a run of a small model.
namespace korvel::verification {

struct LimitPage {
    std::map<std::string, std::string> values; // the template's {{keys}}
    std::vector<Figure> figures;
};

LimitPage limitPage(const Suite& suite);

} // namespace korvel::verification
