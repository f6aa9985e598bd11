#include "app/graphs/graph_scale.h"

#include <algorithm>
#include <cmath>

namespace korvel::app {
namespace {

// Quotients within this relative distance of a whole number count as that number, so that
// decimal steps (2.9 / 0.1) round as they read.
constexpr double kWhole = 1e-9;

double Nearby(double q) {
    const double r = std::round(q);
    return std::abs(q - r) <= kWhole * std::max(1.0, std::abs(r)) ? r : q;
}

double PowerOfTen(int exponent) {
    return exponent >= 0 ? std::pow(10.0, exponent) : 1.0 / std::pow(10.0, -exponent);
}

double RoundAway(double q) {
    q = Nearby(q);
    return q > 0 ? std::ceil(q) : std::floor(q);
}

} // namespace

TRange RoundedRange(double min, double max) {
    if (max == min) {
        max += 0.01;
        min -= 0.01;
    }
    const double l = std::log10(max - min);
    const double whole = std::floor(l);
    int exponent = static_cast<int>(whole);
    if (l - whole < std::log10(3.0)) --exponent;
    const double s = PowerOfTen(exponent);
    // Divide by the step's inverse when it is a whole number: 1/10 has no exact double.
    const auto times = [&](double q) { return exponent < 0 ? q / PowerOfTen(-exponent) : q * s; };
    const auto over = [&](double v) { return exponent < 0 ? v * PowerOfTen(-exponent) : v / s; };
    return {times(RoundAway(over(min))), times(RoundAway(over(max)))};
}

TPanelRange AutoRange(const TLineList& lines) {
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    for (const TLine& line : lines)
        for (const TFloatPoint& p : line.Points) {
            xMin = std::min(xMin, p.X);
            xMax = std::max(xMax, p.X);
            yMin = std::min(yMin, p.Y);
            yMax = std::max(yMax, p.Y);
        }
    return {RoundedRange(xMin, xMax), RoundedRange(yMin, yMax)};
}

double MajorStep(double span, int count) {
    const double raw = std::abs(span) / count;
    if (!(raw > 0) || !std::isfinite(raw)) return 0;
    const double g = PowerOfTen(static_cast<int>(std::floor(std::log10(raw))));
    const double t = std::trunc(Nearby(raw / g));
    if (t < 2) return g;
    if (t < 5) return 2 * g;
    if (t < 9) return 5 * g;
    return 10 * g;
}

TTicks TickIndices(const TRange& range, double step) {
    // No ticks for a step that is no step, or that would give more ticks than pixels.
    if (!(step > 0) || !(range.Width() / step < 1e6)) return {};
    return {static_cast<long long>(std::ceil(Nearby(range.Min / step))),
            static_cast<long long>(std::floor(Nearby(range.Max / step)))};
}

} // namespace korvel::app
