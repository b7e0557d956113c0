// Real input for the menu buttons, driven from inside the loops it starts:
// a thread timer runs one step per 20 ms tick while the test pumps messages,
// and keeps running inside a popup menu's modal loop. A step answers false
// to be run again at the next tick (to wait for a menu to open or close).
// Mouse and keys go through SetCursorPos and SendInput, so the menu and the
// buttons see hardware input (GetKeyState, GetAsyncKeyState) as from a user.
// A script for a modeless dialog pumps through its dialog manager, as the
// program's message loop would: IsDialogMessage for a plain dialog, the
// framework's pre-translation for one of the framework.
#pragma once
#include <windows.h>

#include <functional>
#include <memory>
#include <vector>

namespace zz {

class MenuScript {
public:
    using Step = std::function<bool()>;
    // Answers true when it handled the message, which is then not dispatched.
    using Filter = std::function<bool(MSG*)>;

    explicit MenuScript(std::vector<Step> steps, Filter filter = nullptr)
        : steps_(std::move(steps)), filter_(std::move(filter))
    {
    }

    static Filter PlainDialog(HWND hDlg)
    {
        return [hDlg](MSG* pMsg) { return IsWindow(hDlg) && IsDialogMessageA(hDlg, pMsg); };
    }

    // Pumps messages until every step has run (true) or 8 s have passed
    // (false); a menu still open then is closed. Messages the last step
    // caused are handled before it returns.
    bool Run()
    {
        s_current = this;
        const UINT_PTR timer = SetTimer(nullptr, 0, 20, Tick);
        const DWORD start = GetTickCount();
        while (next_ < steps_.size() && GetTickCount() - start < 8000)
            PumpFor(20, filter_);
        const bool done = next_ >= steps_.size();
        KillTimer(nullptr, timer);
        s_current = nullptr;
        if (!done)
            EndMenu();
        PumpFor(100, filter_);
        return done;
    }

    // How many steps had run: on failure, the one that never ended is next.
    size_t StepsDone() const { return next_; }

    static void PumpFor(DWORD ms, const Filter& filter = nullptr)
    {
        const DWORD start = GetTickCount();
        do {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
            MSG msg;
            while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
                if (filter && filter(&msg))
                    continue;
                TranslateMessage(&msg);
                DispatchMessageA(&msg);
            }
        } while (GetTickCount() - start < ms);
    }

    // --- steps ---

    // The visible popup menu window, or null. Hidden ones of menus shown
    // before may still exist.
    static HWND MenuWindow()
    {
        HWND hwnd = nullptr;
        while ((hwnd = FindWindowExA(nullptr, hwnd, "#32768", nullptr)) != nullptr)
            if (IsWindowVisible(hwnd))
                return hwnd;
        return nullptr;
    }
    // Screen point of the middle of a window.
    static POINT CentreOf(HWND hwnd)
    {
        RECT rc = {};
        GetWindowRect(hwnd, &rc);
        return POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
    }
    static Step WaitForMenu()
    {
        return [] { return MenuWindow() != nullptr; };
    }
    static Step WaitForNoMenu()
    {
        return [] { return MenuWindow() == nullptr; };
    }
    // Lets at least ms pass (several tracking-timer ticks of the buttons).
    static Step Wait(DWORD ms)
    {
        auto until = std::make_shared<DWORD>(0);
        return [until, ms] {
            if (*until == 0)
                *until = GetTickCount() + ms;
            return static_cast<LONG>(GetTickCount() - *until) >= 0;
        };
    }
    static Step Do(std::function<void()> action)
    {
        return [action] {
            action();
            return true;
        };
    }
    static Step MoveTo(POINT pt)
    {
        return Do([pt] { SetCursorPos(pt.x, pt.y); });
    }
    static Step Button(bool down)
    {
        return Do([down] {
            INPUT in = {};
            in.type = INPUT_MOUSE;
            in.mi.dwFlags = down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
            SendInput(1, &in, sizeof in);
        });
    }
    static Step Key(WORD vk, bool down)
    {
        return Do([vk, down] {
            INPUT in = {};
            in.type = INPUT_KEYBOARD;
            in.ki.wVk = vk;
            in.ki.wScan = static_cast<WORD>(MapVirtualKeyA(vk, MAPVK_VK_TO_VSC));
            in.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
            SendInput(1, &in, sizeof in);
        });
    }

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD)
    {
        MenuScript* self = s_current;
        if (!self || self->busy_ || self->next_ >= self->steps_.size())
            return;
        // A step may itself run a loop that dispatches this timer.
        self->busy_ = true;
        if (self->steps_[self->next_]())
            ++self->next_;
        self->busy_ = false;
        // A menu the steps left open would keep Run from returning.
        if (self->next_ >= self->steps_.size())
            EndMenu();
    }

    static inline MenuScript* s_current = nullptr;
    std::vector<Step> steps_;
    Filter filter_;
    size_t next_ = 0;
    bool busy_ = false;
};

}  // namespace zz
