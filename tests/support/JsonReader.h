#pragma once
// A small JSON reader for the published data the tests compare with (the core tests link no
// Qt). Numbers keep their text, so a test sees the digits as published.
#include <string>
#include <string_view>
#include <vector>

namespace vexel::test {

struct JsonValue {
    enum class Kind { Null, Bool, Number, String, Array, Object };
    Kind kind = Kind::Null;
    bool boolean = false;
    std::string text;  // a number's digits or a string's characters (escapes resolved)
    std::vector<JsonValue> items;  // an array's values, or an object's member values in file order
    std::vector<std::string> keys; // an object's member names, one per entry of items

    // The member named key of an object, or nullptr.
    const JsonValue* Find(std::string_view key) const;
    // The member named key; throws std::runtime_error when there is none.
    const JsonValue& operator[](std::string_view key) const;
};

// Parses a whole JSON text; throws std::runtime_error with the byte offset on malformed input.
JsonValue ParseJson(std::string_view text);
// Reads and parses a file; throws std::runtime_error when it cannot be read or parsed.
JsonValue ReadJsonFile(const std::string& path);

}  // namespace vexel::test
