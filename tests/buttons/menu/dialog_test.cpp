// The menu buttons where programs put them: in a dialog of the framework,
// both flavours, and in a dialog of a plain Win32 program, made from a
// template that names "CZezuriZI2_Menu" and run with no object of the
// framework for its window. Real keys and mouse; the dialogs are modeless
// and pumped through their dialog manager, as a program's loop does.
#include <afxwin.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "dialog_ids.h"
#include "menu_items.h"
#include "menu_script.h"
#include "zezurizi2_menu.h"
#include "zezurizi_menu.h"

using testing::ElementsAre;
using testing::IsEmpty;
using zz::Item;
using zz::ItemsOf;
using zz::MenuScript;
using zz::OpenMenu;
using zz::PickFirstByKeys;

namespace {

using Commands = std::vector<std::pair<WPARAM, LPARAM>>;

// The commands whose lParam is lParam: 0 for a menu's, a window for its own.
std::vector<WPARAM> CommandsFrom(const Commands& commands, LPARAM lParam)
{
    std::vector<WPARAM> found;
    for (const auto& c : commands)
        if (c.second == lParam)
            found.push_back(c.first);
    return found;
}

// The ways a person opens a menu button that has the focus.
enum class Way { Space, Enter, AccessKey };

const char* NameOf(Way way)
{
    switch (way) {
    case Way::Space:
        return "Space";
    case Way::Enter:
        return "Enter";
    case Way::AccessKey:
        return "access key";
    }
    return "";
}

// The steps of that way; cAccess is the button's access key.
std::vector<MenuScript::Step> Open(Way way, char cAccess)
{
    switch (way) {
    case Way::Space:
        return {MenuScript::Key(VK_SPACE, true), MenuScript::Key(VK_SPACE, false)};
    case Way::Enter:
        return {MenuScript::Key(VK_RETURN, true), MenuScript::Key(VK_RETURN, false)};
    case Way::AccessKey:
        return {MenuScript::Key(VK_MENU, true), MenuScript::Key(cAccess, true), MenuScript::Key(cAccess, false),
                MenuScript::Key(VK_MENU, false)};
    }
    return {};
}

std::vector<MenuScript::Step> operator+(std::vector<MenuScript::Step> a, const std::vector<MenuScript::Step>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// --- a dialog of the framework ---

class CMenusDialog : public CDialog {
public:
    CZezuriZI_Menu m_ownerDraw;
    Commands m_commands;

    CMenusDialog() : CDialog(IDD_MENUS) {}

    CZezuriZI2_Menu* Custom() const
    {
        return static_cast<CZezuriZI2_Menu*>(CWnd::FromHandlePermanent(::GetDlgItem(m_hWnd, IDC_CUSTOM_MENU)));
    }

protected:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, IDC_OWNER_MENU, m_ownerDraw); }
    // Every command is recorded and none ends the dialog.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        m_commands.emplace_back(wParam, lParam);
        return TRUE;
    }
    afx_msg void OnHandled() {}
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CMenusDialog, CDialog)
    ON_COMMAND(101, OnHandled)
    ON_COMMAND(102, OnHandled)
END_MESSAGE_MAP()

enum class Flavour { Custom, OwnerDraw };

const char* FlavourName(const testing::TestParamInfo<Flavour>& info)
{
    return info.param == Flavour::Custom ? "Custom" : "OwnerDraw";
}

class FrameworkDialogTest : public testing::TestWithParam<Flavour> {
protected:
    CMenusDialog dlg;
    CWnd* button = nullptr;

    void SetUp() override
    {
        ASSERT_TRUE(dlg.Create(IDD_MENUS));
        dlg.SetWindowPos(NULL, 200, 200, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW);
        button = custom() ? static_cast<CWnd*>(dlg.Custom()) : &dlg.m_ownerDraw;
        ASSERT_NE(nullptr, button);
        for (CStringArray* pItems : {&dlg.Custom()->m_astrItems, &dlg.m_ownerDraw.m_astrItems}) {
            pItems->Add("First");
            pItems->Add("Second");
        }
        for (CWordArray* pIds : {&dlg.Custom()->m_awItemIds, &dlg.m_ownerDraw.m_awItemIds}) {
            pIds->Add(101);
            pIds->Add(102);
        }
        ::SetForegroundWindow(dlg.m_hWnd);
        dlg.GotoDlgCtrl(button);
        MenuScript::MoveTo(Away())();
        MenuScript::PumpFor(100, Filter());
    }
    void TearDown() override
    {
        MenuScript::Button(false)();
        dlg.DestroyWindow();
        MenuScript::PumpFor(20);
    }

    bool custom() const { return GetParam() == Flavour::Custom; }
    char AccessKey() const { return custom() ? 'C' : 'O'; }
    MenuScript::Filter Filter()
    {
        return [this](MSG* pMsg) { return CWnd::WalkPreTranslateTree(dlg.m_hWnd, pMsg) != FALSE; };
    }
    POINT Away() const
    {
        CRect rc;
        dlg.GetWindowRect(&rc);
        return CPoint(rc.left + 10, rc.bottom - 5);
    }
    bool Pushed() const
    {
        if (custom())
            return dlg.Custom()->m_nPushed != 0;
        return (button->SendMessage(BM_GETSTATE) & BST_PUSHED) != 0;
    }
    bool Idle() const
    {
        const bool bPressed = custom() && dlg.Custom()->m_nPressMode != 0;
        return !bPressed && !Pushed() && ::GetCapture() != button->m_hWnd;
    }
    std::vector<WPARAM> MenuCommands() const { return CommandsFrom(dlg.m_commands, 0); }
    std::vector<WPARAM> OthersCommands() const
    {
        std::vector<WPARAM> found;
        for (const auto& c : dlg.m_commands)
            if (c.second != 0)
                found.push_back(c.first);
        return found;
    }
};

// Space, Enter and the access key open the focused button's menu, which
// shows it pushed; the Enter that picks an item delivers it once, reaches
// no other button of the dialog and opens nothing again.
TEST_P(FrameworkDialogTest, KeysOpenTheMenuAndEnterPicksOnce)
{
    for (const Way way : {Way::Space, Way::Enter, Way::AccessKey}) {
        SCOPED_TRACE(NameOf(way));
        dlg.m_commands.clear();
        dlg.GotoDlgCtrl(button);
        bool pushedWithMenu = false, reopened = true;
        MenuScript script(Open(way, AccessKey()) +
                              std::vector<MenuScript::Step>{
                                  MenuScript::WaitForMenu(),
                                  MenuScript::Wait(150),
                                  MenuScript::Do([&] { pushedWithMenu = Pushed(); }),
                              } +
                              PickFirstByKeys(&reopened),
                          Filter());
        ASSERT_TRUE(script.Run()) << "stopped before step " << script.StepsDone();
        EXPECT_TRUE(pushedWithMenu);
        EXPECT_FALSE(reopened);
        EXPECT_THAT(MenuCommands(), ElementsAre(101u));
        EXPECT_THAT(OthersCommands(), IsEmpty());
        EXPECT_TRUE(Idle());
        EXPECT_EQ(button->m_hWnd, ::GetFocus());
    }
}

// The mouse held on the button through the menu's close by Esc, dragged off
// and released there, then Space or Enter: the owner-draw button swallows
// that release as the press that closed its menu, the custom control has
// ended that press at the mouse's release and opens its menu. Either way
// the button is left unpushed and without the mouse, so that a click on
// another button reaches that one, and the next key opens the menu.
TEST_P(FrameworkDialogTest, KeyAfterAPressThatClosedTheMenu)
{
    for (const WORD vk : {VK_SPACE, VK_RETURN}) {
        SCOPED_TRACE(vk == VK_SPACE ? "Space" : "Enter");
        dlg.m_commands.clear();
        dlg.GotoDlgCtrl(button);
        const HWND hOk = ::GetDlgItem(dlg.m_hWnd, IDOK);
        bool heldAfterRelease = true, openedByKey = false, idleAfterKey = false;
        MenuScript script(
            {
                MenuScript::MoveTo(MenuScript::CentreOf(button->m_hWnd)),
                MenuScript::Button(true),
                MenuScript::WaitForMenu(),
                MenuScript::Key(VK_ESCAPE, true),
                MenuScript::Key(VK_ESCAPE, false),
                MenuScript::WaitForNoMenu(),
                MenuScript::MoveTo(Away()),
                MenuScript::Wait(50),
                MenuScript::Button(false),
                MenuScript::Wait(100),
                MenuScript::Do([&] { heldAfterRelease = ::GetCapture() == button->m_hWnd; }),
                MenuScript::Key(vk, true),
                MenuScript::Wait(100),
                MenuScript::Key(vk, false),
                MenuScript::Wait(300),
                MenuScript::Do([&] {
                    openedByKey = MenuScript::MenuWindow() != nullptr;
                    if (openedByKey)
                        ::EndMenu();
                }),
                MenuScript::WaitForNoMenu(),
                MenuScript::Wait(100),
                MenuScript::Do([&] { idleAfterKey = Idle(); }),
                MenuScript::MoveTo(MenuScript::CentreOf(hOk)),
                MenuScript::Button(true),
                MenuScript::Button(false),
                MenuScript::Wait(200),
                // The next key opens the menu, the flavours alike.
                MenuScript::Do([&] { dlg.GotoDlgCtrl(button); }),
                MenuScript::Key(vk, true),
                MenuScript::Key(vk, false),
                MenuScript::WaitForMenu(),
                MenuScript::Key(VK_ESCAPE, true),
                MenuScript::Key(VK_ESCAPE, false),
                MenuScript::WaitForNoMenu(),
            },
            Filter());
        ASSERT_TRUE(script.Run()) << "stopped before step " << script.StepsDone();
        EXPECT_FALSE(heldAfterRelease);
        EXPECT_EQ(custom(), openedByKey);
        EXPECT_TRUE(idleAfterKey);
        EXPECT_THAT(CommandsFrom(dlg.m_commands, reinterpret_cast<LPARAM>(hOk)), ElementsAre(IDOK));
        EXPECT_THAT(MenuCommands(), IsEmpty());
        EXPECT_TRUE(Idle());
    }
}

INSTANTIATE_TEST_SUITE_P(Both, FrameworkDialogTest, testing::Values(Flavour::Custom, Flavour::OwnerDraw),
                         FlavourName);

// --- a dialog of a plain program ---

Commands g_plainCommands;

INT_PTR CALLBACK PlainDialogProc(HWND, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    if (nMsg == WM_INITDIALOG)
        return TRUE;
    if (nMsg == WM_COMMAND) {
        g_plainCommands.emplace_back(wParam, lParam);
        return TRUE;
    }
    return FALSE;
}

// The dialog's template as a plain program finds it in its resources.
LPCDLGTEMPLATE PlainTemplate()
{
    const HRSRC hRes = ::FindResourceA(NULL, MAKEINTRESOURCEA(IDD_PLAIN), MAKEINTRESOURCEA(5));
    return hRes ? static_cast<LPCDLGTEMPLATE>(::LockResource(::LoadResource(NULL, hRes))) : NULL;
}

// Every way to open it, the mouse's too: the items keep the states the menu
// resource gives them, since the owner has no message map to ask, and a
// picked one reaches the dialog procedure.
TEST(PlainDialog, ItemsKeepTheirResourceStatesAndCanBePicked)
{
    const HWND hDlg = ::CreateDialogIndirectParamA(NULL, PlainTemplate(), NULL, PlainDialogProc, 0);
    ASSERT_NE(nullptr, hDlg);
    ASSERT_EQ(nullptr, CWnd::FromHandlePermanent(hDlg));
    const HWND hButton = ::GetDlgItem(hDlg, IDC_CUSTOM_MENU);
    CZezuriZI2_Menu* pButton = dynamic_cast<CZezuriZI2_Menu*>(CWnd::FromHandlePermanent(hButton));
    ASSERT_NE(nullptr, pButton);
    pButton->m_nMenuId = IDR_STATES;
    pButton->m_astrItems.Add("Appended");
    pButton->m_awItemIds.Add(102);
    ::SetWindowPos(hDlg, NULL, 200, 200, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW);
    ::SetForegroundWindow(hDlg);
    const std::vector<Item> kResourceStates = {
        {101, false}, {103, true}, {104, false, true}, {150, false}, {102, false}};
    struct Case {
        const char* pszName;
        std::vector<MenuScript::Step> open;
    };
    const Case cases[] = {
        {"mouse",
         {MenuScript::MoveTo(MenuScript::CentreOf(hButton)), MenuScript::Button(true), MenuScript::Button(false)}},
        {"Space", Open(Way::Space, 'M')},
        {"Enter", Open(Way::Enter, 'M')},
        {"access key", Open(Way::AccessKey, 'M')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        g_plainCommands.clear();
        ::SetFocus(hButton);
        std::vector<Item> items;
        bool reopened = true;
        MenuScript script(c.open +
                              std::vector<MenuScript::Step>{
                                  MenuScript::WaitForMenu(),
                                  MenuScript::Wait(100),
                                  MenuScript::Do([&] { items = ItemsOf(OpenMenu()); }),
                                  MenuScript::MoveTo(CPoint(5, 5)),
                              } +
                              PickFirstByKeys(&reopened),
                          MenuScript::PlainDialog(hDlg));
        ASSERT_TRUE(script.Run()) << "stopped before step " << script.StepsDone();
        EXPECT_EQ(kResourceStates, items);
        EXPECT_FALSE(reopened);
        EXPECT_THAT(CommandsFrom(g_plainCommands, 0), ElementsAre(101u));
        EXPECT_EQ(1u, g_plainCommands.size()) << "a command from another control";
        EXPECT_EQ(0, pButton->m_nPressMode);
    }
    ::DestroyWindow(hDlg);
    MenuScript::PumpFor(20);
}

}  // namespace
