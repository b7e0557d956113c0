// The gallery, run as the program runs it and driven by real input: both
// columns hold buttons of the library's classes row for row, made by class
// name on the left and attached to owner-draw system buttons on the right;
// clicks, menu picks and the shadow switch do what its status line says.
#include <afxwin.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gallerydlg.h"
#include "input_script.h"
#include "zezurizi2_task.h"

using zz::InputScript;

namespace {

HWND Gallery()
{
    HWND hwnd = FindWindowA(NULL, "ZezuriZI Gallery");
    return hwnd && IsWindowVisible(hwnd) ? hwnd : NULL;
}

CWnd* Control(int nID)
{
    return CWnd::FromHandlePermanent(GetDlgItem(Gallery(), nID));
}

std::string ClassOf(int nID)
{
    const CWnd* pWnd = Control(nID);
    return pWnd ? pWnd->GetRuntimeClass()->m_lpszClassName : "(no object)";
}

std::string Status()
{
    char sz[128] = "";
    GetDlgItemTextA(Gallery(), IDC_GALLERY_STATUS, sz, sizeof sz);
    return sz;
}

POINT CentreOf(int nID)
{
    RECT rc;
    GetWindowRect(GetDlgItem(Gallery(), nID), &rc);
    return {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
}

// The visible popup menu window, or null; hidden ones of menus shown before
// may still exist.
HWND MenuWindow()
{
    HWND hwnd = NULL;
    while ((hwnd = FindWindowExA(NULL, hwnd, "#32768", NULL)) != NULL)
        if (IsWindowVisible(hwnd))
            return hwnd;
    return NULL;
}

using Step = InputScript::Step;

Step WaitForGallery()
{
    return [] { return Gallery() != NULL; };
}
Step WaitForMenu()
{
    return [] { return MenuWindow() != NULL; };
}
Step WaitForNoMenu()
{
    return [] { return MenuWindow() == NULL; };
}
Step Do(std::function<void()> action)
{
    return [action] {
        action();
        return true;
    };
}
Step Click(int nID)
{
    return Do([nID] { InputScript::Click(CentreOf(nID)); });
}
Step Key(WORD vk)
{
    return Do([vk] { InputScript::Key(vk); });
}
// A few ticks for what the input before brought about.
Step Settle()
{
    auto ticks = std::make_shared<int>(0);
    return [ticks] { return ++*ticks > 5; };
}
Step Close()
{
    return Do([] { PostMessageA(Gallery(), WM_COMMAND, IDCANCEL, 0); });
}

// Runs the gallery until the steps end it; false when they did not get
// through.
bool RunGallery(std::vector<Step> steps)
{
    InputScript script(std::move(steps));
    CGalleryDlg dlg;
    dlg.DoModal();
    return script.Finished();
}

TEST(Gallery, EveryRowHoldsItsClassInBothColumns)
{
    struct Row {
        int nRow;
        const char* custom;
        const char* ownerDraw;
    };
    const Row rows[] = {
        {ROW_PUSH, "CZezuriZI2", "CZezuriZI"},
        {ROW_DEFAULT, "CZezuriZI2", "CZezuriZI"},
        {ROW_DISABLED, "CZezuriZI2", "CZezuriZI"},
        {ROW_PUSHLIKE, "CZezuriZI2", "CZezuriZI"},
        {ROW_GLYPH, "CZezuriZI2_Image", "CZezuriZI_Image"},
        {ROW_ICON, "CZezuriZI2_Image", "CZezuriZI_Image"},
        {ROW_PICTURE_DISABLED, "CZezuriZI2_Image", "CZezuriZI_Image"},
        {ROW_TASK, "CZezuriZI2_Task", "CZezuriZI_Task"},
        {ROW_TASK_DISABLED, "CZezuriZI2_Task", "CZezuriZI_Task"},
        {ROW_MENU, "CZezuriZI2_Menu", "CZezuriZI_Menu"},
        {ROW_MENU_DISABLED, "CZezuriZI2_Menu", "CZezuriZI_Menu"},
    };
    static_assert(sizeof rows / sizeof rows[0] == ROW_COUNT, "one row per look");
    ASSERT_TRUE(RunGallery({
        WaitForGallery(),
        Do([&] {
            for (const Row& r : rows) {
                SCOPED_TRACE(r.nRow);
                EXPECT_EQ(r.custom, ClassOf(IDC_CUSTOM_FIRST + r.nRow));
                EXPECT_EQ(r.ownerDraw, ClassOf(IDC_OWNER_DRAW_FIRST + r.nRow));
                // Disabled rows are the ones whose label says so.
                const BOOL bEnabled = r.nRow != ROW_DISABLED && r.nRow != ROW_PICTURE_DISABLED &&
                                      r.nRow != ROW_TASK_DISABLED && r.nRow != ROW_MENU_DISABLED;
                EXPECT_EQ(bEnabled, IsWindowEnabled(GetDlgItem(Gallery(), IDC_CUSTOM_FIRST + r.nRow)));
                EXPECT_EQ(bEnabled, IsWindowEnabled(GetDlgItem(Gallery(), IDC_OWNER_DRAW_FIRST + r.nRow)));
            }
            for (const int nFirst : {IDC_CUSTOM_FIRST, IDC_OWNER_DRAW_FIRST}) {
                EXPECT_EQ(BST_CHECKED, SendDlgItemMessageA(Gallery(), nFirst + ROW_PUSHLIKE, BM_GETCHECK, 0, 0));
                EXPECT_NE(0u, SendDlgItemMessageA(Gallery(), nFirst + ROW_DEFAULT, WM_GETDLGCODE, 0, 0) &
                                  DLGC_DEFPUSHBUTTON);
            }
        }),
        Close(),
    }));
}

TEST(Gallery, ClicksAndMenuPicksShowInTheStatusLine)
{
    std::vector<std::string> statuses;
    auto note = [&] { return Do([&] { statuses.push_back(Status()); }); };
    bool unhandledGreyed = false;
    ASSERT_TRUE(RunGallery({
        WaitForGallery(),
        Click(IDC_CUSTOM_FIRST + ROW_PUSH),
        Settle(),
        note(),
        Click(IDC_OWNER_DRAW_FIRST + ROW_PUSHLIKE),
        Settle(),
        note(),
        // The custom menu button: the first item.
        Click(IDC_CUSTOM_FIRST + ROW_MENU),
        WaitForMenu(),
        Do([&] {
            const HMENU hMenu = reinterpret_cast<HMENU>(SendMessageA(MenuWindow(), MN_GETHMENU, 0, 0));
            unhandledGreyed = (GetMenuState(hMenu, ID_GALLERY_UNHANDLED, MF_BYCOMMAND) & MF_GRAYED) != 0;
        }),
        Settle(),
        Key(VK_DOWN),
        Key(VK_RETURN),
        WaitForNoMenu(),
        Settle(),
        note(),
        // The owner-draw one: the appended item, last of all.
        Click(IDC_OWNER_DRAW_FIRST + ROW_MENU),
        WaitForMenu(),
        Settle(),
        Key(VK_UP),
        Key(VK_RETURN),
        WaitForNoMenu(),
        Settle(),
        note(),
        Close(),
    }));
    EXPECT_TRUE(unhandledGreyed);
    EXPECT_EQ((std::vector<std::string>{
                  "Clicked: Push button (custom control)",
                  "Clicked: Push-like button (owner-draw), now off",
                  "Picked from the menu: Open",
                  "Picked from the menu: Appended item",
              }),
              statuses);
}

// The switch takes the shadow from every picture of both columns, and gives
// it back.
TEST(Gallery, ShowShadowsSwitchesEveryPicture)
{
    std::vector<int> shadows;  // per click: how many picture buttons have a shadow
    auto count = [&] {
        return Do([&] {
            int n = 0;
            for (const int nFirst : {IDC_CUSTOM_FIRST, IDC_OWNER_DRAW_FIRST})
                for (int nRow = ROW_GLYPH; nRow < ROW_MENU; ++nRow) {
                    CWnd* pWnd = Control(nFirst + nRow);
                    if (auto* p = dynamic_cast<CZezuriZI2_Image*>(pWnd))
                        n += p->m_bShadow != FALSE;
                    else if (auto* q = dynamic_cast<CZezuriZI_Image*>(pWnd))
                        n += q->m_bShadow != FALSE;
                }
            shadows.push_back(n);
        });
    };
    ASSERT_TRUE(RunGallery({
        WaitForGallery(),
        count(),
        Click(IDC_GALLERY_SHADOWS),
        Settle(),
        count(),
        Click(IDC_GALLERY_SHADOWS),
        Settle(),
        count(),
        Close(),
    }));
    EXPECT_EQ((std::vector<int>{10, 0, 10}), shadows);
}

}  // namespace
