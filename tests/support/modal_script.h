// Drives a modal dialog from inside its own message loop: once a visible
// dialog of this thread is up, a thread timer hands it to the script's
// action. A dialog the action does not end is closed after a few seconds,
// so that a broken test fails instead of hanging.
#pragma once
#include <windows.h>

#include <functional>

namespace zz {

class ModalScript {
public:
    explicit ModalScript(std::function<void(HWND)> action) : action_(std::move(action))
    {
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

    bool Acted() const { return acted_; }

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
        if (!self->acted_) {
            self->acted_ = true;
            self->action_(dlg);
        } else if (++self->ticksAfter_ > 250) {
            EndDialog(dlg, -2);  // the action did not end it
        }
    }

    static inline ModalScript* s_current = nullptr;
    std::function<void(HWND)> action_;
    UINT_PTR timer_ = 0;
    bool acted_ = false;
    int ticksAfter_ = 0;
};

}  // namespace zz
