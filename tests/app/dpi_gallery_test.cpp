// The gallery at the screen resolution of the configuration (96, 120 or 144
// dots per inch): in both columns the arrow glyphs of the image and task
// buttons, the icon and the menu buttons' arrows at DPI/96 times their
// 96-DPI size and level with their captions. A screenshot is left as
// dpi_gallery.CONFIG.bmp.
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "dpi_pixels.h"
#include "gallerydlg.h"
#include "modal_script.h"
#include "screenshot.h"
#include "test_config.h"

namespace {

// The focus rectangle and the faces' frames lie within this many pixels of
// a button's edges.
const int kFrameReach = 5;

// Glyph 137's arrow, 12 pixels square at 96 DPI.
const COLORREF kArrow = RGB(16, 140, 16);
const SIZE kArrowSize = {12, 12};
// The icon's disc, 28 of its 32 pixels at 96 DPI.
const SIZE kDiscSize = {28, 28};
// The menu button's arrow: 8 pixels wide and 4 high at 96 DPI.
const SIZE kMenuArrowSize = {8, 4};

bool IsDisc(COLORREF cr) { return GetBValue(cr) > GetRValue(cr) + 40 && GetBValue(cr) > GetGValue(cr) + 20; }

RECT Inside(const zz::Shot& shot)
{
    return RECT{kFrameReach, kFrameReach, shot.cx - kFrameReach, shot.cy - kFrameReach};
}

void CheckArrowButton(HWND hButton)
{
    zz::ExpectGlyphBesideCaption(hButton, [](COLORREF cr) { return cr == kArrow; }, kArrowSize, kFrameReach);
}

// The icon stands above its caption, centred over it.
void CheckIconButton(HWND hButton)
{
    const zz::Shot shot = zz::TakeShot(hButton);
    const RECT disc = zz::BoxOf(shot, IsDisc, Inside(shot));
    ASSERT_FALSE(IsRectEmpty(&disc)) << "no icon";
    zz::ExpectScaled(disc, kDiscSize);
    RECT below = Inside(shot);
    below.top = disc.bottom;
    const RECT ink = zz::BoxOf(shot, zz::IsInk, below);
    ASSERT_FALSE(IsRectEmpty(&ink)) << "no caption";
    const int nCentre = (disc.left + disc.right) / 2;
    EXPECT_GE(nCentre, ink.left);
    EXPECT_LT(nCentre, ink.right);
}

// The arrow is the ink of the button's right quarter, past the centred
// caption, which stands left of it.
void CheckMenuButton(HWND hButton)
{
    const zz::Shot shot = zz::TakeShot(hButton);
    RECT quarter = Inside(shot);
    quarter.left = shot.cx * 3 / 4;
    const RECT arrow = zz::BoxOf(shot, [](COLORREF cr) { return cr == ::GetSysColor(COLOR_BTNTEXT); }, quarter);
    ASSERT_FALSE(IsRectEmpty(&arrow)) << "no arrow";
    zz::ExpectScaled(arrow, kMenuArrowSize);
    RECT left = Inside(shot);
    left.right = arrow.left;
    zz::ExpectLevelWithCaption(shot, arrow, left);
}

TEST(DpiGallery, GlyphsIconsAndArrowsFollowTheResolution)
{
    std::vector<zz::ModalScript::Step> steps(15, [](HWND) {});
    steps.push_back([](HWND hDlg) {
        for (const int nFirst : {IDC_CUSTOM_FIRST, IDC_OWNER_DRAW_FIRST}) {
            SCOPED_TRACE(nFirst);
            for (const int nRow : {ROW_GLYPH, ROW_TASK}) {
                SCOPED_TRACE(nRow);
                CheckArrowButton(::GetDlgItem(hDlg, nFirst + nRow));
            }
            CheckIconButton(::GetDlgItem(hDlg, nFirst + ROW_ICON));
            CheckMenuButton(::GetDlgItem(hDlg, nFirst + ROW_MENU));
        }
        zz::SaveWindowScreenshot(hDlg, "dpi_gallery." + zz::Config() + ".bmp");
        ::PostMessageA(hDlg, WM_COMMAND, IDCANCEL, 0);
    });
    zz::ModalScript script(steps);
    CGalleryDlg dlg;
    dlg.DoModal();
    EXPECT_TRUE(script.Finished()) << "the steps did not all run";
}

}  // namespace
