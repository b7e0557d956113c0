// Check state, focus and activation, the owner-draw flavour's notify window,
// and what the tracking timer does: hover, cross-fade frames, the pulse.
#include <gmock/gmock.h>
#include <vsstyle.h>

#include "behaviour_fixture.h"
#include "buttonbehaviour.h"
#include "test_config.h"

namespace zz {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using StateTest = ButtonsTest;

TEST_F(StateTest, CheckStoresAnyValueAndClicksToggleOrReset)
{
    const int ids[] = {IDC_PLAIN, IDC_OWNER};
    for (int nId : ids) {
        const HWND hWnd = dlg.Item(nId);
        EXPECT_EQ(0, ::SendMessageA(hWnd, BM_SETCHECK, 2, 0)) << nId;
        EXPECT_EQ(2, ::SendMessageA(hWnd, BM_GETCHECK, 0, 0)) << nId;
    }
    // The system button's own check state is not touched.
    EXPECT_EQ(2, dlg.m_owner.m_nCheck);

    struct Case {
        int nId;
        int nBefore;
        int nAfter;
    };
    const Case cases[] = {
        {IDC_PLAIN, 1, 0},           {IDC_PUSHLIKE, 0, 1},       {IDC_PUSHLIKE, 1, 0},
        {IDC_PUSHLIKE, 2, 0},        {IDC_OWNER, 1, 0},          {IDC_OWNER_PUSHLIKE, 0, 1},
        {IDC_OWNER_PUSHLIKE, 1, 0},
    };
    for (const Case& c : cases) {
        const HWND hWnd = dlg.Item(c.nId);
        ::SendMessageA(hWnd, BM_SETCHECK, c.nBefore, 0);
        dlg.m_notes.clear();
        Click(hWnd);
        ASSERT_FALSE(dlg.m_notes.empty()) << c.nId;
        EXPECT_EQ(c.nAfter, ::SendMessageA(hWnd, BM_GETCHECK, 0, 0)) << c.nId << " from " << c.nBefore;
    }
}

TEST_F(StateTest, FocusIsReportedOnlyWithBsNotify)
{
    ::SetFocus(dlg.Item(IDC_NOTIFY));
    ::SetFocus(dlg.Item(IDC_PUSHLIKE));
    ::SetFocus(dlg.Item(IDC_PLAIN));
    EXPECT_THAT(dlg.m_notes, ElementsAre(Note{IDC_NOTIFY, BN_SETFOCUS, 0}, Note{IDC_NOTIFY, BN_KILLFOCUS, 0}));
    EXPECT_TRUE(dlg.Custom(IDC_PLAIN)->m_bFocused);
    EXPECT_FALSE(dlg.Custom(IDC_NOTIFY)->m_bFocused);
}

// A control never gets WM_ACTIVATE from the system, only from a sender; a
// button made a top-level window would.
TEST_F(StateTest, LosingFocusOrActivationCancelsAPressSilently)
{
    CZezuriZI2* p = dlg.Custom(IDC_PLAIN);
    MoveCursor(CentreOf(p->m_hWnd));
    LeftButton(true);
    ASSERT_TRUE(Pump([&] { return p->m_nPressMode == 1; }));
    ::SetFocus(dlg.Item(IDC_PUSHLIKE));
    EXPECT_EQ(0, p->m_nPressMode);
    EXPECT_EQ(0, p->m_nPushed);
    EXPECT_FALSE(p->m_bFocused);
    // The capture stays; the release then finds no press.
    EXPECT_EQ(p->m_hWnd, ::GetCapture());
    LeftButton(false);
    ASSERT_TRUE(Pump([&] { return ::GetCapture() == NULL; }));

    ::SetFocus(p->m_hWnd);
    Key(VK_SPACE, true);
    ASSERT_TRUE(Pump([&] { return p->m_nPressMode == 3; }));
    p->SendMessage(WM_ACTIVATE, MAKEWPARAM(WA_ACTIVE, 0), 0);
    EXPECT_EQ(3, p->m_nPressMode);
    p->SendMessage(WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0), 0);
    EXPECT_EQ(0, p->m_nPressMode);
    EXPECT_FALSE(p->m_bFocused);
    // The key's auto-repeat does not start a new press.
    Key(VK_SPACE, true);
    Pump([] { return !::GetQueueStatus(QS_KEY); });
    EXPECT_EQ(0, p->m_nPressMode);
    Key(VK_SPACE, false);
    Pump([] { return !::GetQueueStatus(QS_KEY); });
    EXPECT_THAT(dlg.m_notes, IsEmpty());
}

// The system button clicks its parent itself; the copy goes to the notify
// window, for mouse clicks only.
TEST_F(StateTest, OwnerDrawNotifyWindowGetsACopyOfMouseClicks)
{
    CNotifyRecorder recorder;
    dlg.m_owner.m_hNotifyWnd = recorder.m_hWnd;
    dlg.m_ownerNotify.m_hNotifyWnd = recorder.m_hWnd;
    Click(dlg.m_owner.m_hWnd);
    EXPECT_THAT(recorder.m_notes, ElementsAre(Note{IDC_OWNER, BN_CLICKED, -1}));
    EXPECT_THAT(dlg.m_notes, ElementsAre(Note{IDC_OWNER, BN_CLICKED, -1}));

    recorder.m_notes.clear();
    dlg.m_notes.clear();
    ::SetFocus(dlg.m_owner.m_hWnd);
    Key(VK_SPACE, true);
    Key(VK_SPACE, false);
    ASSERT_TRUE(Pump([&] { return !dlg.m_notes.empty(); }));
    EXPECT_THAT(dlg.m_notes, ElementsAre(Note{IDC_OWNER, BN_CLICKED, -1}));
    EXPECT_THAT(recorder.m_notes, IsEmpty());

    // With BS_NOTIFY the copy of every click is coded as a double-click.
    Click(dlg.m_ownerNotify.m_hWnd);
    EXPECT_THAT(recorder.m_notes, ElementsAre(Note{IDC_OWNER_NOTIFY, BN_DOUBLECLICKED, -1}));

    dlg.m_notes.clear();
    dlg.m_owner.m_hNotifyWnd = dlg.m_hWnd;
    Click(dlg.m_owner.m_hWnd);
    Pump([] { return !::GetQueueStatus(QS_ALLINPUT); });
    EXPECT_THAT(Clicks(dlg.m_notes), ElementsAre(Note{IDC_OWNER, BN_CLICKED, -1}));
}

TEST_F(StateTest, CustomNotifyWindowGetsTheClickInsteadOfTheParent)
{
    CNotifyRecorder recorder;
    CZezuriZI2* p = dlg.Custom(IDC_PLAIN);
    p->m_hNotifyWnd = recorder.m_hWnd;
    Click(p->m_hWnd, [&] { return !recorder.m_notes.empty(); });
    EXPECT_THAT(recorder.m_notes, ElementsAre(Note{IDC_PLAIN, BN_CLICKED, 1}));
    EXPECT_THAT(dlg.m_notes, IsEmpty());
}

TEST_F(StateTest, TimerRunsFromTheFirstPaintToDestruction)
{
    CButtonsDialog hidden;
    ASSERT_TRUE(hidden.Create(IDD_BUTTONS));
    CZezuriZI2* p = hidden.Custom(IDC_PLAIN);
    EXPECT_FALSE(p->m_bTimerOn);
    EXPECT_FALSE(hidden.m_owner.m_bTimerOn);
    hidden.ShowWindow(SW_SHOWNA);
    hidden.UpdateWindow();
    EXPECT_TRUE(p->m_bTimerOn);
    EXPECT_TRUE(hidden.m_owner.m_bTimerOn);
    EXPECT_TRUE(hidden.m_attached.m_bTimerOn);
    hidden.DestroyWindow();
    // The attached objects outlive their windows.
    EXPECT_FALSE(hidden.m_owner.m_bTimerOn);
    EXPECT_FALSE(hidden.m_attached.m_bTimerOn);
}

// The hot flag follows the real pointer, also over a disabled button, and
// not while another window holds the capture.
TEST_F(StateTest, HotFlagFollowsTheRealCursor)
{
    CZezuriZI2* p = dlg.Custom(IDC_PLAIN);
    MoveCursor(CentreOf(p->m_hWnd));
    EXPECT_TRUE(Pump([&] { return p->m_bHot && dlg.m_owner.HitTestCursor() == FALSE; }));
    MoveCursor(CentreOf(dlg.m_owner.m_hWnd));
    EXPECT_TRUE(Pump([&] { return !p->m_bHot && dlg.m_owner.m_bHot; }));
    MoveCursor(Away());
    EXPECT_TRUE(Pump([&] { return !dlg.m_owner.m_bHot; }));

    p->EnableWindow(FALSE);
    dlg.m_owner.EnableWindow(FALSE);
    // A paint of a disabled button drops the hot flag again; a tick alone
    // sets it.
    MoveCursor(CentreOf(p->m_hWnd));
    EXPECT_TRUE(Pump([&] { return p->HitTestCursor(); }));
    p->SendMessage(WM_TIMER, 200);
    EXPECT_TRUE(p->m_bHot);
    MoveCursor(CentreOf(dlg.m_owner.m_hWnd));
    EXPECT_TRUE(Pump([&] { return dlg.m_owner.HitTestCursor(); }));
    dlg.m_owner.SendMessage(WM_TIMER, 200);
    EXPECT_TRUE(dlg.m_owner.m_bHot);

    ::SetCapture(dlg.m_hWnd);
    EXPECT_FALSE(dlg.m_owner.HitTestCursor());
    ::ReleaseCapture();
    CZezuriZI2 unattached;
    EXPECT_FALSE(unattached.HitTestCursor());
}

// Paints of one window, counted as they are dispatched to it.
class PaintCounter {
public:
    explicit PaintCounter(HWND hWnd)
    {
        s_hWnd = hWnd;
        s_nPaints = 0;
        m_hHook = ::SetWindowsHookExA(WH_CALLWNDPROC, Proc, NULL, ::GetCurrentThreadId());
    }
    ~PaintCounter() { ::UnhookWindowsHookEx(m_hHook); }
    PaintCounter(const PaintCounter&) = delete;
    PaintCounter& operator=(const PaintCounter&) = delete;
    int Paints() const { return s_nPaints; }

private:
    static LRESULT CALLBACK Proc(int nCode, WPARAM wParam, LPARAM lParam)
    {
        const CWPSTRUCT* p = reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (nCode >= 0 && p->hwnd == s_hWnd && p->message == WM_PAINT)
            ++s_nPaints;
        return ::CallNextHookEx(NULL, nCode, wParam, lParam);
    }
    static inline HWND s_hWnd = NULL;
    static inline int s_nPaints = 0;
    HHOOK m_hHook;
};

// What each message does to the screen: WM_SETFONT neither repaints nor
// asks to (its redraw flag notwithstanding), WM_ENABLE repaints at once,
// BM_SETCHECK and WM_UPDATEUISTATE only invalidate, in both flavours where
// they handle it.
TEST_F(StateTest, RepaintRules)
{
    enum Effect { kNothing, kInvalidated, kPaintedAtOnce };
    const HFONT hFont = static_cast<HFONT>(::GetStockObject(SYSTEM_FONT));
    struct Case {
        int nId;
        UINT nMsg;
        WPARAM wParam;
        LPARAM lParam;
        Effect effect;
    };
    const Case cases[] = {
        {IDC_PLAIN, WM_SETFONT, reinterpret_cast<WPARAM>(hFont), TRUE, kNothing},
        {IDC_PLAIN, WM_ENABLE, FALSE, 0, kPaintedAtOnce},
        {IDC_PLAIN, BM_SETCHECK, 1, 0, kInvalidated},
        {IDC_PLAIN, WM_UPDATEUISTATE, MAKEWPARAM(UIS_SET, UISF_HIDEFOCUS), 0, kInvalidated},
        {IDC_OWNER, BM_SETCHECK, 1, 0, kInvalidated},
        {IDC_OWNER, WM_UPDATEUISTATE, MAKEWPARAM(UIS_SET, UISF_HIDEFOCUS), 0, kInvalidated},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "control " << c.nId << ", message 0x" << std::hex << c.nMsg);
        const HWND hWnd = dlg.Item(c.nId);
        ::UpdateWindow(hWnd);
        ::ValidateRect(hWnd, NULL);
        PaintCounter counter(hWnd);
        ::SendMessageA(hWnd, c.nMsg, c.wParam, c.lParam);
        EXPECT_EQ(c.effect == kPaintedAtOnce, counter.Paints() > 0);
        EXPECT_EQ(c.effect == kInvalidated, ::GetUpdateRect(hWnd, NULL, FALSE) != FALSE);
    }
    EXPECT_EQ(hFont, dlg.Custom(IDC_PLAIN)->m_hFont);
}

// A WM_TIMER of any id is a tick: with the tracking timer stopped, ticks of
// other ids find the pointer coming and going, and ask for a repaint.
TEST_F(StateTest, AnyTimerIdPollsTheCursor)
{
    CZezuriZI2* p = dlg.Custom(IDC_PLAIN);
    const struct {
        HWND hWnd;
        BOOL* pbHot;
    } buttons[] = {{p->m_hWnd, &p->m_bHot}, {dlg.m_owner.m_hWnd, &dlg.m_owner.m_bHot}};
    for (const auto& b : buttons) {
        ::KillTimer(b.hWnd, 200);
        for (const bool bOver : {true, false}) {
            SCOPED_TRACE(bOver ? "pointer over the button" : "pointer away");
            // A paint would find the pointer first: the one the last tick
            // asked for runs before it moves.
            ::UpdateWindow(b.hWnd);
            MoveCursor(bOver ? CentreOf(b.hWnd) : Away());
            Pump([&] { return (CursorOverButton(b.hWnd) != FALSE) == bOver && !::GetQueueStatus(QS_ALLINPUT); });
            ::ValidateRect(b.hWnd, NULL);
            ::SendMessageA(b.hWnd, WM_TIMER, bOver ? 7 : 12345, 0);
            EXPECT_EQ(bOver, *b.pbHot != FALSE);
            EXPECT_TRUE(::GetUpdateRect(b.hWnd, NULL, FALSE));
        }
    }
}

// Ticks sent one by one, with the pointer away: the cross-fade frames count
// down first, then a defaulted look steps the pulse and asks for a repaint
// on its even phases. Before Vista neither moves.
TEST_F(StateTest, TicksStepTheFramesThenThePulseFromVistaOn)
{
    const bool bVista = Config() != "winxp" && Config() != "win2k";
    CZezuriZI2 fresh;
    EXPECT_EQ(-1, fresh.m_nIsVista);
    EXPECT_EQ(bVista, fresh.IsVistaOrLater() != FALSE);
    EXPECT_EQ(bVista ? 1 : 0, fresh.m_nIsVista);
    CZezuriZI2* p = dlg.Custom(IDC_PUSHLIKE);
    struct Flavour {
        HWND hWnd;
        int* pnThemeState;
        int* pnFrames;
        int* pnPulse;
    };
    const Flavour flavours[] = {
        {p->m_hWnd, &p->m_nThemeState, &p->m_nTransitionFrames, &p->m_nPulse},
        {dlg.m_ownerNotify.m_hWnd, &dlg.m_ownerNotify.m_nThemeState, &dlg.m_ownerNotify.m_nTransitionFrames,
         &dlg.m_ownerNotify.m_nPulse},
    };
    for (const Flavour& f : flavours) {
        // No paint runs between the sent ticks, so nothing resets the members.
        *f.pnThemeState = PBS_DEFAULTED;
        *f.pnFrames = 2;
        *f.pnPulse = 0;
        std::vector<int> frames, pulse, repainted;
        for (int i = 0; i < 44; ++i) {
            ::ValidateRect(f.hWnd, NULL);
            ::SendMessageA(f.hWnd, WM_TIMER, 200, 0);
            frames.push_back(*f.pnFrames);
            pulse.push_back(*f.pnPulse);
            repainted.push_back(::GetUpdateRect(f.hWnd, NULL, FALSE) ? 1 : 0);
        }
        std::vector<int> expectedFrames(44, 0), expectedPulse(44, 0), expectedRepaint(44, 0);
        if (bVista) {
            expectedFrames[0] = 1;
            for (int i = 2; i < 44; ++i)
                expectedPulse[i] = (i - 1) % 41;
            for (int i = 0; i < 44; ++i)
                expectedRepaint[i] = i < 2 || expectedPulse[i] % 2 == 0;
        } else {
            expectedFrames.assign(44, 2);
        }
        EXPECT_EQ(expectedFrames, frames);
        EXPECT_EQ(expectedPulse, pulse);
        EXPECT_EQ(expectedRepaint, repainted);

        // Any other look stands still.
        *f.pnThemeState = PBS_NORMAL;
        *f.pnPulse = 7;
        ::SendMessageA(f.hWnd, WM_TIMER, 200, 0);
        EXPECT_EQ(7, *f.pnPulse);
    }
}

}  // namespace
}  // namespace zz
