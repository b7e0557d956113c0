// What the two push-button flavours do alike. They share no base class (one
// derives from CButton, the other from CWnd), so both call these.
#pragma once
#include <afxwin.h>

// The tracking timer: polls the cursor for the hot look and steps the
// cross-fades and the default-button pulse. Runs from the first paint to
// WM_DESTROY.
const UINT_PTR kTrackTimerId = 200;
const UINT kTrackTimerMs = 50;

// Starts the tracking timer once. The flag is set before asking, so a timer
// the system refuses is not asked for again.
void StartTrackTimer(HWND hWnd, BOOL* pbTimerOn);
// Stops it if it runs.
void StopTrackTimer(HWND hWnd, BOOL* pbTimerOn);

// TRUE when the cursor is over the button hWnd and no other window holds the
// capture. A disabled button, which WindowFromPoint skips, still counts when
// its parent finds it under the cursor.
BOOL CursorOverButton(HWND hWnd);
// Windows NT 6.0 (Vista) or later; *pnCache (-1 not asked yet, 0, 1) keeps
// the answer, a failed question counting as an earlier system.
BOOL IsVistaOrLaterCached(int* pnCache);
// The user's display settings, asked at each use: with client-area
// animation off no cross-fade or pulse runs; with high contrast on every
// face is the classic one in the system colours. A system that cannot say
// (SPI_GETCLIENTAREAANIMATION is Vista's) counts as animating, without
// high contrast.
BOOL ClientAreaAnimationOn();
BOOL HighContrastOn();
// Test seam: while forced, HighContrastOn answers TRUE without asking.
void ForceHighContrast(bool bForce);
// One timer tick of the animations: a cross-fade frame counted down, else on
// a defaulted look the pulse phase stepped through 0 to 40. TRUE when the
// button is to be repainted. Nothing runs with client-area animation off.
BOOL StepAnimation(int* pnTransitionFrames, int nThemeState, int* pnPulse);

// The tracking timer's step that both flavours and the menu variant run at
// every tick, whatever its id: the hot look polled (repainted on a change),
// then from Vista on a cross-fade frame counted down or the pulse stepped.
template <class TButton>
void StepTrackTimer(TButton* pButton)
{
    const BOOL bHot = pButton->HitTestCursor();
    if (bHot != pButton->m_bHot) {
        pButton->m_bHot = bHot;
        pButton->Invalidate();
    }
    if (pButton->IsVistaOrLater() &&
        StepAnimation(&pButton->m_nTransitionFrames, pButton->m_nThemeState, &pButton->m_nPulse))
        pButton->Invalidate();
}

// The dialog manager's protocol: the push-button codes of WM_GETDLGCODE, and
// BM_SETSTYLE, whose asked style tells the default look while the type
// passed on stays owner-drawn.
UINT PushButtonDlgCode(BOOL bEnabled, BOOL bDefault);
// WM_GETDLGCODE's lParam, the message the dialog manager is about to handle
// (or 0): TRUE for a keyboard message of Enter. A button that handles Enter
// itself asks for those with DLGC_WANTALLKEYS, else the dialog manager keeps
// them.
BOOL IsEnterKeyMessage(LPARAM lParam);
BOOL IsDefaultStyle(WPARAM wStyle);
WPARAM OwnerDrawStyle(WPARAM wStyle);

// The check state after a click over the button: a push-like button toggles
// between 0 and 1, any other returns to 0.
int CheckAfterClick(DWORD dwStyle, int nCheck);

// Whether pWnd is still attached to hWnd. A receiver of a notification may
// destroy the button, and a self-deleting object with it: afterwards the
// sender touches neither unless this answers TRUE. pWnd is only compared.
BOOL IsStillAttached(HWND hWnd, const CWnd* pWnd);
// Sends hTarget the WM_COMMAND notification nCode of pWnd's window; answers
// IsStillAttached afterwards.
BOOL SendNotification(CWnd* pWnd, HWND hTarget, WORD nCode);
