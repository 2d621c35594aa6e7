/*
 * Quotes values for POSIX shell and batch command lines, and checks or cleans text bound for them.
 * ShellQuote takes any value, but BatchQuote neither escapes nor rejects, so IsBatchSafe must have
 * accepted the value first.
 */
#include "platform/ShellQuote.h"

namespace vexel {

namespace {

// ASCII only: isalnum would follow the locale.
bool IsAsciiAlnum(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

// Without the cast, bytes from 0x80 up are negative where char is signed and would count as
// control characters.
bool IsControl(char c) { return static_cast<unsigned char>(c) < ' ' || c == '\x7f'; }

}  // namespace

std::string ShellQuote(std::string_view value) {
    // Inside single quotes nothing is special except the quote itself, which is closed,
    // escaped and reopened.
    std::string quoted;
    // Room for the outer quotes only; each inner quote adds three more bytes, so "it's" grows from
    // 4 to 9.
    quoted.reserve(value.size() + 2);
    quoted += '\'';
    for (const char c : value) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    quoted += '\'';
    return quoted;
}

bool IsSafeNameSuffix(std::string_view suffix) {
    // The empty test must precede front(), which is undefined on an empty view.
    if (suffix.empty() || suffix.size() > kMaxBaseNameLength || suffix.front() == '.') return false;
    for (const char c : suffix) {
        const bool ok = IsAsciiAlnum(c) || c == '.' || c == '_' || c == '-' || c == '+';
        if (!ok) return false;
    }
    return true;
}

// The suffix check runs first, so front() never sees an empty name.
bool IsSafeBaseName(std::string_view name) { return IsSafeNameSuffix(name) && name.front() != '-'; }

bool HasControlCharacter(std::string_view value) {
    for (const char c : value)
        if (IsControl(c)) return true;
    return false;
}

std::string BlankControlCharacters(std::string_view value) {
    std::string blanked(value);
    for (char& c : blanked)
        if (IsControl(c)) c = ' ';
    return blanked;
}

std::string BatchQuote(std::string_view value) {
    // An empty value is not plain: it becomes "" and keeps its place as an argument.
    bool plain = !value.empty();
    for (const char c : value)
        plain = plain && (IsAsciiAlnum(c) || c == '.' || c == '_' || c == '-' || c == '+' || c == ':' || c == '\\' ||
                          c == '/');
    if (plain) return std::string(value);
    return "\"" + std::string(value) + "\"";
}

bool IsBatchSafe(std::string_view value) {
    for (const char c : value)
        if (c == '"' || c == '%' || IsControl(c)) return false;
    return true;
}

}  // namespace vexel
