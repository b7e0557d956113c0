// The demo's first task dialog, its task-button dialog, the template-made
// dialog with a system icon and with the program's own, a
// TaskDialogIndirectQK dialog with an expander and a footer and one with
// command links, at the screen resolution of the configuration (96, 120 or
// 144 dots per inch): every control inside the dialog, every text whole in
// its control; the picture, each task button's and link's arrow, the
// shield, the icons and the expander's glyph at DPI/96 times their 96-DPI
// size, the glyphs and the picture level with their captions, the arrows'
// shadows DPI/96 pixels (whole) right of and below them. A screenshot
// of each dialog is left as dpi_first.CONFIG.bmp, dpi_tasks.CONFIG.bmp,
// dpi_system_icon.CONFIG.bmp, dpi_own_icon.CONFIG.bmp,
// dpi_indirect.CONFIG.bmp and dpi_links.CONFIG.bmp.
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "dpi_pixels.h"
#include "modal_script.h"
#include "resource.h"
#include "screenshot.h"
#include "staticqk_text.h"
#include "taskbuttondemodlg.h"
#include "taskdialogindirectqk.h"
#include "taskdialogqk.h"
#include "test_config.h"
#include "zezurizi2_task.h"
#include "zezurizi_task.h"

namespace {

std::string Text(HWND hWnd)
{
    char sz[256] = {};
    ::GetWindowTextA(hWnd, sz, sizeof sz);
    return sz;
}

// The scaled font of a decoration static, which it keeps to itself.
struct StaticFont : CStaticQK_Text {
    static CFont* Of(CStaticQK_Text* p) { return p->*(&StaticFont::m_pFont); }
};

// The height that text needs at the control's width in font.
int NeededHeight(HWND hWnd, HFONT font, const std::string& text, UINT nFormat)
{
    RECT rc;
    ::GetClientRect(hWnd, &rc);
    HDC hdc = ::GetDC(hWnd);
    HGDIOBJ old = ::SelectObject(hdc, font);
    ::DrawTextA(hdc, text.c_str(), -1, &rc, nFormat | DT_CALCRECT);
    ::SelectObject(hdc, old);
    ::ReleaseDC(hWnd, hdc);
    return rc.bottom - rc.top;
}

// The glyph's arrow (glyph 137 draws it in this green, 12 pixels square at
// 96 DPI, and so does the library's own) stands left of the caption and
// level with it. The focus rectangle lies a few pixels inside the edges.
const COLORREF kArrow = RGB(16, 140, 16);
const SIZE kArrowSize = {12, 12};
const int kFocusReach = 5;

// The drop shadow of a glyph whose box is glyph in shot: the grey pixels
// darker than the background around it. Its silhouette falls one pixel (at
// 96 DPI) right of and below the glyph and its blur reaches as far to every
// side, so it reaches twice that offset further past the right and bottom
// edges than past the left and top ones.
void CheckShadowOffset(const zz::Shot& shot, const RECT& glyph)
{
    const int nReach = 8;
    ASSERT_GE(glyph.left, nReach) << "no room for the shadow";
    const COLORREF crBackground = shot.At(glyph.left - nReach, (glyph.top + glyph.bottom) / 2);
    const auto isShadow = [crBackground](COLORREF cr) {
        return GetRValue(cr) == GetGValue(cr) && GetGValue(cr) == GetBValue(cr) &&
               GetRValue(cr) < GetRValue(crBackground);
    };
    RECT around = glyph;
    ::InflateRect(&around, nReach, nReach);
    const RECT shadow = zz::BoxOf(shot, isShadow, around);
    ASSERT_FALSE(IsRectEmpty(&shadow)) << "no shadow";
    const int nOffset = static_cast<int>(zz::DpiFactor() + 0.5);
    EXPECT_EQ(2 * nOffset, (shadow.right - glyph.right) - (glyph.left - shadow.left));
    EXPECT_EQ(2 * nOffset, (shadow.bottom - glyph.bottom) - (glyph.top - shadow.top));
}

// The arrow beside its caption, with its shadow.
void CheckArrowBesideCaption(HWND hButton)
{
    const auto isArrow = [](COLORREF cr) { return cr == kArrow; };
    zz::ExpectGlyphBesideCaption(hButton, isArrow, kArrowSize, kFocusReach);
    const zz::Shot shot = zz::TakeShot(hButton);
    CheckShadowOffset(shot, zz::BoxOf(shot, isArrow));
}

// The demo's picture (bitmap 131) is a blue disc 28 pixels across at 96 DPI
// on its gold key; it stands level with the main instruction.
const SIZE kDiscSize = {28, 28};

bool IsDisc(COLORREF cr)
{
    return GetBValue(cr) > GetRValue(cr) + 40 && GetBValue(cr) > GetGValue(cr) + 20;
}

void CheckPicture(HWND hDlg, int nPictureID, int nInstructionID)
{
    const HWND hPicture = ::GetDlgItem(hDlg, nPictureID);
    ASSERT_TRUE(hPicture);
    const zz::Shot shot = zz::TakeShot(hPicture);
    const RECT disc = zz::BoxOf(shot, IsDisc);
    zz::ExpectScaled(disc, kDiscSize);
    RECT rcPicture, rcInstruction;
    ::GetWindowRect(hPicture, &rcPicture);
    ::GetWindowRect(::GetDlgItem(hDlg, nInstructionID), &rcInstruction);
    const int nMiddle = rcPicture.top + (disc.top + disc.bottom) / 2;
    EXPECT_GE(nMiddle, rcInstruction.top);
    EXPECT_LT(nMiddle, rcInstruction.bottom);
}

// Every visible child of hDlg within its client area, and the texts whole:
// a decoration static's in its scaled font, a push button's on one line, a
// task button's lines inside its margins.
void CheckLayout(HWND hDlg)
{
    RECT rcClient;
    ::GetClientRect(hDlg, &rcClient);
    for (HWND h = ::GetWindow(hDlg, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
        if (!::IsWindowVisible(h))
            continue;
        const std::string text = Text(h);
        SCOPED_TRACE(text);
        RECT rc, rcInside;
        ::GetWindowRect(h, &rc);
        ::MapWindowPoints(NULL, hDlg, reinterpret_cast<POINT*>(&rc), 2);
        ::IntersectRect(&rcInside, &rc, &rcClient);
        EXPECT_TRUE(::EqualRect(&rcInside, &rc)) << "outside the dialog";
        RECT rcSelf;
        ::GetClientRect(h, &rcSelf);
        CWnd* pWnd = CWnd::FromHandlePermanent(h);
        if (CStaticQK_Text* pText = dynamic_cast<CStaticQK_Text*>(pWnd)) {
            if (CFont* pFont = StaticFont::Of(pText)) {
                EXPECT_LE(NeededHeight(h, static_cast<HFONT>(pFont->GetSafeHandle()), text, DT_WORDBREAK),
                          rcSelf.bottom);
            }
        } else if (CZezuriZI2_Task* pTask = dynamic_cast<CZezuriZI2_Task*>(pWnd)) {
            CClientDC dc(pTask);
            const CSize size = pTask->CalcTextSize(&dc, text.c_str(), CRect(rcSelf), 0);
            EXPECT_LE(size.cy + 2 * pTask->m_nMarginY, rcSelf.bottom);
            CheckArrowBesideCaption(h);
        } else if (CZezuriZI_Task* pTask = dynamic_cast<CZezuriZI_Task*>(pWnd)) {
            CClientDC dc(pTask);
            const CSize size = pTask->CalcTextSize(&dc, text.c_str(), CRect(rcSelf), 0);
            EXPECT_LE(size.cy + 2 * pTask->m_nMarginY, rcSelf.bottom);
            CheckArrowBesideCaption(h);
        } else if (!text.empty()) {
            const HFONT font = reinterpret_cast<HFONT>(::SendMessageA(h, WM_GETFONT, 0, 0));
            EXPECT_LE(NeededHeight(h, font, text, DT_SINGLELINE), rcSelf.bottom);
        }
    }
}

// The screenshot is read from the X server, whose copy of the windows
// follows their paints after a while.
// Runs check on the dialog that run shows once it is painted, keeps its
// screenshot and ends it with nEnd.
void CheckShown(const std::function<void()>& run, const std::string& name, int nEnd,
                const std::function<void(HWND)>& check)
{
    std::vector<zz::ModalScript::Step> steps(15, [](HWND) {});
    steps.push_back([&](HWND hDlg) {
        check(hDlg);
        zz::SaveWindowScreenshot(hDlg, name + "." + zz::Config() + ".bmp");
        ::PostMessageA(hDlg, WM_COMMAND, nEnd, 0);
    });
    zz::ModalScript script(steps);
    run();
    EXPECT_TRUE(script.Finished()) << "the steps did not all run";
}

void Check(CDialog& dlg, const std::string& name, int nEnd, int nPictureID, int nInstructionID)
{
    CheckShown([&] { dlg.DoModal(); }, name, nEnd, [&](HWND hDlg) {
        CheckLayout(hDlg);
        CheckPicture(hDlg, nPictureID, nInstructionID);
    });
}

// The in-memory dialog's decorations have these ids, the separator's less
// one and less two.
const int kTemplatePictureID = 254;
const int kTemplateInstructionID = 253;

TEST(Dpi, TheFirstDialogHoldsItsTexts)
{
    CTaskDialogQK dlg(nullptr, nullptr, "ZezuriZI CTaskDialogQK Demo",
                      "Do you want to see the task-button demo dialog?",
                      "It shows a task button of each flavour, made from a dialog template, and a check box "
                      "that switches their pictures' shadows.",
                      TDCBF_YES_BUTTON | TDCBF_NO_BUTTON, MAKEINTRESOURCE(IDB_PICTURE));
    Check(dlg, "dpi_first", IDNO, kTemplatePictureID, kTemplateInstructionID);
}

TEST(Dpi, TheTaskButtonDialogHoldsItsTexts)
{
    CTaskButtonDemoDlg dlg;
    Check(dlg, "dpi_tasks", IDCANCEL, IDC_PICTURE, IDC_INSTRUCTION);
}

}  // namespace

namespace {

const COLORREF kWhite = RGB(255, 255, 255);

// Ink: a pixel well off the background, so that an icon's faint fringe is
// measured alike on white and on a dialog's own background.
bool IsOff(COLORREF cr, COLORREF crBackground)
{
    return std::abs(GetRValue(cr) - GetRValue(crBackground)) > 24 ||
           std::abs(GetGValue(cr) - GetGValue(crBackground)) > 24 ||
           std::abs(GetBValue(cr) - GetBValue(crBackground)) > 24;
}

// The ink of icon nIcon of hModule (a system icon when NULL) as 96 DPI
// shows it, at nSize pixels on white.
SIZE InkAt96(HINSTANCE hModule, WORD nIcon, int nSize)
{
    const HICON hIcon =
        static_cast<HICON>(::LoadImageW(hModule, MAKEINTRESOURCEW(nIcon), IMAGE_ICON, nSize, nSize, 0));
    zz::Dib dib(nSize, nSize, kWhite);
    ::DrawIconEx(dib.Dc(), 0, 0, hIcon, nSize, nSize, 0, nullptr, DI_NORMAL);
    ::DestroyIcon(hIcon);
    RECT box = {nSize, nSize, 0, 0};
    for (int y = 0; y < nSize; ++y)
        for (int x = 0; x < nSize; ++x)
            if (IsOff(dib.Pixel(x, y), kWhite)) {
                box.left = std::min<LONG>(box.left, x);
                box.top = std::min<LONG>(box.top, y);
                box.right = std::max<LONG>(box.right, x + 1);
                box.bottom = std::max<LONG>(box.bottom, y + 1);
            }
    return SIZE{box.right - box.left, box.bottom - box.top};
}

SIZE IconSize(HICON hIcon)
{
    ICONINFO ii = {};
    BITMAP bm = {};
    if (!::GetIconInfo(hIcon, &ii))
        return SIZE{0, 0};
    ::GetObjectA(ii.hbmColor ? ii.hbmColor : ii.hbmMask, sizeof bm, &bm);
    ::DeleteObject(ii.hbmColor);
    ::DeleteObject(ii.hbmMask);
    return SIZE{bm.bmWidth, ii.hbmColor ? bm.bmHeight : bm.bmHeight / 2};
}

// The visible icon statics of hDlg, top first.
std::vector<HWND> IconControls(HWND hDlg)
{
    std::vector<HWND> icons;
    for (HWND h = ::GetWindow(hDlg, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
        char szClass[16] = "";
        ::GetClassNameA(h, szClass, sizeof szClass);
        if (::IsWindowVisible(h) && !lstrcmpiA(szClass, "Static") && ::SendMessageA(h, STM_GETICON, 0, 0))
            icons.push_back(h);
    }
    std::sort(icons.begin(), icons.end(), [](HWND a, HWND b) {
        RECT ra, rb;
        ::GetWindowRect(a, &ra);
        ::GetWindowRect(b, &rb);
        return ra.top < rb.top;
    });
    return icons;
}

// An icon shown at the size the display asks for, and its ink DPI/96 times
// that of the same icon at 96 DPI.
void CheckIcon(HWND hIcon, HINSTANCE hModule, WORD nIcon, int nMetric, int nAt96)
{
    const HICON h = reinterpret_cast<HICON>(::SendMessageA(hIcon, STM_GETICON, 0, 0));
    const SIZE size = IconSize(h);
    EXPECT_EQ(::GetSystemMetrics(nMetric), size.cx);
    EXPECT_TRUE(zz::IsScaled(size.cx, nAt96)) << size.cx;
    const zz::Shot shot = zz::TakeShot(hIcon);
    const COLORREF crBackground = shot.At(0, 0);
    const RECT ink = zz::BoxOf(shot, [crBackground](COLORREF cr) { return IsOff(cr, crBackground); },
                               RECT{0, 0, size.cx, size.cy});
    zz::ExpectScaled(ink, InkAt96(hModule, nIcon, nAt96));
}

// The expander's round glyph: 19 pixels across at 96 DPI, its rim in the
// button-shadow colour.
const SIZE kExpanderGlyphSize = {19, 19};

void CheckExpander(HWND hDlg)
{
    HWND hExpander = nullptr;
    for (HWND h = ::GetWindow(hDlg, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
        wchar_t sz[32] = L"";
        ::GetWindowTextW(h, sz, 32);
        if (!wcscmp(sz, L"See details"))
            hExpander = h;
    }
    ASSERT_TRUE(hExpander);
    const zz::Shot shot = zz::TakeShot(hExpander);
    const COLORREF crRim = ::GetSysColor(COLOR_BTNSHADOW);
    zz::ExpectScaled(zz::BoxOf(shot, [crRim](COLORREF cr) { return cr == crRim; }), kExpanderGlyphSize);
}

// The library's own shield, 12 by 13 pixels at 96 DPI, level with its caption.
const COLORREF kShieldColours[] = {RGB(0x28, 0x5A, 0xC8), RGB(0xF0, 0xC0, 0x20), RGB(0x40, 0x40, 0x60)};
const SIZE kShieldSize = {12, 13};

void CheckShieldBesideCaption(HWND hButton)
{
    zz::ExpectGlyphBesideCaption(
        hButton, [](COLORREF cr) { return std::count(std::begin(kShieldColours), std::end(kShieldColours), cr) > 0; },
        kShieldSize, kFocusReach);
}

const int kCopyNow = 100;
const int kCopyAsAdministrator = 101;

HRESULT CALLBACK AskForTheShield(HWND hDlg, UINT nNotification, WPARAM, LPARAM, LONG_PTR)
{
    if (nNotification == TDN_CREATED)
        ::SendMessageA(hDlg, TDM_SET_BUTTON_ELEVATION_REQUIRED_STATE, kCopyAsAdministrator, TRUE);
    return S_OK;
}

const WORD kSystemInformationIcon = 32516;
const WORD kSystemWarningIcon = 32515;

TEST(Dpi, TheIndirectDialogsIconsAndExpanderFollowTheResolution)
{
    TASKDIALOGCONFIG config = {};
    config.cbSize = sizeof config;
    config.pszWindowTitle = L"Copying";
    config.pszMainInstruction = L"Copying the files";
    config.pszContent = L"Three files are left.";
    config.pszMainIcon = TD_INFORMATION_ICON;
    config.pszExpandedInformation = L"From the first disk to the second.";
    config.pszFooter = L"The copy can go on while you work.";
    config.pszFooterIcon = TD_WARNING_ICON;
    CheckShown([&] { TaskDialogIndirectQK(&config, nullptr, nullptr, nullptr); }, "dpi_indirect", IDOK,
               [](HWND hDlg) {
                   const std::vector<HWND> icons = IconControls(hDlg);
                   ASSERT_EQ(2u, icons.size());
                   CheckIcon(icons.front(), nullptr, kSystemInformationIcon, SM_CXICON, 32);
                   CheckIcon(icons.back(), nullptr, kSystemWarningIcon, SM_CXSMICON, 16);
                   CheckExpander(hDlg);
               });
}

// The template-made dialog's icon, a system one or the program's own, at the
// size the display asks for.
TEST(Dpi, TheTemplateDialogsIconFollowsTheResolution)
{
    const struct {
        const char* name;
        LPCTSTR pszIcon;
        HINSTANCE hModule;
        WORD nIcon;
    } cases[] = {{"dpi_system_icon", reinterpret_cast<LPCTSTR>(TD_WARNING_ICON), nullptr, kSystemWarningIcon},
                 {"dpi_own_icon", MAKEINTRESOURCE(IDI_APP), ::GetModuleHandleA(nullptr), IDI_APP}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CTaskDialogQK dlg(nullptr, nullptr, "Icons", "The dialog's icon", "At the display's resolution.",
                          TDCBF_OK_BUTTON, c.pszIcon);
        CheckShown([&] { dlg.DoModal(); }, c.name, IDOK, [&](HWND hDlg) {
            const std::vector<HWND> icons = IconControls(hDlg);
            ASSERT_EQ(1u, icons.size());
            CheckIcon(icons.front(), c.hModule, c.nIcon, SM_CXICON, 32);
        });
    }
}

TEST(Dpi, TheIndirectDialogsLinksFollowTheResolution)
{
    TASKDIALOGCONFIG config = {};
    config.cbSize = sizeof config;
    config.pszWindowTitle = L"Copying";
    config.pszMainInstruction = L"Copy the files now?";
    const TASKDIALOG_BUTTON links[] = {{kCopyNow, L"Copy now\nIt takes a minute"},
                                       {kCopyAsAdministrator, L"Copy for every user\nAs an administrator"}};
    config.dwFlags = TDF_USE_COMMAND_LINKS;
    config.pButtons = links;
    config.cButtons = 2;
    config.pfCallback = AskForTheShield;
    CheckShown([&] { TaskDialogIndirectQK(&config, nullptr, nullptr, nullptr); }, "dpi_links", kCopyNow,
               [](HWND hDlg) {
                   CheckArrowBesideCaption(::GetDlgItem(hDlg, kCopyNow));
                   CheckShieldBesideCaption(::GetDlgItem(hDlg, kCopyAsAdministrator));
               });
}

}  // namespace
