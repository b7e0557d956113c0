// The split button (CZezuriZI2_Menu with BS_SPLITBUTTON) with its own menu,
// real popup menus and real input: the drop-down part notifies the parent
// first, drawn pressed, and then opens the button's menu under it; the main
// part clicks and opens nothing; with BCSS_NOSPLIT every press drops down.
//
// Fixture: a 200 x 23 split button with two items filling a top-level owner
// that handles their commands and records its commands and drop-down
// notifications, with the button's state and whether a menu was up at each.
#include <afxwin.h>
#include <commctrl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu_script.h"
#include "zezurizi2_menu.h"

using testing::ElementsAre;
using zz::MenuScript;

namespace {

const UINT kSplitId = 78;

class CSplitOwner : public CWnd {
public:
    std::vector<std::string> m_events;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        m_events.push_back("command " + std::to_string(LOWORD(wParam)) + (lParam ? " control" : " menu"));
        return CWnd::OnCommand(wParam, lParam);
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        const NMHDR* pHeader = reinterpret_cast<const NMHDR*>(lParam);
        if (message == WM_NOTIFY && pHeader->code == BCN_DROPDOWN) {
            const LRESULT lState = ::SendMessageA(pHeader->hwndFrom, BM_GETSTATE, 0, 0);
            m_events.push_back(std::string("dropdown") + ((lState & BST_DROPDOWNPUSHED) ? " pressed" : "") +
                               (MenuScript::MenuWindow() ? " menu" : ""));
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
    afx_msg void OnHandled() {}
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSplitOwner, CWnd)
    ON_COMMAND(101, OnHandled)
    ON_COMMAND(102, OnHandled)
END_MESSAGE_MAP()

class SplitButtonTest : public testing::Test {
protected:
    CSplitOwner owner;
    CZezuriZI2_Menu* split = nullptr;  // made on the heap: it deletes itself with its window

    void SetUp() override
    {
        ASSERT_TRUE(owner.CreateEx(0, NULL, "owner", WS_POPUP | WS_VISIBLE, 500, 200, 200, 23, NULL, NULL));
        split = new CZezuriZI2_Menu;
        ASSERT_TRUE(split->CreateEx(0, "CZezuriZI2_Menu", "Split", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_SPLITBUTTON,
                                    CRect(0, 0, 200, 23), &owner, kSplitId));
        split->m_astrItems.Add("First");
        split->m_astrItems.Add("Second");
        split->m_awItemIds.Add(101);
        split->m_awItemIds.Add(102);
        SetForegroundWindow(owner.m_hWnd);
        MenuScript::PumpFor(50);
    }
    void TearDown() override
    {
        owner.DestroyWindow();
        MenuScript::PumpFor(20);
    }

    CRect ButtonRect() const
    {
        CRect rc;
        split->GetWindowRect(&rc);
        return rc;
    }
    bool DropDownPushed() const { return (split->SendMessage(BM_GETSTATE) & BST_DROPDOWNPUSHED) != 0; }

    // Presses at x pixels from the button's left edge, picks the second item
    // of the menu that opens, and tells where the menu was and whether the
    // part was pressed meanwhile.
    void DropDownAndPick(int x, CRect* prcMenu, bool* pbPushed)
    {
        const CRect rc = ButtonRect();
        MenuScript script({
            MenuScript::MoveTo(CPoint(rc.left + x, rc.top + 11)),
            MenuScript::Button(true),
            MenuScript::Button(false),
            MenuScript::WaitForMenu(),
            MenuScript::Do([=] {
                GetWindowRect(MenuScript::MenuWindow(), prcMenu);
                *pbPushed = DropDownPushed();
            }),
            MenuScript::Key(VK_DOWN, true),
            MenuScript::Key(VK_DOWN, false),
            MenuScript::Key(VK_DOWN, true),
            MenuScript::Key(VK_DOWN, false),
            MenuScript::Key(VK_RETURN, true),
            MenuScript::Key(VK_RETURN, false),
            MenuScript::WaitForNoMenu(),
        });
        ASSERT_TRUE(script.Run()) << "stopped before step " << script.StepsDone();
    }
};

TEST_F(SplitButtonTest, DropDownPartNotifiesThenOpensItsOwnMenuUnderIt)
{
    CRect rcMenu;
    bool bPushed = false;
    DropDownAndPick(195, &rcMenu, &bPushed);
    EXPECT_EQ(ButtonRect().bottom, rcMenu.top);
    EXPECT_TRUE(bPushed);
    EXPECT_FALSE(DropDownPushed());
    EXPECT_THAT(owner.m_events, ElementsAre("dropdown pressed", "command 102 menu"));
}

TEST_F(SplitButtonTest, MainPartClicksAndOpensNothing)
{
    const CRect rc = ButtonRect();
    bool bMenu = true;
    MenuScript script({
        MenuScript::MoveTo(CPoint(rc.left + 20, rc.top + 11)),
        MenuScript::Button(true),
        MenuScript::Wait(150),
        MenuScript::Do([&] { bMenu = MenuScript::MenuWindow() != nullptr; }),
        MenuScript::Button(false),
        MenuScript::Wait(100),
    });
    ASSERT_TRUE(script.Run()) << "stopped before step " << script.StepsDone();
    EXPECT_FALSE(bMenu);
    EXPECT_THAT(owner.m_events, ElementsAre("command 78 control"));
}

TEST_F(SplitButtonTest, NoSplitDropsDownFromAnywhere)
{
    BUTTON_SPLITINFO info = {};
    info.mask = BCSIF_STYLE;
    info.uSplitStyle = BCSS_NOSPLIT;
    ASSERT_TRUE(split->SendMessage(BCM_SETSPLITINFO, 0, reinterpret_cast<LPARAM>(&info)));
    CRect rcMenu;
    bool bPushed = false;
    DropDownAndPick(20, &rcMenu, &bPushed);
    EXPECT_TRUE(bPushed);
    EXPECT_THAT(owner.m_events, ElementsAre("dropdown pressed", "command 102 menu"));
}

}  // namespace
