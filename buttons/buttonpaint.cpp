#include "buttonpaint.h"

#include <vsstyle.h>

#include <algorithm>
#include <new>

#include "buttonbehaviour.h"
#include "dpiscale.h"
#include "memorydc.h"
#include "scratchbitmap.h"
#include "themeapi.h"
#include "widetext.h"
#include "zezurizi.h"
#include "zezurizi2.h"

namespace ButtonPaint {

namespace {

const WCHAR kThemeClass[] = L"Button";
const int kFullCrossFadeAlpha = 250;
const int kOpaque = 255;
const int kPulsePhases = 41;

const int kAnyState = 0;

// --- tables ---

// The first state whose condition holds wins; PBS_NORMAL when none does.
// The conditions are, in this order: not enabled, pushed, hot, default look.
const int kThemeStateOrder[] = {PBS_DISABLED, PBS_PRESSED, PBS_HOT, PBS_DEFAULTED};
static_assert(sizeof kThemeStateOrder / sizeof kThemeStateOrder[0] == 4, "one state per condition");

struct CrossFade {
    int nNewState;
    int nPrevState;  // kAnyState matches every state
    int nFrames;
};

// First match wins. Leaving the hot look fades slowly (1 s), everything else
// within 100 to 200 ms.
const CrossFade kCrossFades[] = {
    {PBS_NORMAL, PBS_HOT, 20},
    {PBS_NORMAL, kAnyState, 4},
    {PBS_HOT, PBS_PRESSED, 4},
    {PBS_HOT, kAnyState, 2},
    {PBS_PRESSED, kAnyState, 2},
    {PBS_DEFAULTED, PBS_HOT, 20},
    {PBS_DEFAULTED, kAnyState, 2},
    {PBS_DISABLED, kAnyState, 4},
};
static_assert(sizeof kCrossFades / sizeof kCrossFades[0] == 8, "every new state has its rows");

struct StyleFormat {
    DWORD dwMask;
    DWORD dwStyle;
    UINT nFormat;
};

// Every row whose style bits match adds its format bits. No DT_WORDBREAK: a
// multi-line label breaks only at its line feeds.
const StyleFormat kTextFormats[] = {
    {BS_CENTER, BS_LEFT, DT_LEFT},
    {BS_CENTER, BS_RIGHT, DT_RIGHT},
    {BS_CENTER, 0, DT_CENTER},
    {BS_CENTER, BS_CENTER, DT_CENTER},
    {BS_VCENTER, BS_TOP, DT_TOP},
    {BS_VCENTER, BS_BOTTOM, DT_BOTTOM},
    {BS_VCENTER, 0, DT_VCENTER},
    {BS_VCENTER, BS_VCENTER, DT_VCENTER},
    {BS_MULTILINE, 0, DT_SINGLELINE},
};
static_assert(sizeof kTextFormats / sizeof kTextFormats[0] == 9, "four horizontal, four vertical, one line rule");

// The integer part of phase x 12.5 up to phase 19, then 500 minus it: the
// glow rises over 1 s and falls back over the next.
const int kPulseGlow[] = {
    0,   12,  25,  37,  50,  62,  75,  87,  100, 112, 125, 137, 150, 162, 175, 187, 200, 212, 225, 237, 250,
    238, 225, 213, 200, 188, 175, 163, 150, 138, 125, 113, 100, 88,  75,  63,  50,  38,  25,  13,  0,
};
static_assert(sizeof kPulseGlow / sizeof kPulseGlow[0] == kPulsePhases, "one value per pulse phase");

// --- what differs between the flavours ---

// The owner-draw button's pressed state, focus and font are the system
// button's.
BOOL PushedLook(CZezuriZI& button) { return (button.SendMessage(BM_GETSTATE) & BST_PUSHED) != 0; }
BOOL PushedLook(CZezuriZI2& button) { return button.m_nPushed != 0; }
BOOL Focused(CZezuriZI& button) { return ::GetFocus() == button.m_hWnd; }
BOOL Focused(CZezuriZI2& button) { return button.m_bFocused; }
// The custom control shows its focus with the default look as well.
BOOL DefaultLook(CZezuriZI& button) { return button.m_bDefault; }
BOOL DefaultLook(CZezuriZI2& button) { return button.m_bDefault || button.m_bFocused; }
void ForgetPress(CZezuriZI&) {}
void ForgetPress(CZezuriZI2& button)
{
    button.m_nPushed = 0;
    button.m_nPressMode = 0;
}
HFONT LabelFont(CZezuriZI& button) { return reinterpret_cast<HFONT>(button.SendMessage(WM_GETFONT)); }
HFONT LabelFont(CZezuriZI2& button) { return button.m_hFont; }

// --- helpers ---

// Selects an object for the span of a scope. Nothing is selected (and so
// nothing restored) for a NULL handle: the DC's own object then stays.
class CSelection
{
public:
    CSelection(CDC* pDC, HGDIOBJ hObject) : m_pDC(pDC), m_hOld(hObject ? pDC->SelectObject(hObject) : NULL) {}
    ~CSelection()
    {
        if (m_hOld)
            m_pDC->SelectObject(m_hOld);
    }
    CSelection(const CSelection&) = delete;
    CSelection& operator=(const CSelection&) = delete;

private:
    CDC* m_pDC;
    HGDIOBJ m_hOld;
};

// A 32-bit snapshot bitmap. A DIB section rather than a device bitmap, so it
// can be selected into a DC compatible with a display of any depth.
HBITMAP CreateSnapshotBitmap(int cx, int cy)
{
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof bmi.bmiHeader;
    bmi.bmiHeader.biWidth = cx;
    bmi.bmiHeader.biHeight = -cy;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = BI_RGB;
    void* pvBits = NULL;
    return ::CreateDIBSection(NULL, &bmi, DIB_RGB_COLORS, &pvBits, NULL, 0);
}

// Texts reach DrawText in UTF-16, so that a label the ANSI code page cannot
// hold shows; an ANSI label is converted as DrawTextA would convert it.
int DrawTextWide(CDC* pDC, const std::wstring& strText, RECT* prc, UINT nFormat)
{
    return ::DrawTextW(pDC->m_hDC, strText.c_str(), static_cast<int>(strText.size()), prc, nFormat);
}

void DrawThemeLabel(CDC* pDC, HTHEME hTheme, int nThemeState, const std::wstring& strText, UINT nFormat, CRect rcText)
{
    g_themeApi.DrawThemeText(hTheme, pDC->m_hDC, BP_PUSHBUTTON, nThemeState, strText.c_str(),
                             static_cast<int>(strText.size()), nFormat, 0, &rcText);
}

// The classic label: embossed when disabled, the highlight one pixel down and
// right under the shadow.
void DrawClassicLabel(CDC* pDC, COLORREF crBkColor, const std::wstring& strText, UINT nFormat, CRect rcText,
                      BOOL bEnabled)
{
    pDC->SetBkColor(crBkColor);
    if (bEnabled) {
        pDC->SetTextColor(::GetSysColor(COLOR_BTNTEXT));
        DrawTextWide(pDC, strText, &rcText, nFormat);
        return;
    }
    CRect rcHighlight = rcText;
    rcHighlight.OffsetRect(1, 1);
    pDC->SetTextColor(::GetSysColor(COLOR_BTNHIGHLIGHT));
    DrawTextWide(pDC, strText, &rcHighlight, nFormat);
    pDC->SetTextColor(::GetSysColor(COLOR_BTNSHADOW));
    DrawTextWide(pDC, strText, &rcText, nFormat);
}

// Draws the look of nPrevState into a new snapshot and schedules its fade
// into the look that this paint draws.
template <class TButton>
void StartCrossFade(TButton& button, HDC hdcPaint, HTHEME hTheme, int nPrevState, RECT* prcClient,
                    RECT* prcContent)
{
    CBitmap* pSnapshot = new (std::nothrow) CBitmap;
    if (!pSnapshot)
        return;
    pSnapshot->Attach(
        CreateSnapshotBitmap(prcClient->right - prcClient->left, prcClient->bottom - prcClient->top));
    {
        CMemoryDC snapshotDC(hdcPaint, pSnapshot);
        button.DrawThemedBackground(hdcPaint, &snapshotDC, hTheme, nPrevState, prcClient, prcContent);
        button.DrawTransition(hdcPaint, &snapshotDC, hTheme, nPrevState, prcClient, prcContent);
    }
    delete button.m_pTransitionBmp;
    button.m_pTransitionBmp = pSnapshot;
    button.m_nTransitionFrames = CrossFadeFrames(button.m_nThemeState, nPrevState);
    button.m_nTransitionStep = kFullCrossFadeAlpha / button.m_nTransitionFrames;
}

// The default button breathes between its default look and its hot look,
// inside its content area.
template <class TButton>
void DrawPulse(TButton& button, HDC hdcPaint, CDC* pDC, HTHEME hTheme, RECT* prcClient, const RECT* prcContent)
{
    const CRect rcClient = *prcClient;
    CBitmap glow;
    glow.Attach(CreateCompatibleDib(hdcPaint, rcClient.Width(), rcClient.Height()));
    CMemoryDC glowDC(pDC->m_hDC, &glow);
    const CAlphaBlendApi& blend = button.m_alphaBlend;
    blend.BlendRect(glowDC.m_hDC, rcClient, pDC->m_hDC, rcClient, kOpaque);

    const int nGlow = PulseGlow(button.m_nPulse);
    CRect rcOuter = *prcContent;
    rcOuter.InflateRect(1, 1);
    blend.BlendRect(pDC->m_hDC, *prcContent, glowDC.m_hDC, rcOuter, nGlow / 2);

    RECT rcScratch = *prcContent;
    button.DrawThemedBackground(hdcPaint, &glowDC, hTheme, PBS_HOT, prcClient, &rcScratch);
    CRect rcInner = *prcContent;
    rcInner.DeflateRect(1, 1);
    blend.BlendRect(pDC->m_hDC, rcInner, glowDC.m_hDC, rcInner, nGlow);
}

// The marker rule of StripAccelerators, for an ANSI and a UTF-16 label.
template <class TString>
TString StripMarkers(const TString& strText, int nLength)
{
    TString strOut;
    BOOL bMarker = FALSE;
    for (int i = 0; i < nLength; ++i) {
        const auto ch = strText[i];
        if (ch == '&' && !bMarker) {
            bMarker = TRUE;
            continue;
        }
        strOut += ch;
        bMarker = FALSE;
    }
    return strOut;
}

}  // namespace

int ThemeState(BOOL bEnabled, BOOL bPushed, BOOL bHot, BOOL bDefaultLook)
{
    const BOOL conditions[] = {!bEnabled, bPushed, bHot, bDefaultLook};
    static_assert(sizeof conditions / sizeof conditions[0] == sizeof kThemeStateOrder / sizeof kThemeStateOrder[0],
                  "one condition per state");
    for (size_t i = 0; i < sizeof conditions / sizeof conditions[0]; ++i)
        if (conditions[i])
            return kThemeStateOrder[i];
    return PBS_NORMAL;
}

int CrossFadeFrames(int nNewState, int nPrevState)
{
    for (const CrossFade& fade : kCrossFades)
        if (fade.nNewState == nNewState && (fade.nPrevState == kAnyState || fade.nPrevState == nPrevState))
            return fade.nFrames;
    // Not reached: every state ThemeState chooses has a row for any other.
    return 2;
}

UINT TextFormat(DWORD dwStyle)
{
    UINT nFormat = 0;
    for (const StyleFormat& row : kTextFormats)
        if ((dwStyle & row.dwMask) == row.dwStyle)
            nFormat |= row.nFormat;
    return nFormat;
}

UINT ClassicFrameState(BOOL bEnabled, BOOL bPushed, BOOL bCheckedLook)
{
    UINT nState = DFCS_BUTTONPUSH;
    if (!bEnabled)
        nState |= DFCS_INACTIVE;
    else if (bPushed)
        nState |= DFCS_PUSHED;
    if (bCheckedLook)
        nState |= DFCS_CHECKED;
    return nState;
}

int PulseGlow(int nPulse)
{
    return nPulse >= 0 && nPulse < kPulsePhases ? kPulseGlow[nPulse] : 0;
}

template <class TButton> void ReleasePaintObjects(TButton& button)
{
    delete button.m_pTransitionBmp;
    button.m_pTransitionBmp = NULL;
    button.FaceBuffer().Free();
}

template <class TButton> void Paint(TButton& button, HDC hdcPaint)
{
    CRect rcClient;
    button.GetClientRect(&rcClient);
    CScratchLease buffer(&button.FaceBuffer(), hdcPaint, rcClient.Width(), rcClient.Height());
    CMemoryDC dc(hdcPaint, rcClient, buffer);
    CRect rcContent = rcClient;
    const COLORREF crFocusBk = button.m_crBkColor;

    button.m_hCtlBrush = NULL;
    if (HWND hParent = ::GetParent(button.m_hWnd))
        button.m_hCtlBrush = reinterpret_cast<HBRUSH>(::SendMessageA(
            hParent, WM_CTLCOLORBTN, reinterpret_cast<WPARAM>(hdcPaint), reinterpret_cast<LPARAM>(button.m_hWnd)));
    const LRESULT lUiState = button.SendMessage(WM_QUERYUISTATE);
    const UINT uiState = lUiState < 0 ? 0 : static_cast<UINT>(lUiState);

    BOOL bPushedLook = PushedLook(button);
    const DWORD dwStyle = button.GetStyle();
    button.m_bHot = button.HitTestCursor();
    const BOOL bFocused = Focused(button);
    const BOOL bPushLikeOn = (dwStyle & BS_PUSHLIKE) && button.m_nCheck != 0;
    BOOL bPushed = bPushedLook || bPushLikeOn;
    const BOOL bEnabled = button.IsWindowEnabled();
    if (!bEnabled) {
        // Paint changes state here on purpose: a disabled button drops its
        // press and its default and hot looks for good.
        bPushed = bPushedLook = FALSE;
        button.m_bDefault = FALSE;
        button.m_bHot = FALSE;
        ForgetPress(button);
    }

    HTHEME hTheme = NULL;
    if (g_themeApi.IsAppThemed() && g_themeApi.IsThemeActive() && !HighContrastOn())
        hTheme = g_themeApi.OpenThemeData(button.m_hWnd, kThemeClass);

    CRect rcText;
    if (hTheme) {
        int nPrevState = button.m_nThemeState;
        button.m_nThemeState = ThemeState(bEnabled, bPushed, button.m_bHot, DefaultLook(button));
        if (nPrevState < 0)
            nPrevState = button.m_nThemeState;
        if (button.IsVistaOrLater() && ClientAreaAnimationOn() && button.m_nThemeState != nPrevState)
            StartCrossFade(button, hdcPaint, hTheme, nPrevState, &rcClient, &rcContent);
        button.DrawThemedBackground(hdcPaint, &dc, hTheme, button.m_nThemeState, &rcClient, &rcContent);
        button.DrawTransition(hdcPaint, &dc, hTheme, button.m_nThemeState, &rcClient, &rcContent);
        rcText = rcContent;
    } else {
        const UINT nState = ClassicFrameState(bEnabled, bPushed, !bPushedLook && bPushLikeOn);
        button.DrawClassicBackground(hdcPaint, &dc, bFocused, nState, rcClient, &rcContent);
        rcText = rcContent;
        if (bPushedLook)
            rcText.OffsetRect(1, 1);
        rcText.top -= 1;
    }
    rcText.DeflateRect(button.m_nMarginX, button.m_nMarginY);
    button.DrawButtonContent(&dc, hTheme, uiState, rcClient, rcContent, rcText, TextFormat(dwStyle), bEnabled);

    if (!(uiState & UISF_HIDEFOCUS) && bFocused) {
        dc.SetBkColor(crFocusBk);
        CRect rcFocus = rcClient;
        rcFocus.DeflateRect(ScaleToDpi(kClassicInset), ScaleToDpi(kClassicInset));
        if (hTheme)
            rcFocus = rcContent;
        dc.DrawFocusRect(&rcFocus);
    }
    if (hTheme)
        g_themeApi.CloseThemeData(hTheme);
}

CString StripAccelerators(const CString& strText) { return StripMarkers(strText, strText.GetLength()); }

std::wstring StripAccelerators(const std::wstring& strText)
{
    return StripMarkers(strText, static_cast<int>(strText.size()));
}

CSize CalcTextSize(CDC* pDC, const CString& strText, CRect rcBounds, UINT nFormat)
{
    const CString strLabel = StripAccelerators(strText);
    if (strLabel.IsEmpty())
        return CSize(0, 0);
    if (strLabel.Find('\n') < 0 || (nFormat & DT_SINGLELINE))
        return pDC->GetTextExtent(strLabel);
    int cx = 0;
    for (int nStart = 0; nStart <= strLabel.GetLength();) {
        int nEnd = strLabel.Find('\n', nStart);
        if (nEnd < 0)
            nEnd = strLabel.GetLength();
        if (nEnd > nStart) {
            const CSize line = pDC->GetTextExtent(strLabel.Mid(nStart, nEnd - nStart));
            if (line.cx > cx)
                cx = line.cx;
        }
        nStart = nEnd + 1;
    }
    pDC->DrawText(strLabel, &rcBounds, DT_CALCRECT);
    return CSize(cx, rcBounds.Height());
}

template <class TButton>
void DrawButtonText(TButton& button, CDC* pDC, HTHEME hTheme, UINT uiState, CRect rcText, UINT nFormat,
                    BOOL bEnabled, CString strText)
{
    DrawButtonTextWide(button, pDC, hTheme, uiState, rcText, nFormat, bEnabled,
                       WidenAsWindowText(button.m_hWnd, strText));
}

template <class TButton>
void DrawButtonTextWide(TButton& button, CDC* pDC, HTHEME hTheme, UINT uiState, CRect rcText, UINT nFormat,
                        BOOL bEnabled, std::wstring strText)
{
    const int nOldBkMode = pDC->SetBkMode(TRANSPARENT);

    // DT_VCENTER and DT_BOTTOM work on single lines only, so the label is
    // placed here for every label.
    CRect rcMeasure = rcText;
    DrawTextWide(pDC, strText, &rcMeasure, DT_CALCRECT | (nFormat & DT_SINGLELINE));
    const int cyText = rcMeasure.Height();
    if (nFormat & DT_VCENTER) {
        rcText.top += (rcText.Height() - cyText) / 2;
        nFormat &= ~DT_VCENTER;
    }
    if (nFormat & DT_BOTTOM) {
        rcText.top = rcText.bottom - cyText;
        nFormat &= ~DT_BOTTOM;
    }
    if (nFormat & DT_SINGLELINE)
        std::replace(strText.begin(), strText.end(), L'\n', L' ');
    if (uiState & UISF_HIDEACCEL)
        nFormat |= DT_HIDEPREFIX;

    if (hTheme) {
        if (!strText.empty())
            DrawThemeLabel(pDC, hTheme, button.m_nThemeState, strText, nFormat, rcText);
    } else {
        DrawClassicLabel(pDC, button.m_crBkColor, strText, nFormat, rcText, bEnabled);
    }
    pDC->SetBkMode(nOldBkMode);
}

template <class TButton>
void DrawButtonContent(TButton& button, CDC* pDC, HTHEME hTheme, UINT uiState, CRect rcClient, CRect rcContent,
                       CRect rcText, UINT nFormat, BOOL bEnabled)
{
    CString strText;
    button.GetWindowText(strText);
    CSelection font(pDC, LabelFont(button));
    button.DrawButtonText(pDC, hTheme, uiState, rcClient, rcContent, rcText, nFormat, bEnabled, strText);
}

template <class TButton>
void DrawThemedBackground(TButton& button, CDC* pDC, HTHEME hTheme, int nStateId, const RECT* prcClient,
                          RECT* prcContent)
{
    if (g_themeApi.IsThemeBackgroundPartiallyTransparent(hTheme, BP_PUSHBUTTON, nStateId)) {
        RECT rcParent = *prcClient;
        g_themeApi.DrawThemeParentBackground(button.m_hWnd, pDC->m_hDC, &rcParent);
    }
    g_themeApi.DrawThemeBackground(hTheme, pDC->m_hDC, BP_PUSHBUTTON, nStateId, prcClient, NULL);
    ThemeContentRect(hTheme, pDC->m_hDC, nStateId, prcClient, prcContent);
}

void ThemeContentRect(HTHEME hTheme, HDC hdc, int nStateId, const RECT* prcClient, RECT* prcContent)
{
    *prcContent = *prcClient;
    g_themeApi.GetThemeBackgroundContentRect(hTheme, hdc, BP_PUSHBUTTON, nStateId, prcContent, prcContent);
}

template <class TButton>
void DrawTransition(TButton& button, HDC hdcPaint, CDC* pDC, HTHEME hTheme, int nStateId, RECT* prcClient,
                    RECT* prcContent)
{
    if (!button.IsVistaOrLater() || !ClientAreaAnimationOn())
        return;
    if (button.m_nTransitionFrames > 0) {
        // The old look fades out over the new one as the timer counts the
        // frames down.
        CMemoryDC snapshotDC(hdcPaint, button.m_pTransitionBmp);
        button.m_alphaBlend.BlendRect(pDC->m_hDC, *prcClient, snapshotDC.m_hDC, *prcClient,
                                      button.m_nTransitionStep * button.m_nTransitionFrames);
        // A pulse after a cross-fade starts from its dark end.
        button.m_nPulse = 0;
        return;
    }
    if (nStateId == PBS_DEFAULTED)
        DrawPulse(button, hdcPaint, pDC, hTheme, prcClient, prcContent);
}

template <class TButton>
void DrawClassicBackground(TButton& button, CDC* pDC, BOOL bFocused, UINT nState, CRect rcClient,
                           RECT* prcContent)
{
    CRect rcFrame = *prcContent;
    if (button.m_bCustomBkColor || !button.m_hCtlBrush)
        pDC->FillSolidRect(prcContent, button.m_crBkColor);
    else
        ::FillRect(pDC->m_hDC, prcContent, button.m_hCtlBrush);
    if (bFocused && !(nState & DFCS_PUSHED))
        rcFrame.DeflateRect(1, 1);
    ::DrawFrameControl(pDC->m_hDC, &rcFrame, DFC_BUTTON, nState);
    // The classic focused or default push button: a one-pixel frame around
    // the whole button; when pushed, it replaces the frame control's outer ring.
    if (bFocused)
        pDC->Draw3dRect(&rcClient, ::GetSysColor(COLOR_BTNTEXT), ::GetSysColor(COLOR_BTNTEXT));
    ::InflateRect(prcContent, -ScaleToDpi(kClassicInset), -ScaleToDpi(kClassicInset));
}

#define ZZ_BUTTON_PAINT_FOR(TButton)                                                                            \
    template void Paint(TButton&, HDC);                                                                         \
    template void ReleasePaintObjects(TButton&);                                                                \
    template void DrawButtonText(TButton&, CDC*, HTHEME, UINT, CRect, UINT, BOOL, CString);                     \
    template void DrawButtonTextWide(TButton&, CDC*, HTHEME, UINT, CRect, UINT, BOOL, std::wstring);            \
    template void DrawButtonContent(TButton&, CDC*, HTHEME, UINT, CRect, CRect, CRect, UINT, BOOL);             \
    template void DrawThemedBackground(TButton&, CDC*, HTHEME, int, const RECT*, RECT*);                        \
    template void DrawTransition(TButton&, HDC, CDC*, HTHEME, int, RECT*, RECT*);                               \
    template void DrawClassicBackground(TButton&, CDC*, BOOL, UINT, CRect, RECT*);

ZZ_BUTTON_PAINT_FOR(CZezuriZI)
ZZ_BUTTON_PAINT_FOR(CZezuriZI2)

}  // namespace ButtonPaint
