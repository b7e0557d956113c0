// A visible modeless dialog with buttons of both flavours, the notifications
// it and a notify window receive, and real input through the X server.
#pragma once
#include <afxwin.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "behaviour_ids.h"
#include "zezurizi.h"
#include "zezurizi2.h"

namespace zz {

// One WM_COMMAND from a button, with the custom-control button's pushed look
// at the moment it was sent (-1 for the other flavour).
struct Note {
    int nId;
    int nCode;
    int nPushed;
    bool operator==(const Note& o) const { return nId == o.nId && nCode == o.nCode && nPushed == o.nPushed; }
};

inline std::ostream& operator<<(std::ostream& os, const Note& n)
{
    return os << "{" << n.nId << ", code " << n.nCode << ", pushed " << n.nPushed << "}";
}

inline Note NoteOf(WPARAM wParam, LPARAM lParam)
{
    const CZezuriZI2* p = dynamic_cast<CZezuriZI2*>(CWnd::FromHandlePermanent(reinterpret_cast<HWND>(lParam)));
    return Note{LOWORD(wParam), HIWORD(wParam), p ? p->m_nPushed : -1};
}

// The click notifications among notes, without the focus ones.
inline std::vector<Note> Clicks(const std::vector<Note>& notes)
{
    std::vector<Note> clicks;
    for (const Note& n : notes)
        if (n.nCode == BN_CLICKED || n.nCode == BN_DOUBLECLICKED)
            clicks.push_back(n);
    return clicks;
}

// Dispatches this thread's messages, the dialog manager of hDlg first, until
// done() answers true or the time is up.
inline bool PumpUntil(HWND hDlg, const std::function<bool()>& done, DWORD nTimeoutMs = 3000)
{
    const DWORD start = ::GetTickCount();
    for (;;) {
        MSG msg;
        while (::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
            if (!hDlg || !::IsWindow(hDlg) || !::IsDialogMessageA(hDlg, &msg)) {
                ::TranslateMessage(&msg);
                ::DispatchMessageA(&msg);
            }
        }
        if (done())
            return true;
        if (::GetTickCount() - start > nTimeoutMs)
            return false;
        ::MsgWaitForMultipleObjects(0, NULL, FALSE, 10, QS_ALLINPUT);
    }
}

// Real input: the pointer and the keys go through the X server.
inline POINT CentreOf(HWND hWnd)
{
    RECT rc;
    ::GetWindowRect(hWnd, &rc);
    return POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
}

inline void MoveCursor(POINT pt)
{
    ::SetCursorPos(pt.x, pt.y);
}

inline void LeftButton(bool bDown)
{
    INPUT in = {};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = bDown ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
    ::SendInput(1, &in, sizeof in);
}

inline void Key(WORD vk, bool bDown)
{
    INPUT in = {};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.wScan = static_cast<WORD>(::MapVirtualKeyA(vk, MAPVK_VK_TO_VSC));
    in.ki.dwFlags = bDown ? 0 : KEYEVENTF_KEYUP;
    ::SendInput(1, &in, sizeof in);
}

// The dialog of IDD_BUTTONS, with objects attached to its system buttons.
class CButtonsDialog : public CDialog {
public:
    CZezuriZI m_owner;
    CZezuriZI m_ownerNotify;
    CZezuriZI m_ownerPushLike;
    CZezuriZI2 m_attached;
    std::vector<Note> m_notes;
    // Runs after a notification is recorded.
    std::function<void(const Note&)> m_onNote;

    CButtonsDialog() : CDialog(IDD_BUTTONS) {}

    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Control(pDX, IDC_OWNER, m_owner);
        DDX_Control(pDX, IDC_OWNER_NOTIFY, m_ownerNotify);
        DDX_Control(pDX, IDC_OWNER_PUSHLIKE, m_ownerPushLike);
        DDX_Control(pDX, IDC_ATTACHED, m_attached);
    }

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (!lParam)
            return CDialog::OnCommand(wParam, lParam);
        m_notes.push_back(NoteOf(wParam, lParam));
        if (m_onNote)
            m_onNote(m_notes.back());
        return TRUE;
    }

    CZezuriZI2* Custom(int nId) { return dynamic_cast<CZezuriZI2*>(CWnd::FromHandlePermanent(Item(nId))); }
    HWND Item(int nId) const { return ::GetDlgItem(m_hWnd, nId); }
};

// A top-level window that records the notifications sent to it.
class CNotifyRecorder : public CWnd {
public:
    std::vector<Note> m_notes;
    CNotifyRecorder() { CreateEx(0, NULL, "recorder", WS_POPUP, 0, 0, 10, 10, NULL, NULL); }
    ~CNotifyRecorder() override { DestroyWindow(); }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        m_notes.push_back(NoteOf(wParam, lParam));
        return TRUE;
    }
};

// Shows the dialog, active and painted (which starts the buttons' timers),
// with the pointer parked in its empty lower right corner.
class ButtonsTest : public ::testing::Test {
protected:
    CButtonsDialog dlg;

    void SetUp() override
    {
        ASSERT_TRUE(dlg.Create(IDD_BUTTONS));
        dlg.SetWindowPos(NULL, 100, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW);
        ::SetForegroundWindow(dlg.m_hWnd);
        ::SetFocus(dlg.Item(IDC_PLAIN));
        ASSERT_TRUE(Pump([&] { return ::GetForegroundWindow() == dlg.m_hWnd && dlg.m_attached.m_bTimerOn; }));
        MoveCursor(Away());
        ASSERT_TRUE(Pump([&] { return !dlg.Custom(IDC_PLAIN)->HitTestCursor(); }));
        dlg.m_notes.clear();
    }

    void TearDown() override
    {
        LeftButton(false);
        if (dlg.m_hWnd)
            dlg.DestroyWindow();
    }

    bool Pump(const std::function<bool()>& done) { return PumpUntil(dlg.m_hWnd, done); }

    POINT Away() const
    {
        RECT rc;
        ::GetWindowRect(dlg.m_hWnd, &rc);
        return POINT{rc.right - 10, rc.bottom - 10};
    }

    // Presses and releases the real left button over hWnd, then dispatches
    // until done() (by default: the dialog has a notification).
    void Click(HWND hWnd, std::function<bool()> done = nullptr)
    {
        if (!done)
            done = [&] { return !dlg.m_notes.empty(); };
        MoveCursor(CentreOf(hWnd));
        LeftButton(true);
        LeftButton(false);
        Pump([&] { return ::GetCapture() == NULL && done(); });
    }
};

}  // namespace zz
