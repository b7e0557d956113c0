// A screen reader's view of the custom-control buttons: the object that
// AccessibleObjectFromWindow answers for each, read from a reader's own
// thread while the dialog's thread dispatches, the events a reader hears,
// and the default action pressing the button.
#include <afxwin.h>
#include <gmock/gmock.h>
#include <oleacc.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "access_ids.h"
#include "widetext.h"
#include "zezurizi2.h"
#include "zezurizi2_menu.h"
#include "zezurizi_task.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

VARIANT Self()
{
    VARIANT v;
    v.vt = VT_I4;
    v.lVal = CHILDID_SELF;
    return v;
}

// A text answer as a reader hears it: "" for none.
std::wstring Text(HRESULT (STDMETHODCALLTYPE IAccessible::*pfn)(VARIANT, BSTR*), IAccessible* p)
{
    BSTR bstr = NULL;
    (p->*pfn)(Self(), &bstr);
    const std::wstring s = bstr ? std::wstring(bstr, ::SysStringLen(bstr)) : std::wstring();
    ::SysFreeString(bstr);
    return s;
}

LONG Role(IAccessible* p)
{
    VARIANT v;
    ::VariantInit(&v);
    return SUCCEEDED(p->get_accRole(Self(), &v)) && v.vt == VT_I4 ? v.lVal : -1;
}

LONG State(IAccessible* p)
{
    VARIANT v;
    ::VariantInit(&v);
    return SUCCEEDED(p->get_accState(Self(), &v)) && v.vt == VT_I4 ? v.lVal : -1;
}

// Dispatches this thread's messages through the dialog manager of hDlg
// until done() or the time is up.
bool PumpUntil(HWND hDlg, const std::function<bool()>& done, DWORD nTimeoutMs = 3000)
{
    const DWORD start = ::GetTickCount();
    for (;;) {
        MSG msg;
        while (::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
            if (!::IsWindow(hDlg) || !::IsDialogMessageA(hDlg, &msg)) {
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

void MoveCursorTo(HWND hWnd)
{
    RECT rc;
    ::GetWindowRect(hWnd, &rc);
    ::SetCursorPos((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
}

void SendMouse(DWORD dwFlags)
{
    INPUT in = {};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = dwFlags;
    ::SendInput(1, &in, sizeof in);
}

void SendKey(WORD vk, bool bDown)
{
    INPUT in = {};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.wScan = static_cast<WORD>(::MapVirtualKeyA(vk, MAPVK_VK_TO_VSC));
    in.ki.dwFlags = bDown ? 0 : KEYEVENTF_KEYUP;
    ::SendInput(1, &in, sizeof in);
}

// One WinEvent a reader hears about a window's client object.
struct Event {
    DWORD dwEvent;
    HWND hWnd;
    bool operator==(const Event& o) const { return dwEvent == o.dwEvent && hWnd == o.hWnd; }
};

std::ostream& operator<<(std::ostream& os, const Event& e)
{
    return os << "{event 0x" << std::hex << e.dwEvent << std::dec << ", window " << e.hWnd << "}";
}

std::vector<Event> g_events;

void CALLBACK RecordEvent(HWINEVENTHOOK, DWORD dwEvent, HWND hWnd, LONG idObject, LONG idChild, DWORD, DWORD)
{
    if (idObject == OBJID_CLIENT && idChild == CHILDID_SELF)
        g_events.push_back(Event{dwEvent, hWnd});
}

class CAccessDialog : public CDialog
{
public:
    std::vector<int> m_clicks;
    std::vector<int> m_commands;
    CAccessDialog() : CDialog(IDD_ACCESS) {}
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (!lParam)
            m_commands.push_back(LOWORD(wParam));
        else if (HIWORD(wParam) == BN_CLICKED)
            m_clicks.push_back(LOWORD(wParam));
        return TRUE;
    }
    HWND Item(int nId) const { return ::GetDlgItem(m_hWnd, nId); }
    CZezuriZI2* Custom(int nId) { return dynamic_cast<CZezuriZI2*>(CWnd::FromHandlePermanent(Item(nId))); }
};

// The dialog shown, active and painted, the pointer in its empty corner.
class ReaderTest : public ::testing::Test
{
protected:
    CAccessDialog dlg;
    CZezuriZI_Task m_ownerTask;
    HWINEVENTHOOK m_hHook = NULL;

    void SetUp() override
    {
        ASSERT_TRUE(dlg.Create(IDD_ACCESS));
        m_ownerTask.SubclassWindow(dlg.Item(IDC_OWNER_TASK));
        CZezuriZI2_Menu* pMenu = dynamic_cast<CZezuriZI2_Menu*>(dlg.Custom(IDC_MORE));
        pMenu->m_astrItems.Add("Item");
        pMenu->m_awItemIds.Add(IDM_MORE_ITEM);
        dlg.SetWindowPos(NULL, 100, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW);
        ::SetForegroundWindow(dlg.m_hWnd);
        ::SetFocus(dlg.Item(IDC_SAVE));
        ASSERT_TRUE(Pump([&] { return ::GetForegroundWindow() == dlg.m_hWnd && dlg.Custom(IDC_SAVE)->m_bTimerOn; }));
        RECT rc;
        ::GetWindowRect(dlg.m_hWnd, &rc);
        ::SetCursorPos(rc.right - 5, rc.bottom - 5);
        ASSERT_TRUE(Pump([&] { return !dlg.Custom(IDC_SAVE)->m_bHot; }));
    }

    void TearDown() override
    {
        if (m_hHook)
            ::UnhookWinEvent(m_hHook);
        g_events.clear();
        if (dlg.m_hWnd)
            dlg.DestroyWindow();
    }

    bool Pump(const std::function<bool()>& done) { return PumpUntil(dlg.m_hWnd, done); }

    // Runs read on a reader's thread of its own, in COM's multithreaded
    // apartment, with the client object of control nId, while this thread
    // dispatches the calls that reach the button.
    void Read(int nId, const std::function<void(IAccessible*)>& read) { ReadWindow(dlg.Item(nId), read); }

    void ReadWindow(HWND hWnd, const std::function<void(IAccessible*)>& read)
    {
        volatile bool bDone = false;
        std::thread reader([&] {
            ::CoInitializeEx(NULL, COINIT_MULTITHREADED);
            IAccessible* p = NULL;
            const HRESULT hr = ::AccessibleObjectFromWindow(hWnd, OBJID_CLIENT, IID_IAccessible,
                                                            reinterpret_cast<void**>(&p));
            EXPECT_EQ(S_OK, hr);
            if (p) {
                read(p);
                p->Release();
            }
            ::CoUninitialize();
            bDone = true;
        });
        EXPECT_TRUE(Pump([&] { return bDone; }));
        reader.join();
    }

    void Listen()
    {
        m_hHook = ::SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_NAMECHANGE, NULL, RecordEvent,
                                    ::GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
        ASSERT_NE(nullptr, m_hHook);
        g_events.clear();
    }
};

struct Facts {
    int nId;
    const wchar_t* pszLabel;  // set with SetWindowTextW under KeepTextWide; NULL: the template's
    LONG nRole;
    const wchar_t* pszName;
    const wchar_t* pszDescription;
    const wchar_t* pszShortcut;
};

// The label without its markers; a task button's first line as its name and
// the rest as its description. Greek and Cyrillic lie outside the ANSI code
// page: through it they would come out as '?'.
const Facts kFacts[] = {
    {IDC_SAVE, NULL, ROLE_SYSTEM_PUSHBUTTON, L"Save", L"", L"Alt+S"},
    {IDC_BOLD, NULL, ROLE_SYSTEM_PUSHBUTTON, L"Bold", L"", L"Alt+B"},
    {IDC_MORE, NULL, ROLE_SYSTEM_BUTTONDROPDOWN, L"More", L"", L"Alt+M"},
    {IDC_OPEN, NULL, ROLE_SYSTEM_PUSHBUTTON, L"Open the file", L"Shows it in a new window", L"Alt+O"},
    {IDC_OFF, NULL, ROLE_SYSTEM_PUSHBUTTON, L"Off", L"", L""},
    {IDC_PICTURE, NULL, ROLE_SYSTEM_PUSHBUTTON, L"Picture & text", L"", L"Alt+T"},
    {IDC_WIDE, L"&\u0436\u0443\u043a\n\u03a9\u03bc\u03ad\u03b3\u03b1 && \u0436", ROLE_SYSTEM_PUSHBUTTON,
     L"\u0436\u0443\u043a \u03a9\u03bc\u03ad\u03b3\u03b1 & \u0436", L"", L"Alt+\u0416"},
    {IDC_WIDE_TASK, L"\u03a9\u03bc\u03ad&\u03b3\u03b1\n\u0416\u0443\u043a note\nand \u03b2", ROLE_SYSTEM_PUSHBUTTON,
     L"\u03a9\u03bc\u03ad\u03b3\u03b1", L"\u0416\u0443\u043a note and \u03b2", L"Alt+\u0393"},
    // The notes as drawn: an empty line is not drawn and the note after it
    // is, and a closing line feed opens no line.
    {IDC_WIDE_TASK, L"Title\n\nNote", ROLE_SYSTEM_PUSHBUTTON, L"Title", L"Note", L""},
    {IDC_WIDE_TASK, L"Title\n\nOne\n\n\nTwo\n", ROLE_SYSTEM_PUSHBUTTON, L"Title", L"One Two", L""},
    {IDC_WIDE_TASK, L"Title\n\n", ROLE_SYSTEM_PUSHBUTTON, L"Title", L"", L""},
    // A shortcut beyond the BMP keeps its surrogate pair whole.
    {IDC_WIDE, L"&\U0001D400 x", ROLE_SYSTEM_PUSHBUTTON, L"\U0001D400 x", L"", L"Alt+\U0001D400"},
};

TEST_F(ReaderTest, EveryButtonTellsItsRoleNameDescriptionShortcutActionAndPlace)
{
    for (const Facts& f : kFacts) {
        SCOPED_TRACE(::testing::Message() << "row " << (&f - kFacts));
        if (f.pszLabel) {
            KeepTextWide(dlg.Item(f.nId));
            ASSERT_TRUE(::SetWindowTextW(dlg.Item(f.nId), f.pszLabel));
        }
        Read(f.nId, [&](IAccessible* p) {
            EXPECT_EQ(f.nRole, Role(p));
            EXPECT_EQ(f.pszName, Text(&IAccessible::get_accName, p));
            EXPECT_EQ(f.pszDescription, Text(&IAccessible::get_accDescription, p));
            EXPECT_EQ(f.pszShortcut, Text(&IAccessible::get_accKeyboardShortcut, p));
            EXPECT_EQ(L"Press", Text(&IAccessible::get_accDefaultAction, p));
            long x = 0, y = 0, cx = 0, cy = 0;
            EXPECT_EQ(S_OK, p->accLocation(&x, &y, &cx, &cy, Self()));
            RECT rc;
            ::GetWindowRect(dlg.Item(f.nId), &rc);
            EXPECT_EQ(rc.left, x);
            EXPECT_EQ(rc.top, y);
            EXPECT_EQ(rc.right - rc.left, cx);
            EXPECT_EQ(rc.bottom - rc.top, cy);
            long nChildren = -1;
            EXPECT_EQ(S_OK, p->get_accChildCount(&nChildren));
            EXPECT_EQ(0, nChildren);
        });
    }
}

// Each state as real input brings it about, read by a reader meanwhile.
TEST_F(ReaderTest, StatesFollowRealInput)
{
    const HWND hSave = dlg.Item(IDC_SAVE);
    const LONG kIdle = STATE_SYSTEM_FOCUSABLE;
    LONG nState = 0;
    Read(IDC_BOLD, [&](IAccessible* p) { nState = State(p); });
    EXPECT_EQ(kIdle, nState);

    ::SetFocus(dlg.Item(IDC_BOLD));
    ::SetFocus(hSave);
    Read(IDC_SAVE, [&](IAccessible* p) { nState = State(p); });
    EXPECT_EQ(kIdle | STATE_SYSTEM_FOCUSED, nState);

    MoveCursorTo(hSave);
    ASSERT_TRUE(Pump([&] { return dlg.Custom(IDC_SAVE)->m_bHot; }));
    Read(IDC_SAVE, [&](IAccessible* p) { nState = State(p); });
    EXPECT_EQ(kIdle | STATE_SYSTEM_FOCUSED | STATE_SYSTEM_HOTTRACKED, nState);

    SendMouse(MOUSEEVENTF_LEFTDOWN);
    ASSERT_TRUE(Pump([&] { return dlg.Custom(IDC_SAVE)->m_nPushed != 0; }));
    Read(IDC_SAVE, [&](IAccessible* p) { nState = State(p); });
    EXPECT_TRUE(nState & STATE_SYSTEM_PRESSED) << std::hex << nState;
    SendMouse(MOUSEEVENTF_LEFTUP);
    ASSERT_TRUE(Pump([&] { return !dlg.m_clicks.empty(); }));

    MoveCursorTo(dlg.Item(IDC_BOLD));
    SendMouse(MOUSEEVENTF_LEFTDOWN);
    SendMouse(MOUSEEVENTF_LEFTUP);
    ASSERT_TRUE(Pump([&] { return dlg.m_clicks.size() == 2; }));
    Read(IDC_BOLD, [&](IAccessible* p) { nState = State(p); });
    EXPECT_TRUE(nState & STATE_SYSTEM_CHECKED) << std::hex << nState;

    dlg.SendMessage(DM_SETDEFID, IDC_SAVE);
    Read(IDC_SAVE, [&](IAccessible* p) { nState = State(p); });
    EXPECT_TRUE(nState & STATE_SYSTEM_DEFAULT) << std::hex << nState;

    Read(IDC_OFF, [&](IAccessible* p) { nState = State(p); });
    EXPECT_EQ(STATE_SYSTEM_UNAVAILABLE, nState);
    Read(IDC_MORE, [&](IAccessible* p) { nState = State(p); });
    EXPECT_EQ(kIdle | STATE_SYSTEM_HASPOPUP, nState);
}

// What a reader hears as the focus moves, the pointer comes and the label
// changes.
TEST_F(ReaderTest, ChangesRaiseEvents)
{
    const HWND hBold = dlg.Item(IDC_BOLD);
    Listen();
    SendKey(VK_TAB, true);
    SendKey(VK_TAB, false);
    ASSERT_TRUE(Pump([&] { return (dlg.Custom(IDC_BOLD)->m_dwReaderState & STATE_SYSTEM_FOCUSED) != 0; }));
    // The focus event is the system's own, raised by SetFocus.
    EXPECT_THAT(g_events, Contains(Event{EVENT_OBJECT_FOCUS, hBold}));
    EXPECT_THAT(g_events, Contains(Event{EVENT_OBJECT_STATECHANGE, hBold}));
    EXPECT_THAT(g_events, Contains(Event{EVENT_OBJECT_STATECHANGE, dlg.Item(IDC_SAVE)}));

    g_events.clear();
    MoveCursorTo(hBold);
    ASSERT_TRUE(Pump([&] { return !g_events.empty(); }));
    EXPECT_THAT(g_events, ElementsAre(Event{EVENT_OBJECT_STATECHANGE, hBold}));

    // A new label through the ANSI call, then through the UTF-16 one past
    // the ANSI window procedure.
    g_events.clear();
    ::SetWindowTextA(hBold, "&Heavy");
    ASSERT_TRUE(Pump([&] { return !g_events.empty(); }));
    EXPECT_THAT(g_events, Contains(Event{EVENT_OBJECT_NAMECHANGE, hBold}));
    std::wstring strName;
    Read(IDC_BOLD, [&](IAccessible* p) { strName = Text(&IAccessible::get_accName, p); });
    EXPECT_EQ(L"Heavy", strName);

    KeepTextWide(hBold);
    g_events.clear();
    ::SetWindowTextW(hBold, L"&\u0392\u03b1\u03c1\u03cd");
    ASSERT_TRUE(Pump([&] { return !g_events.empty(); }));
    EXPECT_THAT(g_events, Contains(Event{EVENT_OBJECT_NAMECHANGE, hBold}));
    Read(IDC_BOLD, [&](IAccessible* p) { strName = Text(&IAccessible::get_accName, p); });
    EXPECT_EQ(L"\u0392\u03b1\u03c1\u03cd", strName);
}

// The default action clicks as the mouse does, after the reader has its
// answer; the menu variant opens its menu.
TEST_F(ReaderTest, DefaultActionPressesTheButton)
{
    Read(IDC_SAVE, [&](IAccessible* p) { EXPECT_EQ(S_OK, p->accDoDefaultAction(Self())); });
    ASSERT_TRUE(Pump([&] { return !dlg.m_clicks.empty(); }));
    EXPECT_THAT(dlg.m_clicks, ElementsAre(IDC_SAVE));
    EXPECT_EQ(dlg.Item(IDC_SAVE), ::GetFocus());
    EXPECT_EQ(0, dlg.Custom(IDC_SAVE)->m_nPushed);
    EXPECT_EQ(nullptr, ::GetCapture());

    Read(IDC_BOLD, [&](IAccessible* p) { EXPECT_EQ(S_OK, p->accDoDefaultAction(Self())); });
    ASSERT_TRUE(Pump([&] { return dlg.m_clicks.size() == 2; }));
    EXPECT_EQ(1, dlg.Custom(IDC_BOLD)->SendMessage(BM_GETCHECK));

    Read(IDC_OFF, [&](IAccessible* p) { EXPECT_EQ(E_FAIL, p->accDoDefaultAction(Self())); });
    Pump([] { return false; });
    EXPECT_EQ(2u, dlg.m_clicks.size());
}

CZezuriZI2_Menu* g_pShownMenu;
bool g_bMenuSeen;

// Runs inside the menu's loop: closes the menu once it is up.
void CALLBACK CloseWhenShown(HWND, UINT, UINT_PTR nTimer, DWORD)
{
    if (!g_pShownMenu->m_bMenuShown)
        return;
    ::KillTimer(NULL, nTimer);
    g_bMenuSeen = true;
    SendKey(VK_ESCAPE, true);
    SendKey(VK_ESCAPE, false);
}

TEST_F(ReaderTest, DefaultActionOpensTheDropDown)
{
    g_pShownMenu = dynamic_cast<CZezuriZI2_Menu*>(dlg.Custom(IDC_MORE));
    g_bMenuSeen = false;
    ::SetTimer(NULL, 0, 50, CloseWhenShown);
    Read(IDC_MORE, [&](IAccessible* p) { EXPECT_EQ(S_OK, p->accDoDefaultAction(Self())); });
    ASSERT_TRUE(Pump([&] { return g_bMenuSeen && !g_pShownMenu->m_bMenuShown && g_pShownMenu->m_nPushed == 0; }));
    EXPECT_EQ(dlg.Item(IDC_MORE), ::GetFocus());
    EXPECT_THAT(dlg.m_clicks, IsEmpty());
}

// A reader that keeps the object past the button's end, and one that asks
// with odd arguments, gets errors, never a crash.
TEST_F(ReaderTest, BadQuestionsAndAGoneButtonGetErrors)
{
    const HWND hSave = dlg.Item(IDC_SAVE);
    IAccessible* p = NULL;
    ASSERT_EQ(S_OK, ::AccessibleObjectFromWindow(hSave, OBJID_CLIENT, IID_IAccessible, reinterpret_cast<void**>(&p)));
    VARIANT child = Self();
    child.lVal = 1;
    BSTR bstr = NULL;
    EXPECT_EQ(E_INVALIDARG, p->get_accName(child, &bstr));
    EXPECT_EQ(nullptr, bstr);
    VARIANT text;
    text.vt = VT_BSTR;
    text.bstrVal = NULL;
    EXPECT_EQ(E_INVALIDARG, p->get_accName(text, &bstr));
    EXPECT_EQ(E_INVALIDARG, p->accDoDefaultAction(child));
    EXPECT_EQ(E_POINTER, p->get_accName(Self(), NULL));
    EXPECT_EQ(E_POINTER, p->get_accState(Self(), NULL));
    EXPECT_EQ(E_POINTER, p->accLocation(NULL, NULL, NULL, NULL, Self()));
    EXPECT_EQ(E_POINTER, p->accHitTest(0, 0, NULL));
    VARIANT hit;
    EXPECT_EQ(S_FALSE, p->accHitTest(-100, -100, &hit));
    EXPECT_EQ(VT_EMPTY, hit.vt);
    IDispatch* pParent = NULL;
    EXPECT_EQ(S_OK, p->get_accParent(&pParent));
    if (pParent)
        pParent->Release();

    ::DestroyWindow(hSave);
    EXPECT_EQ(CO_E_OBJNOTCONNECTED, p->get_accName(Self(), &bstr));
    EXPECT_EQ(nullptr, bstr);
    VARIANT state;
    EXPECT_EQ(CO_E_OBJNOTCONNECTED, p->get_accState(Self(), &state));
    EXPECT_EQ(CO_E_OBJNOTCONNECTED, p->accDoDefaultAction(Self()));
    EXPECT_EQ(CO_E_OBJNOTCONNECTED, p->get_accParent(&pParent));
    p->Release();
}

// The owner-draw flavour is a system button: the system's own object tells
// a reader of it, the note of a task button included (the name is the whole
// caption, its markers dropped). Wine 8's object for it is the plain client
// object (ROLE_SYSTEM_CLIENT), so the role is only checked where the system
// knows the button.
TEST_F(ReaderTest, TheOwnerDrawFlavourIsReadThroughTheSystemsObject)
{
    ::SetFocus(m_ownerTask.m_hWnd);
    std::wstring strName, strShortcut;
    LONG nRole = 0, nState = 0;
    ReadWindow(m_ownerTask.m_hWnd, [&](IAccessible* p) {
        strName = Text(&IAccessible::get_accName, p);
        strShortcut = Text(&IAccessible::get_accKeyboardShortcut, p);
        nRole = Role(p);
        nState = State(p);
    });
    EXPECT_EQ(L"Print\nOn paper", strName);
    EXPECT_EQ(L"Alt+P", strShortcut);
    EXPECT_TRUE(nState & STATE_SYSTEM_FOCUSABLE) << std::hex << nState;
    if (nRole != ROLE_SYSTEM_CLIENT) {
        EXPECT_EQ(ROLE_SYSTEM_PUSHBUTTON, nRole);
    }
}

}  // namespace
