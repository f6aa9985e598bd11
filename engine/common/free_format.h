#pragma once

#include <string>

// Free-format (list-directed) records: values separated by blanks, reals written so that
// they read back exactly and independently of the locale.
namespace korvel::engine {

// Shortest decimal text that reads back as the same double, with an upper-case exponent letter.
std::string freeReal(double value);

// Values separated by one blank, each formatted by freeReal or as a plain integer.
template <typename... Values> std::string freeRecord(const Values&... values);

namespace detail {
inline std::string freeItem(int v) {
    return std::to_string(v);
}
inline std::string freeItem(long v) {
    return std::to_string(v);
}
inline std::string freeItem(long long v) {
    return std::to_string(v);
}
inline std::string freeItem(double v) {
    return freeReal(v);
}
} // namespace detail

template <typename... Values> std::string freeRecord(const Values&... values) {
    std::string out;
    ((out += (out.empty() ? "" : " ") + detail::freeItem(values)), ...);
    return " " + out;
}

} // namespace korvel::engine
