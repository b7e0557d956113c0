// The task dialog's decoration statics, bound to real static controls of a
// real parent window whose WM_CTLCOLORSTATIC answer each test chooses,
// painted through WM_PAINT and read back from the window pixel by pixel.
#include <afxwin.h>
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "dib.h"
#include "messagefont.h"
#include "resource.h"
#include "staticqk_image.h"
#include "staticqk_text.h"
#include "test_config.h"
#include "text_height.h"

namespace {

const COLORREF kParentErase = RGB(255, 0, 255);  // the parent's own background
const COLORREF kAnswerColor = RGB(200, 220, 240);  // the brush of its colour answer
const COLORREF kParentText = RGB(10, 20, 30);  // the text colour its answer leaves
const COLORREF kInstructionBlue = RGB(0, 50, 150);
const COLORREF kCustomBk = RGB(90, 80, 70);
const COLORREF kPictureKey = RGB(204, 153, 0);
const int kPicture = 32;  // bitmap 131 is kPicture x kPicture

// --- the host window --------------------------------------------------------

struct ColorAnswer {
    bool brush = true;  // answer kAnswerColor's brush, else 0
    int bkMode = TRANSPARENT;
};

class Host {
public:
    Host()
        : m_brush(CreateSolidBrush(kAnswerColor)),
          m_hwnd(CreateWindowExA(0, RegisterHost(), "host", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr,
                                 GetModuleHandleA(nullptr), this))
    {
    }
    ~Host()
    {
        DestroyWindow(m_hwnd);
        DeleteObject(m_brush);
    }
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    HWND AddStatic(DWORD style, const char* text, int cx, int cy)
    {
        return CreateWindowExA(0, "STATIC", text, WS_CHILD | WS_VISIBLE | style, 10, 10, cx, cy, m_hwnd, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
    }

    HWND Hwnd() const { return m_hwnd; }

    ColorAnswer answer;

private:
    static const char* RegisterHost()
    {
        static const char* const name = [] {
            WNDCLASSA wc = {};
            wc.lpfnWndProc = Proc;
            wc.hInstance = GetModuleHandleA(nullptr);
            wc.hbrBackground = CreateSolidBrush(kParentErase);
            wc.lpszClassName = "DecorationTestHost";
            RegisterClassA(&wc);
            return wc.lpszClassName;
        }();
        return name;
    }

    static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
    {
        if (msg == WM_NCCREATE)
            SetWindowLongPtrA(hwnd, GWLP_USERDATA,
                              reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams));
        Host* self = reinterpret_cast<Host*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
        if (msg == WM_CTLCOLORSTATIC && self) {
            HDC dc = reinterpret_cast<HDC>(wParam);
            SetTextColor(dc, kParentText);
            SetBkMode(dc, self->answer.bkMode);
            return self->answer.brush ? reinterpret_cast<LRESULT>(self->m_brush) : 0;
        }
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    }

    HBRUSH m_brush;
    HWND m_hwnd;
};

// Repaints the host and the control for real, then copies the control's
// client area from its window.
std::unique_ptr<zz::Dib> Paint(HWND ctl)
{
    RedrawWindow(GetParent(ctl), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    RECT rc;
    GetClientRect(ctl, &rc);
    auto dib = std::make_unique<zz::Dib>(rc.right, rc.bottom, RGB(0, 0, 0));
    HDC dc = GetDC(ctl);
    BitBlt(dib->Dc(), 0, 0, rc.right, rc.bottom, dc, 0, 0, SRCCOPY);
    ReleaseDC(ctl, dc);
    return dib;
}

// --- the text static ----------------------------------------------------------

class TextProbe : public CStaticQK_Text {
public:
    using CStaticQK_Text::m_pFont;
};

LOGFONTA MessageFont()
{
    LOGFONTA lf = {};
    EXPECT_TRUE(GetSystemMessageFont(&lf));
    return lf;
}

LONG HeightOf(HFONT font)
{
    LOGFONTA lf = {};
    GetObjectA(font, sizeof lf, &lf);
    return lf.lfHeight;
}

struct ScaleCase {
    LONG height;
    double factor;
    LONG scaled;
};

TEST(ScaleFontHeight, TruncatesTowardZeroKeepingTheSign)
{
    const ScaleCase cases[] = {
        {-11, 1.6, -17}, {-11, 1.2, -13}, {-12, 1.6, -19}, {-12, 1.2, -14}, {11, 1.6, 17},
        {-11, 1.0, -11}, {0, 1.6, 0},     {-11, -1.6, -17}, {-11, 0.0, 0},
        // beyond any usable font: clamped instead of an undefined conversion
        {-11, 1e300, -16384}, {11, 1e300, 16384}, {-11, std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const ScaleCase& c : cases)
        EXPECT_EQ(c.scaled, ScaleFontHeight(c.height, c.factor)) << c.height << " x " << c.factor;
}

class TextStatic : public ::testing::Test {
protected:
    HWND Bind(const char* text, int cx, int cy)
    {
        HWND hwnd = host.AddStatic(SS_LEFT, text, cx, cy);
        EXPECT_TRUE(ctl.SubclassWindow(hwnd));
        return hwnd;
    }

    // The first and last rows holding a pixel other than bg; {-1, -1} for none.
    static std::pair<int, int> InkRows(const zz::Dib& dib, COLORREF bg)
    {
        std::pair<int, int> rows(-1, -1);
        for (int y = 0; y < dib.Height(); ++y)
            for (int x = 0; x < dib.Width(); ++x)
                if (dib.Pixel(x, y) != bg) {
                    rows.first = rows.first < 0 ? y : rows.first;
                    rows.second = y;
                }
        return rows;
    }

    static int CountColor(const zz::Dib& dib, COLORREF c)
    {
        const RECT none = {0, 0, 0, 0};
        return dib.Width() * dib.Height() - dib.CountOtherThan(c, none);
    }

    Host host;
    TextProbe ctl;
};

TEST_F(TextStatic, SetFontScaleHoldsTheScaledMessageFontAndDeletesTheOldOne)
{
    Bind("text", 100, 20);
    const LOGFONTA message = MessageFont();
    HFONT previous = nullptr;
    for (double factor : {1.6, 1.2}) {
        ctl.SetFontScale(factor);
        ASSERT_NE(nullptr, ctl.m_pFont);
        HFONT font = static_cast<HFONT>(ctl.m_pFont->GetSafeHandle());
        EXPECT_EQ(ScaleFontHeight(message.lfHeight, factor), HeightOf(font)) << factor;
        LOGFONTA lf = {};
        GetObjectA(font, sizeof lf, &lf);
        EXPECT_STREQ(message.lfFaceName, lf.lfFaceName);
        if (previous) {
            EXPECT_EQ(0u, GetObjectType(previous)) << "the replaced font is still alive";
        }
        previous = font;
    }
    // The font is the control's own: the window is never told about it.
    EXPECT_NE(reinterpret_cast<LRESULT>(previous), ctl.SendMessage(WM_GETFONT));
}

TEST(TextStaticLife, FontLivesUntilTheObjectDies)
{
    HFONT font = nullptr;
    {
        TextProbe unbound;
        EXPECT_EQ(0, unbound.FitHeightToText(nullptr, nullptr)) << "no window to grow";
        unbound.SetFontScale(1.6);  // before any window exists
        font = static_cast<HFONT>(unbound.m_pFont->GetSafeHandle());
        EXPECT_EQ(static_cast<DWORD>(OBJ_FONT), GetObjectType(font));
    }
    EXPECT_EQ(0u, GetObjectType(font));
}

// The height the text needs in the control's font, measured as the control
// must measure it.
int TextHeight(HWND hwnd, HFONT font, int width)
{
    char text[512];
    GetWindowTextA(hwnd, text, sizeof text);
    return zz::WrappedTextHeight(hwnd, font, text, width);
}

TEST_F(TextStatic, FitHeightToTextLeavesAFittingTextAlone)
{
    HWND hwnd = Bind("short", 200, 40);
    ctl.SetFontScale(1.2);
    RECT before, after;
    GetWindowRect(hwnd, &before);
    RECT old = {1, 2, 3, 4};
    CClientDC dc(&ctl);
    EXPECT_EQ(0, ctl.FitHeightToText(&dc, &old));
    EXPECT_EQ(1, old.left);
    EXPECT_EQ(2, old.top);
    EXPECT_EQ(3, old.right);
    EXPECT_EQ(4, old.bottom);
    GetWindowRect(hwnd, &after);
    EXPECT_TRUE(EqualRect(&before, &after));
}

TEST_F(TextStatic, FitHeightToTextGrowsByTheMissingPixels)
{
    HWND hwnd = Bind("A content text long enough to need three or four lines at this width, "
                     "which is more than the control holds.",
                     120, 20);
    ctl.SetFontScale(1.2);
    const int needed = TextHeight(hwnd, static_cast<HFONT>(ctl.m_pFont->GetSafeHandle()), 120);
    ASSERT_GT(needed, 40) << "the text should need several lines";
    RECT before, after, old = {};
    GetWindowRect(hwnd, &before);
    CClientDC dc(&ctl);
    EXPECT_EQ(needed - 20, ctl.FitHeightToText(&dc, &old));
    EXPECT_TRUE(EqualRect(&before, &old));
    GetWindowRect(hwnd, &after);
    EXPECT_EQ(before.left, after.left);
    EXPECT_EQ(before.top, after.top);
    EXPECT_EQ(before.right, after.right);
    EXPECT_EQ(before.top + needed, after.bottom);
    // Measured again, the grown control fits; without a context or a
    // rectangle it measures in its own.
    EXPECT_EQ(0, ctl.FitHeightToText(nullptr, nullptr));
}

TEST_F(TextStatic, FitHeightToTextWithoutADeviceContextChangesNothing)
{
    HWND hwnd = Bind("A content text long enough to need three or four lines at this width.", 120, 20);
    RECT before, after;
    GetWindowRect(hwnd, &before);
    RECT old = {1, 2, 3, 4};
    CDC none;
    EXPECT_EQ(0, ctl.FitHeightToText(&none, &old));
    EXPECT_EQ(1, old.left);
    EXPECT_EQ(4, old.bottom);
    GetWindowRect(hwnd, &after);
    EXPECT_TRUE(EqualRect(&before, &after));
}

// A text cut to a height keeps the whole lines that fit with room for the
// ellipsis, and ends in it.
TEST_F(TextStatic, CutTextToHeightKeepsWholeLines)
{
    const int width = 200;
    const std::string lines = "line 1\nline 2\nline 3\nline 4\nline 5\nline 6";
    std::string paragraph;
    for (int i = 0; i < 40; ++i)
        paragraph += "word ";
    HWND hwnd = Bind("", width, 20);
    ctl.SetFontScale(1.2);
    const HFONT font = static_cast<HFONT>(ctl.m_pFont->GetSafeHandle());
    const int line = zz::WrappedTextHeight(hwnd, font, "X", width);
    struct Case {
        const std::string& text;
        int cyMax;
        BOOL cut;
        const char* expected;  // null: checked by its height alone
    };
    const Case cases[] = {
        {lines, 6 * line, FALSE, "line 1\nline 2\nline 3\nline 4\nline 5\nline 6"},
        {lines, 3 * line + line / 2, TRUE, "line 1\nline 2\nline 3..."},
        {lines, line / 2, TRUE, "..."},
        {paragraph, 2 * line, TRUE, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text.substr(0, 8) << " in " << c.cyMax);
        SetWindowTextA(hwnd, c.text.c_str());
        CClientDC dc(&ctl);
        EXPECT_EQ(c.cut, ctl.CutTextToHeight(&dc, c.cyMax));
        char text[512] = "";
        GetWindowTextA(hwnd, text, sizeof text);
        const std::string shown = text;
        if (c.expected) {
            EXPECT_EQ(c.expected, shown);
            continue;
        }
        ASSERT_GT(shown.size(), 3u);
        EXPECT_EQ("...", shown.substr(shown.size() - 3));
        EXPECT_EQ(0u, c.text.find(shown.substr(0, shown.size() - 3)));
        EXPECT_EQ(c.cyMax, zz::WrappedTextHeight(hwnd, font, text, width)) << "two full lines";
    }
}

struct CentreCase {
    const char* text;
    int height;
    double factor;
};

// The ink of the control's paint lies where the same text drawn from the
// expected top puts it: the top raised by half the leading, then the text
// block centred in what remains (a text taller than the control is not
// centred).
TEST_F(TextStatic, TextIsCentredVerticallyWithTheLeadingCorrection)
{
    const CentreCase cases[] = {
        {"Hg", 60, 1.6},
        {"Hg", 59, 1.2},
        {"Three lines of text that do not fit into one line of this control", 20, 1.2},
    };
    const int width = 150;
    for (const CentreCase& c : cases) {
        SCOPED_TRACE(c.text);
        TextProbe probe;
        HWND hwnd = host.AddStatic(SS_LEFT, c.text, width, c.height);
        ASSERT_TRUE(probe.SubclassWindow(hwnd));
        probe.SetFontScale(c.factor);
        HFONT font = static_cast<HFONT>(probe.m_pFont->GetSafeHandle());

        zz::Dib reference(width, c.height, kAnswerColor);
        HGDIOBJ old = SelectObject(reference.Dc(), font);
        TEXTMETRICA tm = {};
        GetTextMetricsA(reference.Dc(), &tm);
        const int leading = tm.tmInternalLeading + tm.tmExternalLeading;
        const int raised = -(leading / 2);
        const int block = TextHeight(hwnd, font, width);
        const int room = c.height - raised;
        const int top = raised + (block < room ? (room - block) / 2 : 0);
        if (block < c.height) {
            EXPECT_NE((c.height - block) / 2, top) << "the case cannot tell the correction";
        }
        RECT rc = {0, top, width, c.height};
        SetBkMode(reference.Dc(), TRANSPARENT);
        SetTextColor(reference.Dc(), kParentText);
        DrawTextA(reference.Dc(), c.text, -1, &rc, DT_WORDBREAK);
        SelectObject(reference.Dc(), old);

        auto painted = Paint(hwnd);
        const std::pair<int, int> expected = InkRows(reference, kAnswerColor);
        ASSERT_GE(expected.first, 0);
        EXPECT_EQ(expected, InkRows(*painted, kAnswerColor));
        DestroyWindow(hwnd);
    }
}

TEST_F(TextStatic, CustomTextColourReplacesTheParentsColour)
{
    HWND hwnd = Bind("Main instruction", 200, 30);
    ctl.SetFontScale(1.6);
    ctl.m_crTextColor = kInstructionBlue;
    auto parents = Paint(hwnd);
    EXPECT_GT(CountColor(*parents, kParentText), 0);
    EXPECT_EQ(0, CountColor(*parents, kInstructionBlue));

    ctl.m_bCustomTextColor = TRUE;
    auto custom = Paint(hwnd);
    EXPECT_GT(CountColor(*custom, kInstructionBlue), 0);
    EXPECT_EQ(0, CountColor(*custom, kParentText));
}

// --- the background, for both statics ----------------------------------------

class ImageProbe : public CStaticQK_Image {
public:
    using CStaticQK_Image::m_bCustomBkColor;
    using CStaticQK_Image::m_crBkColor;
    using CStaticQK_Image::m_crTransparent;
};

struct BackgroundCase {
    const char* name;
    bool parentBrush;
    bool customBk;
    COLORREF expected;  // kCustomBk stands for the control's m_crBkColor
};

const BackgroundCase kBackgroundCases[] = {
    {"parent's brush", true, false, kAnswerColor},
    {"no brush: own colour", false, false, kCustomBk},
    {"custom colour over the brush", true, true, kCustomBk},
};

// An empty text static and a picture-less image static fill their whole
// client area, and nothing else.
template <class Probe>
void ExpectBackgrounds(Host& host, DWORD style)
{
    for (const BackgroundCase& c : kBackgroundCases) {
        SCOPED_TRACE(c.name);
        Probe probe;
        HWND hwnd = host.AddStatic(style, "", 60, 40);
        ASSERT_TRUE(probe.SubclassWindow(hwnd));
        host.answer.brush = c.parentBrush;
        probe.m_bCustomBkColor = c.customBk;
        probe.m_crBkColor = kCustomBk;
        const RECT none = {0, 0, 0, 0};
        EXPECT_EQ(0, Paint(hwnd)->CountOtherThan(c.expected, none));
        DestroyWindow(hwnd);
    }
}

TEST(Background, TextStatic)
{
    Host host;
    ExpectBackgrounds<TextProbe>(host, SS_LEFT);
}

TEST(Background, PicturelessImageStatic)
{
    Host host;
    ExpectBackgrounds<ImageProbe>(host, SS_BITMAP);
}

// Both take the new button face on a system colour change, unless their
// background colour is their own; the text colour stays.
template <class Probe>
void ExpectSysColorRefresh(Host& host, DWORD style)
{
    for (BOOL custom : {FALSE, TRUE}) {
        Probe probe;
        HWND hwnd = host.AddStatic(style, "", 60, 40);
        ASSERT_TRUE(probe.SubclassWindow(hwnd));
        host.answer.brush = false;
        probe.m_bCustomBkColor = custom;
        probe.m_crBkColor = kCustomBk;
        probe.SendMessage(WM_SYSCOLORCHANGE);
        const COLORREF expected = custom ? kCustomBk : GetSysColor(COLOR_BTNFACE);
        EXPECT_EQ(expected, probe.m_crBkColor) << custom;
        EXPECT_EQ(expected, Paint(hwnd)->Pixel(5, 5)) << custom;
        DestroyWindow(hwnd);
    }
}

TEST(SysColorChange, TextStaticTakesTheButtonFace)
{
    Host host;
    ExpectSysColorRefresh<TextProbe>(host, SS_LEFT);
    TextProbe probe;
    probe.m_crTextColor = kInstructionBlue;
    ASSERT_TRUE(probe.SubclassWindow(host.AddStatic(SS_LEFT, "", 10, 10)));
    probe.SendMessage(WM_SYSCOLORCHANGE);
    EXPECT_EQ(kInstructionBlue, probe.m_crTextColor);
}

TEST(SysColorChange, ImageStaticTakesTheButtonFace)
{
    Host host;
    ExpectSysColorRefresh<ImageProbe>(host, SS_BITMAP);
}

// --- the image static ----------------------------------------------------------

// A picture as pixels, row by row.
struct Picture {
    int cx = 0;
    int cy = 0;
    std::vector<COLORREF> pixels;
    COLORREF At(int x, int y) const { return pixels[y * cx + x]; }
};

Picture ReadPicture(HBITMAP hBitmap)
{
    BITMAP bm = {};
    GetObjectA(hBitmap, sizeof bm, &bm);
    Picture p;
    p.cx = bm.bmWidth;
    p.cy = bm.bmHeight;
    zz::Dib dib(p.cx, p.cy);
    dib.CopyFrom(hBitmap);
    for (int y = 0; y < p.cy; ++y)
        for (int x = 0; x < p.cx; ++x)
            p.pixels.push_back(dib.Pixel(x, y));
    return p;
}

// A monochrome icon (no colour bitmap: the mask holds the AND image above
// the XOR image), transparent all over.
HICON MonochromeIcon(int cx, int cy)
{
    const int stride = (cx + 15) / 16 * 2;
    const std::vector<BYTE> bits(stride * cy * 2, 0xFF);
    ICONINFO ii = {};
    ii.fIcon = TRUE;
    ii.hbmMask = CreateBitmap(cx, cy * 2, 1, 1, bits.data());
    HICON icon = CreateIconIndirect(&ii);
    DeleteObject(ii.hbmMask);
    return icon;
}

// A colour icon, black inside square and transparent elsewhere.
HICON ColourIcon(int cx, int cy, const RECT& square)
{
    const int stride = (cx + 15) / 16 * 2;
    std::vector<BYTE> mask(stride * cy, 0);
    for (int y = 0; y < cy; ++y)
        for (int x = 0; x < cx; ++x) {
            const POINT pt = {x, y};
            if (!PtInRect(&square, pt))
                mask[y * stride + x / 8] |= 0x80 >> (x % 8);
        }
    HDC screen = GetDC(nullptr);
    ICONINFO ii = {};
    ii.fIcon = TRUE;
    ii.hbmMask = CreateBitmap(cx, cy, 1, 1, mask.data());
    ii.hbmColor = CreateCompatibleBitmap(screen, cx, cy);
    HDC dc = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(dc, ii.hbmColor);
    PatBlt(dc, 0, 0, cx, cy, BLACKNESS);
    SelectObject(dc, old);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    HICON icon = CreateIconIndirect(&ii);
    DeleteObject(ii.hbmMask);
    DeleteObject(ii.hbmColor);
    return icon;
}

const RECT kIconSquare = {8, 8, 24, 24};

// The icon of ColourIcon as the picture the static should show over
// its key colour.
Picture IconPicture(COLORREF key)
{
    Picture p;
    p.cx = p.cy = kPicture;
    for (int y = 0; y < kPicture; ++y)
        for (int x = 0; x < kPicture; ++x) {
            const POINT pt = {x, y};
            p.pixels.push_back(PtInRect(&kIconSquare, pt) ? RGB(0, 0, 0) : key);
        }
    return p;
}

enum class Look { Plain, Shadow, Disabled };

// What the static must show at (x, y) of its client area for picture p with
// key colour key over background bg: the picture where it is not the key;
// around it the background, darkened under the silhouette moved one pixel
// right and down and blurred with the 5 x 5 kernel for the shadow, or, when
// disabled, the silhouette in the button shadow colour with its rim moved
// one pixel right and down in the highlight colour.
COLORREF Expected(const Picture& p, COLORREF key, Look look, COLORREF bg, int x, int y)
{
    auto solid = [&](int px, int py) {
        return px >= 0 && py >= 0 && px < p.cx && py < p.cy && p.At(px, py) != key;
    };
    if (look == Look::Disabled)
        return solid(x, y) ? GetSysColor(COLOR_BTNSHADOW)
               : solid(x - 1, y - 1) ? GetSysColor(COLOR_BTNHIGHLIGHT) : bg;
    if (solid(x, y))
        return p.At(x, y);
    if (look == Look::Plain)
        return bg;
    static const int kernel[5][5] = {
        {1, 2, 3, 2, 1}, {2, 4, 6, 4, 2}, {3, 6, 8, 6, 3}, {2, 4, 6, 4, 2}, {1, 2, 3, 2, 1},
    };
    int sum = 0;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            sum += kernel[dy + 2][dx + 2] * (solid(x + dx - 1, y + dy - 1) ? 128 : 255);
    const int X = sum / 80;
    return RGB(GetRValue(bg) * X / 255, GetGValue(bg) * X / 255, GetBValue(bg) * X / 255);
}

struct ImageCase {
    const char* name;
    bool icon;
    Look look;
};

class ImageStatic : public ::testing::TestWithParam<ImageCase> {
protected:
    void SetUp() override
    {
        bitmap = LoadBitmapA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDB_PICTURE));
        ASSERT_NE(nullptr, bitmap);
        icon = ColourIcon(kPicture, kPicture, kIconSquare);
        ASSERT_NE(nullptr, icon);
    }
    void TearDown() override
    {
        if (ctl.m_hWnd)
            ctl.DestroyWindow();
        DeleteObject(bitmap);
        DestroyIcon(icon);
    }

    // A static of 40 x 40 showing the bitmap or the icon, bound to ctl.
    HWND Bind(bool withIcon, DWORD extraStyle = 0)
    {
        HWND hwnd = host.AddStatic((withIcon ? SS_ICON : SS_BITMAP) | extraStyle, "", 40, 40);
        if (withIcon)
            SendMessageA(hwnd, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
        else
            SendMessageA(hwnd, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap));
        // The static sizes itself to its picture; the shadow needs more.
        SetWindowPos(hwnd, nullptr, 0, 0, 40, 40, SWP_NOMOVE | SWP_NOZORDER);
        EXPECT_TRUE(ctl.SubclassWindow(hwnd));
        return hwnd;
    }

    Host host;
    ImageProbe ctl;
    HBITMAP bitmap = nullptr;
    HICON icon = nullptr;
};

TEST_P(ImageStatic, DrawsThePictureWithItsKeyColourTransparent)
{
    const ImageCase& c = GetParam();
    HWND hwnd = Bind(c.icon, c.look == Look::Disabled ? WS_DISABLED : 0);
    ctl.m_bShadow = c.look == Look::Shadow;
    // Without a key colour set, an icon's uncovered pixels are the key.
    const Picture picture = c.icon ? IconPicture(RGB(1, 1, 1)) : ReadPicture(bitmap);
    const COLORREF key = picture.At(0, 0);
    if (!c.icon) {
        ASSERT_EQ(kPictureKey, key);
    }

    auto dib = Paint(hwnd);
    // The block under the picture and its shadow is painted, nothing beyond.
    const int block = kPicture + 3;
    int wrong = 0;
    for (int y = 0; y < block; ++y)
        for (int x = 0; x < block; ++x) {
            const COLORREF expected = Expected(picture, key, c.look, kAnswerColor, x, y);
            if (dib->Pixel(x, y) != expected && ++wrong <= 5)
                ADD_FAILURE() << "at (" << x << ", " << y << "): " << std::hex << dib->Pixel(x, y)
                              << " instead of " << expected;
        }
    EXPECT_EQ(0, wrong);
    EXPECT_EQ(kParentErase, dib->Pixel(block, block));
    EXPECT_EQ(kParentErase, dib->Pixel(39, 0));
}

INSTANTIATE_TEST_SUITE_P(
    Looks, ImageStatic,
    ::testing::Values(ImageCase{"Bitmap", false, Look::Plain}, ImageCase{"BitmapShadow", false, Look::Shadow},
                      ImageCase{"BitmapDisabled", false, Look::Disabled}, ImageCase{"Icon", true, Look::Plain},
                      ImageCase{"IconShadow", true, Look::Shadow},
                      ImageCase{"IconDisabled", true, Look::Disabled}),
    [](const ::testing::TestParamInfo<ImageCase>& info) { return std::string(info.param.name); });

TEST_F(ImageStatic, ChosenKeyColourIsTheOneLeftTransparent)
{
    HWND hwnd = Bind(false);
    ctl.m_bShadow = FALSE;
    const Picture picture = ReadPicture(bitmap);
    const COLORREF white = RGB(255, 255, 255);  // the face of bitmap 131
    ctl.m_crTransparent = white;
    auto dib = Paint(hwnd);
    int wrong = 0;
    for (int y = 0; y < kPicture; ++y)
        for (int x = 0; x < kPicture; ++x)
            wrong += dib->Pixel(x, y) != Expected(picture, white, Look::Plain, kAnswerColor, x, y);
    EXPECT_EQ(0, wrong);
    EXPECT_EQ(kPictureKey, dib->Pixel(0, 0)) << "the corner is picture now";
}

TEST_F(ImageStatic, UnreadablePictureLeavesOnlyTheOriginsBackground)
{
    HWND hwnd = Bind(false);
    HBITMAP gone = CreateBitmap(8, 8, 1, 1, nullptr);
    SendMessageA(hwnd, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(gone));
    DeleteObject(gone);
    auto dib = Paint(hwnd);
    EXPECT_EQ(kAnswerColor, dib->Pixel(0, 0));
    EXPECT_EQ(kAnswerColor, dib->Pixel(2, 2));
    EXPECT_EQ(kParentErase, dib->Pixel(3, 3));
}

// A child window that answers a static control's two picture queries with
// the handles it is given (Wine's themed static refuses monochrome icons).
class PictureHolder {
public:
    PictureHolder(HWND parent, HBITMAP bitmap, HICON icon) : m_bitmap(bitmap), m_icon(icon)
    {
        static const char* const name = [] {
            WNDCLASSA wc = {};
            wc.lpfnWndProc = Proc;
            wc.hInstance = GetModuleHandleA(nullptr);
            wc.lpszClassName = "DecorationTestPictureHolder";
            RegisterClassA(&wc);
            return wc.lpszClassName;
        }();
        m_hwnd = CreateWindowExA(0, name, "", WS_CHILD, 0, 0, 40, 40, parent, nullptr, GetModuleHandleA(nullptr), this);
    }
    HWND Hwnd() const { return m_hwnd; }

private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
    {
        if (msg == WM_NCCREATE)
            SetWindowLongPtrA(hwnd, GWLP_USERDATA,
                              reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams));
        const PictureHolder* self = reinterpret_cast<PictureHolder*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
        if (msg == STM_GETIMAGE && self)
            return wParam == IMAGE_BITMAP ? reinterpret_cast<LRESULT>(self->m_bitmap) : 0;
        if (msg == STM_GETICON && self)
            return reinterpret_cast<LRESULT>(self->m_icon);
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    }

    HBITMAP m_bitmap;
    HICON m_icon;
    HWND m_hwnd;
};

struct SizeCase {
    const char* name;
    HBITMAP bitmap;
    HICON icon;
    SIZE size;
};

TEST(ImageSize, MeasuresBitmapsAndBothKindsOfIcon)
{
    HBITMAP bitmap = LoadBitmapA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDB_PICTURE));
    HICON monochrome = MonochromeIcon(16, 24);
    HICON colour = ColourIcon(20, 10, RECT{0, 0, 0, 0});
    HBITMAP gone = CreateBitmap(8, 8, 1, 1, nullptr);
    DeleteObject(gone);
    const SizeCase cases[] = {
        {"bitmap 131", bitmap, nullptr, {32, 32}},
        {"monochrome icon: half its mask", nullptr, monochrome, {16, 24}},
        {"colour icon", nullptr, colour, {20, 10}},
        {"no picture", nullptr, nullptr, {0, 0}},
        {"deleted bitmap", gone, nullptr, {0, 0}},
    };
    Host host;
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.name);
        PictureHolder holder(host.Hwnd(), c.bitmap, c.icon);
        ImageProbe probe;
        ASSERT_TRUE(probe.SubclassWindow(holder.Hwnd()));
        const SIZE size = probe.GetImageSize();
        EXPECT_EQ(c.size.cx, size.cx);
        EXPECT_EQ(c.size.cy, size.cy);
    }
    DeleteObject(bitmap);
    DestroyIcon(monochrome);
    DestroyIcon(colour);
}

// A 1-bit bitmap (not a DIB section) shows its black and its white as such;
// with no key colour set, its top-left black is the key.
TEST(ImageStaticMonochrome, ShowsBlackAndWhite)
{
    // Each row: columns 0-3 black (bit 0), 4-7 white (bit 1); rows are words.
    const BYTE rows[8][2] = {{0x0F}, {0x0F}, {0x0F}, {0x0F}, {0x0F}, {0x0F}, {0x0F}, {0x0F}};
    HBITMAP bitmap = CreateBitmap(8, 8, 1, 1, rows);
    ASSERT_NE(nullptr, bitmap);
    const COLORREF white = RGB(255, 255, 255);
    struct Case {
        COLORREF key;  // 0xFFFFFFFF: none set
        COLORREF left;  // what columns 0-3 show
    };
    for (const Case& c : {Case{0xFFFFFFFF, kAnswerColor}, Case{kParentErase, RGB(0, 0, 0)}}) {
        SCOPED_TRACE(testing::Message() << std::hex << "key 0x" << c.key);
        Host host;
        PictureHolder holder(host.Hwnd(), bitmap, nullptr);
        ShowWindow(holder.Hwnd(), SW_SHOWNA);
        ImageProbe probe;
        ASSERT_TRUE(probe.SubclassWindow(holder.Hwnd()));
        probe.m_bShadow = FALSE;
        probe.m_crTransparent = c.key;
        auto dib = Paint(holder.Hwnd());
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                EXPECT_EQ(x < 4 ? c.left : white, dib->Pixel(x, y)) << x << "," << y;
    }
    DeleteObject(bitmap);
}

// Each picture static binds the blending library for itself and lets it go
// when it dies.
TEST(ImageStaticLife, HoldsTheBlendingLibraryForItsLifetime)
{
    if (GetModuleHandleA("msimg32.dll"))
        GTEST_SKIP() << "something else holds the library";
    {
        CStaticQK_Image image;
        EXPECT_EQ(zz::Config() != "nomsimg32", GetModuleHandleA("msimg32.dll") != nullptr);
    }
    EXPECT_EQ(nullptr, GetModuleHandleA("msimg32.dll"));
}

}  // namespace
