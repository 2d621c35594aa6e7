#pragma once
// The Worksheet's lines. Core code appends; the Worksheet window shows them as they arrive;
// tests read them. An entry that holds line breaks shows as several lines. The prefixes of the
// program's messages ("*** ", "### ", "##### ", " : Done") are the callers' business.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vexel {

class Log {
public:
    using Listener = std::function<void(const std::string& entry)>;

    void Add(std::string entry);
    // Puts entry in place of the last one (appends it to an empty log); the replace listener,
    // or when there is none the add listener, is told.
    void ReplaceLast(std::string entry);
    void Clear();

    // The entries as appended.
    const std::vector<std::string>& Entries() const { return entries_; }
    // The entries split at their line breaks, as the Worksheet shows them.
    std::vector<std::string> Lines() const;
    // The whole text, one line per row, each ended by LF.
    std::string Text() const;
    bool Contains(std::string_view text) const;

    // Called for every new entry (the Worksheet window), and when the log is cleared.
    void SetListener(Listener onAdd, std::function<void()> onClear = {}, Listener onReplaceLast = {});

    // Entries added from Hold() on are kept back from the listener (the Worksheet does not show
    // them) until ShowHeld() shows them in order or DropHeld() removes them: the lines of a load
    // that is not decided yet. Entries(), Text() and Contains() include them meanwhile. A
    // replaced entry that was shown before the hold is shown at once.
    void Hold();
    void ShowHeld();
    void DropHeld();
    bool Holding() const { return heldFrom_ != kNotHeld; }

private:
    static constexpr size_t kNotHeld = static_cast<size_t>(-1);
    bool Held(size_t index) const { return heldFrom_ != kNotHeld && index >= heldFrom_; }

    std::vector<std::string> entries_;
    size_t heldFrom_ = kNotHeld;
    Listener onAdd_;
    std::function<void()> onClear_;
    Listener onReplaceLast_;
};

}  // namespace vexel
