// CZezuriZI2_Menu: the custom-control push button that drops down a popup
// menu on every press (there is no split area). Its label is followed by a
// small downward triangle; the menu opens centred under the button and the
// picked item reaches the owner window (m_hNotifyWnd, else the parent) as a
// menu WM_COMMAND. Created from a dialog template through the window class
// "CZezuriZI2_Menu", or attached to an existing window.
//
// The owner sets m_nMenuId and fills m_astrItems and m_awItemIds (index for
// index) directly; they are read at every press.
#pragma once
#include "zezurizi2.h"

class CZezuriZI2_Menu : public CZezuriZI2
{
    DECLARE_DYNAMIC(CZezuriZI2_Menu)
public:
    CZezuriZI2_Menu();

    // --- attributes ---
    int m_nMenuId;            // menu resource whose first popup is the drop-down; -1: none
    CStringArray m_astrItems; // texts of items appended to the drop-down
    CWordArray m_awItemIds;   // their command ids
    BOOL m_bMenuShown;        // the drop-down is being tracked

    // --- overridables ---
    void BeginPress(int nPressMode) override;
    void DrawButtonContent(CDC* pDC, HTHEME hTheme, UINT uiState, CRect rcClient, CRect rcContent, CRect rcText,
                           UINT nFormat, BOOL bEnabled) override;
    // in slot order, after CZezuriZI2's
    virtual void UpdateMenuUI(CMenu* pPopup, UINT nIndex, BOOL bSysMenu);
    virtual void DrawArrow(CDC* pDC, RECT rc, COLORREF crColor);
    virtual void ResetPress();

protected:
    // --- message map and handlers ---
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg LRESULT OnClick(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
