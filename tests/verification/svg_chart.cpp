/*
 * Renders a Chart as a standalone SVG string, with depth growing down the vertical axis. svgChart
 * first scans every series for its value and depth extents. It then builds one Axis for each
 * direction through axisFor, which widens the range to tick multiples and picks a power-of-ten
 * exponent for large or small labels. Next it writes the grid, the frame, an optional zero line,
 * the tick labels and the axis titles. Last, each series is drawn as a polyline or as thinned
 * circles, with one legend row under the plot; all chart text passes through escape.
 */
#include "tests/verification/svg_chart.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace korvel::verification {
namespace {

// Sizes are in SVG user units. kTop leaves room above the plot for the title, the value-axis title
// and the tick labels, and the total height is worked out per chart.
constexpr double kWidth = 460, kPlotHeight = 300;
constexpr double kLeft = 78, kRight = 20, kTop = 64;
// Colours cycle, so a fifth series reuses the first colour.
const char* const kColours[] = {"#1f5fa8", "#c0392b", "#2e8b57", "#8e44ad"};

// Only &, < and > are replaced, which is enough for the element content where every chart text is
// placed.
std::string escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out += c;
    }
    return out;
}

std::string coordinate(double v) {
    char buf[32];
    // Rounds to one decimal, and to_chars writes the shortest form regardless of locale. For
    // example, 123.456 becomes "123.5" and 80.0 becomes "80".
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, std::round(v * 10) / 10).ptr);
}

std::string superscript(int n) {
    static const char* const digits[] = {"\u2070", "\u00b9", "\u00b2", "\u00b3", "\u2074",
                                         "\u2075", "\u2076", "\u2077", "\u2078", "\u2079"};
    // Negative exponents get a superscript minus first, so -3 becomes ⁻³.
    std::string out = n < 0 ? "\u207b" : "";
    for (char c : std::to_string(std::abs(n)))
        out += digits[c - '0'];
    return out;
}

// A tick spacing of 1, 2 or 5 times a power of ten that gives about five intervals.
double tickStep(double range) {
    // A zero, negative or NaN range gives 1.
    if (!(range > 0)) return 1;
    const double raw = range / 5;
    // Example: range 12 gives raw 2.4 and power 1; 1 and 2 fall short, so 5 is returned.
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0})
        if (m * power >= raw) return m * power;
    // Reached when raw lies above 5·power. For example, range 37 gives raw 7.4, and 10 is
    // returned.
    return 10 * power;
}

struct Axis {
    double low = 0, high = 1, step = 1;
    int exponent = 0; // tick labels show value / 10^exponent

    double fraction(double v) const { return (v - low) / (high - low); }
    std::string label(double v) const {
        const double scaled = v / std::pow(10.0, exponent);
        // Rounding to three decimals after scaling turns near-zero sums into 0. Zero is passed as
        // 0.0, so a tick at zero is never labelled "-0", and a leading '-' is then replaced by
        // U+2212.
        const double rounded = std::round(scaled * 1000) / 1000;
        char buf[32];
        std::string s(buf, std::to_chars(buf, buf + sizeof buf, rounded == 0 ? 0.0 : rounded).ptr);
        if (!s.empty() && s[0] == '-') s = "\u2212" + s.substr(1);
        return s;
    }
    std::string unitSuffix() const {
        // Example: exponent 4 gives " (× 10⁴)".
        return exponent == 0 ? "" : " (\u00d7 10" + superscript(exponent) + ")";
    }
};

Axis axisFor(double low, double high, bool fromZero) {
    // Both calls pass true, so zero is always on both axes.
    if (fromZero) {
        low = std::min(low, 0.0);
        high = std::max(high, 0.0);
    }
    // A range of zero width, as with one point or all-equal values, is widened by 1 each way. This
    // keeps tickStep and fraction from dividing by zero.
    if (high - low < 1e-300) {
        low -= 1;
        high += 1;
    }
    Axis a;
    a.step = tickStep(high - low);
    // The 1e-9 nudges keep a bound that already sits on a tick from moving one step out through
    // rounding. Example: 0..37 with step 10 becomes 0..40.
    a.low = std::floor(low / a.step + 1e-9) * a.step;
    a.high = std::ceil(high / a.step - 1e-9) * a.step;
    const double largest = std::max(std::fabs(a.low), std::fabs(a.high));
    const int power = static_cast<int>(std::floor(std::log10(largest)));
    // Example: a largest bound of 40000 gives power 4, so labels read 0..4 with (× 10⁴). A value
    // of 0.004 gives power -3.
    if (power >= 4 || power <= -3) a.exponent = power;
    return a;
}

} // namespace

std::string svgChart(const Chart& chart) {
    // With no points at all, the sentinels collapse to 0..0 after fromZero, and axisFor widens
    // that to -1..1.
    double vMin = 1e300, vMax = -1e300, dMin = 1e300, dMax = -1e300;
    for (const Series& s : chart.series)
        for (const auto& [v, d] : s.points) {
            vMin = std::min(vMin, v);
            vMax = std::max(vMax, v);
            dMin = std::min(dMin, d);
            dMax = std::max(dMax, d);
        }
    const Axis value = axisFor(vMin, vMax, true);
    const Axis depth = axisFor(dMin, dMax, true);
    // The legend lines go under the plot, one per series.
    const double plotW = kWidth - kLeft - kRight, plotH = kPlotHeight;
    // Height = top margin + plot + 28 + 16 per legend row. With two series this is 64 + 300 + 28 +
    // 32 = 424.
    const double height = kTop + plotH + 28 + 16 * static_cast<double>(chart.series.size());
    const auto px = [&](double v) { return kLeft + value.fraction(v) * plotW; };
    // SVG y grows downward, so greater depth is drawn lower.
    const auto py = [&](double d) { return kTop + depth.fraction(d) * plotH; };

    std::ostringstream out;
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kWidth << "\" height=\""
        << height << "\" viewBox=\"0 0 " << kWidth << ' ' << height
        << "\" font-family=\"Liberation Sans, Arial, Helvetica, sans-serif\" font-size=\"12\">\n";
    out << "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
    out << "<text x=\"" << kWidth / 2 << "\" y=\"20\" text-anchor=\"middle\" font-size=\"14\" "
        << "font-weight=\"bold\">" << escape(chart.title) << "</text>\n";

    // Grid and tick labels.
    out << "<g stroke=\"#dddddd\" stroke-width=\"1\">\n";
    // The half-step slack keeps the last tick from being lost when repeated additions of step land
    // just above high.
    for (double v = value.low; v <= value.high + value.step / 2; v += value.step)
        out << "<line x1=\"" << coordinate(px(v)) << "\" y1=\"" << kTop << "\" x2=\""
            << coordinate(px(v)) << "\" y2=\"" << kTop + plotH << "\"/>\n";
    for (double d = depth.low; d <= depth.high + depth.step / 2; d += depth.step)
        out << "<line x1=\"" << kLeft << "\" y1=\"" << coordinate(py(d)) << "\" x2=\""
            << kLeft + plotW << "\" y2=\"" << coordinate(py(d)) << "\"/>\n";
    out << "</g>\n";
    out << "<rect x=\"" << kLeft << "\" y=\"" << kTop << "\" width=\"" << plotW << "\" height=\""
        << plotH << "\" fill=\"none\" stroke=\"#333333\"/>\n";
    // The zero line is drawn only when zero lies strictly inside the range, so it never doubles
    // the frame.
    if (value.low < 0 && value.high > 0)
        out << "<line x1=\"" << coordinate(px(0)) << "\" y1=\"" << kTop << "\" x2=\""
            << coordinate(px(0)) << "\" y2=\"" << kTop + plotH
            << "\" stroke=\"#333333\" stroke-width=\"1\"/>\n";
    for (double v = value.low; v <= value.high + value.step / 2; v += value.step)
        out << "<text x=\"" << coordinate(px(v)) << "\" y=\"" << kTop - 6
            << "\" text-anchor=\"middle\">" << value.label(v) << "</text>\n";
    for (double d = depth.low; d <= depth.high + depth.step / 2; d += depth.step)
        out << "<text x=\"" << kLeft - 6 << "\" y=\"" << coordinate(py(d) + 4)
            << "\" text-anchor=\"end\">" << depth.label(d) << "</text>\n";
    out << "<text x=\"" << kLeft + plotW / 2 << "\" y=\"" << kTop - 24
        << "\" text-anchor=\"middle\">" << escape(chart.valueLabel) << value.unitSuffix()
        << "</text>\n";
    // The text is rotated -90 so the depth title reads bottom to top along the left edge.
    out << "<text transform=\"translate(18 " << kTop + plotH / 2
        << ") rotate(-90)\" text-anchor=\"middle\">" << escape(chart.depthLabel)
        << depth.unitSuffix() << "</text>\n";

    // Series, then the legend under the plot.
    for (size_t k = 0; k < chart.series.size(); ++k) {
        const Series& s = chart.series[k];
        const char* colour = kColours[k % 4];
        if (s.markers) {
            // step = size/40, at least 1. For example, 101 points give step 2 and 51 circles;
            // fewer than 80 points are all drawn.
            const size_t step = std::max<size_t>(1, s.points.size() / 40);
            out << "<g fill=\"none\" stroke=\"" << colour << "\" stroke-width=\"1.3\">\n";
            for (size_t i = 0; i < s.points.size(); i += step)
                out << "<circle cx=\"" << coordinate(px(s.points[i].first)) << "\" cy=\""
                    << coordinate(py(s.points[i].second)) << "\" r=\"3\"/>\n";
            out << "</g>\n";
        } else {
            out << "<polyline fill=\"none\" stroke=\"" << colour
                << "\" stroke-width=\"1.8\" points=\"";
            for (const auto& [v, d] : s.points)
                out << coordinate(px(v)) << ',' << coordinate(py(d)) << ' ';
            out << "\"/>\n";
        }
        // Legend rows are 16 apart, matching the height formula. Each symbol sits 4 above its text
        // baseline.
        const double ly = kTop + plotH + 24 + 16 * static_cast<double>(k);
        const double lx = kLeft + 8;
        if (s.markers)
            out << "<circle cx=\"" << lx + 10 << "\" cy=\"" << ly - 4 << "\" r=\"3\" fill=\"none\" "
                << "stroke=\"" << colour << "\" stroke-width=\"1.3\"/>\n";
        else
            out << "<line x1=\"" << lx << "\" y1=\"" << ly - 4 << "\" x2=\"" << lx + 20
                << "\" y2=\"" << ly - 4 << "\" stroke=\"" << colour
                << "\" stroke-width=\"1.8\"/>\n";
        out << "<text x=\"" << lx + 28 << "\" y=\"" << ly << "\">" << escape(s.label)
            << "</text>\n";
    }
    out << "</svg>\n";
    return out.str();
}

} // namespace korvel::verification
