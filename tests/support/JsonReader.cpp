#include "tests/support/JsonReader.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace vexel::test {

namespace {

class Parser {
public:
    explicit Parser(std::string_view t) : t_(t) {}

    JsonValue Document() {
        JsonValue v = Value();
        Blanks();
        if (at_ != t_.size()) Fail("text after the value");
        return v;
    }

private:
    [[noreturn]] void Fail(const std::string& what) const {
        throw std::runtime_error("JSON: " + what + " at byte " + std::to_string(at_));
    }
    void Blanks() {
        while (at_ < t_.size() && (t_[at_] == ' ' || t_[at_] == '\t' || t_[at_] == '\n' || t_[at_] == '\r')) ++at_;
    }
    char Peek() {
        Blanks();
        if (at_ >= t_.size()) Fail("unexpected end");
        return t_[at_];
    }
    void Expect(char c) {
        if (Peek() != c) Fail(std::string("'") + c + "' expected");
        ++at_;
    }
    bool Word(std::string_view w) {
        if (t_.substr(at_, w.size()) != w) return false;
        at_ += w.size();
        return true;
    }

    JsonValue Value() {
        const char c = Peek();
        JsonValue v;
        if (c == '{') return Object();
        if (c == '[') return Array();
        if (c == '"') {
            v.kind = JsonValue::Kind::String;
            v.text = String();
        } else if (Word("true")) {
            v.kind = JsonValue::Kind::Bool;
            v.boolean = true;
        } else if (Word("false")) {
            v.kind = JsonValue::Kind::Bool;
        } else if (Word("null")) {
            v.kind = JsonValue::Kind::Null;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            v.kind = JsonValue::Kind::Number;
            const size_t from = at_;
            while (at_ < t_.size() && std::string_view("+-.eE0123456789").find(t_[at_]) != std::string_view::npos) ++at_;
            v.text = std::string(t_.substr(from, at_ - from));
        } else {
            Fail("value expected");
        }
        return v;
    }

    // open, items separated by commas, close.
    template <class Item>
    void Sequence(char open, char close, const Item& item) {
        Expect(open);
        if (Peek() == close) {
            ++at_;
            return;
        }
        for (;;) {
            item();
            if (Peek() != ',') break;
            ++at_;
        }
        Expect(close);
    }

    JsonValue Object() {
        JsonValue v;
        v.kind = JsonValue::Kind::Object;
        Sequence('{', '}', [&] {
            if (Peek() != '"') Fail("member name expected");
            v.keys.push_back(String());
            Expect(':');
            v.items.push_back(Value());
        });
        return v;
    }

    JsonValue Array() {
        JsonValue v;
        v.kind = JsonValue::Kind::Array;
        Sequence('[', ']', [&] { v.items.push_back(Value()); });
        return v;
    }

    // A string from its opening quote; \uXXXX below 0x80 only (the data are ASCII).
    std::string String() {
        ++at_;
        std::string s;
        while (at_ < t_.size() && t_[at_] != '"') {
            char c = t_[at_++];
            if (c == '\\') {
                if (at_ >= t_.size()) Fail("unfinished escape");
                const char e = t_[at_++];
                switch (e) {
                    case 'n': c = '\n'; break;
                    case 't': c = '\t'; break;
                    case 'r': c = '\r'; break;
                    case 'b': c = '\b'; break;
                    case 'f': c = '\f'; break;
                    case 'u': {
                        if (at_ + 4 > t_.size()) Fail("unfinished escape");
                        const unsigned long code = std::stoul(std::string(t_.substr(at_, 4)), nullptr, 16);
                        at_ += 4;
                        c = code < 0x80 ? static_cast<char>(code) : '?';
                        break;
                    }
                    default: c = e;  // \" \\ \/
                }
            }
            s += c;
        }
        if (at_ >= t_.size()) Fail("unfinished string");
        ++at_;
        return s;
    }

    std::string_view t_;
    size_t at_ = 0;
};

}  // namespace

const JsonValue* JsonValue::Find(std::string_view key) const {
    if (kind != Kind::Object) return nullptr;
    for (size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == key) return &items[i];
    return nullptr;
}

const JsonValue& JsonValue::operator[](std::string_view key) const {
    const JsonValue* v = Find(key);
    if (v == nullptr) throw std::runtime_error("JSON: no member \"" + std::string(key) + "\"");
    return *v;
}

JsonValue ParseJson(std::string_view text) { return Parser(text).Document(); }

JsonValue ReadJsonFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return ParseJson(bytes.str());
}

}  // namespace vexel::test
