#pragma once
// INI files as the program keeps its settings: sections and keys are found without regard to
// letter case, the file's order and every line the class does not understand (comments, blank
// lines, hand-written notes) survive, a new key goes to the end of its section and a new
// section to the end of the file. Every write rewrites the file at once, atomically; a change
// made to the file by another program is seen at the next read.
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "platform/StringList.h"

namespace vexel {

class TIniFile {
public:
    explicit TIniFile(std::string fileName);

    const std::string& FileName() const { return fileName_; }

    // The value after the first "=" of the key's first line in the first section of that name,
    // with blanks around it removed; def when the key is absent.
    std::string ReadString(std::string_view section, std::string_view ident, std::string_view def) const;
    // StrToIntDef of the value; "0x1A" counts as hex.
    int ReadInteger(std::string_view section, std::string_view ident, int def) const;
    // ReadInteger(..., def) != 0.
    bool ReadBool(std::string_view section, std::string_view ident, bool def) const;
    // StrToFloat of the value, def when it is empty or does not convert.
    double ReadFloat(std::string_view section, std::string_view ident, double def) const;

    // Sets the value and rewrites the file. A value, key or section holding CR or LF (or a key
    // holding "=", a section holding "]") is refused, and so is a failed write: both throw
    // EIniFileException and leave the file as it was.
    void WriteString(std::string_view section, std::string_view ident, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view ident, int value);
    void WriteBool(std::string_view section, std::string_view ident, bool value);
    void WriteFloat(std::string_view section, std::string_view ident, double value);

    bool SectionExists(std::string_view section) const;
    bool ValueExists(std::string_view section, std::string_view ident) const;
    // The keys of a section, in file order.
    void ReadSection(std::string_view section, TStringList& keys) const;
    // The section names, in file order.
    void ReadSections(TStringList& sections) const;
    // The "key=value" lines of a section.
    void ReadSectionValues(std::string_view section, TStringList& values) const;
    void EraseSection(std::string_view section);
    void DeleteKey(std::string_view section, std::string_view ident);
    // Writes are immediate, so there is nothing left to flush; callers may still ask.
    void UpdateFile() {}

private:
    struct Stamp {
        bool exists = false;
        long long size = 0;
        long long mtimeNs = 0;
        unsigned long long inode = 0;
        bool operator==(const Stamp&) const = default;
    };
    void Refresh() const;
    Stamp CurrentStamp() const;
    int FindSection(std::string_view section) const;           // index of the header line, -1
    int SectionEnd(int header) const;                            // index after the section's last line
    int FindKey(int header, std::string_view ident) const;       // line index, -1
    void Save(std::vector<std::string> lines);
    void ThrowIfUnreadable() const;

    std::string fileName_;
    mutable std::vector<std::string> lines_;
    mutable bool crlf_ = false;
    mutable Stamp stamp_;
    mutable bool loaded_ = false;
    mutable bool bom_ = false;            // the file starts with a UTF-8 byte-order mark, kept on a write
    mutable std::string readError_;       // why an existing file could not be read; writes refuse then
};

}  // namespace vexel
