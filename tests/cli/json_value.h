#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace korvel::test {

// A JSON value read by a small strict parser (RFC 8259: no trailing commas, no comments, no
// leading zeros, escapes checked, valid UTF-8, nothing after the document).
struct JsonValue {
    enum class Type { Null, Boolean, Number, String, Array, Object } type = Type::Null;
    bool boolean = false;
    double number = 0;
    std::string string;
    std::vector<JsonValue> array;
    std::map<std::string, JsonValue> object;

    // The member `key` of an object; throws std::out_of_range when absent.
    const JsonValue& operator[](const std::string& key) const { return object.at(key); }
    const JsonValue& operator[](size_t index) const { return array.at(index); }
    bool has(const std::string& key) const { return object.count(key) != 0; }
};

// The document, or nothing with `error` telling where it is not valid.
std::optional<JsonValue> parseJson(const std::string& text, std::string* error = nullptr);

} // namespace korvel::test
