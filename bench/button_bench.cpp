// Median time of a full paint of every button variant of both flavours in
// each steady state, next to the system's own push button and command link
// of the same size, timed alternately in the same run and painted the same
// two ways: on the screen (RedrawWindow with an immediate update) and into a
// memory DC (WM_PRINTCLIENT for the system's; the paint pipeline into the
// same DC for ours, which do not answer WM_PRINTCLIENT). No cross-fade runs
// but in the fading state, which paints the middle frame of the fade from
// hot to normal (the system's buttons do not fade: they paint normal), and
// the pulsing default button is painted at every even phase in turn. Then
// each of ours over the floor of its paint, the calls it must make; the GDI
// objects left after 10^4 paints of each variant; and where the time of one
// paint goes. Timings under Wine are noisy; only the ratios of one run
// travel.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include <vsstyle.h>

#include <string>

#include "alphablendapi.h"
#include "benchclock.h"
#include "buttonbehaviour.h"
#include "buttonpaint.h"
#include "handle_probe.h"
#include "memorydc.h"
#include "scratchbitmap.h"
#include "taskglyph.h"
#include "themeapi.h"
#include "zezurizi.h"
#include "zezurizi2.h"
#include "zezurizi2_image.h"
#include "zezurizi2_menu.h"
#include "zezurizi2_task.h"
#include "zezurizi_image.h"
#include "zezurizi_menu.h"
#include "zezurizi_task.h"

namespace {

// An odd count has one middle sample. The first kWarmUp runs are made but not recorded, so a
// button is painted 161 times per way for 151 recorded times.
const int kRuns = 151;
const int kWarmUp = 10;
const int kCx = 100;
const int kCy = 30;
// Odd, which matters to the doubled run number taken modulo this count: runs 0 to 20 give phases
// 0, 2 and so on to 40, run 21 gives 1, and 41 runs meet each phase once.
const int kPulsePhases = 41;
const int kLeakPaints = 10000;
const int kMidFade = 10;  // of the 20 frames from hot to normal
const int kGlyph = kTaskGlyphSize;  // the bench runs at 96 DPI
// The colour that the glyph's image context is filled with and that the drawing calls are told to
// treat as the key; the arrow must not be drawn in it.
const COLORREF kGlyphKey = RGB(255, 0, 255);

// The order matters: a state indexes kStateNames and the rows of the floor tables, and the loops
// run from kNormal to kFading, so those two must stay first and last.
enum State { kNormal, kHot, kPressed, kFocused, kPulsing, kDisabled, kFading };
const char* const kStateNames[] = {"normal", "hot", "pressed", "focused", "pulsing", "disabled", "fading"};
// kFading + 1 is the number of states, 7. A state added in front of kFading without its name stops
// the build here instead of shifting the printed names.
static_assert(sizeof kStateNames / sizeof kStateNames[0] == kFading + 1, "one name per state");

void Pump()
{
    MSG msg;
    // Empties the queue without waiting, so that paints, timers and input already due are dealt
    // with before a measurement starts and not in the middle of it.
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

// What a variant adds to the plain button's paint.
enum Kind { kPlain, kImage, kTask, kMenu };

// One button of the bench: ours of either flavour, or the system's.
struct Body {
    const char* pszName;
    HWND hwnd;
    // At most one of these two pointers is set; both are null for the system's buttons, and code
    // below takes that as the mark of a system button. They point at members of Bench and own
    // nothing.
    CZezuriZI2* pCustom;
    CZezuriZI* pOwnerDraw;
    Kind kind;
    // Null for the other variants. A task body needs it, as the floor of its caption times the
    // selection of this font.
    CFont* pTitleFont;  // a task variant's line 0 font
};

// --- the floor of a paint ---

// The calls one paint must make, each a step timed alone; a step
// that names a count makes its call that many times, as the paint does.
struct Call {
    std::string name;
    std::function<void()> fn;
};

// The steps are timed one by one in the order they were added; the groups are merely the text that
// says what was added. The functions hold references into a FloorKit, so the kit has to outlive
// the floor.
struct Floor {
    std::vector<Call> calls;
    std::vector<std::string> groups;
    void Add(const std::string& name, std::function<void()> fn) { calls.push_back({name, std::move(fn)}); }
    std::string Groups() const
    {
        // Joins the names with a comma and a space: "every paint" and "theme handle" give "every
        // paint, theme handle". An empty list gives an empty string.
        std::string s;
        for (const std::string& g : groups)
            s += (s.empty() ? "" : ", ") + g;
        return s;
    }
};

// The groups a floor is made of, and their calls.
const char* const kFloorGroups[] = {
    "every paint", "the face cleared (PatBlt) and copied to the paint DC (BitBlt); WM_CTLCOLORBTN, WM_QUERYUISTATE, "
                   "GetClientRect, GetParent, GetStyle, IsWindowEnabled; the owner-draw flavour also BM_GETSTATE, "
                   "GetFocus",
    "hit test", "GetCursorPos, GetWindowRect; with the cursor over the button also GetCapture, WindowFromPoint, "
                "IsWindowEnabled",
    "theme handle", "IsAppThemed, IsThemeActive, OpenThemeData + CloseThemeData",
    "background(S)", "IsThemeBackgroundPartiallyTransparent, DrawThemeParentBackground, DrawThemeBackground, "
                     "GetThemeBackgroundContentRect, for theme state S",
    "task face(S)", "FillRect and GetThemeBackgroundContentRect for S = 1 and 4, which stay flat; else a scratch "
                    "DIB section made (its pages met) and freed, a DC made, the DIB selected and deselected, the DC "
                    "freed; FillRect x2; background(2 for S = 5, else 1) into it; AlphaBlend x5 (S = 2), x1 (3), "
                    "x4 (5)",
    "fade", "a DC made, the snapshot selected and deselected, the DC freed; AlphaBlend",
    "pulse", "a scratch DIB section and its DC as in the task face; AlphaBlend x3; the variant's face for state 2",
    "label", "GetWindowText, SetBkMode x2, DrawTextW with DT_CALCRECT, DrawThemeText; the owner-draw flavour "
             "also WM_GETFONT",
    "image label", "the label's calls, and GetTextExtentPoint32A (CalcTextSize) and IntersectClipRect",
    "task caption", "GetWindowText, its UTF-16 text read (IsWindow, DefWindowProcW WM_GETTEXTLENGTH and "
                    "WM_GETTEXT), SelectObject of a font x6 (the label's, the title's to measure and to draw, each "
                    "selected back), GetTextExtentPoint32W, GetTextMetrics, IntersectClipRect, SetBkMode x2, "
                    "DrawTextW with DT_CALCRECT, DrawThemeText; the owner-draw flavour also WM_GETFONT: the one "
                    "line measured once and drawn",
    "task glyph", "the library's arrow: a DIB section of its size made and freed, a DC made, the DIB selected and "
                  "deselected, the DC freed; FillSolidRect (the key), GetBkColor, SetBkColor + ExtTextOut x13 (its "
                  "12 rows and shaft), SetBkColor; the effects DrawImageShadow and DrawTransparentImage, each timed "
                  "whole (DrawDisabledImage alone when disabled)",
    "menu arrow", "GetSysColor, FillSolidRect x4; twice when disabled",
    "focus rectangle", "SetBkColor, DrawFocusRect",
    nullptr,
};

std::function<void()> Times(int n, std::function<void()> fn)
{
    // n and fn are captured by value, since the function passed in is usually a temporary that is
    // gone when the step runs.
    return [n, fn] {
        for (int i = 0; i < n; ++i)
            fn();
    };
}

// Deletes its bitmap at the end of its life. Copying is forbidden because two copies would delete
// the same handle.
struct OwnedBitmap {
    explicit OwnedBitmap(HBITMAP h) : h(h) {}
    ~OwnedBitmap() { DeleteObject(h); }
    OwnedBitmap(const OwnedBitmap&) = delete;
    OwnedBitmap& operator=(const OwnedBitmap&) = delete;
    operator HBITMAP() const { return h; }
    HBITMAP h;
};

// What the calls of a floor draw on and with, made before they are timed: a
// paint DC and a face like the paint's, two 32-bit scratch DIBs in DCs of
// their own, the snapshot, and the button's theme handle.
struct FloorKit {
    // Members are initialised in the order of their declaration, whatever the order here. The
    // paint DC comes before the contexts made from it, each bitmap before the DC it is selected
    // into, and parent before the brush that is asked of it.
    FloorKit(HDC screen, const Body& body)
        : hwnd(body.hwnd), parent(GetParent(body.hwnd)), paintBitmap(CreateCompatibleBitmap(screen, kCx, kCy)),
          paint(screen, paintBitmap), faceBitmap(CreateCompatibleBitmap(paint.m_hDC, kCx, kCy)),
          face(paint.m_hDC, faceBitmap), scratchBitmap(Dib32()), scratch(paint.m_hDC, scratchBitmap),
          pictureBitmap(Dib32()), picture(paint.m_hDC, pictureBitmap), glyphBitmap(Dib32(kGlyph, kGlyph)),
          glyph(paint.m_hDC, glyphBitmap), snapshot(Dib32()), theme(g_themeApi.OpenThemeData(body.hwnd, L"Button")),
          brush(reinterpret_cast<HBRUSH>(SendMessageA(parent, WM_CTLCOLORBTN, 0, 0)))
    {
        // A task button measures and draws its title line in the title font.
        if (body.pTitleFont)
            SelectObject(face.m_hDC, body.pTitleFont->GetSafeHandle());
        // The key colour goes in first, over the whole square, so that what the arrow does not
        // cover still holds the key.
        glyph.FillSolidRect(0, 0, kGlyph, kGlyph, kGlyphKey);
        DrawTaskGlyph(glyph.m_hDC, 0, 0, kGlyph, kTaskArrow, FALSE);
    }
    ~FloorKit()
    {
        // The snapshot and the theme handle are plain handles and are released by hand; the other
        // bitmaps and contexts clean up through their own destructors afterwards. The brush is the
        // parent's answer to WM_CTLCOLORBTN and is not freed here.
        g_themeApi.CloseThemeData(theme);
        DeleteObject(snapshot);
    }
    // A 32-bit DIB section, by default the size of the button. ppBits, when given, receives the
    // address of the pixels, which stays null if the section could not be made; the bitmap belongs
    // to the caller.
    static HBITMAP Dib32(int cx = kCx, int cy = kCy, BYTE** ppBits = nullptr)
    {
        BITMAPINFO bmi = {};
        bmi.bmiHeader.biSize = sizeof bmi.bmiHeader;
        bmi.bmiHeader.biWidth = cx;
        bmi.bmiHeader.biHeight = cy;
        bmi.bmiHeader.biPlanes = 1;
        bmi.bmiHeader.biBitCount = 32;
        void* pv = nullptr;
        const HBITMAP h = CreateDIBSection(nullptr, &bmi, DIB_RGB_COLORS, &pv, nullptr, 0);
        if (ppBits)
            *ppBits = static_cast<BYTE*>(pv);
        return h;
    }

    HWND hwnd;
    HWND parent;
    // Each bitmap is declared just ahead of its DC. Destruction runs backwards, so the DC goes
    // first and the bitmap is no longer selected anywhere when it is deleted; GDI does not delete
    // a bitmap that is still selected.
    OwnedBitmap paintBitmap;
    CMemoryDC paint;
    OwnedBitmap faceBitmap;
    CMemoryDC face;
    OwnedBitmap scratchBitmap;
    CMemoryDC scratch;  // the pulse's glow
    OwnedBitmap pictureBitmap;
    CMemoryDC picture;  // the task face's picture
    OwnedBitmap glyphBitmap;
    CMemoryDC glyph;  // the task glyph's image context, the arrow drawn
    // Kept out of any DC on purpose: a bitmap can be selected into one memory DC at a time, and
    // the steps that time a selection need one that is free.
    HBITMAP snapshot;
    HTHEME theme;
    HBRUSH brush;
    const CRect rcClient{0, 0, kCx, kCy};
    // A fixed inset of 3 pixels, giving 3, 3, 97, 27, so that the text and clipping steps have a
    // content rectangle without asking the theme for it.
    const CRect rcContent{3, 3, kCx - 3, kCy - 3};
    CAlphaBlendApi blend;
};

void AddBackground(Floor* f, FloorKit& k, HDC hdc, int nState)
{
    // The kit is captured by reference, the DC and state by value. The state is a parameter
    // because a task face and the pulse draw the background in a state other than the button's
    // own.
    f->Add("IsThemeBackgroundPartiallyTransparent",
           [&k, nState] { g_themeApi.IsThemeBackgroundPartiallyTransparent(k.theme, BP_PUSHBUTTON, nState); });
    f->Add("DrawThemeParentBackground", [&k, hdc] {
        // The call takes a pointer to a rectangle that is not const, so it gets a copy and the
        // kit's stays as it is.
        RECT rc = k.rcClient;
        g_themeApi.DrawThemeParentBackground(k.hwnd, hdc, &rc);
    });
    f->Add("DrawThemeBackground", [&k, hdc, nState] {
        g_themeApi.DrawThemeBackground(k.theme, hdc, BP_PUSHBUTTON, nState, &k.rcClient, nullptr);
    });
    f->Add("GetThemeBackgroundContentRect", [&k, hdc, nState] {
        RECT rc;
        g_themeApi.GetThemeBackgroundContentRect(k.theme, hdc, BP_PUSHBUTTON, nState, &k.rcClient, &rc);
    });
}

// A scratch DIB section of the face's size in a DC of its own, made and freed.
void AddScratch(Floor* f, FloorKit& k)
{
    // The paint's first fill or copy into a new bitmap meets its memory
    // first: a byte written to each page stands for that.
    f->Add("a scratch DIB section made, its pages met, freed", [] {
        BYTE* pBits = nullptr;
        const HBITMAP h = FloorKit::Dib32(kCx, kCy, &pBits);
        // 100 x 30 pixels of 4 bytes are 12000 bytes, so the loop writes at 0, 4096 and 8192, once
        // in each page. If no section was made, pBits is null and the loop does not run.
        for (int i = 0; pBits && i < kCx * kCy * 4; i += 4096)
            pBits[i] = 0;
        DeleteObject(h);
    });
    f->Add("its DC made, the DIB selected and deselected, the DC freed", [&k] {
        const HDC h = CreateCompatibleDC(k.paint.m_hDC);
        // The old bitmap is put back before the DC is deleted, which leaves the snapshot free to
        // be selected again by the next run or by another step.
        const HGDIOBJ old = SelectObject(h, k.snapshot);
        SelectObject(h, old);
        DeleteDC(h);
    });
}

void AddFace(Floor* f, FloorKit& k, Kind kind, HDC hdc, int nState)
{
    // Plain, image and menu buttons share the theme's ordinary button background; what follows is
    // for the task variant alone.
    if (kind != kTask) {
        AddBackground(f, k, hdc, nState);
        return;
    }
    // States 1 and 4, normal and disabled, come here: the face is a flat fill, and the theme is
    // asked just for the content rectangle, with the normal state in both cases.
    if (nState != PBS_HOT && nState != PBS_PRESSED && nState != PBS_DEFAULTED) {
        f->Add("FillRect", [&k, hdc] { FillRect(hdc, &k.rcClient, k.brush); });
        f->Add("GetThemeBackgroundContentRect", [&k, hdc] {
            RECT rc;
            g_themeApi.GetThemeBackgroundContentRect(k.theme, hdc, BP_PUSHBUTTON, PBS_NORMAL, &k.rcClient, &rc);
        });
        return;
    }
    AddScratch(f, k);
    f->Add("FillRect x2", Times(2, [&k, hdc] { FillRect(hdc, &k.rcClient, k.brush); }));
    // The theme's button is drawn into the picture DC, not onto the face, and the blends below
    // bring parts of it over. Defaulted takes the hot look, hot and pressed take the normal one.
    AddBackground(f, k, k.picture.m_hDC, nState == PBS_DEFAULTED ? PBS_HOT : PBS_NORMAL);
    const HDC src = k.picture.m_hDC;
    CRect inner = k.rcClient;
    inner.DeflateRect(1, 1);
    // Hot adds four blends for the frame and one for the inside, five together; defaulted adds the
    // four alone; pressed adds the single blend below over the rectangle 1, 1, 99, 29.
    if (nState == PBS_HOT || nState == PBS_DEFAULTED)
        f->Add("AlphaBlend x4 (frame band)", [&k, hdc, src, inner] {
            k.blend.BlendFrame(hdc, src, inner.left, inner.top, inner.right, inner.bottom, 2, 2, 255);
        });
    if (nState == PBS_HOT)
        f->Add("AlphaBlend (inside)", [&k, hdc, src] {
            CRect fill = k.rcClient;
            fill.DeflateRect(2, 2);
            // An alpha of 70 out of 255 lets about 27 percent of the picture through, inside 2, 2,
            // 98, 28.
            k.blend.BlendRect(hdc, fill, src, fill, 70);
        });
    if (nState == PBS_PRESSED)
        f->Add("AlphaBlend (inner)", [&k, hdc, src, inner] { k.blend.BlendRect(hdc, inner, src, inner, 255); });
}

void AddLabelDrawing(Floor* f, FloorKit& k, HDC hdc, int nState)
{
    f->Add("SetBkMode x2", Times(2, [hdc] { SetBkMode(hdc, TRANSPARENT); }));
    // DT_CALCRECT measures without drawing and writes the result into the rectangle, hence a fresh
    // copy per call. The text and its length of 6 match the caption that Child gives the windows.
    f->Add("DrawTextW, DT_CALCRECT", [&k, hdc] {
        CRect rc = k.rcContent;
        DrawTextW(hdc, L"Button", 6, &rc, DT_CALCRECT | DT_SINGLELINE);
    });
    f->Add("DrawThemeText", [&k, hdc, nState] {
        CRect rc = k.rcContent;
        g_themeApi.DrawThemeText(k.theme, hdc, BP_PUSHBUTTON, nState, L"Button", 6, DT_LEFT | DT_SINGLELINE, 0,
                                 &rc);
    });
}

// Adds the calls for what lies on top of the face: the text reads common to the variants, then
// what the kind needs in addition, then the drawing of the label. The owner-draw flavour has one
// more message, for its font.
void AddContent(Floor* f, FloorKit& k, const Body& body, int nState)
{
    const HDC hdc = k.face.m_hDC;
    const HWND hwnd = k.hwnd;
    const bool bOwnerDraw = body.pOwnerDraw != nullptr;
    if (body.kind == kImage || body.kind == kTask)
        f->Add("GetStyle (the picture's choice)", [hwnd] { GetWindowLongA(hwnd, GWL_STYLE); });
    f->Add("GetWindowText", [hwnd] {
        char text[64];
        GetWindowTextA(hwnd, text, sizeof text);
    });
    if (bOwnerDraw)
        f->Add("WM_GETFONT (the label's font)", [hwnd] { SendMessageA(hwnd, WM_GETFONT, 0, 0); });
    if (body.kind == kImage) {
        f->Add("GetTextExtentPoint32A", [hdc] {
            SIZE size;
            GetTextExtentPoint32A(hdc, "Button", 6, &size);
        });
    }
    if (body.kind == kImage || body.kind == kTask)
        f->Add("IntersectClipRect", [&k, hdc] {
            IntersectClipRect(hdc, k.rcContent.left, k.rcContent.top, k.rcContent.right, k.rcContent.bottom);
        });
    if (body.kind == kTask) {
        f->Add("the UTF-16 text read", [hwnd] {
            WCHAR text[64];
            IsWindow(hwnd);
            // DefWindowProcW is called directly rather than by sending the message, so the
            // window's own procedure takes no part in this read.
            DefWindowProcW(hwnd, WM_GETTEXTLENGTH, 0, 0);
            DefWindowProcW(hwnd, WM_GETTEXT, 64, reinterpret_cast<LPARAM>(text));
        });
        const HFONT title = static_cast<HFONT>(body.pTitleFont->GetSafeHandle());
        f->Add("SelectObject of a font x6", [hdc, title] {
            // The inner call selects the title font and returns the font it replaced, and the
            // outer call puts that one back. Three rounds make the six selections and leave the DC
            // with the font it started with.
            for (int i = 0; i < 3; ++i)
                SelectObject(hdc, SelectObject(hdc, title));
        });
        f->Add("GetTextExtentPoint32W", [hdc] {
            SIZE size;
            GetTextExtentPoint32W(hdc, L"Button", 6, &size);
        });
        f->Add("GetTextMetrics", [hdc] {
            TEXTMETRICA tm;
            GetTextMetricsA(hdc, &tm);
        });
    }
    AddLabelDrawing(f, k, hdc, nState);
    if (body.kind == kMenu) {
        // A disabled arrow is embossed: drawn twice.
        const int nArrows = nState == PBS_DISABLED ? 2 : 1;
        f->Add(nArrows == 2 ? "GetSysColor x2" : "GetSysColor", Times(nArrows, [] { GetSysColor(COLOR_BTNTEXT); }));
        f->Add(nArrows == 2 ? "FillSolidRect x8" : "FillSolidRect x4", Times(nArrows, [hdc] {
                   CDC* pDC = CDC::FromHandle(hdc);
                   // Four one-pixel rows, each starting one pixel further right and two pixels
                   // shorter: 8, 6, 4 and 2 wide from x = 70 to 73, which makes a triangle
                   // pointing down.
                   for (int i = 0; i < 4; ++i)
                       pDC->FillSolidRect(70 + i, 13 + i, 8 - 2 * i, 1, RGB(0, 0, 0));
               }));
    }
}

// The task button's own arrow, drawn into an image context of its size and
// copied onto the face with its shadow, or engraved when disabled.
void AddGlyph(Floor* f, FloorKit& k, bool bEngraved)
{
    f->Add("a glyph-sized DIB section made and freed", [] { DeleteObject(FloorKit::Dib32(kGlyph, kGlyph)); });
    f->Add("its DC made, the DIB selected and deselected, the DC freed", [&k] {
        const HDC h = CreateCompatibleDC(k.face.m_hDC);
        const HGDIOBJ old = SelectObject(h, k.glyphBitmap);
        SelectObject(h, old);
        DeleteDC(h);
    });
    const HDC glyph = k.glyph.m_hDC;
    f->Add("FillSolidRect, GetBkColor, SetBkColor + ExtTextOut x13, SetBkColor", [glyph] {
        CDC::FromHandle(glyph)->FillSolidRect(0, 0, kGlyph, kGlyph, kGlyphKey);
        const COLORREF old = GetBkColor(glyph);
        // Thirteen opaque one-pixel rows, each 6 wide. They stand for the number of calls, not for
        // the arrow's shape; the colour is set again for each row, and the old background colour
        // is restored after the loop.
        for (int row = 0; row < 13; ++row) {
            const RECT rc = {7, row, 13, row + 1};
            SetBkColor(glyph, kTaskArrowColor);
            ExtTextOutA(glyph, 0, 0, ETO_OPAQUE, &rc, nullptr, 0, nullptr);
        }
        SetBkColor(glyph, old);
    });
    CDC* pFace = &k.face;
    CDC* pGlyph = &k.glyph;
    // A disabled glyph takes one effect in place of two: the engraved picture replaces both the
    // shadow and the transparent copy.
    if (bEngraved) {
        f->Add("DrawDisabledImage", [pFace, pGlyph] {
            CAlphaBlendApi::DrawDisabledImage(pFace, pGlyph, 19, 8, kGlyph, kGlyph, kGlyphKey);
        });
        return;
    }
    // The shadow goes before the glyph, which is then drawn at 19, 8 over it; in the other order
    // the shadow would darken the glyph.
    f->Add("DrawImageShadow", [pFace, pGlyph] {
        CAlphaBlendApi::DrawImageShadow(pFace, pGlyph, CAlphaBlendApi::ShadowOrigin(19, 8), kGlyph, kGlyph,
                                        kGlyphKey);
    });
    f->Add("DrawTransparentImage", [pFace, pGlyph] {
        CAlphaBlendApi::DrawTransparentImage(pFace, pGlyph, 19, 8, kGlyph, kGlyph, kGlyphKey);
    });
}

// The theme state a body paints in a state of the bench, as the pipeline
// chooses it: the custom control shows its focus with the default look.
int FloorThemeState(const Body& body, State state)
{
    // The normal and fading states fall to the default, as a fade from hot ends in the normal
    // look. A focused custom button gives PBS_DEFAULTED, so its floor also receives the pulse
    // group, while a focused owner-draw button gives PBS_NORMAL and does not.
    switch (state) {
    case kHot:
        return PBS_HOT;
    case kPressed:
        return PBS_PRESSED;
    case kFocused:
        return body.pCustom ? PBS_DEFAULTED : PBS_NORMAL;
    case kPulsing:
        return PBS_DEFAULTED;
    case kDisabled:
        return PBS_DISABLED;
    default:
        return PBS_NORMAL;
    }
}

// Assembles the floor for one body in one state. Since each step is timed alone and the medians
// are summed, the order of the steps need not be the paint's. A group name is pushed beside the
// calls it covers, and the two must be kept in step by hand.
void BuildFloor(const Body& body, State state, FloorKit& k, Floor* f)
{
    const HWND hwnd = k.hwnd;
    const HDC face = k.face.m_hDC;
    const HDC paint = k.paint.m_hDC;
    const bool bOwnerDraw = body.pOwnerDraw != nullptr;
    const int nState = FloorThemeState(body, state);
    // Indexed by Kind, so the order has to follow that enumeration: the third entry, the task
    // face, is the one that differs.
    const char* const kKindFace[] = {"background", "background", "task face", "background"};
    char group[64];

    f->groups.push_back("every paint");
    f->Add("PatBlt (the face cleared)", [face] { PatBlt(face, 0, 0, kCx, kCy, BLACKNESS); });
    f->Add("BitBlt (the face copied)", [paint, face] { BitBlt(paint, 0, 0, kCx, kCy, face, 0, 0, SRCCOPY); });
    f->Add("WM_CTLCOLORBTN", [&k, paint] {
        SendMessageA(k.parent, WM_CTLCOLORBTN, reinterpret_cast<WPARAM>(paint), reinterpret_cast<LPARAM>(k.hwnd));
    });
    f->Add("WM_QUERYUISTATE", [hwnd] { SendMessageA(hwnd, WM_QUERYUISTATE, 0, 0); });
    f->Add("GetClientRect", [hwnd] {
        RECT rc;
        GetClientRect(hwnd, &rc);
    });
    f->Add("GetParent", [hwnd] { GetParent(hwnd); });
    f->Add("GetStyle", [hwnd] { GetWindowLongA(hwnd, GWL_STYLE); });
    f->Add("IsWindowEnabled", [hwnd] { IsWindowEnabled(hwnd); });
    // The owner-draw flavour sits on a system button and asks it for the pressed state and the
    // system for the focus, which adds two calls.
    if (bOwnerDraw) {
        f->Add("BM_GETSTATE", [hwnd] { SendMessageA(hwnd, BM_GETSTATE, 0, 0); });
        f->Add("GetFocus", [] { GetFocus(); });
    }

    f->groups.push_back(state == kHot ? "hit test (over)" : "hit test (away)");
    f->Add("GetCursorPos", [] {
        POINT pt;
        GetCursorPos(&pt);
    });
    f->Add("GetWindowRect", [hwnd] {
        RECT rc;
        GetWindowRect(hwnd, &rc);
    });
    // Under the cursor the hit test goes further. The middle of the window is used as the point,
    // the same spot where Aim puts the cursor for the hot state.
    if (state == kHot) {
        f->Add("GetCapture", [] { GetCapture(); });
        f->Add("WindowFromPoint, IsWindowEnabled", [hwnd] {
            RECT rc;
            GetWindowRect(hwnd, &rc);
            IsWindowEnabled(WindowFromPoint(CPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2)));
        });
    }

    f->groups.push_back("theme handle");
    f->Add("IsAppThemed, IsThemeActive", [] {
        g_themeApi.IsAppThemed();
        g_themeApi.IsThemeActive();
    });
    f->Add("OpenThemeData + CloseThemeData",
           [hwnd] { g_themeApi.CloseThemeData(g_themeApi.OpenThemeData(hwnd, L"Button")); });

    // The number is the theme state: a hot task button gives "task face(2)", a disabled menu
    // button "background(4)". The string is copied by push_back, so the buffer can be used again
    // for the pulse.
    std::snprintf(group, sizeof group, "%s(%d)", kKindFace[body.kind], nState);
    f->groups.push_back(group);
    AddFace(f, k, body.kind, face, nState);

    // Fade and pulse exclude each other: in the fading state the theme state is normal, so the
    // second branch could not be meant for it.
    if (state == kFading) {
        f->groups.push_back("fade");
        f->Add("the snapshot's DC made, selected and deselected, freed", [&k] {
            const HDC h = CreateCompatibleDC(k.paint.m_hDC);
            const HGDIOBJ old = SelectObject(h, k.snapshot);
            SelectObject(h, old);
            DeleteDC(h);
        });
        // Reads from the scratch DC, which already has a bitmap of the same size and depth
        // selected; the cost of selecting the snapshot is in the step before.
        f->Add("AlphaBlend (the snapshot)",
               [&k, face] { k.blend.BlendRect(face, k.rcClient, k.scratch.m_hDC, k.rcClient, 125); });
    } else if (nState == PBS_DEFAULTED) {
        std::snprintf(group, sizeof group, "pulse with %s(2)", kKindFace[body.kind]);
        f->groups.push_back(group);
        AddScratch(f, k);
        const HDC glow = k.scratch.m_hDC;
        f->Add("AlphaBlend x3", [&k, face, glow] {
            CRect rc = k.rcContent;
            // Copies the face into the glow at full alpha. The next blend shrinks 2, 2, 98, 28 of
            // the glow into the content rectangle 3, 3, 97, 27 at alpha 60, and the last lays 4,
            // 4, 96, 26 over itself at 120.
            k.blend.BlendRect(glow, k.rcClient, face, k.rcClient, 255);
            CRect outer = rc;
            outer.InflateRect(1, 1);
            k.blend.BlendRect(face, rc, glow, outer, 60);
            rc.DeflateRect(1, 1);
            k.blend.BlendRect(face, rc, glow, rc, 120);
        });
        // The pulse needs the hot look of the same variant as well, drawn into the glow. For a
        // task button this brings in the whole hot task face, with a second scratch bitmap and its
        // five blends.
        AddFace(f, k, body.kind, glow, PBS_HOT);
    }

    f->groups.push_back(body.kind == kTask ? "task caption" : body.kind == kImage ? "image label" : "label");
    if (body.kind == kMenu)
        f->groups.push_back("menu arrow");
    AddContent(f, k, body, nState);
    if (body.kind == kTask) {
        f->groups.push_back("task glyph");
        AddGlyph(f, k, nState == PBS_DISABLED);
    }

    if (state == kFocused) {
        f->groups.push_back("focus rectangle");
        f->Add("SetBkColor, DrawFocusRect", [&k, face] {
            SetBkColor(face, RGB(240, 240, 240));
            CRect rc = k.rcContent;
            // DrawFocusRect inverts pixels, so every second run erases the rectangle of the one
            // before. The colour is set first, as the pattern is drawn with the DC's colours.
            DrawFocusRect(face, &rc);
        });
    }
}


// Every button side by side in one framework window, which reflects the
// owner-draw buttons' WM_DRAWITEM.
class Bench
{
public:
    Bench()
    {
        WNDCLASSA wc = {};
        // The same class serves the parent and the custom buttons. It has no behaviour of its own;
        // a custom button gets its behaviour by being subclassed.
        wc.lpfnWndProc = DefWindowProcA;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        wc.lpszClassName = "ZzBenchWindow";
        RegisterClassA(&wc);
        // Topmost, so that other windows do not cover the buttons: a covered button would not be
        // found by WindowFromPoint and would have less to paint on the screen. It has to exist
        // before the first child is made.
        m_parent.CreateEx(WS_EX_TOPMOST, "ZzBenchWindow", "bench", WS_POPUP | WS_VISIBLE, 0, 0, 1000, 120, nullptr,
                          nullptr);
        AddCustom("ZI2", m_custom, kPlain);
        AddOwnerDraw("ZI", m_ownerDraw, kPlain);
        AddCustom("ZI2_Img", m_customImage, kImage);
        AddOwnerDraw("ZI_Img", m_ownerDrawImage, kImage);
        // The font pointer is taken before AddCustom subclasses the window, so it is the font the
        // button has from its construction.
        AddCustom("ZI2_Task", m_customTask, kTask, m_customTask.m_pTitleFont);
        AddOwnerDraw("ZI_Task", m_ownerDrawTask, kTask, m_ownerDrawTask.m_pTitleFont);
        AddCustom("ZI2_Menu", m_customMenu, kMenu);
        AddOwnerDraw("ZI_Menu", m_ownerDrawMenu, kMenu);
        // These two must be added last and in this order: Ours() leaves out the final two bodies,
        // and the medians of push and link are read at Ours() and Ours() + 1.
        m_bodies.push_back({"push", Child("BUTTON", BS_PUSHBUTTON), nullptr, nullptr, kPlain, nullptr});
        m_bodies.push_back({"link", Child("BUTTON", BS_COMMANDLINK), nullptr, nullptr, kPlain, nullptr});
        m_screen = GetDC(nullptr);
        m_bitmap = CreateCompatibleBitmap(m_screen, kCx, kCy);
    }
    ~Bench()
    {
        DeleteObject(m_bitmap);
        ReleaseDC(nullptr, m_screen);
        // Done in the destructor's body, while the button members are still alive, so that the
        // children are destroyed and detached from their objects before those objects go.
        m_parent.DestroyWindow();
    }

    // The count of the library's buttons, 8 of the 10 bodies, and also the index of the system's
    // push button.
    size_t Ours() const { return m_bodies.size() - 2; }

    void PrintHeader() const
    {
        std::printf("%-8s %-6s", "state", "way");
        for (const Body& b : m_bodies)
            std::printf(" %8s", b.pszName);
        std::printf("   ratios to link: ");
        for (size_t i = 0; i < Ours(); ++i)
            std::printf(" %8s", m_bodies[i].pszName);
        std::printf("   worst/push\n");
    }

    CZezuriZI2& Custom() { return m_custom; }
    HDC Screen() const { return m_screen; }

    // A fading button's last paint was hot: its next paint starts the fade.
    void Show(State state)
    {
        // Steady reads this later to decide whether a fade is to be held, so Show must come before
        // any timed paint of a state.
        m_state = state;
        for (const Body& b : m_bodies) {
            if (b.pCustom && state == kFading)
                b.pCustom->m_nThemeState = PBS_HOT;
            else if (b.pOwnerDraw && state == kFading)
                b.pOwnerDraw->m_nThemeState = PBS_HOT;
            EnableWindow(b.hwnd, state != kDisabled);
            if (b.pCustom) {
                // A custom button is pressed through its own field. The owner-draw and system ones
                // are Button windows, which keep the pressed state themselves and are told by
                // BM_SETSTATE below.
                b.pCustom->m_nPushed = state == kPressed;
                b.pCustom->m_bDefault = state == kPulsing;
            } else if (b.pOwnerDraw) {
                b.pOwnerDraw->m_bDefault = state == kPulsing;
            }
            if (!b.pCustom)
                SendMessageA(b.hwnd, BM_SETSTATE, state == kPressed, 0);
        }
        for (size_t i = Ours(); i < m_bodies.size(); ++i) {
            const DWORD type = i == Ours() ? BS_PUSHBUTTON : BS_COMMANDLINK;
            // Setting the default bit turns style 0 into 1, a default push button, and 14 into 15,
            // a default command link.
            SendMessageA(m_bodies[i].hwnd, BM_SETSTYLE, state == kPulsing ? type | BS_DEFPUSHBUTTON : type, TRUE);
        }
        // Lets the repaints asked for by the changes above happen here, outside the measured time.
        Pump();
    }

    // Hot is the cursor over the button being painted, focused the focus on it.
    void Aim(HWND hwnd, State state)
    {
        RECT rc;
        GetWindowRect(hwnd, &rc);
        if (state == kHot)
            SetCursorPos((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
        else
            SetCursorPos(1200, 1000);
        // Outside the focused state the parent takes the focus, since a button that kept it from
        // an earlier state would still paint as focused.
        SetFocus(state == kFocused ? hwnd : m_parent.m_hWnd);
        Pump();
    }

    void Report(State state)
    {
        const size_t n = m_bodies.size();
        std::vector<std::vector<double>> times[2];
        times[0].resize(n), times[1].resize(n);
        // Runs are the outer loop and buttons the inner one, so a slow spell of the machine falls
        // on all of the buttons instead of spoiling the figure of one.
        for (int run = 0; run < kWarmUp + kRuns; ++run) {
            for (size_t b = 0; b < n; ++b) {
                Aim(m_bodies[b].hwnd, state);
                for (int way = 0; way < 2; ++way) {
                    // Set again before either way of painting, so that the screen and memory
                    // paints of a run begin from the same fade frame and pulse phase.
                    Steady(run);
                    const double start = Microseconds();
                    if (way == 0)
                        RedrawWindow(m_bodies[b].hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
                    else
                        PaintIntoMemory(m_bodies[b]);
                    // GDI may hold drawing calls back in a batch. The flush lies inside the
                    // measured span, so a paint is charged for its own drawing and not for that of
                    // the paint before.
                    GdiFlush();
                    const double t = Microseconds() - start;
                    if (run >= kWarmUp)
                        times[way][b].push_back(t);
                }
            }
        }
        static const char* const kWays[] = {"screen", "memory"};
        for (int way = 0; way < 2; ++way) {
            std::vector<double> medians;
            for (const std::vector<double>& t : times[way])
                medians.push_back(Median(t));
            const double push = medians[Ours()], link = medians[Ours() + 1];
            std::printf("%-8s %-6s", kStateNames[state], kWays[way]);
            for (double m : medians)
                std::printf(" %8.0f", m);
            std::printf("   ratios to link: ");
            double worst = 0;
            for (size_t i = 0; i < Ours(); ++i) {
                std::printf(" %8.2f", medians[i] / link);
                // The dearest of the library's buttons is set against the plain push button:
                // medians of 30 and 60 with a push of 20 print 3.00.
                worst = std::max(worst, medians[i]);
            }
            std::printf("   %9.2f\n", worst / push);
        }
        std::fflush(stdout);
    }

    // GDI objects still creatable before and after kLeakPaints paints of
    // each of ours, every state in turn.
    void ReportHandles()
    {
        std::printf("\nGDI objects lost over %d paints (screen and memory alternately, every state in turn)\n",
                    kLeakPaints);
        for (size_t b = 0; b < Ours(); ++b) {
            const LONG before = zz::GdiHandlesFree();
            for (int i = 0; i < kLeakPaints; ++i) {
                // 10000 paints in blocks of 500 make 20 blocks over 7 states: the first six states
                // come three times and fading twice. Odd paints go to the screen, even ones into
                // memory.
                if (i % 500 == 0)
                    Show(static_cast<State>(i / 500 % (kFading + 1)));
                Steady(i);
                if (i % 2)
                    RedrawWindow(m_bodies[b].hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
                else
                    PaintIntoMemory(m_bodies[b]);
            }
            // The count is of handles still free, so a positive difference is a loss and 0 means
            // that the paints gave back what they took.
            std::printf("%-8s %ld\n", m_bodies[b].pszName, before - zz::GdiHandlesFree());
            std::fflush(stdout);
        }
    }


    // Each of ours painted into a memory DC over the floor of its paint: for
    // every state, the paint and each call of its floor timed alone on the
    // same button, alternately, in the same runs. A floor holds the calls
    // the paint must make for that state and variant, each in its cheapest
    // allowed form (a scratch bitmap as a DIB section); what each holds is
    // printed after the table.
    void ReportFloors()
    {
        std::vector<std::vector<double>> ratios(kFading + 1), floors(kFading + 1);
        std::vector<std::string> holds;
        for (int s = kNormal; s <= kFading; ++s) {
            const State state = static_cast<State>(s);
            Show(state);
            for (size_t b = 0; b < Ours(); ++b) {
                const Body& body = m_bodies[b];
                Aim(body.hwnd, state);
                // Declared before the floor, whose functions refer to it; the floor is therefore
                // destroyed first. A new kit is made for each body and state, after Aim has
                // settled the cursor and the focus.
                FloorKit kit(m_screen, body);
                Floor floor;
                BuildFloor(body, state, kit, &floor);
                std::vector<double> paints;
                std::vector<std::vector<double>> times(floor.calls.size());
                for (int run = 0; run < kWarmUp + kRuns; ++run) {
                    Steady(run);
                    double start = Microseconds();
                    PaintInto(body, kit.paint.m_hDC);
                    GdiFlush();
                    const double paint = Microseconds() - start;
                    if (run >= kWarmUp)
                        paints.push_back(paint);
                    // Each call is timed right after the paint of the same run, so that paint and
                    // floor meet the same conditions. The flush is timed with each call too, as it
                    // is with the paint.
                    for (size_t i = 0; i < floor.calls.size(); ++i) {
                        start = Microseconds();
                        floor.calls[i].fn();
                        GdiFlush();
                        if (run >= kWarmUp)
                            times[i].push_back(Microseconds() - start);
                    }
                }
                // A sum of medians, not the median of sums: one disturbed call in a run does not
                // lift the floor.
                double sum = 0;
                for (const std::vector<double>& t : times)
                    sum += Median(t);
                floors[s].push_back(sum);
                // A ratio of 1.25 means that the paint takes a quarter more time than its
                // necessary calls taken together.
                ratios[s].push_back(Median(paints) / sum);
                holds.push_back(std::string(kStateNames[s]) + " " + body.pszName + ": " + floor.Groups());
            }
        }
        std::printf("\nover the floor: each of ours painted into memory, median of %d, over the sum of the medians "
                    "of the calls its paint must make, each timed alone in the same runs\n",
                    kRuns);
        PrintTable(ratios, " %8.2f");
        std::printf("\nthe floors, microseconds\n");
        PrintTable(floors, " %8.0f");
        std::printf("\nwhat each floor holds\n");
        // The table is a flat list of name and description in turn, hence the step of two; the
        // null at its end stops the loop.
        for (const char* const* p = kFloorGroups; *p; p += 2)
            std::printf("  %-22s %s\n", p[0], p[1]);
        for (const std::string& line : holds)
            std::printf("  %s\n", line.c_str());
        std::fflush(stdout);
    }

private:
    // Expects one row per state and in it one value for each of the library's buttons, in the
    // order of m_bodies. pszFormat must take exactly one double and be 9 characters wide to stay
    // under the headings.
    void PrintTable(const std::vector<std::vector<double>>& rows, const char* pszFormat) const
    {
        std::printf("%-8s", "state");
        for (size_t i = 0; i < Ours(); ++i)
            std::printf(" %8s", m_bodies[i].pszName);
        std::printf("\n");
        for (int s = kNormal; s <= kFading; ++s) {
            std::printf("%-8s", kStateNames[s]);
            for (double v : rows[s])
                std::printf(pszFormat, v);
            std::printf("\n");
        }
    }

    HWND Child(const char* className, DWORD style)
    {
        // The place follows from how many bodies there are already, eight to a line: slot 9 lands
        // at x = 10 + 115 = 125 and y = 10 + 45 = 55. The new body must be added before the next
        // Child call, or two windows would overlap.
        const int slot = static_cast<int>(m_bodies.size());
        return CreateWindowExA(0, className, "Button", WS_CHILD | WS_VISIBLE | style, 10 + slot % 8 * (kCx + 15),
                               10 + slot / 8 * (kCy + 15), kCx, kCy, m_parent.m_hWnd, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
    }
    void AddCustom(const char* pszName, CZezuriZI2& button, Kind kind, CFont* pTitleFont = nullptr)
    {
        // The object is kept by address in m_bodies as its base class, so it has to live as long
        // as the bench; the members passed in here do.
        button.SubclassWindow(Child("ZzBenchWindow", 0));
        m_bodies.push_back({pszName, button.m_hWnd, &button, nullptr, kind, pTitleFont});
    }
    void AddOwnerDraw(const char* pszName, CZezuriZI& button, Kind kind, CFont* pTitleFont = nullptr)
    {
        // An owner-draw button asks its parent to draw it, and the parent is a framework window so
        // that the request is handed back to this object.
        button.SubclassWindow(Child("BUTTON", BS_OWNERDRAW));
        m_bodies.push_back({pszName, button.m_hWnd, nullptr, &button, kind, pTitleFont});
    }

    // No cross-fade runs but the one started in the fading state, held at
    // its middle frame; the pulse steps through its even phases.
    void Steady(int run)
    {
        // Sets every button of the library, not just the one about to be painted, so a neighbour
        // that repaints at the same time is held at the same frame.
        for (const Body& b : m_bodies) {
            if (b.pCustom)
                Steady(*b.pCustom, run);
            else if (b.pOwnerDraw)
                Steady(*b.pOwnerDraw, run);
        }
    }
    // A template because the two flavours are handled here as separate classes that have the
    // fields of the same names.
    template <class TButton> void Steady(TButton& button, int run)
    {
        // A fade can be held only when there is a snapshot to fade from. Without one the frame
        // count is 0, and the paint is left to start the fade from the hot state that Show has
        // set.
        button.m_nTransitionFrames = m_state == kFading && button.m_pTransitionBmp ? kMidFade : 0;
        button.m_nPulse = (run * 2) % kPulsePhases;
    }

    void PaintIntoMemory(const Body& body)
    {
        // Made anew for each paint and inside the measured time, for the system's buttons as for
        // the others, so it adds the same cost to all columns of the memory rows.
        CMemoryDC dc(m_screen, m_bitmap);
        PaintInto(body, dc.m_hDC);
    }
    static void PaintInto(const Body& body, HDC hdc)
    {
        if (body.pCustom) {
            ButtonPaint::Paint(*body.pCustom, hdc);
        } else if (body.pOwnerDraw) {
            // Cleared first; the rectangle, item state and action stay zero, and DrawItem receives
            // just the type, the window and the DC.
            DRAWITEMSTRUCT dis = {};
            dis.CtlType = ODT_BUTTON;
            dis.hwndItem = body.hwnd;
            dis.hDC = hdc;
            body.pOwnerDraw->DrawItem(&dis);
        } else {
            SendMessageA(body.hwnd, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(hdc), PRF_CLIENT);
        }
    }

    CWnd m_parent;
    CZezuriZI2 m_custom;
    CZezuriZI m_ownerDraw;
    CZezuriZI2_Image m_customImage;
    CZezuriZI_Image m_ownerDrawImage;
    CZezuriZI2_Task m_customTask;
    CZezuriZI_Task m_ownerDrawTask;
    CZezuriZI2_Menu m_customMenu;
    CZezuriZI_Menu m_ownerDrawMenu;
    // Holds pointers to the buttons above, and the order of its entries is the order of the
    // printed columns.
    std::vector<Body> m_bodies;
    HDC m_screen = nullptr;
    HBITMAP m_bitmap = nullptr;
    State m_state = kNormal;
};

// Where one paint of the plain custom control goes: each step of the
// pipeline, in its order and with the arguments it passes, made on the
// button itself and timed alone, the steps alternating in the same run.
// The hooks are timed whole (background, transition, content) and then the
// platform calls inside them.
void ReportSteps(CZezuriZI2& button, HDC screen, State state)
{
    const HWND hwnd = button.m_hWnd;
    const HWND parent = GetParent(hwnd);
    CRect rcClient;
    button.GetClientRect(&rcClient);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(CDC::FromHandle(screen), rcClient.Width(), rcClient.Height());
    // The bitmaps are declared before the contexts that use them, so the DC is gone when its
    // bitmap is deleted.
    CMemoryDC dc(screen, &bitmap);
    CBitmap other;
    other.CreateCompatibleBitmap(&dc, rcClient.Width(), rcClient.Height());
    // One paint before anything is read, so that m_nThemeState on the button is the state it shows
    // under the present cursor and focus.
    ButtonPaint::Paint(button, dc.m_hDC);
    const HTHEME theme = g_themeApi.OpenThemeData(hwnd, L"Button");
    const int nState = button.m_nThemeState;
    const UINT nFormat = ButtonPaint::TextFormat(button.GetStyle());
    CRect rcContent = rcClient;
    // Run once outside the timing for its result: rcContent starts as the client rectangle and is
    // passed for the hook to set, and the transition and content steps below use it.
    button.DrawThemedBackground(screen, &dc, theme, nState, &rcClient, &rcContent);
    const std::wstring label = L"Button";
    struct Step {
        const char* pszName;
        std::function<void()> fn;
    };
    // Names that begin with two spaces are parts or comparisons of the step above them, so the
    // column must not be added up. The functions capture locals by reference and may not be kept
    // beyond this call.
    const std::vector<Step> steps = {
        {"the off-screen face: kept DC and bitmap, clear, copy", [&] {
             CScratchLease buffer(&button.FaceBuffer(), dc.m_hDC, rcClient.Width(), rcClient.Height());
             CMemoryDC face(dc.m_hDC, rcClient, buffer);
         }},
        {"  the same with a new bitmap", [&] { CMemoryDC face(dc.m_hDC, rcClient); }},
        {"  CreateCompatibleDC + DeleteDC", [&] { DeleteDC(CreateCompatibleDC(dc.m_hDC)); }},
        {"  a device bitmap selected into a new DC and deselected", [&] {
             const HDC h = CreateCompatibleDC(dc.m_hDC);
             // This bitmap is not selected into any other DC, unlike the one behind dc, which
             // could not be selected here a second time.
             const HGDIOBJ old = SelectObject(h, other.m_hObject);
             SelectObject(h, old);
             DeleteDC(h);
         }},
        {"WM_CTLCOLORBTN to the parent", [&] {
             SendMessageA(parent, WM_CTLCOLORBTN, reinterpret_cast<WPARAM>(screen), reinterpret_cast<LPARAM>(hwnd));
         }},
        {"WM_QUERYUISTATE", [&] { button.SendMessage(WM_QUERYUISTATE); }},
        {"style, enabled, focus", [&] {
             button.GetStyle();
             button.IsWindowEnabled();
             GetFocus();
         }},
        {"HitTestCursor", [&] { button.HitTestCursor(); }},
        {"  GetCapture", [] { GetCapture(); }},
        {"  GetCursorPos", [] {
             POINT pt;
             GetCursorPos(&pt);
         }},
        {"  GetCursorInfo (the same point)", [] {
             CURSORINFO ci = {};
             // GetCursorInfo fails unless the size is filled in first, and a failed call would be
             // timed in place of a real one.
             ci.cbSize = sizeof ci;
             GetCursorInfo(&ci);
         }},
        {"  GetWindowRect", [&] {
             RECT rc;
             GetWindowRect(hwnd, &rc);
         }},
        {"  WindowFromPoint", [&] {
             RECT rc;
             // Asked for again within the step, so the printed time includes a GetWindowRect; take
             // the line above off to get WindowFromPoint alone.
             GetWindowRect(hwnd, &rc);
             WindowFromPoint(CPoint(rc.left + 5, rc.top + 5));
         }},
        {"theme on: IsAppThemed, IsThemeActive, HighContrastOn", [] {
             g_themeApi.IsAppThemed();
             g_themeApi.IsThemeActive();
             HighContrastOn();
         }},
        {"  OpenThemeData + CloseThemeData", [&] { g_themeApi.CloseThemeData(g_themeApi.OpenThemeData(hwnd, L"Button")); }},
        {"animation on: IsVistaOrLater, ClientAreaAnimationOn", [&] {
             button.IsVistaOrLater();
             ClientAreaAnimationOn();
         }},
        {"DrawThemedBackground hook", [&] {
             // The hook may change the rectangle it is given, so each run hands it a new copy; the
             // same holds for the transition step.
             CRect rc = rcClient;
             button.DrawThemedBackground(screen, &dc, theme, nState, &rcClient, &rc);
         }},
        {"  IsThemeBackgroundPartiallyTransparent", [&] {
             g_themeApi.IsThemeBackgroundPartiallyTransparent(theme, BP_PUSHBUTTON, nState);
         }},
        {"  DrawThemeParentBackground", [&] {
             RECT rc = rcClient;
             g_themeApi.DrawThemeParentBackground(hwnd, dc.m_hDC, &rc);
         }},
        {"  DrawThemeBackground", [&] {
             g_themeApi.DrawThemeBackground(theme, dc.m_hDC, BP_PUSHBUTTON, nState, &rcClient, nullptr);
         }},
        {"  GetThemeBackgroundContentRect", [&] {
             RECT rc;
             g_themeApi.GetThemeBackgroundContentRect(theme, dc.m_hDC, BP_PUSHBUTTON, nState, &rcClient, &rc);
         }},
        {"DrawTransition hook", [&] {
             CRect rc = rcContent;
             button.DrawTransition(screen, &dc, theme, nState, &rcClient, &rc);
         }},
        {"DrawButtonContent hook", [&] {
             button.DrawButtonContent(&dc, theme, 0, rcClient, rcContent, rcContent, nFormat, TRUE);
         }},
        {"  GetWindowText", [&] {
             CString str;
             button.GetWindowText(str);
         }},
        {"  DrawText, DT_CALCRECT", [&] {
             CRect rc = rcContent;
             dc.DrawText(CString("Button"), &rc, DT_CALCRECT | DT_SINGLELINE);
         }},
        {"  DrawThemeText", [&] {
             CRect rc = rcContent;
             g_themeApi.DrawThemeText(theme, dc.m_hDC, BP_PUSHBUTTON, nState, label.c_str(),
                                      static_cast<int>(label.size()), nFormat, 0, &rc);
         }},
        {"the whole paint", [&] { ButtonPaint::Paint(button, dc.m_hDC); }},
    };
    std::vector<std::vector<double>> times(steps.size());
    // Twice the usual number of samples, 302 after the warm-up. The steps alternate within a run,
    // so that a disturbance is spread over them.
    for (int run = 0; run < kWarmUp + 2 * kRuns; ++run)
        for (size_t i = 0; i < steps.size(); ++i) {
            // Fade off and the pulse set before each step, not once a run, since a step that
            // paints may have moved them; all steps of a run thus see the same phase.
            button.m_nTransitionFrames = 0;
            button.m_nPulse = run * 2 % kPulsePhases;
            const double start = Microseconds();
            steps[i].fn();
            GdiFlush();
            if (run >= kWarmUp)
                times[i].push_back(Microseconds() - start);
        }
    std::printf("\nSteps of a paint of ZI2 into memory, %s, median of %d, microseconds\n", kStateNames[state],
                2 * kRuns);
    for (size_t i = 0; i < steps.size(); ++i)
        std::printf("%-56s %8.1f\n", steps[i].pszName, Median(times[i]));
    // Must wait until the steps have run, as they draw with this handle.
    g_themeApi.CloseThemeData(theme);
}

}  // namespace

// "button_bench floors" prints the floor table alone.
int main(int argc, char** argv)
{
    Bench bench;
    // Any other argument is ignored and the full run is made.
    if (argc > 1 && std::string(argv[1]) == "floors") {
        bench.ReportFloors();
        return 0;
    }
    std::printf("Full paint of a %d x %d button, median of %d, microseconds; ratios of ours to the system's command "
                "link (link), and of the dearest of ours to its push button (push)\n",
                kCx, kCy, kRuns);
    bench.PrintHeader();
    for (State state : {kNormal, kHot, kPressed, kFocused, kPulsing, kDisabled, kFading}) {
        bench.Show(state);
        bench.Report(state);
    }
    bench.ReportFloors();
    // After the timing tables, as it changes the state of all the buttons again and again; the
    // loop below therefore sets its state and aims anew.
    bench.ReportHandles();
    for (State state : {kNormal, kPulsing}) {
        bench.Show(state);
        bench.Aim(bench.Custom().m_hWnd, state);
        ReportSteps(bench.Custom(), bench.Screen(), state);
    }
    return 0;
}
