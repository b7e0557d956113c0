// CTaskDialogConfigQK: a CTaskDialogQK written from the system's
// TASKDIALOGCONFIG: its texts, icons, buttons, command links, radio buttons,
// verification check box, expander, footer and progress bar, with the
// structure's callback told what happens (its timer too) and the TDM_
// messages answered, TDM_NAVIGATE_PAGE rebuilding the dialog in place.
#pragma once

#include <string>
#include <vector>

#include "taskdialogqk.h"
#include "taskexpanderqk.h"
#include "taskprogressqk.h"

class CTaskDialogConfigQK : public CTaskDialogQK {
public:
    // The structure is copied; its texts and arrays are read here, and those
    // of a page navigated to when it comes.
    explicit CTaskDialogConfigQK(const TASKDIALOGCONFIG& config);

    // FALSE when the template could not be written, for the first page or
    // one navigated to: the dialog cannot run or ends.
    BOOL IsWritten() const { return m_bWritten; }
    // TRUE once the dialog's window was made.
    BOOL WasCreated() const { return m_bCreated; }
    // After the run: the checked radio button's id (0: none) and the check
    // box's state.
    int GetRadioResult() const { return m_nRadio; }
    BOOL GetVerificationResult() const { return m_bVerification; }

protected:
    virtual BOOL OnInitDialog();
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    afx_msg void OnDestroy();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg LRESULT OnHelp(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnClickButton(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnClickRadioButton(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnEnableButton(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnEnableRadioButton(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnClickVerification(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetElevationRequired(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetMarqueeProgressBar(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetProgressBarState(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetProgressBarRange(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetProgressBarPos(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetProgressBarMarquee(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetElementText(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnUpdateElementText(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnUpdateIcon(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnNavigatePage(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnNotify(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // One control of the dialog that answers to a caller's id.
    struct Control {
        int nID;
        std::wstring strText;
        HWND hWnd;
    };
    // The areas a text of the structure stands in.
    enum TextArea { kContentArea, kExpandedArea, kFooterArea };

    TASKDIALOGCONFIG m_config;
    BOOL m_bWritten;
    BOOL m_bCreated;
    std::wstring m_strTitle;
    std::wstring m_strInstruction;
    std::wstring m_strContent;
    std::wstring m_strVerification;
    std::wstring m_strExpanded;
    std::wstring m_strExpandedControl;
    std::wstring m_strCollapsedControl;
    std::wstring m_strFooter;
    std::vector<Control> m_buttons;  // custom buttons first, then the common ones
    std::vector<Control> m_radios;
    HWND m_hSeparator;
    std::vector<HWND> m_decorations;  // picture, instruction, content, those shown
    HWND m_hProgress;
    HWND m_hVerification;
    HWND m_hFooterPicture;
    HICON m_hIcon;
    HICON m_hFooterIcon;
    CTaskExpanderQK m_expander;
    CTaskProgressQK m_progress;  // takes over a system bar that answers nothing
    CStaticQK_Text m_expanded;
    CStaticQK_Text m_footer;
    // The texts in their place with TDF_ENABLE_HYPERLINKS.
    CStaticQK_Link m_contentLinks;
    CStaticQK_Link m_expandedLinks;
    CStaticQK_Link m_footerLinks;
    DWORD m_dwTimerStart;
    int m_nPage;  // pages navigated to
    int m_nRadio;
    BOOL m_bVerification;

    void ReadConfig();
    BOOL TakesLinks() const { return (m_config.dwFlags & TDF_ENABLE_HYPERLINKS) != 0; }
    CStaticQK_Text& Content() { return TakesLinks() ? m_contentLinks : m_content; }
    CStaticQK_Text& Expanded() { return TakesLinks() ? m_expandedLinks : m_expanded; }
    CStaticQK_Text& Footer() { return TakesLinks() ? m_footerLinks : m_footer; }
    std::wstring LoadText(PCWSTR psz) const;
    void CollectButtons();
    HICON LoadIconFrom(PCWSTR psz, HICON hGiven, DWORD dwHandleFlag, int cxy) const;
    BOOL WriteTemplate();
    short DialogWidth() const;
    short ExpanderWidth() const;
    void AppendStringW(const std::wstring& str);
    void AppendControl(PCWSTR pszClass, DWORD dwStyle, short x, short y, short cx, short cy,
                       WORD wID, const std::wstring& strText);
    void AppendTextArea(TextArea area, const std::wstring& str, short x, short y, short cx);
    short AppendFooter(short y, short cx);
    size_t FirstPushButton() const;
    int RowWidth() const;
    short AppendButtonRow(short y, short cxDialog);
    BOOL ExpandsInFooter() const;
    BOOL HasFooter() const;
    void CreateControls();
    void InitPage();
    void FindControls();
    void ShowTexts();
    void FitLinks();
    void InitTextArea(CStaticQK_Text& text, int nWorkBottom);
    void ShowExpanded(BOOL bExpanded);
    void ToggleExpanded();
    void MoveBelow(int yScreen, int dy, HWND hExcept);
    int TopBelow(int yScreen, HWND hExcept);
    int DialogUnitsToPixels(int cy);
    CStaticQK_Text* Element(WPARAM nElement);
    void Place();
    int DefaultButton() const;
    void SelectDefaults();

    HRESULT Notify(UINT uNotification, WPARAM wParam, LPARAM lParam);
    void ClickButton(int nID);
    void ClickRadio(const Control& radio);
    BOOL IsCancellable() const;
    Control* Find(std::vector<Control>& controls, int nID);
};
