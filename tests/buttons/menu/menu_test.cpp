// The menu buttons of both flavours with real popup menus and real input:
// where the menu opens and how the button looks meanwhile, what reaches the
// owner, the press that closes the menu, the keyboard, and the items.
//
// Fixture: a menu button of either flavour filling a top-level owner window
// that records every WM_COMMAND it receives and handles the commands 101
// and 102 (and no others); the update handler of 170 removes its item.
#include <afxwin.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "dib.h"
#include "menu_items.h"
#include "menu_script.h"
#include "zezurizi2_menu.h"
#include "zezurizi_menu.h"

using testing::ElementsAre;
using testing::IsEmpty;
using zz::Item;
using zz::ItemsOf;
using zz::MenuScript;
using zz::MoveToItem;
using zz::OpenMenu;

namespace {

const UINT kButtonId = 77;

class COwnerWnd : public CWnd {
public:
    std::vector<std::pair<WPARAM, LPARAM>> m_commands;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        m_commands.emplace_back(wParam, lParam);
        return CWnd::OnCommand(wParam, lParam);
    }
    afx_msg void OnHandled() {}
    // The item of command 170 takes itself out of the menu being refreshed.
    afx_msg void OnUpdateRemoveItself(CCmdUI* pCmdUI)
    {
        ::DeleteMenu(pCmdUI->m_pMenu->m_hMenu, pCmdUI->m_nIndex, MF_BYPOSITION);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(COwnerWnd, CWnd)
    ON_COMMAND(101, OnHandled)
    ON_COMMAND(102, OnHandled)
    ON_UPDATE_COMMAND_UI(170, OnUpdateRemoveItself)
END_MESSAGE_MAP()

enum class Flavour { Custom, OwnerDraw };

inline const char* FlavourName(const testing::TestParamInfo<Flavour>& info)
{
    return info.param == Flavour::Custom ? "Custom" : "OwnerDraw";
}

class MenuButtonTest : public testing::TestWithParam<Flavour> {
protected:
    COwnerWnd owner;
    CZezuriZI2_Menu* custom = nullptr;  // made on the heap: it deletes itself with its window
    CZezuriZI_Menu ownerDraw;
    CWnd* button = nullptr;

    // The owner at (x, y), its client area filled by the button.
    void Create(int x, int y, int cx = 100, int cy = 23)
    {
        ASSERT_TRUE(owner.CreateEx(0, NULL, "owner", WS_POPUP | WS_VISIBLE, x, y, cx, cy, NULL, NULL));
        const DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
        if (GetParam() == Flavour::Custom) {
            custom = new CZezuriZI2_Menu;
            ASSERT_TRUE(custom->CreateEx(0, "CZezuriZI2_Menu", "Menu", style, CRect(0, 0, cx, cy), &owner, kButtonId));
            button = custom;
        } else {
            const HWND hwnd = CreateWindowA("Button", "Menu", style | BS_OWNERDRAW, 0, 0, cx, cy, owner.m_hWnd,
                                            reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kButtonId)), NULL, NULL);
            ASSERT_TRUE(ownerDraw.SubclassWindow(hwnd));
            button = &ownerDraw;
        }
        SetForegroundWindow(owner.m_hWnd);
        button->SetFocus();
        MenuScript::PumpFor(50);
    }
    // Two handled items: Wine does not show an empty popup at all.
    void SetUp() override
    {
        Create(300, 300);
        Items().Add("First");
        Items().Add("Second");
        ItemIds().Add(101);
        ItemIds().Add(102);
    }
    void TearDown() override
    {
        owner.DestroyWindow();
        MenuScript::PumpFor(20);
    }

    int& MenuId() { return custom ? custom->m_nMenuId : ownerDraw.m_nMenuId; }
    CStringArray& Items() { return custom ? custom->m_astrItems : ownerDraw.m_astrItems; }
    CWordArray& ItemIds() { return custom ? custom->m_awItemIds : ownerDraw.m_awItemIds; }

    // The pushed look: the custom control's own, the system button's state.
    bool Pushed() const
    {
        if (custom)
            return custom->m_nPushed != 0;
        return (button->SendMessage(BM_GETSTATE) & BST_PUSHED) != 0;
    }
    bool Idle() const
    {
        if (custom)
            return custom->m_nPressMode == 0 && custom->m_nPushed == 0 && GetCapture() != custom->m_hWnd;
        return !Pushed() && GetCapture() != button->m_hWnd;
    }
    CRect ButtonRect() const
    {
        CRect rc;
        button->GetWindowRect(&rc);
        return rc;
    }
    POINT Centre() const { return ButtonRect().CenterPoint(); }

    // The button as the screen shows it, row by row.
    std::vector<COLORREF> FaceOnScreen() const
    {
        const CRect rc = ButtonRect();
        zz::Dib dib(rc.Width(), rc.Height());
        HDC hdcScreen = GetDC(NULL);
        BitBlt(dib.Dc(), 0, 0, rc.Width(), rc.Height(), hdcScreen, rc.left, rc.top, SRCCOPY);
        ReleaseDC(NULL, hdcScreen);
        std::vector<COLORREF> pixels;
        for (int y = 0; y < rc.Height(); ++y)
            for (int x = 0; x < rc.Width(); ++x)
                pixels.push_back(dib.Pixel(x, y));
        return pixels;
    }

    // The commands that came from the button itself, and from the menu.
    std::vector<WPARAM> Clicks() const { return CommandsFrom(reinterpret_cast<LPARAM>(button->m_hWnd)); }
    std::vector<WPARAM> MenuCommands() const { return CommandsFrom(0); }

private:
    std::vector<WPARAM> CommandsFrom(LPARAM lParam) const
    {
        std::vector<WPARAM> found;
        for (const auto& c : owner.m_commands)
            if (c.second == lParam)
                found.push_back(c.first);
        return found;
    }
};

// --- opening, picking ---

TEST_P(MenuButtonTest, OpensOnMouseDownCentredUnderThePushedButton)
{
    CRect rcMenu;
    bool pushedWhileOpen = false, pushedAfterRelease = false;
    std::vector<COLORREF> faceWhileOpen, faceAfter;
    MenuScript script({
        MenuScript::MoveTo(Centre()),
        MenuScript::Button(true),
        MenuScript::WaitForMenu(),
        MenuScript::Do([&] {
            GetWindowRect(MenuScript::MenuWindow(), &rcMenu);
            pushedWhileOpen = Pushed();
            faceWhileOpen = FaceOnScreen();
        }),
        // Releasing over the button leaves the menu up and the button pushed.
        MenuScript::Button(false),
        MenuScript::Wait(150),
        MenuScript::Do([&] { pushedAfterRelease = Pushed() && MenuScript::MenuWindow(); }),
        MoveToItem(1),
        MenuScript::Wait(50),
        MenuScript::Button(true),
        MenuScript::Button(false),
        MenuScript::WaitForNoMenu(),
        // Past the cross-fade from the pushed look.
        MenuScript::Wait(300),
        MenuScript::Do([&] { faceAfter = FaceOnScreen(); }),
    });
    ASSERT_TRUE(script.Run()) << "stopped before step " << script.StepsDone();

    const CRect rc = ButtonRect();
    EXPECT_EQ(rc.bottom, rcMenu.top);
    EXPECT_NEAR(rc.left + rc.Width() / 2, rcMenu.left + rcMenu.Width() / 2, 1);
    EXPECT_TRUE(pushedWhileOpen);
    EXPECT_TRUE(pushedAfterRelease);
    // What the screen showed: the pushed face, then another one.
    ASSERT_EQ(faceAfter.size(), faceWhileOpen.size());
    EXPECT_FALSE(std::equal(faceAfter.begin(), faceAfter.end(), faceWhileOpen.begin()))
        << "the same face while the menu was up and after";
    EXPECT_THAT(MenuCommands(), ElementsAre(102u));
    EXPECT_THAT(Clicks(), IsEmpty());
    EXPECT_TRUE(Idle());
}

// A double click on an idle button opens the menu like a single press.
TEST_P(MenuButtonTest, DoubleClickOpensLikeAPress)
{
    bool pushed = false;
    MenuScript script({
        MenuScript::MoveTo(Centre()),
        MenuScript::Do([&] { button->PostMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(50, 11)); }),
        MenuScript::WaitForMenu(),
        MenuScript::Do([&] { pushed = Pushed(); }),
        MenuScript::Key(VK_ESCAPE, true),
        MenuScript::Key(VK_ESCAPE, false),
        MenuScript::WaitForNoMenu(),
    });
    ASSERT_TRUE(script.Run()) << "stopped before step " << script.StepsDone();
    EXPECT_TRUE(pushed);
    EXPECT_THAT(owner.m_commands, IsEmpty());
    EXPECT_TRUE(Idle());
}

// --- closing the menu by pressing on the button ---

// The custom control goes on with that press as an ordinary one: it holds
// the mouse, and only a release over the button clicks. The owner-draw one
// swallows it. Either way the menu does not open again until the next press.
TEST_P(MenuButtonTest, PressOnTheButtonClosesTheMenu)
{
    struct Case {
        bool releaseOver;
        size_t clicks;  // custom-control flavour; the owner-draw one never clicks
    };
    for (const Case c : {Case{true, 1}, Case{false, 0}}) {
        SCOPED_TRACE(c.releaseOver ? "released over the button" : "released elsewhere");
        owner.m_commands.clear();
        bool capturedAfterClose = false, menuReopened = false;
        POINT away = Centre();
        away.y += 60;
        MenuScript script({
            MenuScript::MoveTo(Centre()),
            MenuScript::Button(true),
            MenuScript::WaitForMenu(),
            MenuScript::Button(false),
            MenuScript::Wait(100),
            MenuScript::Button(true),
            MenuScript::WaitForNoMenu(),
            MenuScript::Wait(150),
            MenuScript::Do([&] {
                capturedAfterClose = GetCapture() == button->m_hWnd;
                menuReopened = MenuScript::MenuWindow() != nullptr;
            }),
            MenuScript::MoveTo(c.releaseOver ? Centre() : away),
            MenuScript::Wait(50),
            MenuScript::Button(false),
            MenuScript::Wait(100),
            // The press after that opens the menu again.
            MenuScript::MoveTo(Centre()),
            MenuScript::Button(true),
            MenuScript::WaitForMenu(),
            MenuScript::Button(false),
            MenuScript::Key(VK_ESCAPE, true),
            MenuScript::Key(VK_ESCAPE, false),
            MenuScript::WaitForNoMenu(),
        });
        ASSERT_TRUE(script.Run()) << "stopped before step " << script.StepsDone();
        EXPECT_FALSE(menuReopened);
        EXPECT_THAT(MenuCommands(), IsEmpty());
        EXPECT_TRUE(Idle());
        if (custom) {
            EXPECT_TRUE(capturedAfterClose);
            EXPECT_EQ(c.clicks, Clicks().size());
        } else {
            EXPECT_FALSE(capturedAfterClose);
            EXPECT_THAT(Clicks(), IsEmpty());
        }
    }
}

// --- the keyboard ---

// Pushed from key-down (the owner-draw flavour on Space only, as the system
// button does it), the menu at key-up, the pushed face kept while the menu
// is up although the custom control's tracking timer runs; Esc closes the
// menu and nothing is sent.
TEST_P(MenuButtonTest, SpaceAndEnterOpenTheMenuOnKeyUp)
{
    for (const WORD vk : {VK_SPACE, VK_RETURN}) {
        SCOPED_TRACE(vk == VK_SPACE ? "Space" : "Enter");
        bool pushedBeforeMenu = false, menuBeforeKeyUp = true, pushedWithMenu = false;
        MenuScript script({
            MenuScript::MoveTo(CPoint(5, 5)),
            MenuScript::Key(vk, true),
            MenuScript::Wait(200),
            MenuScript::Do([&] {
                pushedBeforeMenu = Pushed();
                menuBeforeKeyUp = MenuScript::MenuWindow() != nullptr;
            }),
            MenuScript::Key(vk, false),
            MenuScript::WaitForMenu(),
            MenuScript::Wait(200),
            MenuScript::Do([&] { pushedWithMenu = Pushed(); }),
            MenuScript::Key(VK_ESCAPE, true),
            MenuScript::Key(VK_ESCAPE, false),
            MenuScript::WaitForNoMenu(),
        });
        ASSERT_TRUE(script.Run()) << "stopped before step " << script.StepsDone();
        EXPECT_FALSE(menuBeforeKeyUp);
        // The system button pushes itself on Space alone.
        EXPECT_EQ(custom || vk == VK_SPACE, pushedBeforeMenu);
        EXPECT_TRUE(pushedWithMenu);
        EXPECT_THAT(owner.m_commands, IsEmpty());
        EXPECT_TRUE(Idle());
    }
}

// The Enter that picks an item is released over the button: that release
// must not open the menu again, however the menu was opened.
TEST_P(MenuButtonTest, PickingWithEnterDeliversOnceAndStaysClosed)
{
    for (const bool byMouse : {true, false}) {
        SCOPED_TRACE(byMouse ? "opened by the mouse" : "opened by Space");
        owner.m_commands.clear();
        std::vector<MenuScript::Step> steps;
        if (byMouse)
            steps = {MenuScript::MoveTo(Centre()), MenuScript::Button(true), MenuScript::Button(false)};
        else
            steps = {MenuScript::MoveTo(CPoint(5, 5)), MenuScript::Key(VK_SPACE, true),
                     MenuScript::Key(VK_SPACE, false)};
        bool reopened = true;
        steps.push_back(MenuScript::WaitForMenu());
        steps.push_back(MenuScript::Wait(100));
        const std::vector<MenuScript::Step> pick = zz::PickFirstByKeys(&reopened);
        steps.insert(steps.end(), pick.begin(), pick.end());
        MenuScript script(steps);
        ASSERT_TRUE(script.Run()) << "stopped before step " << script.StepsDone();
        EXPECT_FALSE(reopened);
        EXPECT_THAT(MenuCommands(), ElementsAre(101u));
        EXPECT_THAT(Clicks(), IsEmpty());
        EXPECT_TRUE(Idle());
    }
}

// --- the items ---

// A loaded menu's first popup followed by the appended items, as far as
// both arrays reach; what the owner does not handle greyed, but neither
// system commands nor popup items. Without a usable menu resource only the
// appended items. The menu is gone once it has closed.
TEST_P(MenuButtonTest, ItemsOfTheDropDown)
{
    const UINT kPopup = static_cast<UINT>(-1);
    const std::vector<Item> appended = {{102, false}, {0xF130, false}};
    std::vector<Item> loaded = {{101, false}, {150, true}, {0, false}, {kPopup, false}, {0xF120, false}};
    loaded.insert(loaded.end(), appended.begin(), appended.end());
    struct Case {
        int nMenuId;
        std::vector<Item> items;
    };
    const Case cases[] = {
        {200, loaded},
        {-1, appended},
        {999, appended},    // no such resource
        {201, appended},    // its first item is no popup
        {70000, appended},  // no resource id at all
    };
    Items().RemoveAll();
    Items().Add("Four");
    Items().Add("Five");
    Items().Add("Six");  // no id for it
    ItemIds().RemoveAll();
    ItemIds().Add(102);
    ItemIds().Add(0xF130);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nMenuId);
        MenuId() = c.nMenuId;
        HMENU hMenu = NULL;
        std::vector<Item> items;
        MenuScript script({
            MenuScript::MoveTo(Centre()),
            MenuScript::Button(true),
            MenuScript::WaitForMenu(),
            MenuScript::Do([&] {
                hMenu = OpenMenu();
                items = ItemsOf(hMenu);
            }),
            MenuScript::Button(false),
            MenuScript::Key(VK_ESCAPE, true),
            MenuScript::Key(VK_ESCAPE, false),
            MenuScript::WaitForNoMenu(),
        });
        ASSERT_TRUE(script.Run()) << "stopped before step " << script.StepsDone();
        EXPECT_EQ(c.items, items);
        EXPECT_FALSE(IsMenu(hMenu));
        EXPECT_THAT(owner.m_commands, IsEmpty());
    }
}

// An update handler that removes items: the walk goes on with the item that
// followed, and past the items of the same command.
TEST_P(MenuButtonTest, UpdateMenuUIGoesOnAfterARemovedItem)
{
    CMenu popup;
    ASSERT_TRUE(popup.CreatePopupMenu());
    for (const UINT id : {170u, 150u, 170u, 101u, 151u})
        popup.AppendMenu(MF_STRING, id, "Item");
    if (custom)
        custom->UpdateMenuUI(&popup, 0, FALSE);
    else
        ownerDraw.UpdateMenuUI(&popup, 0, FALSE);
    EXPECT_EQ((std::vector<Item>{{150, true}, {101, false}, {151, true}}), ItemsOf(popup.m_hMenu));
}

// The system keeps a menu that opens at the screen's bottom right corner on
// the screen.
TEST_P(MenuButtonTest, MenuStaysOnTheScreenNearItsEdge)
{
    const CRect rcScreen(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    owner.SetWindowPos(NULL, rcScreen.right - 100, rcScreen.bottom - 23, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    CRect rcMenu;
    MenuScript script({
        MenuScript::MoveTo(Centre()),
        MenuScript::Button(true),
        MenuScript::WaitForMenu(),
        MenuScript::Do([&] { GetWindowRect(MenuScript::MenuWindow(), &rcMenu); }),
        MenuScript::Button(false),
        MenuScript::Key(VK_ESCAPE, true),
        MenuScript::Key(VK_ESCAPE, false),
        MenuScript::WaitForNoMenu(),
    });
    ASSERT_TRUE(script.Run()) << "stopped before step " << script.StepsDone();
    EXPECT_FALSE(rcMenu.IsRectEmpty());
    CRect rcBoth;
    rcBoth.UnionRect(&rcScreen, &rcMenu);
    EXPECT_EQ(rcScreen, rcBoth) << "menu at " << rcMenu.left << ", " << rcMenu.top;
}

// --- the owner ---

// A notify window that handles command 103 alone.
class CNotifyWnd : public CWnd {
public:
    std::vector<WPARAM> m_commands;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        m_commands.push_back(wParam);
        return CWnd::OnCommand(wParam, lParam);
    }
    afx_msg void OnHandled() {}
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CNotifyWnd, CWnd)
    ON_COMMAND(103, OnHandled)
END_MESSAGE_MAP()

// With m_hNotifyWnd set, that window is the owner instead of the parent:
// its maps decide which items are greyed, and the picked item reaches it.
TEST_P(MenuButtonTest, NotifyWindowOwnsTheMenu)
{
    CNotifyWnd notify;
    ASSERT_TRUE(notify.CreateEx(0, NULL, "notify", WS_POPUP, 0, 0, 10, 10, NULL, NULL));
    (custom ? custom->m_hNotifyWnd : ownerDraw.m_hNotifyWnd) = notify.m_hWnd;
    Items().Add("Third");
    ItemIds().Add(103);
    std::vector<Item> items;
    MenuScript script({
        MenuScript::MoveTo(Centre()),
        MenuScript::Button(true),
        MenuScript::WaitForMenu(),
        MenuScript::Do([&] { items = ItemsOf(OpenMenu()); }),
        MenuScript::Button(false),
        MoveToItem(2),
        MenuScript::Wait(50),
        MenuScript::Button(true),
        MenuScript::Button(false),
        MenuScript::WaitForNoMenu(),
    });
    ASSERT_TRUE(script.Run()) << "stopped before step " << script.StepsDone();
    EXPECT_EQ((std::vector<Item>{{101, true}, {102, true}, {103, false}}), items);
    EXPECT_THAT(notify.m_commands, ElementsAre(103u));
    EXPECT_THAT(owner.m_commands, IsEmpty());
    EXPECT_TRUE(Idle());
    notify.DestroyWindow();
}

// A top-level menu button with neither a parent nor a notify window: a
// press, the mouse's or the keyboard's, ends with the button idle and
// nothing sent anywhere, whether or not the system shows a menu that has
// no owner. The items are left as they are.
TEST_P(MenuButtonTest, WithoutAnOwnerAPressEndsQuietly)
{
    owner.DestroyWindow();
    const CRect rc(300, 300, 400, 323);
    const DWORD style = WS_POPUP | WS_VISIBLE | WS_TABSTOP;
    if (GetParam() == Flavour::Custom) {
        custom = new CZezuriZI2_Menu;
        ASSERT_TRUE(custom->CreateEx(0, "CZezuriZI2_Menu", "Menu", style, rc, NULL, 0));
        button = custom;
    } else {
        const HWND hwnd = CreateWindowA("Button", "Menu", style | BS_OWNERDRAW, rc.left, rc.top, rc.Width(),
                                        rc.Height(), NULL, NULL, NULL, NULL);
        ASSERT_TRUE(ownerDraw.SubclassWindow(hwnd));
    }
    Items().RemoveAll();
    ItemIds().RemoveAll();
    Items().Add("First");
    ItemIds().Add(101);
    CWnd* pLone = button;
    ASSERT_EQ(nullptr, ::GetParent(pLone->m_hWnd));
    ::SetForegroundWindow(pLone->m_hWnd);
    pLone->SetFocus();
    std::vector<Item> items;
    const std::vector<MenuScript::Step> closeIfShown = {
        MenuScript::Wait(300),
        MenuScript::Do([&] {
            if (OpenMenu())
                items = ItemsOf(OpenMenu());
            ::EndMenu();
        }),
        MenuScript::WaitForNoMenu(),
        MenuScript::Wait(100),
    };
    std::vector<MenuScript::Step> steps = {MenuScript::MoveTo(Centre()), MenuScript::Button(true),
                                           MenuScript::Button(false)};
    steps.insert(steps.end(), closeIfShown.begin(), closeIfShown.end());
    for (const WORD vk : {VK_SPACE, VK_RETURN}) {
        steps.push_back(MenuScript::MoveTo(CPoint(5, 5)));
        steps.push_back(MenuScript::Key(vk, true));
        steps.push_back(MenuScript::Key(vk, false));
        steps.insert(steps.end(), closeIfShown.begin(), closeIfShown.end());
    }
    MenuScript script(steps);
    ASSERT_TRUE(script.Run()) << "stopped before step " << script.StepsDone();
    EXPECT_TRUE(Idle());
    EXPECT_TRUE(items.empty() || (items == std::vector<Item>{{101, false}}));
    pLone->DestroyWindow();
}

INSTANTIATE_TEST_SUITE_P(Both, MenuButtonTest, testing::Values(Flavour::Custom, Flavour::OwnerDraw), FlavourName);

}  // namespace
