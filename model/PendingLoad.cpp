#include "model/PendingLoad.h"

#include <exception>
#include <utility>

#include "platform/Text.h"

namespace vexel {

// The state of the load the outermost road opened; a road that joins it uses the same.
struct PendingLoad::Load {
    explicit Load(const ModelContext& c) : ctx(c) {}
    ModelContext ctx;
    std::vector<std::unique_ptr<Part>> parts;
    enum class Verdict { Open, Taken, Refused } verdict = Verdict::Open;
    std::vector<std::string> refusal;
    // The caption and the redraw the roads asked for while the load was open, and the hooks
    // that show them.
    std::function<void(const std::string&)> setCaption;
    std::function<void()> formPaint;
    bool captionAsked = false, paintAsked = false;
    std::string caption;
    // The window calls waiting for the verdict (WhenTaken).
    std::vector<std::function<void()>> whenTaken;
    // Makes the waiting calls, in their order (a call may ask for more; they wait no longer).
    void MakeWindowCalls() {
        std::vector<std::function<void()>> calls = std::move(whenTaken);
        whenTaken.clear();
        for (const auto& call : calls) call();
    }
};

thread_local PendingLoad::Load* PendingLoad::open_ = nullptr;

PendingLoad::PendingLoad(ModelContext& ctx) {
    if (open_) {
        load_ = open_;
    } else {
        load_ = new Load(ctx);
        outermost_ = true;
        exceptions_ = std::uncaught_exceptions();
        open_ = load_;
        Load& l = *load_;
        l.ctx.log.Hold();
        l.setCaption = ctx.view.SetCaption;
        l.formPaint = ctx.view.FormPaint;
        ctx.view.SetCaption = [&l](const std::string& caption) {
            if (l.verdict == Load::Verdict::Taken && l.setCaption) {
                l.setCaption(caption);
                return;
            }
            l.caption = caption;
            l.captionAsked = true;
        };
        ctx.view.FormPaint = [&l] {
            if (l.verdict == Load::Verdict::Taken && l.formPaint) {
                l.formPaint();
                return;
            }
            l.paintAsked = true;
        };
    }
    Keep(ctx.mol);
    Keep(ctx.session);
    Keep(ctx.menu);
}

PendingLoad::~PendingLoad() {
    if (!outermost_) return;
    if (std::uncaught_exceptions() > exceptions_ && load_->verdict == Load::Verdict::Open)
        load_->verdict = Load::Verdict::Refused;
    // A destructor may not throw: a redraw or a Worksheet listener that fails here is dropped,
    // the state being whole either way.
    try {
        Close();
    } catch (...) {
    }
}

bool PendingLoad::KeptAlready(const void* part) const {
    for (const auto& p : load_->parts)
        if (p->Address() == part) return true;
    return false;
}

void PendingLoad::Add(std::unique_ptr<Part> part) {
    // Once the load is decided there is nothing to keep: a taken load keeps what it changes,
    // and a refused one changes nothing more.
    if (load_->verdict == Load::Verdict::Open) load_->parts.push_back(std::move(part));
}

bool PendingLoad::Refused() const { return load_->verdict == Load::Verdict::Refused; }
bool PendingLoad::Decided() const { return load_->verdict != Load::Verdict::Open; }

void PendingLoad::Take() {
    Load& l = *load_;
    if (l.verdict != Load::Verdict::Open) return;
    l.verdict = Load::Verdict::Taken;
    l.parts.clear();
    l.ctx.log.ShowHeld();
    if (l.captionAsked && l.setCaption) l.setCaption(l.caption);
    l.captionAsked = false;
    l.MakeWindowCalls();
}

void PendingLoad::WhenTaken(std::function<void()> call) {
    if (open_ == nullptr || open_->verdict == Load::Verdict::Taken) {
        call();
        return;
    }
    if (open_->verdict == Load::Verdict::Open) open_->whenTaken.push_back(std::move(call));
}

void PendingLoad::Refuse(const std::vector<std::string>& lines) {
    Load& l = *load_;
    l.refusal.insert(l.refusal.end(), lines.begin(), lines.end());
    if (l.verdict == Load::Verdict::Open) {
        l.verdict = Load::Verdict::Refused;
        return;
    }
    // A road that refuses after its file was taken has shown what it changed already: its words
    // go to the Worksheet, and nothing is undone under the windows that show the taken file.
    if (l.verdict == Load::Verdict::Taken) {
        for (const std::string& line : lines) l.ctx.log.Add(line);
        l.refusal.clear();
    }
}

void PendingLoad::Close() {
    Load& l = *load_;
    ModelContext ctx = l.ctx;
    ctx.view.SetCaption = l.setCaption;
    ctx.view.FormPaint = l.formPaint;
    open_ = nullptr;
    if (l.verdict == Load::Verdict::Refused) {
        // In the reverse order of keeping, so a part kept twice under another name ends as it was.
        for (auto it = l.parts.rbegin(); it != l.parts.rend(); ++it) (*it)->PutBack();
        ctx.log.DropHeld();
        bool saysKept = false;
        for (const std::string& line : l.refusal) {
            ctx.log.Add(line);
            saysKept = saysKept || LowerCase(line).find("the previous model") != std::string::npos;
        }
        if (!saysKept) ctx.log.Add(kPreviousModelKept);
    } else {
        ctx.log.ShowHeld();
        if (l.captionAsked && ctx.view.SetCaption) ctx.view.SetCaption(l.caption);
        l.MakeWindowCalls();
    }
    const bool paint = l.paintAsked;
    delete load_;
    load_ = nullptr;
    if (paint) ctx.Paint();
}

}  // namespace vexel
