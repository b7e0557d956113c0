// The paint pipeline and the base face hooks of both push-button flavours.
//
// CZezuriZI and CZezuriZI2 keep the same state in members of the same names
// but share no base class, so everything they draw alike is written here
// once, over the button type, and instantiated for both (buttonpaint.cpp).
// A flavour's paint handler calls Paint; its hooks call the functions of the
// same names. What differs between the flavours (where the pushed look, the
// focus and the label font come from, what makes the default look) is
// answered by overloads in buttonpaint.cpp.
#pragma once
#include <afxwin.h>
#include <uxtheme.h>

#include <string>

namespace ButtonPaint {

// The classic face's border and the focus rectangle's inset, in pixels at
// 96 DPI; the themed face's is one less, so this one frames the content of
// either.
const int kClassicInset = 4;

// --- the pipeline's decisions ---

// The push-button theme state to draw (PBS_NORMAL .. PBS_DEFAULTED).
int ThemeState(BOOL bEnabled, BOOL bPushed, BOOL bHot, BOOL bDefaultLook);
// Frames of 50 ms over which the look of nPrevState fades into nNewState.
int CrossFadeFrames(int nNewState, int nPrevState);
// The DrawText format of a button label, from the window style.
UINT TextFormat(DWORD dwStyle);
// The DrawFrameControl state of a classic face. bCheckedLook: a BS_PUSHLIKE
// button that is on, not being pressed.
UINT ClassicFrameState(BOOL bEnabled, BOOL bPushed, BOOL bCheckedLook);
// Alpha of the hot look over the default look at a pulse phase (0 to 40).
int PulseGlow(int nPulse);
// A label as shown: an accelerator marker replaced by the character it
// marks, "&&" one ampersand, a final lone ampersand dropped.
CString StripAccelerators(const CString& strText);
std::wstring StripAccelerators(const std::wstring& strText);

// --- the paint ---

// Draws the whole button onto hdcPaint over its client area, in one copy.
template <class TButton> void Paint(TButton& button, HDC hdcPaint);

// Frees what the paints keep: the cross-fade's snapshot and the off-screen
// face. The window dies, or what they were drawn under changed.
template <class TButton> void ReleasePaintObjects(TButton& button);

// --- the base hooks ---

CSize CalcTextSize(CDC* pDC, const CString& strText, CRect rcBounds, UINT nFormat);
// The button's own window text, given here as the ANSI code page has it, is
// drawn in its UTF-16 form, every character kept.
template <class TButton>
void DrawButtonText(TButton& button, CDC* pDC, HTHEME hTheme, UINT uiState, CRect rcText, UINT nFormat,
                    BOOL bEnabled, CString strText);
// The same for a label in UTF-16, which the ANSI form reaches widened.
template <class TButton>
void DrawButtonTextWide(TButton& button, CDC* pDC, HTHEME hTheme, UINT uiState, CRect rcText, UINT nFormat,
                        BOOL bEnabled, std::wstring strText);
template <class TButton>
void DrawButtonContent(TButton& button, CDC* pDC, HTHEME hTheme, UINT uiState, CRect rcClient, CRect rcContent,
                       CRect rcText, UINT nFormat, BOOL bEnabled);
template <class TButton>
void DrawThemedBackground(TButton& button, CDC* pDC, HTHEME hTheme, int nStateId, const RECT* prcClient,
                          RECT* prcContent);
// The inner rectangle of the theme's push button for nStateId over
// *prcClient, as DrawThemedBackground sets it.
void ThemeContentRect(HTHEME hTheme, HDC hdc, int nStateId, const RECT* prcClient, RECT* prcContent);
template <class TButton>
void DrawTransition(TButton& button, HDC hdcPaint, CDC* pDC, HTHEME hTheme, int nStateId, RECT* prcClient,
                    RECT* prcContent);
template <class TButton>
void DrawClassicBackground(TButton& button, CDC* pDC, BOOL bFocused, UINT nState, CRect rcClient,
                           RECT* prcContent);

}  // namespace ButtonPaint
