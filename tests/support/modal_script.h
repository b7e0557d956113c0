// Drives a modal dialog from inside its own message loop: once a visible
// dialog of this thread is up, a thread timer hands it to the script's
// steps, one step per tick, so that what a step posts is handled before the
// next one runs. A dialog the steps do not end is closed after a few
// seconds, so that a broken test fails instead of hanging.
// Wine swallows a fault inside a timer callback: a step that faults just
// stops there, so a test whose checks are in a step should see it finish.
// The pointer is parked in the screen's bottom right corner first: the X
// server keeps it wherever the program before left it, and a button under
// it would come up hot and look different from run to run.
#pragma once
#include <afxwin.h>

#include <functional>
#include <vector>

namespace zz {

class ModalScript {
public:
    using Step = std::function<void(HWND)>;

    explicit ModalScript(Step action) : ModalScript(std::vector<Step>{std::move(action)}) {}
    explicit ModalScript(std::vector<Step> steps) : steps_(std::move(steps))
    {
        SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
        s_current = this;
        timer_ = SetTimer(nullptr, 0, 20, Tick);
    }
    ~ModalScript()
    {
        KillTimer(nullptr, timer_);
        s_current = nullptr;
    }
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;

    // The visible dialog (class "#32770") of this thread, or null.
    static HWND FindDialog()
    {
        HWND found = nullptr;
        EnumThreadWindows(GetCurrentThreadId(), FindProc, reinterpret_cast<LPARAM>(&found));
        return found;
    }

    // Every step ran to its end: none faulted (see above).
    bool Finished() const { return done_ == steps_.size(); }

    // Where keys go: the focused control, or the dialog when nothing of this
    // thread has the focus.
    static HWND KeyTarget(HWND dlg)
    {
        const HWND focus = GetFocus();
        return focus ? focus : dlg;
    }

private:
    static BOOL CALLBACK FindProc(HWND hwnd, LPARAM lParam)
    {
        char cls[16];
        if (IsWindowVisible(hwnd) && GetClassNameA(hwnd, cls, sizeof cls) && lstrcmpA(cls, "#32770") == 0) {
            *reinterpret_cast<HWND*>(lParam) = hwnd;
            return FALSE;
        }
        return TRUE;
    }

    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD)
    {
        ModalScript* self = s_current;
        if (!self)
            return;
        HWND dlg = FindDialog();
        if (!dlg)
            return;
        if (self->next_ < self->steps_.size()) {
            // Counted as taken first, so that a step that faults is not
            // run again at every tick.
            self->steps_[self->next_++](dlg);
            ++self->done_;
        } else if (++self->ticksAfter_ > 250) {
            // The steps did not end it; -2 is no answer a test expects.
            if (CDialog* p = dynamic_cast<CDialog*>(CWnd::FromHandlePermanent(dlg)))
                p->EndDialog(-2);
            else
                EndDialog(dlg, -2);
        }
    }

    static inline ModalScript* s_current = nullptr;
    std::vector<Step> steps_;
    size_t next_ = 0;
    size_t done_ = 0;
    UINT_PTR timer_ = 0;
    int ticksAfter_ = 0;
};

}  // namespace zz
