// CTaskDialogQK: a task dialog written as a dialog template in memory and
// run modally; DoModal answers the id of the button pressed.
#pragma once

#include <afxwin.h>
#include <commctrl.h>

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

protected:
    int m_nSeparatorID;
    HGLOBAL m_hTemplate;
    BYTE* m_pTemplate;
    int m_nTemplateLen;
    int m_nTemplateAlloc;
    LPCTSTR m_pszIcon;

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
};
