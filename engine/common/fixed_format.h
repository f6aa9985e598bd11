#pragma once

#include <string>
#include <string_view>

// The report notation: fixed-layout fields as a Fortran edit list describes them.
// Each field is written right-aligned in its width; a value too wide prints as asterisks.
namespace korvel::engine {

// Iw.m: integer, at least m digits.
std::string formatI(long long value, int width, int minDigits = 0);
// Fw.d: fixed point with d decimals.
std::string formatF(double value, int width, int decimals);
// Ew.d: "0.ddd" mantissa and a signed two-digit exponent, e.g. 12345 in E10.3 is " 0.123E+05".
std::string formatE(double value, int width, int decimals);
// 1P Ew.d: one non-zero digit before the point, e.g. 0.00001 in 1P E9.3 is "1.000E-05".
std::string formatScaledE(double value, int width, int decimals);
// Aw: the first w characters of the text, padded with blanks on the right, as a fixed-length
// character variable of at least w characters prints.
std::string formatA(std::string_view text, int width);

// One output line built field by field, e.g. Line().x(5).text("N =").i(n, 4). Report lines
// fit in the line itself; only a longer one takes memory from the heap.
class Line {
  public:
    Line& x(int blanks);
    Line& text(std::string_view literal);
    Line& a(std::string_view text, int width);
    Line& i(long long value, int width, int minDigits = 0);
    Line& f(double value, int width, int decimals);
    Line& e(double value, int width, int decimals);
    Line& pe(double value, int width, int decimals);

    std::string_view view() const {
        return spilled_ ? std::string_view(large_) : std::string_view(small_, size_);
    }
    std::string str() const { return std::string(view()); }
    operator std::string() const { return str(); }

  private:
    static constexpr size_t kInline = 192;
    // Room for `count` more characters, which the caller fills.
    char* room(size_t count) {
        if (spilled_ || size_ + count > kInline) return spilledRoom(count);
        char* const at = small_ + size_;
        size_ += count;
        return at;
    }
    char* spilledRoom(size_t count);

    char small_[kInline];
    size_t size_ = 0;
    std::string large_; // the whole line once it outgrows small_
    bool spilled_ = false;
};

} // namespace korvel::engine
