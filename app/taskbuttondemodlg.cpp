#include "taskbuttondemodlg.h"

#include "dpiscale.h"
#include "invalidateifwindow.h"
#include "resource.h"

namespace {

const double kInstructionFontScale = 1.6;
const double kQuestionFontScale = 1.2;

// The answers of the two task buttons.
const int kOwnerDrawnResult = 100;
const int kCustomDrawnResult = 101;

HBITMAP LoadGlyph(UINT nID) { return LoadBitmapAtDpi(AfxGetInstanceHandle(), nID); }

}  // namespace

BEGIN_MESSAGE_MAP(CTaskButtonDemoDlg, CTaskDialogQK)
    ON_BN_CLICKED(IDC_OWNER_DRAWN_TASK, OnOwnerDrawnTask)
    ON_BN_CLICKED(IDC_CUSTOM_DRAWN_TASK, OnCustomDrawnTask)
    ON_BN_CLICKED(IDC_SHOW_SHADOWS, OnShowShadows)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CTaskButtonDemoDlg::CTaskButtonDemoDlg(CWnd* pParent) : CTaskDialogQK(IDD_TASKBUTTON_DEMO, pParent) {}

CTaskButtonDemoDlg::~CTaskButtonDemoDlg() {}

void CTaskButtonDemoDlg::DoDataExchange(CDataExchange* pDX)
{
    CTaskDialogQK::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PICTURE, m_bmpPicture);
    DDX_Control(pDX, IDC_INSTRUCTION, m_txtInstruction);
    DDX_Control(pDX, IDC_QUESTION, m_txtQuestion);
    DDX_Control(pDX, IDC_OWNER_DRAWN_TASK, m_btnOwnerDrawn);
    DDX_Control(pDX, IDC_CUSTOM_DRAWN_TASK, m_btnCustomDrawn);
    DDX_Control(pDX, IDC_SHOW_SHADOWS, m_chkShowShadows);
}

BOOL CTaskButtonDemoDlg::OnInitDialog()
{
    CTaskDialogQK::OnInitDialog();
    SetSeparatorID(IDC_SEPARATOR);
    // Unlike the in-memory dialog's, these texts keep the default colour
    // and are not grown to fit.
    m_txtInstruction.SetFontScale(kInstructionFontScale);
    m_txtQuestion.SetFontScale(kQuestionFontScale);
    ShowTemplatePictureAtDpi(m_bmpPicture, IDB_PICTURE);

    // A repeated WM_INITDIALOG keeps the glyphs of the first: Wine's Button
    // keeps a bitmap of its own for every BM_SETIMAGE that replaces a
    // picture, and never frees it.
    if (!m_btnCustomDrawn.m_hBitmap)
        DressTaskButtons();

    m_chkShowShadows.SendMessage(BM_SETCHECK, m_btnOwnerDrawn.m_bShadow);
    return TRUE;
}

// A button deletes what SetBitmap and SetHotBitmap hand it, while a Button
// window only shows its BM_SETIMAGE picture: the one normal glyph is shown by
// the owner-drawn window and owned by the custom-drawn button, and each
// button owns a hot glyph of its own.
void CTaskButtonDemoDlg::DressTaskButtons()
{
    const HBITMAP hArrow = LoadGlyph(IDB_TASK_ARROW);
    m_btnOwnerDrawn.ModifyStyle(0, BS_BITMAP);
    m_btnOwnerDrawn.SendMessage(BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(hArrow));
    m_btnOwnerDrawn.SetHotBitmap(LoadGlyph(IDB_TASK_ARROW_HOT));
    m_btnCustomDrawn.ModifyStyle(0, BS_BITMAP);
    m_btnCustomDrawn.SetBitmap(hArrow);
    m_btnCustomDrawn.SetHotBitmap(LoadGlyph(IDB_TASK_ARROW_HOT));
}

void CTaskButtonDemoDlg::OnDestroy()
{
    DestroyWithTemplatePicture(m_bmpPicture);
    CTaskDialogQK::OnDestroy();
}

void CTaskButtonDemoDlg::OnOwnerDrawnTask()
{
    MessageBox("Good choice!", nullptr, MB_OK);
    EndDialog(kOwnerDrawnResult);
}

void CTaskButtonDemoDlg::OnCustomDrawnTask()
{
    MessageBox("Another good choice!", nullptr, MB_OK);
    EndDialog(kCustomDrawnResult);
}

// The automatic check box has toggled itself already; the shadows live in
// the three controls and follow it.
void CTaskButtonDemoDlg::OnShowShadows()
{
    const BOOL bShadow = m_chkShowShadows.SendMessage(BM_GETCHECK) == BST_CHECKED;
    m_btnOwnerDrawn.m_bShadow = bShadow;
    InvalidateIfWindow(m_btnOwnerDrawn.m_hWnd);
    m_btnCustomDrawn.m_bShadow = bShadow;
    InvalidateIfWindow(m_btnCustomDrawn.m_hWnd);
    m_bmpPicture.m_bShadow = bShadow;
    m_bmpPicture.Invalidate();
}
