// The press state machine of the custom-control flavour under the real
// mouse: capture, the hit test while pressed, the click at the release.
#include <gmock/gmock.h>

#include "behaviour_fixture.h"

namespace zz {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using MouseTest = ButtonsTest;

TEST_F(MouseTest, ReleaseOverTheButtonClicksOnceWhileStillPushed)
{
    CZezuriZI2* p = dlg.Custom(IDC_PLAIN);
    MoveCursor(CentreOf(p->m_hWnd));
    LeftButton(true);
    ASSERT_TRUE(Pump([&] { return p->m_nPressMode == 1; }));
    EXPECT_EQ(p->m_hWnd, ::GetCapture());
    EXPECT_EQ(p->m_hWnd, ::GetFocus());
    EXPECT_EQ(1, p->m_nPushed);
    LeftButton(false);
    ASSERT_TRUE(Pump([&] { return !dlg.m_notes.empty(); }));
    EXPECT_THAT(dlg.m_notes, ElementsAre(Note{IDC_PLAIN, BN_CLICKED, 1}));
    EXPECT_EQ(0, p->m_nPressMode);
    EXPECT_EQ(0, p->m_nPushed);
    EXPECT_EQ(nullptr, ::GetCapture());
}

TEST_F(MouseTest, DraggingOutAndReleasingSendsNothingAndKeepsTheCheck)
{
    CZezuriZI2* p = dlg.Custom(IDC_PLAIN);
    p->SendMessage(BM_SETCHECK, 1);
    MoveCursor(CentreOf(p->m_hWnd));
    LeftButton(true);
    ASSERT_TRUE(Pump([&] { return p->m_nPressMode == 1; }));
    MoveCursor(Away());
    ASSERT_TRUE(Pump([&] { return p->m_nPushed == 0; }));
    EXPECT_EQ(1, p->m_nPressMode);
    LeftButton(false);
    ASSERT_TRUE(Pump([&] { return p->m_nPressMode == 0 && ::GetCapture() == NULL; }));
    EXPECT_THAT(dlg.m_notes, IsEmpty());
    EXPECT_EQ(1, p->SendMessage(BM_GETCHECK));
}

TEST_F(MouseTest, DraggingBackInBeforeTheReleaseClicks)
{
    CZezuriZI2* p = dlg.Custom(IDC_PLAIN);
    MoveCursor(CentreOf(p->m_hWnd));
    LeftButton(true);
    ASSERT_TRUE(Pump([&] { return p->m_nPressMode == 1; }));
    MoveCursor(Away());
    ASSERT_TRUE(Pump([&] { return p->m_nPushed == 0; }));
    MoveCursor(CentreOf(p->m_hWnd));
    ASSERT_TRUE(Pump([&] { return p->m_nPushed == 1; }));
    LeftButton(false);
    ASSERT_TRUE(Pump([&] { return !dlg.m_notes.empty(); }));
    EXPECT_THAT(dlg.m_notes, ElementsAre(Note{IDC_PLAIN, BN_CLICKED, 1}));
}

TEST_F(MouseTest, ReleaseWithoutAPressOnlyResets)
{
    CZezuriZI2* p = dlg.Custom(IDC_PLAIN);
    p->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_THAT(dlg.m_notes, IsEmpty());
    EXPECT_EQ(0, p->m_nPressMode);
}

// On a system button the object's release of the capture ends the system
// button's own press first, so that it does not click too (it would, inside
// the same release).
TEST_F(MouseTest, AttachedToASystemButtonItClicksOnce)
{
    Click(dlg.m_attached.m_hWnd);
    EXPECT_THAT(Clicks(dlg.m_notes), ElementsAre(Note{IDC_ATTACHED, BN_CLICKED, 1}));
}

// The space bar's release ends only its own press; a mouse release ends
// either.
TEST_F(MouseTest, PressesEndOnlyAsTheirKindAllows)
{
    CZezuriZI2* p = dlg.Custom(IDC_PLAIN);
    p->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    p->SendMessage(WM_KEYUP, VK_SPACE, 0xC0000001);
    EXPECT_EQ(1, p->m_nPressMode);
    EXPECT_THAT(dlg.m_notes, IsEmpty());
    p->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_THAT(dlg.m_notes, ElementsAre(Note{IDC_PLAIN, BN_CLICKED, 1}));

    dlg.m_notes.clear();
    p->SendMessage(WM_KEYDOWN, VK_SPACE, 1);
    EXPECT_EQ(3, p->m_nPressMode);
    p->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_THAT(dlg.m_notes, ElementsAre(Note{IDC_PLAIN, BN_CLICKED, 3}));
    EXPECT_EQ(0, p->m_nPressMode);
}

// A button with no parent and no notify window has nobody to tell.
TEST_F(MouseTest, WithoutATargetAClickOnlyResets)
{
    CZezuriZI2* p = new CZezuriZI2;
    ASSERT_TRUE(p->CreateEx(0, "CZezuriZI2", "Alone", WS_POPUP, 0, 0, 60, 20, NULL, NULL));
    p->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    EXPECT_EQ(1, p->m_nPushed);
    p->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(0, p->m_nPressMode);
    EXPECT_EQ(0, p->m_nPushed);
    p->DestroyWindow();
}

// The first click of a pair has clicked already; the second press arrives
// as WM_LBUTTONDBLCLK (the class has CS_DBLCLKS).
TEST_F(MouseTest, DoubleClickReportsItselfOnlyWithBsNotify)
{
    struct Case {
        int nId;
        int nSecondCode;
    };
    const Case cases[] = {{IDC_PLAIN, BN_CLICKED}, {IDC_NOTIFY, BN_DOUBLECLICKED}};
    for (const Case& c : cases) {
        dlg.m_notes.clear();
        CZezuriZI2* p = dlg.Custom(c.nId);
        MoveCursor(CentreOf(p->m_hWnd));
        LeftButton(true);
        LeftButton(false);
        LeftButton(true);
        ASSERT_TRUE(Pump([&] { return p->m_nPressMode == 2; })) << c.nId;
        LeftButton(false);
        ASSERT_TRUE(Pump([&] { return dlg.m_notes.size() >= 2 && p->m_nPressMode == 0; })) << c.nId;
        std::vector<int> codes;
        for (const Note& n : Clicks(dlg.m_notes)) {
            codes.push_back(n.nCode);
            EXPECT_GT(n.nPushed, 0) << c.nId;
        }
        EXPECT_THAT(codes, ElementsAre(BN_CLICKED, c.nSecondCode)) << c.nId;
    }
}

}  // namespace
}  // namespace zz
