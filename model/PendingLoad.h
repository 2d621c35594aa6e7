#pragma once
// A load is one decision. A road opens a PendingLoad before it changes anything, and keeps in it,
// whole, every part of the state it may change (the model, the session, the menu items, the
// result sets: each struct as a whole, so a member added later is kept too). Until the road
// says whether its file is taken, nothing a user sees changes: the Worksheet holds the road's
// lines back, and the caption and the redraw wait. A road must say Refuse before it calls any
// hook that closes, opens or fills a window, or hand the call to WhenTaken.
//
// When the load closes:
// - taken (Take, or the road ended without a word): its lines are shown, its caption set and
//   the view redrawn;
// - left by an error (an exception through the road) before it was decided: refused, with no
//   refusal lines of its own (the error is reported where it is caught);
// - refused: every kept part is again what it was when it was kept, the Worksheet gets only
//   the refusal lines and "##### The previous model is kept.", the caption is left as it was.
//
// A road that another road hands its file to (the FMO reader of a GAMESS output, the main
// reader a level window hands its file to, the second output of a difference) opens its own
// PendingLoad, which joins the one already open: the load is decided once, for both files, and
// the outermost PendingLoad closes it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/ModelContext.h"

namespace vexel {

class PendingLoad {
public:
    // Keeps ctx's model, session and menu items.
    explicit PendingLoad(ModelContext& ctx);
    ~PendingLoad();
    PendingLoad(const PendingLoad&) = delete;
    PendingLoad& operator=(const PendingLoad&) = delete;

    // Keeps part as it is now (the first time it is kept in this load; later calls keep nothing
    // more, since the part may have changed since).
    template <class Part>
    void Keep(Part& part) {
        if (!KeptAlready(&part)) Add(std::make_unique<KeptPart<Part>>(part));
    }

    // The file is taken: nothing of it will be refused. Its lines, caption and redraw show from
    // here on, and the windows it closes, opens or fills may change.
    void Take();
    // The file is refused: each line says what was refused, where, with the counts. The road
    // returns without changing more; what it changed is undone when the load closes.
    void Refuse(const std::vector<std::string>& lines);
    void Refuse(const std::string& line) { Refuse(std::vector<std::string>{line}); }

    // A call that closes, opens or fills a window: made at once when no load is open or the open
    // one is taken, else once it is taken; dropped when it is refused.
    static void WhenTaken(std::function<void()> call);

    bool Refused() const;
    bool Decided() const;
    // Whether the outermost road of this load is this one.
    bool Outermost() const { return outermost_; }

    // The line a refused load ends with.
    static constexpr const char* kPreviousModelKept = "##### The previous model is kept.";

private:
    struct Part {
        virtual ~Part() = default;
        virtual const void* Address() const = 0;
        virtual void PutBack() = 0;
    };
    template <class T>
    struct KeptPart final : Part {
        explicit KeptPart(T& live) : live_(live), kept_(live) {}
        const void* Address() const override { return &live_; }
        void PutBack() override { live_ = std::move(kept_); }
        T& live_;
        T kept_;
    };
    struct Load;

    bool KeptAlready(const void* part) const;
    void Add(std::unique_ptr<Part> part);
    void Close();

    // One load at a time: the program reads one file (or one pair of files) at a time, on the
    // thread of its windows.
    static thread_local Load* open_;

    Load* load_ = nullptr;
    bool outermost_ = false;
    int exceptions_ = 0;  // in flight when the load opened
};

}  // namespace vexel
