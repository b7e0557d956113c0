// The demo's first task dialog and its task-button dialog at the screen
// resolution of the configuration (96, 120 or 144 dots per inch): every
// control inside the dialog, every text whole in its control, each task
// button's arrow beside its caption. A screenshot
// of each is left as dpi_first.CONFIG.bmp and dpi_tasks.CONFIG.bmp.
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "modal_script.h"
#include "resource.h"
#include "screenshot.h"
#include "staticqk_text.h"
#include "taskbuttondemodlg.h"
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

// The glyph's arrow (glyph 137 draws it in this green) stands left of the
// caption and level with it: its middle within the caption's ink. The focus
// rectangle, a few pixels inside the edges, is not ink.
const COLORREF kArrow = RGB(16, 140, 16);
const int kFocusReach = 5;

bool IsInk(COLORREF cr)
{
    return GetRValue(cr) < 0x60 && GetGValue(cr) < 0x60 && GetBValue(cr) < 0x60;
}

void CheckArrowBesideCaption(HWND hButton)
{
    RECT rc;
    ::GetClientRect(hButton, &rc);
    RECT arrow = {rc.right, rc.bottom, -1, -1}, ink = {rc.right, rc.bottom, -1, -1};
    const auto grow = [](RECT& r, int x, int y) {
        r.left = std::min<LONG>(r.left, x);
        r.top = std::min<LONG>(r.top, y);
        r.right = std::max<LONG>(r.right, x);
        r.bottom = std::max<LONG>(r.bottom, y);
    };
    HDC hdc = ::GetDC(hButton);
    for (int y = kFocusReach; y < rc.bottom - kFocusReach; ++y)
        for (int x = kFocusReach; x < rc.right - kFocusReach; ++x) {
            const COLORREF cr = ::GetPixel(hdc, x, y);
            if (cr == kArrow)
                grow(arrow, x, y);
            else if (IsInk(cr))
                grow(ink, x, y);
        }
    ::ReleaseDC(hButton, hdc);
    ASSERT_GE(arrow.right, 0) << "no arrow";
    ASSERT_GE(ink.right, 0) << "no caption";
    const int nMiddle = (arrow.top + arrow.bottom) / 2;
    EXPECT_LT(arrow.right, ink.left);
    EXPECT_GE(nMiddle, ink.top);
    EXPECT_LE(nMiddle, ink.bottom);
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
void Check(CDialog& dlg, const std::string& name, int nEnd)
{
    std::vector<zz::ModalScript::Step> steps(15, [](HWND) {});
    steps.push_back([&](HWND hDlg) {
        CheckLayout(hDlg);
        zz::SaveWindowScreenshot(hDlg, name + "." + zz::Config() + ".bmp");
        ::PostMessageA(hDlg, WM_COMMAND, nEnd, 0);
    });
    zz::ModalScript script(steps);
    dlg.DoModal();
    EXPECT_TRUE(script.Finished()) << "the steps did not all run";
}

TEST(Dpi, TheFirstDialogHoldsItsTexts)
{
    CTaskDialogQK dlg(nullptr, nullptr, "ZezuriZI CTaskDialogQK Demo",
                      "Do you want to see the task-button demo dialog?",
                      "It shows a task button of each flavour, made from a dialog template, and a check box "
                      "that switches their pictures' shadows.",
                      TDCBF_YES_BUTTON | TDCBF_NO_BUTTON, MAKEINTRESOURCE(IDB_PICTURE));
    Check(dlg, "dpi_first", IDNO);
}

TEST(Dpi, TheTaskButtonDialogHoldsItsTexts)
{
    CTaskButtonDemoDlg dlg;
    Check(dlg, "dpi_tasks", IDCANCEL);
}

}  // namespace
