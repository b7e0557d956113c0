// The drop-down arrow of both menu-button flavours, drawn by the content hook
// into a DIB: the worked example of a classic 100 x 23 button, the pushed
// shift, the engraved disabled arrow, and where the label ends.
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>

#include "dib.h"
#include "zezurizi2_menu.h"
#include "zezurizi_menu.h"

namespace {

// A classic 100 x 23 button with margins 0, not pushed: its content and
// label rectangles as the paint hands them to the content hook.
const CRect kClient(0, 0, 100, 23);
const CRect kContent(4, 4, 96, 19);
const CRect kText(4, 3, 96, 19);
const UINT kCentred = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
const COLORREF kFill = RGB(0, 128, 0);

// The arrow of that button: rows at y 9 to 12, right edges exclusive.
struct Row {
    int y, left, right;
};
const Row kArrowRows[] = {{9, 76, 84}, {10, 77, 83}, {11, 78, 82}, {12, 79, 81}};

bool OnArrow(int x, int y, CPoint shift)
{
    for (const Row& r : kArrowRows)
        if (y == r.y + shift.y && x >= r.left + shift.x && x < r.right + shift.x)
            return true;
    return false;
}

// Both flavours, with the label rectangle that the content hook hands to
// the text hook recorded.
class CProbe2 : public CZezuriZI2_Menu {
public:
    CRect m_rcLabel;
    void DrawButtonText(CDC*, HTHEME, UINT, CRect, CRect, CRect rcText, UINT, BOOL, CString) override
    {
        m_rcLabel = rcText;
    }
};

class CProbe : public CZezuriZI_Menu {
public:
    CRect m_rcLabel;
    void DrawButtonText(CDC*, HTHEME, UINT, CRect, CRect, CRect rcText, UINT, BOOL, CString) override
    {
        m_rcLabel = rcText;
    }
};

class ArrowTest : public testing::TestWithParam<bool> {  // true: the custom control
protected:
    CWnd parent;
    CProbe2* custom = nullptr;  // deletes itself with its window
    CProbe ownerDraw;

    void SetUp() override
    {
        const HDC hScreen = ::GetDC(NULL);
        const int nDpi = ::GetDeviceCaps(hScreen, LOGPIXELSY);
        ::ReleaseDC(NULL, hScreen);
        if (nDpi != 96)
            GTEST_SKIP() << "the arrow and label in pixels at 96 DPI; the DPI tests measure them at " << nDpi;
        ASSERT_TRUE(parent.CreateEx(0, NULL, "parent", WS_POPUP, 0, 0, 100, 23, NULL, NULL));
        if (GetParam()) {
            custom = new CProbe2;
            ASSERT_TRUE(custom->CreateEx(0, NULL, "Menu", WS_CHILD, kClient, &parent, 1));
        } else {
            const HWND hwnd = CreateWindowA("Button", "Menu", WS_CHILD | BS_OWNERDRAW, 0, 0, 100, 23, parent.m_hWnd,
                                            NULL, NULL, NULL);
            ASSERT_TRUE(ownerDraw.SubclassWindow(hwnd));
        }
    }
    void TearDown() override { parent.DestroyWindow(); }

    // The content hook of a classic face over the DIB; answers the label
    // rectangle it passed on.
    CRect DrawContent(zz::Dib& dib, CRect rcText, UINT nFormat, BOOL bEnabled)
    {
        CDC* pDC = CDC::FromHandle(dib.Dc());
        if (custom) {
            custom->DrawButtonContent(pDC, NULL, 0, kClient, kContent, rcText, nFormat, bEnabled);
            return custom->m_rcLabel;
        }
        ownerDraw.DrawButtonContent(pDC, NULL, 0, kClient, kContent, rcText, nFormat, bEnabled);
        return ownerDraw.m_rcLabel;
    }
};

// Every pixel of the button: the arrow's rows in the text colour, or engraved
// (the highlight colour one pixel down and right under the shadow colour),
// and nothing else drawn.
TEST_P(ArrowTest, ArrowRows)
{
    struct Case {
        const char* name;
        CPoint shift;  // of the label rectangle and so of the arrow
        BOOL bEnabled;
    };
    const Case cases[] = {
        {"worked example", CPoint(0, 0), TRUE},
        {"pushed", CPoint(1, 1), TRUE},
        {"disabled", CPoint(0, 0), FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zz::Dib dib(100, 23, kFill);
        CRect rcText = kText;
        rcText.OffsetRect(c.shift);
        DrawContent(dib, rcText, kCentred, c.bEnabled);

        const COLORREF crArrow = ::GetSysColor(c.bEnabled ? COLOR_BTNTEXT : COLOR_BTNSHADOW);
        int wrong = 0;
        std::string first;
        for (int y = 0; y < 23; ++y)
            for (int x = 0; x < 100; ++x) {
                COLORREF expected = kFill;
                if (OnArrow(x, y, c.shift))
                    expected = crArrow;
                else if (!c.bEnabled && OnArrow(x, y, c.shift + CPoint(1, 1)))
                    expected = ::GetSysColor(COLOR_BTNHIGHLIGHT);
                if (dib.Pixel(x, y) != expected && wrong++ == 0)
                    first = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
            }
        EXPECT_EQ(0, wrong) << "first wrong pixel at " << first;
    }
}

// The label ends 16 pixels before the face's inner right edge, 8 pixels
// earlier when it is right-aligned: 8 pixels before the arrow.
TEST_P(ArrowTest, LabelMakesRoomForTheArrow)
{
    struct Case {
        UINT nFormat;
        int right;
    };
    for (const Case c : {Case{kCentred, 76}, Case{DT_LEFT | DT_TOP, 76}, Case{DT_RIGHT | DT_BOTTOM, 68}}) {
        SCOPED_TRACE(c.nFormat);
        zz::Dib dib(100, 23, kFill);
        EXPECT_EQ(CRect(4, 3, c.right, 19), DrawContent(dib, kText, c.nFormat, TRUE));
    }
}

INSTANTIATE_TEST_SUITE_P(Both, ArrowTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Custom" : "OwnerDraw"; });

}  // namespace
