// CZezuriZI: the owner-draw push button, attached to a system "Button" window
// of type BS_OWNERDRAW. The system button keeps the capture, the pushed
// state, the keyboard and its own BN_CLICKED; this class adds hover
// tracking, its own check state, the default look, a copy of mouse clicks to
// m_hNotifyWnd, and paints in DrawItem (reflected WM_DRAWITEM).
//
// The owner of a button sets m_hNotifyWnd, m_bCustomBkColor with m_crBkColor
// and the margins directly.
#pragma once
#include <afxwin.h>
#include <uxtheme.h>

#include "alphablendapi.h"
#include "scratchbitmap.h"

class CZezuriZI : public CButton
{
    DECLARE_DYNAMIC(CZezuriZI)
public:
    CZezuriZI();
    ~CZezuriZI() override;

    // --- attributes ---
    CAlphaBlendApi m_alphaBlend;
    int m_nIsVista;            // IsVistaOrLater cache: -1 not asked, 0 no, 1 yes
    BOOL m_bTimerOn;           // timer 200 runs
    BOOL m_bAutoDelete;        // deletes itself after WM_NCDESTROY
    BOOL m_bHot;
    BOOL m_bDefault;
    int m_nMarginX;            // text insets, pixels
    int m_nMarginY;
    HWND m_hNotifyWnd;         // gets a copy of mouse clicks besides the parent
    int m_nThemeState;         // theme state of the last themed paint, -1 before it
    int m_nPulse;              // default-button pulse phase, 0 to 40
    int m_nCheck;
    CBitmap* m_pTransitionBmp; // owned: the previous look for the cross-fade
    int m_nTransitionFrames;   // cross-fade frames still to show
    int m_nTransitionStep;     // alpha per remaining frame
    BOOL m_bCustomBkColor;     // m_crBkColor chosen by the owner
    COLORREF m_crBkColor;
    HBRUSH m_hCtlBrush;        // the parent's WM_CTLCOLORBTN answer at the last paint, not owned

    // --- overridables ---
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    // in slot order, after CButton's
    virtual CSize CalcTextSize(CDC* pDC, CString strText, CRect rcBounds, UINT nFormat);
    virtual void DrawButtonText(CDC* pDC, HTHEME hTheme, UINT uiState, CRect rcClient, CRect rcContent,
                                CRect rcText, UINT nFormat, BOOL bEnabled, CString strText);
    virtual void DrawButtonContent(CDC* pDC, HTHEME hTheme, UINT uiState, CRect rcClient, CRect rcContent,
                                   CRect rcText, UINT nFormat, BOOL bEnabled);
    virtual void DrawThemedBackground(HDC hdcPaint, CDC* pDC, HTHEME hTheme, int nStateId, const RECT* prcClient,
                                      RECT* prcContent);
    virtual void DrawTransition(HDC hdcPaint, CDC* pDC, HTHEME hTheme, int nStateId, RECT* prcClient,
                                RECT* prcContent);
    virtual void DrawClassicBackground(HDC hdcPaint, CDC* pDC, BOOL bFocused, UINT nState, CRect rcClient,
                                       RECT* prcContent);
    virtual LRESULT OnUpdateUIState(WPARAM wParam, LPARAM lParam);

    // --- operations ---
    BOOL HitTestCursor();
    BOOL IsVistaOrLater();
    // The off-screen face, the one paint object kept between paints: it is
    // remade when the size or the pixel format it must have changes and is
    // cleared at every paint (private to the paint pipeline).
    CScratchBitmap& FaceBuffer() { return m_faceBuffer; }

protected:
    // --- message map and handlers ---
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnNcDestroy();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSysColorChange();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg UINT OnGetDlgCode();
    afx_msg LRESULT OnSetStyle(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetCheck(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetCheck(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSettingChange(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    CScratchBitmap m_faceBuffer;
};
