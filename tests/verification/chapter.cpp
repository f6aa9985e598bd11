/*
 * Turns the verification cases into the chapter's HTML pieces. fillTemplate replaces {{key}}
 * markers in a page text, and summaryParagraph counts checks and failures. checksTable writes one
 * row per check under a header row per case, and caseSections writes one section per case. The
 * header rows link to "#id" and the sections carry the same Case::id, so the table and the
 * sections must share one page for those links to work. Every pass or fail comes from
 * Check::passes, so the summary's count and the table's marks agree. Text fields go into the HTML
 * as they stand.
 */
#include "tests/verification/chapter.h"

#include "tests/verification/number_text.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace korvel::verification {
namespace {

// Counts the checks whose passes() is false across all cases; cases without checks add nothing.
size_t failures(const std::vector<Case>& cases) {
    size_t n = 0;
    for (const Case& c : cases)
        for (const Check& k : c.checks)
            n += k.passes() ? 0 : 1;
    return n;
}

size_t checkCount(const std::vector<Case>& cases) {
    size_t n = 0;
    for (const Case& c : cases)
        n += c.checks.size();
    return n;
}

// Gives the signed engine − expected, then the same difference as a percentage of |expected|. The
// percentage is left out when expected is 0, where it would divide by zero. Example: expected 200
// and engine 199 give d = −1 and −0.5 %.
std::string difference(const Check& k) {
    const double d = k.engine - k.expected;
    std::string text = signedNum(d, 2);
    if (k.expected != 0) text += " (" + signedNum(100 * d / std::fabs(k.expected), 2) + "&nbsp;%)";
    return text;
}

} // namespace

std::string fillTemplate(const std::string& text,
                         const std::map<std::string, std::string>& values) {
    std::string out;
    size_t at = 0;
    for (;;) {
        const size_t open = text.find("{{", at);
        if (open == std::string::npos) break;
        // The close marker is sought from the open one, so "{{}}" gives the empty key, and a
        // second "{{" before "}}" becomes part of the key.
        const size_t close = text.find("}}", open);
        if (close == std::string::npos) throw std::runtime_error("a template has an open \"{{\"");
        const std::string key = text.substr(open + 2, close - open - 2);
        const auto value = values.find(key);
        if (value == values.end()) throw std::runtime_error("no value for {{" + key + "}}");
        // Text is appended only after the key has a value, so a missing key throws and no partial
        // result is returned.
        out += text.substr(at, open - at);
        out += value->second;
        // Scanning resumes after "}}", so a value that itself contains "{{" is not expanded again.
        at = close + 2;
    }
    // Appends the tail after the last marker, or the whole text when there is none.
    return out + text.substr(at);
}

std::string summaryParagraph(const std::vector<Case>& cases) {
    const size_t failed = failures(cases);
    std::ostringstream out;
    out << "<p class=\"" << (failed ? "summary fail" : "summary pass") << "\">" << checkCount(cases)
        << " checks in " << cases.size() << " cases: ";
    if (failed == 0)
        out << "every engine value lies within its tolerance.";
    else
        out << failed << (failed == 1 ? " check leaves its" : " checks leave their")
            << " tolerance (marked below).";
    out << "</p>\n";
    return out.str();
}

std::string checksTable(const std::vector<Case>& cases) {
    std::ostringstream out;
    out << "<table class=\"checks\">\n<thead><tr><th>#</th><th>Model</th><th>Quantity</th>"
           "<th>Expected</th><th>Source</th><th>Engine</th><th>Difference</th>"
           "<th>Tolerance and what it covers</th><th></th></tr></thead>\n<tbody>\n";
    // Rows are numbered through all cases; the group header rows take no number.
    int n = 0;
    for (const Case& c : cases) {
        out << "<tr class=\"group\"><th colspan=\"9\"><a href=\"#" << c.id << "\">" << c.title
            << "</a></th></tr>\n";
        for (const Check& k : c.checks) {
            const bool ok = k.passes();
            // A row whose condition fails is marked as failing even when its value lies within
            // tolerance, because passes() requires conditionHolds.
            out << "<tr" << (ok ? "" : " class=\"fail\"") << "><td>" << ++n << "</td><td><code>"
                << k.model << "</code></td><td>" << k.quantity
                << (k.conditionHolds ? "" : "<br><strong>not met: " + k.condition + "</strong>")
                << "</td><td class=\"num\">" << num(k.expected, 5) << "&nbsp;" << k.unit
                << "</td><td>" << k.source << "</td><td class=\"num\">" << num(k.engine, 5)
                << "&nbsp;" << k.unit << "</td><td class=\"num\">" << difference(k)
                << "</td><td>&plusmn;" << num(k.tolerance.value, 2) << "&nbsp;" << k.unit << ": "
                << k.tolerance.covers << "</td><td>"
                << (ok ? "&#10003;" : "<strong>outside</strong>") << "</td></tr>\n";
        }
    }
    out << "</tbody>\n</table>\n";
    return out.str();
}

// Each section's id matches the header row's link in checksTable. Figures are referred to by
// figureFolder + "/" + file rather than embedded.
std::string caseSections(const std::vector<Case>& cases, const std::string& figureFolder) {
    std::ostringstream out;
    for (const Case& c : cases) {
        out << "<section id=\"" << c.id << "\">\n<h3>" << c.title << "</h3>\n" << c.working;
        if (!c.figures.empty()) {
            out << "<div class=\"figures\">\n";
            for (const Figure& f : c.figures)
                out << "<figure><img src=\"" << figureFolder << "/" << f.file << "\" alt=\""
                    << f.caption << "\" width=\"460\"><figcaption>" << f.caption
                    << "</figcaption></figure>\n";
            out << "</div>\n";
        }
        out << "</section>\n";
    }
    return out.str();
}

} // namespace korvel::verification
