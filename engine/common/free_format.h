#pragma once

#include <string>

// Free-format (list-directed) records: values separated by blanks, reals written so that
// they read back exactly and independently of the locale.
namespace korvel::engine {

// Shortest decimal text that reads back as the same double, with an upper-case exponent letter.
std::string freeReal(double value);
// The same appended to `out`.
void appendFreeReal(std::string& out, double value);
void appendFreeInteger(std::string& out, long long value);

// Values separated by one blank, each formatted by freeReal or as a plain integer.
template <typename... Values> std::string freeRecord(const Values&... values);

namespace detail {
inline void appendFreeItem(std::string& out, int v) {
    appendFreeInteger(out, v);
}
inline void appendFreeItem(std::string& out, long v) {
    appendFreeInteger(out, v);
}
inline void appendFreeItem(std::string& out, long long v) {
    appendFreeInteger(out, v);
}
inline void appendFreeItem(std::string& out, double v) {
    appendFreeReal(out, v);
}
} // namespace detail

template <typename... Values> std::string freeRecord(const Values&... values) {
    std::string out;
    out.reserve(26 * sizeof...(values));
    ((out += ' ', detail::appendFreeItem(out, values)), ...);
    return out;
}

} // namespace korvel::engine
