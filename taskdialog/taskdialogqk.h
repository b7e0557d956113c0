// CTaskDialogQK: a task dialog written as a dialog template in memory and
// run modally; DoModal answers the id of the button pressed.
#pragma once

#include <afxwin.h>
#include <commctrl.h>

#include "staticqk_image.h"
#include "staticqk_link.h"
#include "staticqk_text.h"

// The global-memory calls of the template writer, replaceable so that tests
// can make them fail.
struct TaskDialogMemoryCalls {
    HGLOBAL(WINAPI* pfnAlloc)(UINT uFlags, SIZE_T dwBytes);
    LPVOID(WINAPI* pfnLock)(HGLOBAL hMem);
    BOOL(WINAPI* pfnUnlock)(HGLOBAL hMem);
    HGLOBAL(WINAPI* pfnFree)(HGLOBAL hMem);
};
extern TaskDialogMemoryCalls g_taskDialogMemory;

// The title a task dialog takes from its executable's path: the file name
// without directory, cut at its first '.'. Works in place on pszPath, a
// buffer of at least 256 characters holding nLength characters (a longer
// path counts as its first 255). Returns null when nLength is 0.
LPTSTR TaskDialogTitleFromPath(LPTSTR pszPath, int nLength);

// The colour of a task dialog's upper area: 0.7 of the window colour and 0.3
// of the button face, per channel, truncated.
COLORREF TaskDialogUpperColor(COLORREF crWindow, COLORREF crFace);

// The scales of the instruction's and the content's fonts beside the
// dialog's.
const double kTaskDialogInstructionFontScale = 1.6;
const double kTaskDialogContentFontScale = 1.2;

class CTaskDialogQK : public CDialog {
public:
    CTaskDialogQK(CWnd* pParent, HINSTANCE hInstance, LPCTSTR pszWindowTitle,
                  LPCTSTR pszMainInstruction, LPCTSTR pszContent, int nCommonButtons,
                  LPCTSTR pszIcon);
    CTaskDialogQK(UINT nIDTemplate, CWnd* pParent);
    virtual ~CTaskDialogQK();

    // The template writer. AppendBytes answers n zeroed bytes at the end of
    // the template, valid until the next call that may grow the buffer, or
    // null once the writer has no buffer.
    BYTE* AppendBytes(int n);
    void AlignToDword();
    void AppendString(LPCTSTR psz);
    WORD* AppendItem(WORD wClass, DWORD dwStyle, DWORD dwExStyle, short x, short y, short cx,
                     short cy, WORD wID);

    // The control whose window marks the lower edge of the upper area (-1:
    // none); hidden at once when the dialog exists.
    void SetSeparatorID(int nID);

    // EnumChildWindows callback: moves a window whose top is at or below a
    // screen line down. lParam points to {line, pixels}.
    static BOOL CALLBACK MoveChildBelow(HWND hwnd, LPARAM lParam);

protected:
    // For a derived class that writes its own template into the empty
    // buffer and then runs it with InitModalIndirect.
    explicit CTaskDialogQK(CWnd* pParent);

    COLORREF m_crUpper;
    HBRUSH m_hbrUpper;
    int m_nSeparatorID;
    HGLOBAL m_hTemplate;
    BYTE* m_pTemplate;
    int m_nTemplateLen;
    int m_nTemplateAlloc;
    LPCTSTR m_pszIcon;
    CStaticQK_Image m_picture;
    CStaticQK_Text m_mainInstruction;
    CStaticQK_Text m_content;

    // Grows the dialog downwards by nGrowth pixels and moves every window
    // whose top lies at or below the screen line nThreshold down by as much.
    void Grow(int nThreshold, int nGrowth);

    virtual BOOL OnInitDialog();
    // Cuts the text to what the work area, whose bottom is nWorkBottom (from
    // WorkAreaBottom), leaves room for, grows it to fit and moves everything
    // below it down by as much.
    void FitText(CStaticQK_Text& text, CDC* pDC, int nWorkBottom);
    // The bottom of the work area of the dialog's monitor, INT_MIN when the
    // system does not tell it. Taken once for all the texts a dialog fits:
    // the cut keeps the dialog from growing onto another monitor.
    int WorkAreaBottom();
    afx_msg void OnPaint();
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnSysColorChange();
    afx_msg LRESULT OnSettingChange(WPARAM wParam, LPARAM lParam);
    afx_msg void OnDestroy();
    afx_msg void OnCommandRange(UINT nID);
    DECLARE_MESSAGE_MAP()

private:
    void CommonInit();
    void CreateTemplateBuffer();
    void FreeTemplateBuffer();
    BOOL WriteTemplate(HINSTANCE hInstance, LPCTSTR pszWindowTitle, LPCTSTR pszMainInstruction,
                       LPCTSTR pszContent, int nCommonButtons);
    int AppendButtons(int nCommonButtons, short cxDialog);
    int AppendPicture(HINSTANCE hInstance);
    void AppendText(short x, short y, short cx, short cy, WORD wID, LPCTSTR pszText);

    void RefreshUpperColor();
    CStaticQK_Link* ContentLinks();
    CWnd* GetSeparator();
};
