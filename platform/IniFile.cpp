#include "platform/IniFile.h"

#include <sys/stat.h>

#include <set>

#include "platform/Exceptions.h"
#include "platform/FileIO.h"
#include "platform/Text.h"

namespace vexel {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// Trim without a copy: lookups scan every line of the file, and the start-up loader makes
// hundreds of them. Drops the same characters as Trim.
std::string_view TrimView(std::string_view s) {
    size_t a = 0;
    size_t b = s.size();
    while (a < b && static_cast<unsigned char>(s[a]) <= ' ') ++a;
    while (b > a && static_cast<unsigned char>(s[b - 1]) <= ' ') --b;
    return s.substr(a, b - a);
}

bool HasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

// "[name]" with blanks allowed around the line and the name; text after the "]" is ignored.
bool ParseHeader(std::string_view line, std::string_view& name) {
    const std::string_view t = TrimView(line);
    if (t.empty() || t[0] != '[') return false;
    const size_t close = t.find(']');
    if (close == std::string_view::npos) return false;
    name = TrimView(t.substr(1, close - 1));
    return true;
}

bool IsComment(std::string_view trimmed) {
    return !trimmed.empty() && (trimmed[0] == ';' || trimmed[0] == '#');
}

// "key=value" inside a section; only called for lines that are not headers.
bool ParseKeyLine(std::string_view line, std::string_view& key, std::string_view& value) {
    const std::string_view t = TrimView(line);
    if (IsComment(t)) return false;
    const size_t eq = t.find('=');
    if (eq == std::string_view::npos) return false;
    key = TrimView(t.substr(0, eq));
    value = TrimView(t.substr(eq + 1));
    return true;
}

bool IsHeader(std::string_view line) {
    std::string_view name;
    return ParseHeader(line, name);
}

bool IsBlank(std::string_view line) { return TrimView(line).empty(); }

struct CaseInsensitiveLess {
    bool operator()(const std::string& a, const std::string& b) const { return CompareText(a, b) < 0; }
};

}  // namespace

TIniFile::TIniFile(std::string fileName) : fileName_(std::move(fileName)) {}

TIniFile::Stamp TIniFile::CurrentStamp() const {
    Stamp s;
    struct stat st {};
    if (::stat(fileName_.c_str(), &st) != 0) return s;
    s.exists = true;
    s.size = static_cast<long long>(st.st_size);
    s.mtimeNs = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    s.inode = static_cast<unsigned long long>(st.st_ino);
    return s;
}

// Loads the file again only when its stamp changed, so a run of reads costs one stat each.
void TIniFile::Refresh() const {
    const Stamp now = CurrentStamp();
    if (loaded_ && now == stamp_) return;

    lines_.clear();
    crlf_ = false;
    bom_ = false;
    readError_.clear();
    stamp_ = now;
    loaded_ = true;
    if (!now.exists) return;

    std::string bytes;
    try {
        bytes = ReadFileBytes(fileName_);
    } catch (const EFOpenError& e) {
        // Reads give their defaults; the next call tries again, since a change of the file's
        // permissions leaves its stamp alone.
        readError_ = e.what();
        loaded_ = false;
        return;
    }
    std::string_view text = bytes;
    if (text.substr(0, kBom.size()) == kBom) {
        bom_ = true;
        text.remove_prefix(kBom.size());
    }
    const size_t brk = text.find_first_of("\r\n");
    crlf_ = brk != std::string_view::npos && text.substr(brk, 2) == "\r\n";
    TStringList list;
    list.SetText(text);
    lines_ = std::move(list.Lines());
}

void TIniFile::ThrowIfUnreadable() const {
    if (!readError_.empty()) throw EIniFileException("Unable to write to " + fileName_ + ": " + readError_);
}

int TIniFile::FindSection(std::string_view section) const {
    const std::string_view wanted = TrimView(section);
    std::string_view name;
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (ParseHeader(lines_[i], name) && SameText(name, wanted)) return static_cast<int>(i);
    }
    return -1;
}

int TIniFile::SectionEnd(int header) const {
    size_t i = static_cast<size_t>(header) + 1;
    while (i < lines_.size() && !IsHeader(lines_[i])) ++i;
    return static_cast<int>(i);
}

int TIniFile::FindKey(int header, std::string_view ident) const {
    const std::string_view wanted = TrimView(ident);
    std::string_view key;
    std::string_view value;
    for (size_t i = static_cast<size_t>(header) + 1; i < lines_.size(); ++i) {
        if (IsHeader(lines_[i])) break;
        if (ParseKeyLine(lines_[i], key, value) && SameText(key, wanted)) return static_cast<int>(i);
    }
    return -1;
}

std::string TIniFile::ReadString(std::string_view section, std::string_view ident, std::string_view def) const {
    Refresh();
    const int header = FindSection(section);
    if (header < 0) return std::string(def);
    const int line = FindKey(header, ident);
    if (line < 0) return std::string(def);
    std::string_view key;
    std::string_view value;
    ParseKeyLine(lines_[static_cast<size_t>(line)], key, value);
    return std::string(value);
}

int TIniFile::ReadInteger(std::string_view section, std::string_view ident, int def) const {
    const std::string value = ReadString(section, ident, "");
    if (value.size() >= 2 && value[0] == '0' && (value[1] == 'x' || value[1] == 'X'))
        return StrToIntDef("$" + value.substr(2), def);
    return StrToIntDef(value, def);
}

bool TIniFile::ReadBool(std::string_view section, std::string_view ident, bool def) const {
    return ReadInteger(section, ident, def ? 1 : 0) != 0;
}

double TIniFile::ReadFloat(std::string_view section, std::string_view ident, double def) const {
    const std::string value = ReadString(section, ident, "");
    if (value.empty()) return def;
    try {
        return StrToFloat(value);
    } catch (const EConvertError&) {
        return def;
    }
}

void TIniFile::WriteString(std::string_view section, std::string_view ident, std::string_view value) {
    const std::string sec = Trim(section);
    const std::string key = Trim(ident);
    auto refuse = [&](const std::string& why) {
        throw EIniFileException("Cannot write [" + std::string(section) + "] " + std::string(ident) + " to " +
                                fileName_ + ": " + why);
    };
    if (HasLineBreak(section)) refuse("the section name holds a line break");
    if (sec.empty()) refuse("the section name is empty");
    if (sec.find(']') != std::string::npos) refuse("the section name holds \"]\"");
    if (HasLineBreak(ident)) refuse("the key holds a line break");
    if (key.empty()) refuse("the key is empty");
    if (key.find('=') != std::string::npos) refuse("the key holds \"=\"");
    // Such a line would read back as a comment or a section header, never as this key.
    if (IsComment(key) || IsHeader(key)) refuse("the key would read as a comment or a section header");
    if (HasLineBreak(value)) refuse("the value holds a line break");

    Refresh();
    ThrowIfUnreadable();
    std::vector<std::string> lines = lines_;
    const int header = FindSection(sec);
    if (header >= 0) {
        const int existing = FindKey(header, key);
        if (existing >= 0) {
            std::string_view fileKey;
            std::string_view oldValue;
            ParseKeyLine(lines_[static_cast<size_t>(existing)], fileKey, oldValue);
            lines[static_cast<size_t>(existing)] = std::string(fileKey) + "=" + std::string(value);
        } else {
            // After the section's last non-blank line, so the blank line before the next
            // section stays where it was.
            int at = SectionEnd(header);
            while (at - 1 > header && IsBlank(lines_[static_cast<size_t>(at - 1)])) --at;
            lines.insert(lines.begin() + at, key + "=" + std::string(value));
        }
    } else {
        if (!lines.empty() && !IsBlank(lines.back())) lines.emplace_back();
        lines.push_back("[" + sec + "]");
        lines.push_back(key + "=" + std::string(value));
    }
    Save(std::move(lines));
}

void TIniFile::WriteInteger(std::string_view section, std::string_view ident, int value) {
    WriteString(section, ident, IntToStr(value));
}

void TIniFile::WriteBool(std::string_view section, std::string_view ident, bool value) {
    WriteString(section, ident, value ? "1" : "0");
}

void TIniFile::WriteFloat(std::string_view section, std::string_view ident, double value) {
    WriteString(section, ident, FloatToStr(value));
}

bool TIniFile::SectionExists(std::string_view section) const {
    Refresh();
    return FindSection(section) >= 0;
}

bool TIniFile::ValueExists(std::string_view section, std::string_view ident) const {
    Refresh();
    const int header = FindSection(section);
    return header >= 0 && FindKey(header, ident) >= 0;
}

// Each key once, in the spelling and with the value of its first line: the ones reads find.
void TIniFile::ReadSection(std::string_view section, TStringList& keys) const {
    TStringList values;
    ReadSectionValues(section, values);
    keys.Clear();
    for (const auto& line : values) keys.Add(line.substr(0, line.find('=')));
}

void TIniFile::ReadSections(TStringList& sections) const {
    Refresh();
    sections.Clear();
    std::set<std::string, CaseInsensitiveLess> seen;
    std::string_view name;
    for (const auto& line : lines_) {
        if (ParseHeader(line, name) && seen.emplace(name).second) sections.Add(std::string(name));
    }
}

void TIniFile::ReadSectionValues(std::string_view section, TStringList& values) const {
    Refresh();
    values.Clear();
    const int header = FindSection(section);
    if (header < 0) return;
    std::set<std::string, CaseInsensitiveLess> seen;
    std::string_view key;
    std::string_view value;
    const int end = SectionEnd(header);
    for (int i = header + 1; i < end; ++i) {
        if (ParseKeyLine(lines_[static_cast<size_t>(i)], key, value) && seen.emplace(key).second)
            values.Add(std::string(key) + "=" + std::string(value));
    }
}

// Every section of the name goes, so that SectionExists is false afterwards.
void TIniFile::EraseSection(std::string_view section) {
    Refresh();
    if (FindSection(section) < 0) return;
    ThrowIfUnreadable();
    const std::string_view wanted = TrimView(section);
    std::vector<std::string> lines;
    lines.reserve(lines_.size());
    bool dropping = false;
    std::string_view name;
    for (const auto& line : lines_) {
        if (ParseHeader(line, name)) dropping = SameText(name, wanted);
        if (!dropping) lines.push_back(line);
    }
    Save(std::move(lines));
}

// Every line of the key in the section reads look at, so that ValueExists is false afterwards.
void TIniFile::DeleteKey(std::string_view section, std::string_view ident) {
    Refresh();
    const int header = FindSection(section);
    if (header < 0 || FindKey(header, ident) < 0) return;
    const std::string_view wanted = TrimView(ident);
    const int end = SectionEnd(header);
    std::vector<std::string> lines;
    lines.reserve(lines_.size());
    std::string_view key;
    std::string_view value;
    for (int i = 0; i < static_cast<int>(lines_.size()); ++i) {
        const std::string& line = lines_[static_cast<size_t>(i)];
        if (i > header && i < end && ParseKeyLine(line, key, value) && SameText(key, wanted)) continue;
        lines.push_back(line);
    }
    Save(std::move(lines));
}

void TIniFile::Save(std::vector<std::string> lines) {
    const std::string_view brk = crlf_ ? "\r\n" : "\n";
    size_t size = bom_ ? kBom.size() : 0;
    for (const auto& line : lines) size += line.size() + brk.size();
    std::string bytes;
    bytes.reserve(size);
    if (bom_) bytes += kBom;
    for (const auto& line : lines) {
        bytes += line;
        bytes += brk;
    }
    std::string error;
    if (!WriteFileAtomically(fileName_, bytes, &error))
        throw EIniFileException("Unable to write to " + fileName_ + ": " + error);
    lines_ = std::move(lines);
    stamp_ = CurrentStamp();
    loaded_ = true;
}

}  // namespace vexel
