/*
 * Resizes and pads line lists so that their lines keep one point count, and names the lines of a
 * graph from Name, NameList or CurveName, with the onGetCaption rename added. DisplayName feeds
 * LegendName and ConvergenceNotice, and the notice in turn feeds CaptionText and ShownTitle, all
 * read from each line's NotConverged flag.
 */
#include "app/graphs/graph_set.h"

#include <algorithm>
#include <charconv>

namespace korvel::app {

void TLineList::SetLineCount(int n) {
    n = std::max(n, 0);
    const int old = Count();
    lines_.resize(static_cast<size_t>(n));
    // Only the appended lines are numbered: growing from 2 to 4 lines sets Parameter 3 and 4 on
    // the new lines, while the first two keep theirs.
    for (int i = old; i < n; ++i)
        lines_[static_cast<size_t>(i)].Parameter = i + 1;
}

void TLineList::SetPointCount(int m) {
    m = std::max(m, 0);
    for (TLine& line : lines_)
        line.Points.resize(static_cast<size_t>(m));
}

int TLineList::PointCount() const {
    return lines_.empty() ? 0 : static_cast<int>(lines_.front().Points.size());
}

void TLineList::ExtendTo(int m) {
    for (TLine& line : lines_) {
        // The pad value is read before resizing, and a line already at or past m points is left as
        // it is.
        const TFloatPoint last = line.Points.empty() ? TFloatPoint{} : line.Points.back();
        if (static_cast<int>(line.Points.size()) < m)
            line.Points.resize(static_cast<size_t>(m), last);
    }
}

TGraphPlot::TGraphPlot() = default;

void TGraphPlot::SetUnits(int units) {
    units_ = std::clamp(units, 1, 3);
}

QString TGraphPlot::DisplayName(int i) const {
    const TLine& line = Lines[i];
    if (!line.Name.isEmpty()) return line.Name;
    // i must be a valid index of Lines; NameList is used only when it reaches i, so a short list
    // falls through to CurveName: "Load #" with Parameter 2 gives "Load #2".
    if (i < NameList.size()) return NameList[i];
    return CurveName + ShortestDecimal(line.Parameter);
}

QString TGraphPlot::LegendName(int i) const {
    QString name = DisplayName(i);
    if (onGetCaption) onGetCaption(i, name);
    if (Lines[i].NotConverged) name += QStringLiteral(" (not converged)");
    return name;
}

QString TGraphPlot::ConvergenceNotice() const {
    QStringList names;
    for (int i = 0; i < Lines.Count(); ++i) {
        if (!Lines[i].NotConverged) continue;
        QString name = DisplayName(i);
        if (onGetCaption) onGetCaption(i, name);
        names << name;
    }
    if (names.isEmpty()) return {};
    // When every line failed, the notice names none; a graph with no lines returns the empty
    // notice just above.
    if (names.size() == Lines.Count()) return QStringLiteral("not converged");
    return names.join(QStringLiteral(", ")) + QStringLiteral(" not converged");
}

QString TGraphPlot::CaptionText() const {
    const QString notice = ConvergenceNotice();
    return notice.isEmpty() ? Caption : Caption + QStringLiteral(" (") + notice + QLatin1Char(')');
}

QString TGraphPlot::ShownTitle() const {
    const QString notice = ConvergenceNotice();
    if (notice.isEmpty()) return Title;
    if (Title.isEmpty()) return CaptionText();
    return Title + QStringLiteral(" (") + notice + QLatin1Char(')');
}

const TLineList& TGraphPlot::Panel(int panel) const {
    return panel == 1 ? Lines2 : panel == 2 ? Lines3 : Lines;
}

QString ShortestDecimal(double value) {
    char buffer[64];
    // to_chars with no format gives the shortest text that reads back as the same value; 64
    // characters hold any double.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

} // namespace korvel::app
