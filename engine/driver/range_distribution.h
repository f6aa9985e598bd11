#pragma once

#include "engine/common/problem.h"

#include <array>

// The range distribution rule of the station tables: a record's values hold over its station
// range, or are interpolated linearly to the next record's values (CONTD 2).
namespace korvel::engine {

// Adds to `table` at stations a..b the values interpolated linearly from vStart at a to vEnd
// at b, then, when b > a, takes vStart/2 off at a and vEnd/2 off at b. Needs a <= b.
void distributeRange(StationTable<double>& table, int a, int b, double vStart, double vEnd);

// Enters the records of one range table (wall stiffness, concentrated loads or springs) into
// up to three station tables, keeping the open interpolated range between records.
class RangeDistributor {
  public:
    static constexpr int kMaxValues = 3;
    using Values = std::array<double, kMaxValues>;

    // The tables that receive value 0, 1, 2 of each record (unused slots null).
    explicit RangeDistributor(std::array<StationTable<double>*, kMaxValues> tables);

    // KODE of a record with this CONTD (1 or 2): 1 standalone, 2 opens an interpolated range,
    // 3 closes it, 4 closes it and opens the next.
    int kode(int contd) const { return 2 * previousC_ + (contd - 1) + 1; }
    // The first and last station a record of this KODE distributes over.
    int rangeStart(int kode, int from) const { return kode >= 3 ? start_ : from; }

    // Enters a record (contd 1 or 2) and returns its KODE. Throws the "STATIONS NOT IN ORDER"
    // stop when the range to distribute ends before it starts.
    int enter(int from, int to, int contd, const Values& values);

    // True while the last record opened a range that no record has closed yet.
    bool rangeOpen() const { return previousC_ == 1; }

  private:
    void distribute(int a, int b, const Values& startValues, const Values& endValues);

    std::array<StationTable<double>*, kMaxValues> tables_;
    int previousC_ = 0;
    int start_ = 0;
    Values startValues_{};
};

} // namespace korvel::engine
