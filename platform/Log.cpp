#include "platform/Log.h"

#include <utility>

namespace vexel {

void Log::Add(std::string entry) {
    entries_.push_back(std::move(entry));
    if (Held(entries_.size() - 1)) return;
    if (onAdd_) {
        // Copies, so a listener may add, clear or replace itself while it runs.
        const Listener listener = onAdd_;
        const std::string added = entries_.back();
        listener(added);
    }
}

void Log::Clear() {
    entries_.clear();
    if (Holding()) heldFrom_ = 0;
    if (onClear_) {
        const std::function<void()> listener = onClear_;
        listener();
    }
}

std::vector<std::string> Log::Lines() const {
    std::vector<std::string> lines;
    lines.reserve(entries_.size());
    for (const std::string& entry : entries_) {
        std::string line;
        for (size_t i = 0; i < entry.size(); ++i) {
            const char c = entry[i];
            if (c == '\r' || c == '\n') {
                lines.push_back(std::move(line));
                line.clear();
                if (c == '\r' && i + 1 < entry.size() && entry[i + 1] == '\n') ++i;
            } else {
                line += c;
            }
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

std::string Log::Text() const {
    std::string text;
    for (const std::string& line : Lines()) {
        text += line;
        text += '\n';
    }
    return text;
}

bool Log::Contains(std::string_view text) const {
    for (const std::string& entry : entries_)
        if (entry.find(text) != std::string::npos) return true;
    return false;
}

void Log::SetListener(Listener onAdd, std::function<void()> onClear, Listener onReplaceLast) {
    onAdd_ = std::move(onAdd);
    onClear_ = std::move(onClear);
    onReplaceLast_ = std::move(onReplaceLast);
}

void Log::ReplaceLast(std::string entry) {
    if (entries_.empty()) {
        Add(std::move(entry));
        return;
    }
    entries_.back() = std::move(entry);
    if (Held(entries_.size() - 1)) return;
    const Listener listener = onReplaceLast_ ? onReplaceLast_ : onAdd_;
    if (listener) {
        const std::string replaced = entries_.back();
        listener(replaced);
    }
}

void Log::Hold() {
    if (!Holding()) heldFrom_ = entries_.size();
}

void Log::ShowHeld() {
    if (!Holding()) return;
    const size_t from = heldFrom_;
    heldFrom_ = kNotHeld;
    const Listener listener = onAdd_;
    if (!listener) return;
    // By index, and copies: a listener may add entries while it runs.
    const size_t end = entries_.size();
    for (size_t i = from; i < end && i < entries_.size(); ++i) {
        const std::string entry = entries_[i];
        listener(entry);
    }
}

void Log::DropHeld() {
    if (!Holding()) return;
    if (heldFrom_ < entries_.size()) entries_.resize(heldFrom_);
    heldFrom_ = kNotHeld;
}

}  // namespace vexel
