// Drives the modal dialogs of this thread with real input (SendInput, which
// Wine delivers through the X server like a person's mouse and keyboard)
// from inside their modal loops: a thread timer runs the steps in turn, and
// a step that answers false is asked again at the next tick, so that a step
// can wait for what the input before it brings about. When the steps stop
// making progress for a few seconds every dialog of the thread is ended with
// -2 (and an open popup menu closed), so that a broken test fails instead of
// hanging.
#pragma once
#include <afxwin.h>

#include <functional>
#include <memory>
#include <vector>

namespace zz {

class InputScript {
public:
    using Step = std::function<bool()>;

    explicit InputScript(std::vector<Step> steps) : steps_(std::move(steps))
    {
        s_current = this;
        timer_ = SetTimer(nullptr, 0, 20, Tick);
    }
    ~InputScript()
    {
        KillTimer(nullptr, timer_);
        s_current = nullptr;
    }
    InputScript(const InputScript&) = delete;
    InputScript& operator=(const InputScript&) = delete;

    bool Finished() const { return next_ == steps_.size(); }

    // The visible dialog box (class "#32770") of this thread titled pszTitle,
    // or, with a null title, the one that shows pszText in a child static;
    // null when there is none.
    static HWND FindDialog(const char* pszTitle, const char* pszText = nullptr)
    {
        Search s = {pszTitle, pszText, nullptr};
        EnumThreadWindows(GetCurrentThreadId(), FindProc, reinterpret_cast<LPARAM>(&s));
        return s.found;
    }

    // Screen point of the middle of a window.
    static POINT Middle(HWND hwnd)
    {
        RECT rc = {};
        GetWindowRect(hwnd, &rc);
        return POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
    }

    static void MoveTo(POINT pt)
    {
        INPUT in = {};
        in.type = INPUT_MOUSE;
        // Absolute positions run from 0 to 65535 across the primary screen.
        in.mi.dx = MulDiv(pt.x, 65536, GetSystemMetrics(SM_CXSCREEN)) + 1;
        in.mi.dy = MulDiv(pt.y, 65536, GetSystemMetrics(SM_CYSCREEN)) + 1;
        in.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
        SendInput(1, &in, sizeof in);
    }

    static void Click(POINT pt)
    {
        MoveTo(pt);
        INPUT in[2] = {};
        in[0].type = in[1].type = INPUT_MOUSE;
        in[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
        in[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
        SendInput(2, in, sizeof in[0]);
    }

    // A key pressed and released in the active window.
    static void Key(WORD vk) { Chord({vk}); }

    // Keys each pressed and released in turn: {VK_TAB, VK_RETURN} is Tab,
    // then Enter.
    static void Type(const std::vector<WORD>& keys)
    {
        for (WORD vk : keys)
            Key(vk);
    }

    // The steps that bring this thread's dialog titled pszTitle to the front
    // and then type keys into it.
    static std::vector<Step> TypeInto(const char* pszTitle, std::vector<WORD> keys)
    {
        auto dlg = std::make_shared<HWND>(nullptr);
        return {
            [dlg, pszTitle] {
                *dlg = FindDialog(pszTitle);
                return *dlg && SetForegroundWindow(*dlg);
            },
            [dlg, keys] {
                if (GetForegroundWindow() != *dlg)
                    return false;
                Type(keys);
                return true;
            },
        };
    }

    // Keys pressed in order, then released in the reverse order: {VK_MENU,
    // 'C'} is Alt+C.
    static void Chord(const std::vector<WORD>& keys)
    {
        std::vector<INPUT> in;
        for (WORD vk : keys)
            in.push_back(KeyInput(vk, 0));
        for (auto it = keys.rbegin(); it != keys.rend(); ++it)
            in.push_back(KeyInput(*it, KEYEVENTF_KEYUP));
        SendInput(static_cast<UINT>(in.size()), in.data(), sizeof in[0]);
    }

private:
    static INPUT KeyInput(WORD vk, DWORD flags)
    {
        INPUT in = {};
        in.type = INPUT_KEYBOARD;
        in.ki.wVk = vk;
        in.ki.dwFlags = flags;
        return in;
    }

    struct Search {
        const char* pszTitle;
        const char* pszText;
        HWND found;
    };

    static BOOL CALLBACK FindProc(HWND hwnd, LPARAM lParam)
    {
        Search* s = reinterpret_cast<Search*>(lParam);
        char buf[256] = "";
        if (!IsWindowVisible(hwnd) || !GetClassNameA(hwnd, buf, sizeof buf) || lstrcmpA(buf, "#32770") != 0)
            return TRUE;
        if (s->pszTitle) {
            GetWindowTextA(hwnd, buf, sizeof buf);
            if (lstrcmpA(buf, s->pszTitle) != 0)
                return TRUE;
        } else if (!HasText(hwnd, s->pszText)) {
            return TRUE;
        }
        s->found = hwnd;
        return FALSE;
    }

    static bool HasText(HWND dlg, const char* pszText)
    {
        for (HWND child = GetWindow(dlg, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            char buf[256] = "";
            GetWindowTextA(child, buf, sizeof buf);
            if (pszText && lstrcmpA(buf, pszText) == 0)
                return true;
        }
        return false;
    }

    // -2 is no answer a test expects.
    static BOOL CALLBACK EndProc(HWND hwnd, LPARAM)
    {
        char cls[16] = "";
        if (!GetClassNameA(hwnd, cls, sizeof cls) || lstrcmpA(cls, "#32770") != 0)
            return TRUE;
        if (CDialog* p = dynamic_cast<CDialog*>(CWnd::FromHandlePermanent(hwnd)))
            p->EndDialog(-2);
        else
            EndDialog(hwnd, -2);
        return TRUE;
    }

    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD)
    {
        InputScript* self = s_current;
        if (!self)
            return;
        if (self->next_ < self->steps_.size() && self->steps_[self->next_]()) {
            ++self->next_;
            self->idleTicks_ = 0;
        } else if (++self->idleTicks_ > 250) {
            // The steps failed to end the dialogs, or a popup menu's own
            // loop holds them.
            self->next_ = self->steps_.size() + 1;
            EndMenu();
            EnumThreadWindows(GetCurrentThreadId(), EndProc, 0);
        }
    }

    static inline InputScript* s_current = nullptr;
    std::vector<Step> steps_;
    size_t next_ = 0;
    UINT_PTR timer_ = 0;
    int idleTicks_ = 0;
};

}  // namespace zz
