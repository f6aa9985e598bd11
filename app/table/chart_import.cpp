// Filling a chart table from text lines of numbers (a file or the clipboard).
#include "app/table/general_format.h"
#include "app/table/grid_table_chart.h"

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace korvel::app {
namespace {

// Lines are cut to this many numbers, so a table with more columns never matches a line.
constexpr int kMaxNumbersPerLine = 15;

// '\r' counts as a separator, so lines ending in CRLF parse like LF ones.
bool isSeparator(char c) {
    return c == ' ' || c == '\t' || c == ',' || c == '\r';
}

// The leading numbers of a line, up to the first token that is not a number.
std::vector<double> leadingNumbers(const std::string& line) {
    std::vector<double> numbers;
    std::size_t at = 0;
    while (numbers.size() < kMaxNumbersPerLine) {
        while (at < line.size() && isSeparator(line[at]))
            ++at;
        std::size_t end = at;
        while (end < line.size() && !isSeparator(line[end]))
            ++end;
        if (end == at) break;
        double value = 0.0;
        const char* first = line.data() + at;
        const char* last = line.data() + end;
        // The whole token must be a number, so "1.5kN" or a leading label ends the scan, and a
        // line that starts with text yields no numbers.
        const auto result = std::from_chars(first, last, value);
        if (result.ec != std::errc() || result.ptr != last || !std::isfinite(value)) break;
        numbers.push_back(value);
        at = end;
    }
    return numbers;
}

} // namespace

// Only lines whose leading numbers match ColumnCount fill a row; others, such as headers, are
// skipped. Rows are overwritten from row 0, the table grows by row groups, then it is cut to the
// filled count. When nothing matches, the table is left as it was.
int TGridTableChart::ImportRows(const QString& text) {
    if (ColumnCount() == 0) return 0;
    const QStringList lines = text.split(QLatin1Char('\n'));
    int filled = 0;
    for (const QString& line : lines) {
        if (MaxRows() > 0 && filled >= MaxRows()) break;
        const std::vector<double> numbers = leadingNumbers(line.toLatin1().toStdString());
        if (static_cast<int>(numbers.size()) != ColumnCount()) continue;
        if (filled >= RowCount()) AppendRowGroup();
        for (int c = 0; c < ColumnCount(); ++c) {
            Cell(c, filled).SetText(
                formatGeneralText(numbers[static_cast<std::size_t>(c)], kFieldDigits));
        }
        ++filled;
    }
    if (filled > 0) SetRowCount(filled);
    return filled;
}

} // namespace korvel::app
