// Windows and message maps: what a window object really receives, in order,
// and what reaches the window's previous procedure.
#include <afxwin.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Shared by the window classes below; the tests that read it clear it first, since other tests
// leave entries behind.
std::vector<std::string> g_log;

void Log(const std::string& s)
{
    g_log.push_back(s);
}

// Base: handles WM_CREATE and the mouse; passes WM_CREATE to its default.
class CBaseWnd : public CWnd {
public:
    int m_nDestroyed = 0;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpcs)
    {
        // A window may be created without a name, and building a std::string from a null pointer
        // is not allowed.
        Log("base create " + std::string(lpcs->lpszName ? lpcs->lpszName : ""));
        return CWnd::OnCreate(lpcs);
    }
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point)
    {
        // Logs the decoded values and does not call the base, so the default processing never sees
        // the click.
        Log("base down " + std::to_string(nFlags) + " " + std::to_string(point.x) + "," + std::to_string(point.y));
    }
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
    {
        Log("key " + std::to_string(nChar) + " " + std::to_string(nRepCnt) + " " + std::to_string(nFlags));
    }
    afx_msg void OnTimer(UINT_PTR nIDEvent) { Log("timer " + std::to_string(nIDEvent)); }
    // The sum shows that both parameters arrive and that the handler's result gets back to the
    // sender: 3 and 4 give 7.
    afx_msg LRESULT OnUser(WPARAM wParam, LPARAM lParam) { return static_cast<LRESULT>(wParam + lParam); }
    afx_msg BOOL OnNcCreate(LPCREATESTRUCT lpcs)
    {
        Log("nccreate");
        // The base call runs the default processing, which stores the window text; its result
        // matters too, as FALSE would abort the creation.
        return CWnd::OnNcCreate(lpcs);
    }
    // Counts instead of deleting: the tests keep these objects on the stack.
    void PostNcDestroy() override { ++m_nDestroyed; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBaseWnd, CWnd)
    ON_WM_NCCREATE()
    ON_WM_CREATE()
    ON_WM_LBUTTONDOWN()
    ON_WM_KEYDOWN()
    ON_WM_TIMER()
    ON_MESSAGE(WM_USER + 1, OnUser)
END_MESSAGE_MAP()

// Derived: its own mouse handler is found before the base's.
class CDerivedWnd : public CBaseWnd {
protected:
    // Does not call the base handler, so a click leaves one entry in the log, not two.
    afx_msg void OnLButtonDown(UINT, CPoint point) { Log("derived down " + std::to_string(point.y)); }
    DECLARE_MESSAGE_MAP()
};

// Messages without an entry here, such as WM_KEYDOWN, are looked up next in the map of CBaseWnd.
BEGIN_MESSAGE_MAP(CDerivedWnd, CBaseWnd)
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

BOOL CreateTopLevel(CWnd& wnd, LPCTSTR lpszName)
{
    return wnd.CreateEx(0, NULL, lpszName, WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, NULL, NULL);
}

TEST(MessageMap, CreationReachesTheMapFromTheFirstMessage)
{
    g_log.clear();
    CBaseWnd wnd;
    ASSERT_TRUE(CreateTopLevel(wnd, "first"));
    // Fatal, because the next checks index the first two entries.
    ASSERT_GE(g_log.size(), 2u);
    // Both messages arrive while CreateEx is still running, so the object must be attached to its
    // window before the first of them is dispatched.
    EXPECT_EQ("nccreate", g_log[0]);
    EXPECT_EQ("base create first", g_log[1]);
    // The default processing of WM_NCCREATE ran: it sets the window text.
    CString text;
    wnd.GetWindowText(text);
    EXPECT_STREQ("first", text);
    EXPECT_EQ(&wnd, CWnd::FromHandlePermanent(wnd.m_hWnd));
    EXPECT_EQ(&wnd, CWnd::FromHandle(wnd.m_hWnd));
    wnd.DestroyWindow();
}

TEST(MessageMap, HandlersGetDecodedArguments)
{
    g_log.clear();
    CBaseWnd wnd;
    ASSERT_TRUE(CreateTopLevel(wnd, ""));
    // Cleared a second time to drop the entries that the creation wrote.
    g_log.clear();
    // MK_LBUTTON is 1 and MK_SHIFT is 4, hence the 5. The x of -3 travels as the word 0xFFFD and
    // must be read as signed, or it would come out as 65533.
    wnd.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, MAKELPARAM(-3, 17));
    // The low word, 2, is the repeat count and the high word, 0x4039, the flags: 16441 in decimal.
    wnd.SendMessage(WM_KEYDOWN, VK_SPACE, 0x40390002);
    wnd.SendMessage(WM_TIMER, 200, 0);
    EXPECT_EQ(7, wnd.SendMessage(WM_USER + 1, 3, 4));
    EXPECT_THAT(g_log, testing::ElementsAre("base down 5 -3,17", "key 32 2 16441", "timer 200"));
    wnd.DestroyWindow();
}

TEST(MessageMap, DerivedEntryComesFirst)
{
    g_log.clear();
    CDerivedWnd wnd;
    ASSERT_TRUE(CreateTopLevel(wnd, ""));
    g_log.clear();
    wnd.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(1, 9));
    // With an lParam of 1 the repeat count is 1 and the flags are 0; the base's handler logs it
    // because the derived map has no such entry.
    wnd.SendMessage(WM_KEYDOWN, 'A', 1);
    EXPECT_THAT(g_log, testing::ElementsAre("derived down 9", "key 65 1 0"));
    wnd.DestroyWindow();
}

TEST(MessageMap, DestroyDetachesThenCallsPostNcDestroy)
{
    CBaseWnd wnd;
    ASSERT_TRUE(CreateTopLevel(wnd, ""));
    // Copied now because DestroyWindow clears wnd.m_hWnd, and the last check still needs the
    // handle to show that the map entry is gone.
    const HWND hWnd = wnd.m_hWnd;
    EXPECT_TRUE(wnd.DestroyWindow());
    EXPECT_EQ(nullptr, wnd.m_hWnd);
    EXPECT_EQ(1, wnd.m_nDestroyed);
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hWnd));
}

// --- subclassing: the previous procedure stays the default processing ---

std::vector<UINT> g_previous;

// Stands for the procedure a window had before it was subclassed. Whatever reaches it is listed in
// g_previous, which shows what the object passed on.
LRESULT CALLBACK RecordingProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    g_previous.push_back(nMsg);
    // DefWindowProcA would give 0 here, so 42 tells the sender that this procedure answered.
    if (nMsg == WM_USER + 2)
        return 42;
    return DefWindowProcA(hWnd, nMsg, wParam, lParam);
}

class CSubclassed : public CWnd {
public:
    std::vector<UINT> m_seen;
    BOOL m_bPostNcDestroy = FALSE;

protected:
    // Notes the message and passes it on through the base call. OnTimer below makes no such call,
    // and that difference is what the test checks.
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point)
    {
        m_seen.push_back(WM_LBUTTONDOWN);
        CWnd::OnLButtonDown(nFlags, point);
    }
    afx_msg void OnTimer(UINT_PTR) { m_seen.push_back(WM_TIMER); }
    void PostNcDestroy() override { m_bPostNcDestroy = TRUE; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSubclassed, CWnd)
    ON_WM_LBUTTONDOWN()
    ON_WM_TIMER()
END_MESSAGE_MAP()

HWND CreatePlainWindow(WNDPROC proc, LPCSTR lpszClass)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = proc;
    wc.hInstance = GetModuleHandleA(NULL);
    wc.lpszClassName = lpszClass;
    // The result is ignored: a second registration of a name fails, but the window is still
    // created from the class already there, with that class's first procedure. A new procedure
    // therefore needs a new name.
    RegisterClassA(&wc);
    return CreateWindowExA(0, lpszClass, "", WS_OVERLAPPED, 0, 0, 50, 50, NULL, NULL, wc.hInstance, NULL);
}

TEST(Subclass, PreviousProcedureIsTheDefault)
{
    const HWND hWnd = CreatePlainWindow(RecordingProc, "ZzRecording");
    ASSERT_NE(nullptr, hWnd);
    CSubclassed wnd;
    ASSERT_TRUE(wnd.SubclassWindow(hWnd));
    // The unnamed object dies at the end of this statement; its failed attempt must not disturb
    // the link between hWnd and wnd, which the following messages rely on.
    EXPECT_FALSE(CSubclassed().SubclassWindow(hWnd));  // one object per window
    // Drops what the creation and the subclassing sent to the procedure.
    g_previous.clear();
    wnd.SendMessage(WM_LBUTTONDOWN, 0, 0);  // handler, then base default
    wnd.SendMessage(WM_TIMER, 1, 0);        // consumed
    EXPECT_EQ(42, wnd.SendMessage(WM_USER + 2, 0, 0));  // no entry
    EXPECT_THAT(wnd.m_seen, testing::ElementsAre(WM_LBUTTONDOWN, WM_TIMER));
    // WM_TIMER is missing because its handler consumed it, while WM_USER + 2 has no entry in the
    // map and went straight through.
    EXPECT_THAT(g_previous, testing::ElementsAre(WM_LBUTTONDOWN, WM_USER + 2));

    g_previous.clear();
    // The window is destroyed by its handle, not through the object, so wnd learns of it from the
    // messages alone. It must detach and still pass WM_NCDESTROY on.
    DestroyWindow(hWnd);
    EXPECT_TRUE(wnd.m_bPostNcDestroy);
    EXPECT_EQ(nullptr, wnd.m_hWnd);
    EXPECT_THAT(g_previous, testing::Contains(static_cast<UINT>(WM_NCDESTROY)));
}

TEST(Subclass, UnsubclassRestoresTheProcedure)
{
    const HWND hWnd = CreatePlainWindow(RecordingProc, "ZzRecording2");
    CSubclassed wnd;
    ASSERT_TRUE(wnd.SubclassWindow(hWnd));
    // The window outlives the separation, so the test has to destroy it by its handle at the end.
    EXPECT_EQ(hWnd, wnd.UnsubclassWindow());
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hWnd));
    g_previous.clear();
    SendMessageA(hWnd, WM_LBUTTONDOWN, 0, 0);
    EXPECT_TRUE(wnd.m_seen.empty());
    EXPECT_THAT(g_previous, testing::ElementsAre(WM_LBUTTONDOWN));
    DestroyWindow(hWnd);
}

// --- a custom-control class that makes its object on WM_NCCREATE ---

class CSelfOwned : public CWnd {
public:
    // Raised by the constructor and lowered by the destructor, so it shows both a leaked object
    // and one that died too early.
    static int s_nLive;
    BOOL m_bAutoDelete = FALSE;
    CSelfOwned() { ++s_nLive; }
    ~CSelfOwned() override { --s_nLive; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpcs)
    {
        if (CWnd::OnCreate(lpcs) == -1)
            return -1;
        // Set only after the base has accepted the creation. If WM_CREATE fails, the window is
        // torn down with the flag still FALSE, and OnNcDestroy leaves the object alone.
        m_bAutoDelete = TRUE;
        return 0;
    }
    afx_msg void OnNcDestroy()
    {
        // The base call detaches the object and needs it alive, so the deletion comes last.
        // Nothing may touch a member after it.
        CWnd::OnNcDestroy();
        if (m_bAutoDelete)
            delete this;
    }
    DECLARE_MESSAGE_MAP()
};
int CSelfOwned::s_nLive = 0;

BEGIN_MESSAGE_MAP(CSelfOwned, CWnd)
    ON_WM_CREATE()
    ON_WM_NCDESTROY()
END_MESSAGE_MAP()

LRESULT CALLBACK SelfOwnedClassProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    // The first message this class acts on is where the object is made; once it is subclassed,
    // later messages go to its map first and come here as default processing.
    if (nMsg == WM_NCCREATE) {
        CSelfOwned* p = new CSelfOwned;
        // A permanent entry means that the window was created through an object's CreateEx, which
        // attached itself first. The new object is then surplus and is deleted, and the message
        // gets its default processing.
        if (CWnd::FromHandlePermanent(hWnd)) {
            delete p;
            return DefWindowProcA(hWnd, nMsg, wParam, lParam);
        }
        // The result doubles as the answer to WM_NCCREATE: a nonzero value lets the creation go
        // on, zero would stop it.
        return p->SubclassWindow(hWnd);
    }
    return DefWindowProcA(hWnd, nMsg, wParam, lParam);
}

TEST(CustomControl, ObjectMadeOnNcCreateSeesCreateAndDiesWithItsWindow)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = SelfOwnedClassProc;
    wc.lpszClassName = "ZzSelfOwned";
    RegisterClassA(&wc);
    const HWND hWnd = CreateWindowExA(0, "ZzSelfOwned", "", WS_POPUP, 0, 0, 10, 10, NULL, NULL, NULL, NULL);
    ASSERT_NE(nullptr, hWnd);
    // The cast is valid because the class procedure attaches a CSelfOwned to such a window.
    CSelfOwned* p = static_cast<CSelfOwned*>(CWnd::FromHandlePermanent(hWnd));
    ASSERT_NE(nullptr, p);
    // The flag is set in OnCreate, so the object did see WM_CREATE although it was attached in the
    // middle of the creation.
    EXPECT_TRUE(p->m_bAutoDelete);
    EXPECT_EQ(1, CSelfOwned::s_nLive);
    DestroyWindow(hWnd);
    EXPECT_EQ(0, CSelfOwned::s_nLive);

    // Created through Create: the object is attached first, so the class
    // procedure's own object goes at once.
    CSelfOwned* pOwn = new CSelfOwned;
    // The count goes from 1 to 2 while the class procedure makes its own object, and is back at 1
    // when CreateEx returns.
    ASSERT_TRUE(pOwn->CreateEx(0, "ZzSelfOwned", "", WS_POPUP, 0, 0, 10, 10, NULL, NULL));
    EXPECT_EQ(1, CSelfOwned::s_nLive);
    EXPECT_TRUE(pOwn->m_bAutoDelete);
    // This deletes the object as well, so pOwn must not be used afterwards.
    pOwn->DestroyWindow();
    EXPECT_EQ(0, CSelfOwned::s_nLive);
}

// --- reflection ---

class COwnerDrawn : public CButton {
public:
    std::vector<UINT> m_drawn;
    // Called on the child although the parent receives the message; the ID is taken from the
    // structure, not from the control.
    void DrawItem(LPDRAWITEMSTRUCT lpdis) override { m_drawn.push_back(lpdis->CtlID); }
};

class CColoured : public CStatic {
public:
    HBRUSH m_hbr = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    // The starting value is none of the types the test checks for, so a match means that CtlColor
    // was called.
    UINT m_nType = 99;

protected:
    // Answers the message reflected by the parent. A brush ends the matter, while NULL makes the
    // parent go on to its default processing.
    afx_msg HBRUSH CtlColor(CDC*, UINT nCtlColor)
    {
        m_nType = nCtlColor;
        return m_hbr;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CColoured, CStatic)
    ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

class CParentWnd : public CWnd {
public:
    std::vector<UINT> m_ctlColorTypes;

protected:
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
    {
        m_ctlColorTypes.push_back(nCtlColor);
        // The base call is what offers the message to the child, so a parent that left it out
        // would silence CtlColor there.
        return CWnd::OnCtlColor(pDC, pWnd, nCtlColor);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CParentWnd, CWnd)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

TEST(Reflection, DrawItemAndControlColourReachTheChild)
{
    CParentWnd parent;
    ASSERT_TRUE(CreateTopLevel(parent, ""));
    COwnerDrawn button;
    ASSERT_TRUE(button.Create("b", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(0, 0, 40, 20), &parent, 77));
    parent.ShowWindow(SW_SHOW);
    // Forces the painting now, so that the button is asked to draw before the check.
    parent.UpdateWindow();
    EXPECT_THAT(button.m_drawn, testing::Contains(77u));

    DRAWITEMSTRUCT dis = {};
    dis.CtlType = ODT_BUTTON;
    // The ID differs from the button's own 77, so the record shows that the structure was passed
    // on as sent and that hwndItem chose the child.
    dis.CtlID = 78;
    dis.hwndItem = button.m_hWnd;
    button.m_drawn.clear();
    parent.SendMessage(WM_DRAWITEM, 78, reinterpret_cast<LPARAM>(&dis));
    EXPECT_THAT(button.m_drawn, testing::ElementsAre(78u));

    CColoured label;
    // Created without WS_VISIBLE, so the label does not paint and the colour messages it gets are
    // those sent below.
    ASSERT_TRUE(label.Create("t", WS_CHILD, CRect(0, 30, 40, 50), &parent, 79));
    HDC hdc = GetDC(parent.m_hWnd);
    EXPECT_EQ(reinterpret_cast<LRESULT>(label.m_hbr),
              parent.SendMessage(WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(hdc), reinterpret_cast<LPARAM>(label.m_hWnd)));
    EXPECT_EQ(static_cast<UINT>(CTLCOLOR_STATIC), label.m_nType);
    // A child that answers nothing leaves the default processing's brush.
    label.m_hbr = NULL;
    // A button message is sent for a static control: the type must follow the message, not the
    // class of the child.
    EXPECT_NE(0, parent.SendMessage(WM_CTLCOLORBTN, reinterpret_cast<WPARAM>(hdc), reinterpret_cast<LPARAM>(label.m_hWnd)));
    EXPECT_EQ(static_cast<UINT>(CTLCOLOR_BTN), label.m_nType);
    ReleaseDC(parent.m_hWnd, hdc);
    // The parent notes each message before the child is asked, so both types are listed whatever
    // the child answered. Painting may have added more, hence the superset.
    EXPECT_THAT(parent.m_ctlColorTypes, testing::IsSupersetOf({static_cast<UINT>(CTLCOLOR_STATIC), static_cast<UINT>(CTLCOLOR_BTN)}));
    parent.DestroyWindow();
    // Windows destroys the children along with the parent, and each object must notice that and
    // let go of its handle.
    EXPECT_EQ(nullptr, button.m_hWnd);
    EXPECT_EQ(nullptr, label.m_hWnd);
}

TEST(HandleMaps, TemporaryForForeignWindowsAndNullSafety)
{
    const HWND hWnd = CreatePlainWindow(DefWindowProcA, "ZzForeign");
    // The window was made without a CWnd, so the lookup creates a temporary wrapper. The second
    // lookup must return that same one, and the permanent map stays without an entry.
    CWnd* pTemp = CWnd::FromHandle(hWnd);
    ASSERT_NE(nullptr, pTemp);
    EXPECT_EQ(hWnd, pTemp->m_hWnd);
    EXPECT_EQ(pTemp, CWnd::FromHandle(hWnd));
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hWnd));
    EXPECT_EQ(nullptr, CWnd::FromHandle(NULL));
    CWnd* pNull = nullptr;
    EXPECT_EQ(nullptr, pNull->GetSafeHwnd());
    DestroyWindow(hWnd);
    // Discards the wrapper of the destroyed window, so that a later window given the same handle
    // value cannot meet it; pTemp is invalid from here on.
    CWnd::DeleteTempMap();
}

}  // namespace
