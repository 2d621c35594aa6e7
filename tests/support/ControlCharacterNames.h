#pragma once
// File names that hold control characters, with the name a writer must copy into its file in
// their place (a blank for each): the one table every writer of a title or file name is held
// against. A name can hold every control character but NUL: the line breaks that would start a
// line of their own in the file ("x<LF>touch y.pdb"), the tab, and the rest from 0x01 to 0x1F
// and DEL, each between other characters, at the start and at the end of the name.
#include <string>
#include <vector>

namespace vexel::test {

struct ControlCharacterName {
    std::string name, blanked;
};

inline const std::vector<ControlCharacterName>& ControlCharacterNames() {
    static const std::vector<ControlCharacterName> names = [] {
        std::vector<ControlCharacterName> all = {
            {"x\ntouch y.pdb", "x touch y.pdb"},
            {"x\r\ntouch y.pdb", "x  touch y.pdb"},
            {"x\rtouch y.pdb", "x touch y.pdb"},
            {"x\ttab.pdb", "x tab.pdb"},
            {"\nfirst.pdb", " first.pdb"},
            {"last\n.pdb", "last .pdb"},
            {"two\n\nbreaks\r\r.pdb", "two  breaks  .pdb"},
        };
        for (int c = 0x01; c < 0x20; ++c) all.push_back({std::string("a") + static_cast<char>(c) + "b.pdb", "a b.pdb"});
        all.push_back({"a\x7f" "b.pdb", "a b.pdb"});
        return all;
    }();
    return names;
}

}  // namespace vexel::test
