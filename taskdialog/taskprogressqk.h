// CTaskProgressQK: the progress bar of a task dialog where the system's
// progress class answers nothing (Wine's common controls of version 5 here
// make windows of the class that neither draw nor answer). It takes over
// such a window and answers the progress messages the task dialog sends as
// the version 6 bar does: the previous range, position and state, positions
// kept inside the range, and a marquee that moves while switched on.
#pragma once

#include <afxwin.h>

class CTaskProgressQK : public CWnd {
public:
    CTaskProgressQK();

    // Whether the system's bar in hWnd answers its messages.
    static BOOL Answers(HWND hWnd);

protected:
    afx_msg LRESULT OnSetRange(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetRange32(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetRange(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetPos(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetPos(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetState(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetState(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetMarquee(WPARAM wParam, LPARAM lParam);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    int m_nLow;
    int m_nHigh;
    int m_nPos;
    int m_nState;
    int m_nMarqueeStep;  // where the marquee's block stands, in steps

    LRESULT SetRange(int nLow, int nHigh);
    void Draw(CDC* pDC, const CRect& rc) const;
};
