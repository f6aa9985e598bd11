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

// The same fields appended to `out`: lines are built in one buffer, without a string per field.
void appendI(std::string& out, long long value, int width, int minDigits = 0);
void appendF(std::string& out, double value, int width, int decimals);
void appendE(std::string& out, double value, int width, int decimals);
void appendScaledE(std::string& out, double value, int width, int decimals);
void appendA(std::string& out, std::string_view text, int width);

// One output line built field by field, e.g. Line().x(5).text("N =").i(n, 4).
class Line {
  public:
    // Room for a report line, so that it is not grown field by field.
    Line() { line_.reserve(136); }

    Line& x(int blanks);
    Line& text(std::string_view literal);
    Line& a(std::string_view text, int width) {
        appendA(line_, text, width);
        return *this;
    }
    Line& i(long long value, int width, int minDigits = 0) {
        appendI(line_, value, width, minDigits);
        return *this;
    }
    Line& f(double value, int width, int decimals) {
        appendF(line_, value, width, decimals);
        return *this;
    }
    Line& e(double value, int width, int decimals) {
        appendE(line_, value, width, decimals);
        return *this;
    }
    Line& pe(double value, int width, int decimals) {
        appendScaledE(line_, value, width, decimals);
        return *this;
    }

    const std::string& str() const { return line_; }
    operator const std::string&() const { return line_; }

  private:
    std::string line_;
};

} // namespace korvel::engine
