// CTaskDialogConfigQK: a CTaskDialogQK written from the system's
// TASKDIALOGCONFIG: its texts, icon, buttons, command links, radio buttons
// and verification check box, with the structure's callback told what
// happens and the TDM_ messages answered.
#pragma once

#include <string>
#include <vector>

#include "taskdialogqk.h"

class CTaskDialogConfigQK : public CTaskDialogQK {
public:
    // config must outlive the dialog.
    explicit CTaskDialogConfigQK(const TASKDIALOGCONFIG& config);

    // FALSE when the template could not be written: the dialog cannot run.
    BOOL IsWritten() const { return m_bWritten; }
    // After the run: the checked radio button's id (0: none) and the check
    // box's state.
    int GetRadioResult() const { return m_nRadio; }
    BOOL GetVerificationResult() const { return m_bVerification; }

protected:
    virtual BOOL OnInitDialog();
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    afx_msg void OnDestroy();
    afx_msg LRESULT OnHelp(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnClickButton(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnClickRadioButton(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnEnableButton(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnEnableRadioButton(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnClickVerification(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetElevationRequired(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnNotify(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // One control of the dialog that answers to a caller's id.
    struct Control {
        int nID;
        std::wstring strText;
        HWND hWnd;
    };

    const TASKDIALOGCONFIG& m_config;
    BOOL m_bWritten;
    std::wstring m_strTitle;
    std::wstring m_strInstruction;
    std::wstring m_strContent;
    std::wstring m_strVerification;
    std::vector<Control> m_buttons;  // custom buttons first, then the common ones
    std::vector<Control> m_radios;
    HWND m_hSeparator;
    std::vector<HWND> m_decorations;  // picture, instruction, content, those shown
    HWND m_hVerification;
    HICON m_hIcon;
    CStaticQK_Link m_contentLinks;  // the content with TDF_ENABLE_HYPERLINKS
    int m_nRadio;
    BOOL m_bVerification;

    std::wstring LoadText(PCWSTR psz) const;
    void CollectButtons();
    void LoadMainIcon();
    BOOL WriteTemplate();
    void AppendStringW(const std::wstring& str);
    void AppendControl(PCWSTR pszClass, DWORD dwStyle, short x, short y, short cx, short cy,
                       WORD wID, const std::wstring& strText);
    size_t FirstPushButton() const;
    int RowWidth() const;
    short AppendButtonRow(short y, short cxDialog);
    void FindControls();
    void ShowTexts();
    void Place();
    int DefaultButton() const;

    HRESULT Notify(UINT uNotification, WPARAM wParam, LPARAM lParam);
    void ClickButton(int nID);
    void ClickRadio(const Control& radio);
    BOOL IsCancellable() const;
    Control* Find(std::vector<Control>& controls, int nID);
};
