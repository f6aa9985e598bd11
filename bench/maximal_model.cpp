/*
 * Builds the text of a five-stage data file by appending one block per stage, each line ending in
 * CRLF. num and join format the numbers; layers() supplies the same ten soil layers to every
 * stage. Each stage takes its cut depth, tieback count and increment length from its stage number
 * and the increment count.
 */
#include "bench/maximal_model.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace korvel::bench {
namespace {

// std::to_chars without a format writes the shortest text that reads back as the same double, and
// 32 bytes hold any such text; it adds no terminator, so the string is built from the returned end
// pointer.
std::string num(double v) {
    char buf[32];
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

// A tab goes only between values, so {10, 0} gives "10\t0".
std::string join(const std::vector<double>& values) {
    std::string line;
    for (double v : values)
        line += (line.empty() ? "" : "\t") + num(v);
    return line;
}

struct Layer {
    int type;
    double bottom;
    std::vector<double> top, bot; // the six parameter slots
};

// A function-local static, built on the first call and then shared by all five stages.
const std::vector<Layer>& layers() {
    static const std::vector<Layer> list = {
        {4, 2, {18, 0, 30, 0, 16000, 0}, {18, 0, 30, 0, 16000, 0}},
        {1, 4, {17, 25, 0, 0.02, 0, 0}, {17, 30, 0, 0.02, 0, 0}},
        {3, 6, {19, 50, 0, 0.007, 0, 0}, {19, 60, 0, 0.007, 0, 0}},
        {5, 8, {19, 10, 28, 0.01, 20000, 0}, {19, 10, 28, 0.01, 20000, 0}},
        {2, 10, {20, 70, 0, 0.005, 136000, 0}, {20, 80, 0, 0.005, 136000, 0}},
        {4, 12, {20, 0, 34, 0, 33900, 0}, {20, 0, 34, 0, 33900, 0}},
        {5, 14, {19.5, 15, 30, 0.008, 25000, 0}, {19.5, 15, 30, 0.008, 25000, 0}},
        {2, 17, {20.5, 90, 0, 0.004, 271000, 0}, {20.5, 110, 0, 0.004, 271000, 0}},
        {7, 20, {22, 2000, 0, 0.0005, 200000, 30}, {22, 3000, 0, 0.0005, 200000, 30}},
        {6, 25, {24, 20000, 0, 0, 0, 0}, {24, 20000, 0, 0, 0, 0}},
    };
    return list;
}

std::string stage(int number, int n) {
    constexpr double length = 20.35;
    // Stage length over the increment count: with 407 increments each is 0.05.
    const double h = length / n;
    // The cut deepens by 2 per stage: stage 3 gives 6.
    const double H = 2.0 * number;
    const int tiebacks = number - 1; // one row installed before each deeper cut
    const int kep = number == 1 ? 2 : 3;
    // Rounds a depth to the nearest station: with h = 0.05, a depth of 1.5 gives station 30.
    const auto station = [h](double depth) { return static_cast<int>(std::lround(depth / h)); };
    std::string t;
    const auto line = [&t](const std::string& s) { t += s + "\r\n"; };

    line(number == 1 ? "Maximal model: five stages, ten layers"
                     : " Stage No : " + std::to_string(number));
    line("2 0\t1\t0\t" + std::to_string(kep) + "\t2 0 5 1 " + std::to_string(tiebacks));
    line(std::to_string(n) + " " + join({h, 0.5, 1e-4, H, 1}));
    line("0\t" + std::to_string(n) + "\t1\t200000");
    line("0");
    // A brace at the level of the first anchor row, present from the start.
    line("1");
    const int brace = station(1.5);
    line(std::to_string(brace) + "\t" + std::to_string(brace) + "\t1\t5000\t0");
    // Row k lies at 1.5 + 2k with 8.0 - k in its fourth slot, so stage 5 writes rows at 1.5, 3.5,
    // 5.5 and 7.5.
    for (int k = 0; k < tiebacks; ++k)
        line(join({1.5 + 2 * k, 0.00084, 1.95e8, 8.0 - k, 15, 2.5, 250}));
    line(join({H, 1, 1, 7, 10.5, 1}) + "\t1\t0");
    line(join({10, 0, 0, 0, 0, 0}));
    line("3");
    line("1\t100\t2000\t0");
    line("2\t20\t3000\t0");
    line("3\t15\t5000\t3000");
    // The layer count comes first; then each layer writes three lines: type and bottom, the top
    // slots, the bottom slots.
    line(std::to_string(layers().size()));
    for (const Layer& l : layers()) {
        line(std::to_string(l.type) + " " + num(l.bottom) + " ");
        for (const auto* values : {&l.top, &l.bot}) {
            std::string s;
            for (double v : *values)
                s += num(v) + " ";
            line(s);
        }
    }
    line("0\t" + std::to_string(n) + "\t5");
    // Five moment and EI pairs, matching the 5 written on the line above.
    for (const auto& [m, ei] : std::vector<std::pair<double, double>>{
             {0, 200000}, {300, 200000}, {350, 160000}, {600, 120000}, {900, 80000}})
        line(num(m) + "\t" + num(ei));
    line(std::to_string(number));
    return t;
}

} // namespace

// Stages 1 to 5 are appended in order; `increments` is passed on unchecked.
std::string maximalModel(int increments) {
    std::string text;
    for (int s = 1; s <= 5; ++s)
        text += stage(s, increments);
    return text;
}

} // namespace korvel::bench
