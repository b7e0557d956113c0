// The dialog-font override: every dialog created from Windows Vista on gets
// the system message font at its own point size; earlier systems keep the
// template's font.
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>

#include "dialogfontoccmanager.h"
#include "modal_script.h"
#include "taskdialogqk.h"
#include "test_config.h"

namespace {

struct PointCase {
    LONG height;
    int dpi;
    int points;
};

// Points are the height without its sign times 72 / dpi, rounded to the nearest: 11 at 96 dpi is
// 8.25 and gives 8, 13 is 9.75 and gives 10. A dpi of 0 must give 0, where a bare MulDiv would
// answer -1.
TEST(MessageFontPoints, FromHeight)
{
    const PointCase kCases[] = {
        {-12, 96, 9}, {12, 96, 9}, {-11, 96, 8}, {11, 96, 8}, {-16, 120, 10},
        {-13, 96, 10}, {0, 96, 0}, {-12, 0, 0},
    };
    for (const PointCase& c : kCases)
        EXPECT_EQ(c.points, FontHeightToPoints(c.height, c.dpi)) << c.height << " at " << c.dpi;
}

TEST(MessageFontPoints, OfTheSystemMessageFont)
{
    LOGFONT lf = {};
    const int points = GetMessageFontPointSize(&lf);
    EXPECT_GT(lf.lfHeight, 0) << "the height is made positive";
    EXPECT_STRNE("", lf.lfFaceName);
    HDC hdc = GetDC(nullptr);
    EXPECT_EQ(MulDiv(lf.lfHeight, 72, GetDeviceCaps(hdc, LOGPIXELSY)), points);
    ReleaseDC(nullptr, hdc);
}

struct DialogFont {
    std::string face;
    LONG height;
};

// The font can be read only while the dialog's window exists, so the script does it from inside
// DoModal and fills the local by reference.
DialogFont FontOfRunningTaskDialog()
{
    DialogFont font = {"", 0};
    CTaskDialogQK dlg(nullptr, nullptr, "font", "i", "c", 0, nullptr);
    zz::ModalScript script([&](HWND hwnd) {
        LOGFONT lf = {};
        GetObjectA(reinterpret_cast<HFONT>(SendMessageA(hwnd, WM_GETFONT, 0, 0)), sizeof lf, &lf);
        font.face = lf.lfFaceName;
        font.height = lf.lfHeight;
        // Posted rather than sent, so that this step returns before the dialog handles the command
        // and closes.
        PostMessageA(hwnd, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(IDOK, dlg.DoModal());
    EXPECT_TRUE(script.Finished()) << "the steps did not all run";
    return font;
}

class FontOverride : public ::testing::Test {
protected:
    // Installed once, before the suite's first dialog is created, since the manager takes part in
    // the creation of dialogs.
    static void SetUpTestSuite() { AfxEnableControlContainer(new CDialogFontOccManager); }
};

TEST_F(FontOverride, TaskDialogFollowsTheSystemVersion)
{
    const DialogFont font = FontOfRunningTaskDialog();
    HDC hdc = GetDC(nullptr);
    const int dpi = GetDeviceCaps(hdc, LOGPIXELSY);
    ReleaseDC(nullptr, hdc);
    if (zz::Config() == "winxp" || zz::Config() == "win2k") {
        EXPECT_EQ("MS Sans Serif", font.face);
        // Negative heights measure the character without internal leading: 8 points at 96 dpi are
        // 10.67 pixels, hence -11.
        EXPECT_EQ(-MulDiv(8, dpi, 72), font.height);
    } else {
        LOGFONT lf = {};
        const int points = GetMessageFontPointSize(&lf);
        EXPECT_EQ(std::string(lf.lfFaceName), font.face);
        // The expected height is worked back from the rounded point size, not taken from lf, since
        // a dialog template holds whole points: 9 points at 96 dpi give -12.
        EXPECT_EQ(-MulDiv(points, dpi, 72), font.height);
    }
}

}  // namespace
