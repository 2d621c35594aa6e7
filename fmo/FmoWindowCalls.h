#pragma once
// The window calls of an FMO read (a chart closed, a chart shown, the step summary closed) wait
// until its load is taken, and are dropped when it is refused. A read that decides its own load
// makes them once it takes it; Output 1 of a difference leaves them to the difference, whose list
// it joins, and which makes them once both outputs are read.
#include <functional>
#include <utility>
#include <vector>

namespace vexel {

class FmoWindowCalls {
public:
    // Joins the list already open, or opens one.
    FmoWindowCalls() {
        if (!open_) {
            open_ = &list_;
            owner_ = true;
        }
    }
    ~FmoWindowCalls() {
        if (owner_) open_ = nullptr;
    }
    FmoWindowCalls(const FmoWindowCalls&) = delete;
    FmoWindowCalls& operator=(const FmoWindowCalls&) = delete;

    // A call made once the load is taken: at once when it is (or when no read is open).
    static void Later(std::function<void()> call) {
        if (!open_ || open_->taken) {
            call();
            return;
        }
        open_->calls.push_back(std::move(call));
    }

    // The load is taken: the calls waiting are made, in their order, and later ones at once.
    void Taken() {
        List& l = *open_;
        l.taken = true;
        std::vector<std::function<void()>> calls = std::move(l.calls);
        l.calls.clear();
        for (const auto& call : calls) call();
    }

private:
    struct List {
        std::vector<std::function<void()>> calls;
        bool taken = false;
    };
    static inline thread_local List* open_ = nullptr;
    List list_;
    bool owner_ = false;
};

}  // namespace vexel
