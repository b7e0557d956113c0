// CZezuriZI2: the custom-control push button. It does all of its input
// handling itself and paints in WM_PAINT. It is created from a dialog
// template through its window class "CZezuriZI2" (the object is then made on
// the heap and deletes itself after WM_NCDESTROY) or attached to an existing
// window (DDX_Control, SubclassWindow), when its declarer owns it.
//
// The owner of a button sets m_hNotifyWnd, m_bCustomBkColor with m_crBkColor
// and the margins directly.
#pragma once
#include <afxwin.h>
#include <uxtheme.h>

#include "alphablendapi.h"
#include "scratchbitmap.h"

class CZezuriZI2 : public CWnd
{
    DECLARE_DYNAMIC(CZezuriZI2)
public:
    CZezuriZI2();
    ~CZezuriZI2() override;

    // --- attributes ---
    CAlphaBlendApi m_alphaBlend;
    int m_nIsVista;            // IsVistaOrLater cache: -1 not asked, 0 no, 1 yes
    BOOL m_bTimerOn;           // timer 200 runs
    BOOL m_bAutoDelete;        // deletes itself after WM_NCDESTROY
    int m_nPressMode;          // 0 idle, 1 mouse, 2 double-click, 3 space bar
    BOOL m_bFocused;
    int m_nPushed;             // pushed look: press mode, or the hit test while pressed
    BOOL m_bHot;
    BOOL m_bDefault;
    int m_nMarginX;            // text insets, pixels
    int m_nMarginY;
    HWND m_hNotifyWnd;         // click notifications go here instead of the parent
    HFONT m_hFont;             // label font, not owned
    int m_nThemeState;         // theme state of the last themed paint, -1 before it
    int m_nPulse;              // default-button pulse phase, 0 to 40
    int m_nCheck;
    CBitmap* m_pTransitionBmp; // owned: the previous look for the cross-fade
    int m_nTransitionFrames;   // cross-fade frames still to show
    int m_nTransitionStep;     // alpha per remaining frame
    BOOL m_bCustomBkColor;     // m_crBkColor chosen by the owner
    COLORREF m_crBkColor;
    HBRUSH m_hCtlBrush;        // the parent's WM_CTLCOLORBTN answer at the last paint, not owned
    DWORD m_dwReaderState;     // the MSAA state last announced to screen readers

    // --- overridables, in slot order ---
    virtual CSize CalcTextSize(CDC* pDC, CString strText, CRect rcBounds, UINT nFormat);
    virtual void BeginPress(int nPressMode);
    virtual void EndPress(BOOL bNotify);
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
    virtual LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    virtual LRESULT OnUpdateUIState(WPARAM wParam, LPARAM lParam);

    // --- operations ---
    BOOL HitTestCursor();
    BOOL IsVistaOrLater();
    // The off-screen face, the one paint object kept between paints: it is
    // remade when the size or the pixel format it must have changes and is
    // cleared at every paint (private to the paint pipeline).
    CScratchBitmap& FaceBuffer() { return m_faceBuffer; }

protected:
    // Ends a press without a click and redraws.
    void CancelPress();

    // --- message map and handlers ---
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnNcDestroy();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnEnable(BOOL bEnable);
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    afx_msg void OnSysColorChange();
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg UINT OnGetDlgCode();
    afx_msg LRESULT OnSetStyle(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetCheck(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetCheck(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetObject(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSettingChange(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnClick(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    BOOL NotifyFocus(WORD nCode);
    // Tells screen readers of a change of state since the last time.
    void AnnounceState();

    CScratchBitmap m_faceBuffer;
};
