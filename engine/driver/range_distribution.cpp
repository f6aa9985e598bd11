#include "engine/driver/range_distribution.h"

#include "engine/common/error_stop.h"

namespace korvel::engine {

void distributeRange(StationTable<double>& table, int a, int b, double vStart, double vEnd) {
    for (int k = a; k <= b; ++k) {
        const double fraction = b == a ? 0.0 : static_cast<double>(k - a) / (b - a);
        table[k] += vStart + (vEnd - vStart) * fraction;
    }
    if (b > a) {
        table[a] -= vStart / 2;
        table[b] -= vEnd / 2;
    }
}

RangeDistributor::RangeDistributor(std::array<StationTable<double>*, kMaxValues> tables)
    : tables_(tables) {}

void RangeDistributor::distribute(int a, int b, const Values& startValues,
                                  const Values& endValues) {
    if (b < a) stopStationsNotInOrder();
    for (int v = 0; v < kMaxValues; ++v)
        if (tables_[static_cast<size_t>(v)])
            distributeRange(*tables_[static_cast<size_t>(v)], a, b,
                            startValues[static_cast<size_t>(v)], endValues[static_cast<size_t>(v)]);
}

int RangeDistributor::enter(int from, int to, int contd, const Values& values) {
    const int k = kode(contd);
    switch (k) {
    case 1:
        distribute(from, to, values, values);
        break;
    case 2:
        start_ = from;
        startValues_ = values;
        break;
    default: // 3 and 4
        distribute(start_, to, startValues_, values);
        if (k == 4) {
            start_ = to;
            startValues_ = values;
        }
        break;
    }
    previousC_ = contd - 1;
    return k;
}

} // namespace korvel::engine
