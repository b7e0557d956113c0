// CZezuriZI2_Task: the custom-control command link. A glyph at its left (the
// picture of CZezuriZI2_Image; without one, the library's arrow, lighter
// while the cursor is over it, or the shield after BCM_SETSHIELD), a title
// line in a large font and note lines beneath it in the button's own font, a
// flat face while idle and a lit one when hot, pressed or defaulted (and, in
// the classic look, focused).
// Created from a dialog template through the window class
// "CZezuriZI2_Task", or attached to an existing window, a multi-line BUTTON
// for instance.
//
// The caption is the window text: its first line the title, every further
// line ("\n") a note. It needs BS_MULTILINE for notes; without it the whole
// caption is the title.
//
// With the type BS_COMMANDLINK or BS_DEFCOMMANDLINK it answers the messages
// of the common controls' command link: BCM_SETNOTE, BCM_GETNOTE and
// BCM_GETNOTELENGTH (a note in UTF-16, drawn as note lines after those of
// the window text, which need no BS_MULTILINE then), BCM_GETIDEALSIZE, and
// BM_SETSTYLE within the two types. Without them it answers none of these.
#pragma once
#include <string>

#include "zezurizi2_image.h"

class CPaintCaption;

class CZezuriZI2_Task : public CZezuriZI2_Image
{
    DECLARE_DYNAMIC(CZezuriZI2_Task)
public:
    CZezuriZI2_Task();
    ~CZezuriZI2_Task() override;

    // --- attributes ---
    CFont* m_pTitleFont;  // owned: the font of caption line 0
    BOOL m_bNoteSet;      // BCM_SETNOTE came, with m_strNote (a NULL note is an empty one)
    std::wstring m_strNote;

    // --- operations ---
    // Rebuilds the title font: the system message font, its height times
    // dScale. The constructor uses 1.6.
    void SetTitleFontScale(double dScale);
    // The caption drawn for strText, the window text in UTF-16: the note set
    // by message follows it on a line of its own.
    std::wstring WithNote(const std::wstring& strText) const;
    // The DrawText format the glyph and caption are laid out with, from the
    // pipeline's: a command link keeps its lines without BS_MULTILINE and
    // starts at the left whatever its alignment bits, as the common
    // controls' does.
    UINT CaptionFormat(UINT nFormat) const;

    // --- overridables, the inherited ones in their slots ---
    CSize CalcTextSize(CDC* pDC, CString strText, CRect rcBounds, UINT nFormat) override;
    // The image button's content, with the library's arrow or shield where
    // the button has no picture of its own.
    void DrawButtonContent(CDC* pDC, HTHEME hTheme, UINT uiState, CRect rcClient, CRect rcContent, CRect rcText,
                           UINT nFormat, BOOL bEnabled) override;
    void DrawButtonText(CDC* pDC, HTHEME hTheme, UINT uiState, CRect rcClient, CRect rcContent, CRect rcText,
                        UINT nFormat, BOOL bEnabled, CString strText) override;
    void DrawThemedBackground(HDC hdcPaint, CDC* pDC, HTHEME hTheme, int nStateId, const RECT* prcClient,
                              RECT* prcContent) override;
    void DrawClassicBackground(HDC hdcPaint, CDC* pDC, BOOL bFocused, UINT nState, CRect rcClient,
                               RECT* prcContent) override;
    // Line 0: the title font; any other line: the window's WM_GETFONT font,
    // NULL when it has none (a window of the registered class).
    virtual CFont* GetLineFont(int nLine);
    // Line nLine (from 0) of the caption as drawn: *pstrRaw with its
    // mnemonic markers, *pstrPlain as shown, both trimmed of spaces (either
    // may be NULL). FALSE when the caption has fewer lines. Only DT_SINGLELINE
    // and DT_WORDBREAK of nFormat count; rcText's width only for word wrap.
    virtual BOOL GetCaptionLine(CDC* pDC, CString strCaption, RECT rcText, UINT nFormat, int nLine,
                                CString* pstrRaw, CString* pstrPlain);

protected:
    template <class TTask, class TBase> friend class CTaskFace;
    // While DrawButtonContent runs, the caption it lays out; NULL otherwise.
    CPaintCaption* m_pPaintCaption;

    // --- message map and handlers ---
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg UINT OnGetDlgCode();
    afx_msg LRESULT OnSetStyle(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetNote(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetNote(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetNoteLength(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetIdealSize(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
