// The keyboard of the custom-control flavour under real keys, and the
// dialog manager's protocol of both flavours: WM_GETDLGCODE and the default
// look it moves with BM_SETSTYLE.
#include <gmock/gmock.h>

#include "behaviour_fixture.h"

namespace zz {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using KeyboardTest = ButtonsTest;

TEST_F(KeyboardTest, SpaceHeldWithAutoRepeatClicksOnceAtTheRelease)
{
    CZezuriZI2* p = dlg.Custom(IDC_PLAIN);
    Key(VK_SPACE, true);
    ASSERT_TRUE(Pump([&] { return p->m_nPressMode == 3; }));
    EXPECT_EQ(3, p->m_nPushed);
    // Further key-downs while the key is down come with the previous-state bit.
    Key(VK_SPACE, true);
    Key(VK_SPACE, true);
    Pump([&] { return (::GetKeyState(VK_SPACE) & 0x8000) && !::GetQueueStatus(QS_KEY); });
    EXPECT_THAT(dlg.m_notes, IsEmpty());
    EXPECT_EQ(3, p->m_nPressMode);
    Key(VK_SPACE, false);
    ASSERT_TRUE(Pump([&] { return p->m_nPressMode == 0; }));
    EXPECT_THAT(dlg.m_notes, ElementsAre(Note{IDC_PLAIN, BN_CLICKED, 3}));
}

// The key-up is taken off the queue and never dispatched, as when it goes to
// another window: the thread's key state shows the key up all the same.
TEST_F(KeyboardTest, LostSpaceKeyUpIsCancelledByTheNextTick)
{
    CZezuriZI2* p = dlg.Custom(IDC_PLAIN);
    Key(VK_SPACE, true);
    ASSERT_TRUE(Pump([&] { return p->m_nPressMode == 3; }));
    Key(VK_SPACE, false);
    MSG msg;
    bool bTaken = false;
    for (const DWORD start = ::GetTickCount(); !bTaken && ::GetTickCount() - start < 3000;) {
        bTaken = ::PeekMessageA(&msg, NULL, WM_KEYUP, WM_KEYUP, PM_REMOVE) != 0;
        if (!bTaken)
            ::MsgWaitForMultipleObjects(0, NULL, FALSE, 10, QS_KEY);
    }
    ASSERT_TRUE(bTaken);
    EXPECT_EQ(static_cast<WPARAM>(VK_SPACE), msg.wParam);
    EXPECT_GE(::GetKeyState(VK_SPACE), 0);
    EXPECT_EQ(3, p->m_nPressMode);
    ASSERT_TRUE(Pump([&] { return p->m_nPressMode == 0; }));
    EXPECT_EQ(0, p->m_nPushed);
    EXPECT_THAT(dlg.m_notes, IsEmpty());
}

TEST_F(KeyboardTest, EnterClicksOnKeyDown)
{
    CZezuriZI2* p = dlg.Custom(IDC_PLAIN);
    Key(VK_RETURN, true);
    ASSERT_TRUE(Pump([&] { return !dlg.m_notes.empty(); }));
    EXPECT_THAT(dlg.m_notes, ElementsAre(Note{IDC_PLAIN, BN_CLICKED, 0}));
    EXPECT_EQ(0, p->m_nPressMode);
    Key(VK_RETURN, false);
    Pump([] { return !::GetQueueStatus(QS_KEY); });
    EXPECT_EQ(1u, dlg.m_notes.size());
}

// The dialog manager answers an access key with BM_CLICK, which a button
// made through its class answers as a system push button does: one click,
// from a press and a release, leaving the button idle and without the
// mouse. A disabled button clicks nothing.
TEST_F(KeyboardTest, AccessKeyClicksOnce)
{
    CZezuriZI2* p = dlg.Custom(IDC_PLAIN);
    ::SetWindowTextA(p->m_hWnd, "&Plain");
    Key(VK_MENU, true);
    Key('P', true);
    Key('P', false);
    Key(VK_MENU, false);
    ASSERT_TRUE(Pump([&] { return !Clicks(dlg.m_notes).empty(); }));
    Pump([] { return !::GetQueueStatus(QS_KEY); });
    EXPECT_THAT(Clicks(dlg.m_notes), ElementsAre(Note{IDC_PLAIN, BN_CLICKED, 1}));
    EXPECT_EQ(0, p->m_nPressMode);
    EXPECT_EQ(0, p->m_nPushed);
    EXPECT_NE(p->m_hWnd, ::GetCapture());
    dlg.m_notes.clear();
    p->EnableWindow(FALSE);
    p->SendMessage(BM_CLICK);
    EXPECT_THAT(dlg.m_notes, IsEmpty());
}

TEST_F(KeyboardTest, DialogCodesOfBothFlavours)
{
    struct Case {
        int nId;
        BOOL bEnabled;
        UINT nStyle;  // asked with BM_SETSTYLE
        UINT nMessage;
        WPARAM nKey;
        UINT nExpected;
    };
    const UINT kNone = 0;  // no message in lParam
    const Case cases[] = {
        {IDC_PLAIN, TRUE, BS_PUSHBUTTON, kNone, 0, 0x2020},
        {IDC_PLAIN, TRUE, BS_DEFPUSHBUTTON, kNone, 0, 0x2010},
        {IDC_PLAIN, FALSE, BS_DEFPUSHBUTTON, kNone, 0, 0x2000},
        {IDC_PLAIN, TRUE, BS_PUSHBUTTON, WM_KEYDOWN, VK_RETURN, 0x2024},
        {IDC_PLAIN, TRUE, BS_DEFPUSHBUTTON, WM_CHAR, VK_RETURN, 0x2014},
        {IDC_PLAIN, TRUE, BS_PUSHBUTTON, 0x108, VK_RETURN, 0x2024},
        {IDC_PLAIN, TRUE, BS_PUSHBUTTON, 0x109, VK_RETURN, 0x2020},
        {IDC_PLAIN, TRUE, BS_PUSHBUTTON, WM_KEYDOWN, VK_SPACE, 0x2020},
        {IDC_PLAIN, FALSE, BS_PUSHBUTTON, WM_KEYDOWN, VK_RETURN, 0x2000},
        {IDC_OWNER, TRUE, BS_PUSHBUTTON, kNone, 0, 0x2020},
        {IDC_OWNER, TRUE, BS_DEFPUSHBUTTON, kNone, 0, 0x2010},
        {IDC_OWNER, FALSE, BS_DEFPUSHBUTTON, kNone, 0, 0x2000},
        {IDC_OWNER, TRUE, BS_PUSHBUTTON, WM_KEYDOWN, VK_RETURN, 0x2020},
    };
    for (const Case& c : cases) {
        const HWND hWnd = dlg.Item(c.nId);
        ::EnableWindow(hWnd, c.bEnabled);
        ::SendMessageA(hWnd, BM_SETSTYLE, c.nStyle, FALSE);
        MSG msg = {hWnd, c.nMessage, c.nKey, 0, 0, {0, 0}};
        const LPARAM lParam = c.nMessage == kNone ? 0 : reinterpret_cast<LPARAM>(&msg);
        EXPECT_EQ(c.nExpected, static_cast<UINT>(::SendMessageA(hWnd, WM_GETDLGCODE, 0, lParam)))
            << c.nId << " enabled " << c.bEnabled << " style " << c.nStyle << " message " << c.nMessage;
        ::EnableWindow(hWnd, TRUE);
    }
}

// BM_SETSTYLE reaches the window with the owner-draw type whatever is asked:
// a system button stays (or becomes) owner-drawn.
TEST_F(KeyboardTest, SetStylePassesTheOwnerDrawTypeOn)
{
    const int ids[] = {IDC_OWNER, IDC_ATTACHED};
    for (int nId : ids) {
        const HWND hWnd = dlg.Item(nId);
        for (UINT nStyle : {BS_DEFPUSHBUTTON, BS_PUSHBUTTON}) {
            ::SendMessageA(hWnd, BM_SETSTYLE, nStyle, TRUE);
            EXPECT_EQ(static_cast<LONG>(BS_OWNERDRAW), ::GetWindowLongA(hWnd, GWL_STYLE) & 0x0F) << nId;
        }
    }
    dlg.m_owner.SendMessage(BM_SETSTYLE, BS_DEFPUSHBUTTON);
    EXPECT_TRUE(dlg.m_owner.m_bDefault);
    dlg.m_attached.SendMessage(BM_SETSTYLE, BS_DEFPUSHBUTTON | BS_NOTIFY);
    EXPECT_TRUE(dlg.m_attached.m_bDefault);
    dlg.m_attached.SendMessage(BM_SETSTYLE, BS_OWNERDRAW);
    EXPECT_FALSE(dlg.m_attached.m_bDefault);
}

// Tab moves the focus, and the dialog manager the default look with it, from
// button to button of either flavour; Enter then clicks the focused one.
TEST_F(KeyboardTest, DialogManagerMovesTheDefaultLookWithTheFocus)
{
    struct Tracked {
        int nId;
        const BOOL* pbDefault;
    };
    const Tracked tracked[] = {
        {IDC_PLAIN, &dlg.Custom(IDC_PLAIN)->m_bDefault},
        {IDC_NOTIFY, &dlg.Custom(IDC_NOTIFY)->m_bDefault},
        {IDC_PUSHLIKE, &dlg.Custom(IDC_PUSHLIKE)->m_bDefault},
        {IDC_OWNER, &dlg.m_owner.m_bDefault},
        {IDC_OWNER_NOTIFY, &dlg.m_ownerNotify.m_bDefault},
        {IDC_ATTACHED, &dlg.m_attached.m_bDefault},
    };
    for (size_t i = 1; i < sizeof tracked / sizeof tracked[0]; ++i) {
        const HWND hNext = dlg.Item(tracked[i].nId);
        Key(VK_TAB, true);
        Key(VK_TAB, false);
        ASSERT_TRUE(Pump([&] { return ::GetFocus() == hNext && !::GetQueueStatus(QS_KEY); })) << tracked[i].nId;
        for (const Tracked& t : tracked)
            EXPECT_EQ(t.nId == tracked[i].nId, *t.pbDefault != FALSE)
                << "focus on " << tracked[i].nId << ", button " << t.nId;
    }
    dlg.m_notes.clear();
    Key(VK_RETURN, true);
    Key(VK_RETURN, false);
    ASSERT_TRUE(Pump([&] { return !dlg.m_notes.empty() && !::GetQueueStatus(QS_KEY); }));
    EXPECT_EQ(IDC_ATTACHED, dlg.m_notes.front().nId);
    EXPECT_EQ(BN_CLICKED, dlg.m_notes.front().nCode);

    // A focus change through the dialog manager moves it too, either way.
    for (int nId : {IDC_OWNER, IDC_NOTIFY}) {
        dlg.GotoDlgCtrl(CWnd::FromHandle(dlg.Item(nId)));
        for (const Tracked& t : tracked)
            EXPECT_EQ(t.nId == nId, *t.pbDefault != FALSE) << "focus on " << nId << ", button " << t.nId;
    }
}

}  // namespace
}  // namespace zz
