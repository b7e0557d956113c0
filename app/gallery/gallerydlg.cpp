/*
 * Dresses two parallel columns of buttons and reports clicks and menu picks in a status line.
 * OnInitDialog runs the data exchange first, which attaches the owner-draw members, then gives
 * both columns their pictures and menus, and switches the shadows on last. A control id is split
 * into column and row by arithmetic on the ROW_ constants, so the dialog template, the array sizes
 * of the class and these loops must agree. OnCommand notes a button's click and still passes it to
 * the base class, which routes the check box and the menu range.
 */
#include "gallerydlg.h"

#include "dpiscale.h"
#include "invalidateifwindow.h"
#include "resource.h"
#include "zezurizi2_menu.h"
#include "zezurizi2_task.h"

namespace {

HBITMAP LoadPicture(UINT nID) { return LoadBitmapAtDpi(AfxGetInstanceHandle(), nID); }

// Not shared: the custom image button destroys its icon. At the size the
// display asks for, as LoadIcon loads the owner-draw column's.
HICON LoadOwnAppIcon()
{
    return static_cast<HICON>(
        ::LoadImageA(AfxGetInstanceHandle(), MAKEINTRESOURCEA(IDI_APP), IMAGE_ICON, 0, 0, LR_DEFAULTSIZE));
}

BOOL IsGalleryButton(int nID)
{
    // Half-open ranges: with 11 rows they take 1100 to 1110 and 1200 to 1210, while 1111 and the
    // check box at 1300 fall outside.
    return (nID >= IDC_CUSTOM_FIRST && nID < IDC_CUSTOM_FIRST + ROW_COUNT) ||
           (nID >= IDC_OWNER_DRAW_FIRST && nID < IDC_OWNER_DRAW_FIRST + ROW_COUNT);
}

// The first line of a caption, without its accelerator markers.
CString Title(const CString& strCaption)
{
    CString strTitle;
    // Stops at the first line break: "&Save\nfile" gives "Save". Both characters of a doubled
    // ampersand are dropped.
    for (int i = 0; i < strCaption.GetLength() && strCaption[i] != '\n'; ++i)
        if (strCaption[i] != '&')
            strTitle += strCaption[i];
    return strTitle;
}

// The button that the template made for nRow of the custom column.
template <class TButton>
TButton* CustomButton(const CWnd* pDlg, int nRow)
{
    // FromHandlePermanent makes no temporary wrapper, and the cast gives null for another class.
    // Callers use the result untested, so nRow must be a row whose template control is a TButton.
    return dynamic_cast<TButton*>(CWnd::FromHandlePermanent(::GetDlgItem(pDlg->m_hWnd, IDC_CUSTOM_FIRST + nRow)));
}

template <class TMenuButton>
void SetUpMenu(TMenuButton* pButton)
{
    pButton->m_nMenuId = IDR_GALLERY_MENU;
    // Text and id sit at the same index of two arrays, so they are added in pairs; a second call
    // would append the item again.
    pButton->m_astrItems.Add("&Appended item");
    pButton->m_awItemIds.Add(ID_GALLERY_APPENDED);
}

template <class TImageButton>
void SetShadow(TImageButton* pButton, BOOL bShow)
{
    pButton->m_bShadow = bShow;
    InvalidateIfWindow(pButton->m_hWnd);
}

}  // namespace

BEGIN_MESSAGE_MAP(CGalleryDlg, CDialog)
    ON_BN_CLICKED(IDC_GALLERY_SHADOWS, OnShowShadows)
    ON_COMMAND_RANGE(ID_GALLERY_OPEN, ID_GALLERY_APPENDED, OnMenuCommand)
END_MESSAGE_MAP()

CGalleryDlg::CGalleryDlg() : CDialog(IDD_GALLERY) {}

CGalleryDlg::~CGalleryDlg() {}

void CGalleryDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    for (int i = 0; i < ROW_GLYPH; ++i)
        DDX_Control(pDX, IDC_OWNER_DRAW_FIRST + i, m_abtnPlain[i]);
    // The array index restarts at 0 for each class while the id runs on: image buttons take 1204
    // to 1206, task buttons 1207 and 1208, menu buttons 1209 and 1210.
    for (int i = 0; i < ROW_TASK - ROW_GLYPH; ++i)
        DDX_Control(pDX, IDC_OWNER_DRAW_FIRST + ROW_GLYPH + i, m_abtnImage[i]);
    for (int i = 0; i < ROW_MENU - ROW_TASK; ++i)
        DDX_Control(pDX, IDC_OWNER_DRAW_FIRST + ROW_TASK + i, m_abtnTask[i]);
    for (int i = 0; i < ROW_COUNT - ROW_MENU; ++i)
        DDX_Control(pDX, IDC_OWNER_DRAW_FIRST + ROW_MENU + i, m_abtnMenu[i]);
}

BOOL CGalleryDlg::OnInitDialog()
{
    // Must come first: it runs DoDataExchange, and SetUpOwnerDrawColumn needs the windows attached
    // there.
    CDialog::OnInitDialog();
    SetUpCustomColumn();
    SetUpOwnerDrawColumn();
    for (const int nFirst : {IDC_CUSTOM_FIRST, IDC_OWNER_DRAW_FIRST}) {
        SendDlgItemMessage(nFirst + ROW_DEFAULT, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
        SendDlgItemMessage(nFirst + ROW_PUSHLIKE, BM_SETCHECK, BST_CHECKED);
    }
    // Setting the check from code sends no BN_CLICKED, so the shadows have to be switched on by
    // the direct call that follows.
    SendDlgItemMessage(IDC_GALLERY_SHADOWS, BM_SETCHECK, BST_CHECKED);
    ShowShadows(TRUE);
    return TRUE;
}

// The custom buttons own every picture they are given.
void CGalleryDlg::SetUpCustomColumn()
{
    CZezuriZI2_Image* pGlyph = CustomButton<CZezuriZI2_Image>(this, ROW_GLYPH);
    pGlyph->SetBitmap(LoadPicture(IDB_TASK_ARROW));
    pGlyph->SetHotBitmap(LoadPicture(IDB_TASK_ARROW_HOT));
    CZezuriZI2_Image* pIcon = CustomButton<CZezuriZI2_Image>(this, ROW_ICON);
    pIcon->m_hIcon = LoadOwnAppIcon();
    pIcon->m_nImagePos = BS_TOP;
    CustomButton<CZezuriZI2_Image>(this, ROW_PICTURE_DISABLED)->SetBitmap(LoadPicture(IDB_PICTURE));
    for (const int nRow : {ROW_TASK, ROW_TASK_DISABLED}) {
        // Both task rows load bitmaps of their own, as one handle given to two owning buttons
        // would be deleted twice.
        CZezuriZI2_Task* pTask = CustomButton<CZezuriZI2_Task>(this, nRow);
        pTask->SetBitmap(LoadPicture(IDB_TASK_ARROW));
        pTask->SetHotBitmap(LoadPicture(IDB_TASK_ARROW_HOT));
    }
    for (const int nRow : {ROW_MENU, ROW_MENU_DISABLED})
        SetUpMenu(CustomButton<CZezuriZI2_Menu>(this, nRow));
}

// The system buttons show the normal pictures, which the dialog keeps; the
// hot ones belong to the buttons.
void CGalleryDlg::SetUpOwnerDrawColumn()
{
    m_bmpGlyph.Attach(LoadPicture(IDB_TASK_ARROW));
    m_bmpPicture.Attach(LoadPicture(IDB_PICTURE));
    // The index is the row less the array's first row: 0 here, 1 for the icon, 2 for the disabled
    // picture.
    CZezuriZI_Image& glyph = m_abtnImage[ROW_GLYPH - ROW_GLYPH];
    glyph.ModifyStyle(0, BS_BITMAP);
    glyph.SetBitmap(m_bmpGlyph);
    glyph.SetHotBitmap(LoadPicture(IDB_TASK_ARROW_HOT));
    CZezuriZI_Image& icon = m_abtnImage[ROW_ICON - ROW_GLYPH];
    icon.ModifyStyle(0, BS_ICON);
    // LoadIcon returns a shared icon, which needs no destroying.
    icon.SetIcon(::LoadIconA(AfxGetInstanceHandle(), MAKEINTRESOURCEA(IDI_APP)));
    icon.m_nImagePos = BS_TOP;
    CZezuriZI_Image& picture = m_abtnImage[ROW_PICTURE_DISABLED - ROW_GLYPH];
    picture.ModifyStyle(0, BS_BITMAP);
    picture.SetBitmap(m_bmpPicture);
    for (CZezuriZI_Task& task : m_abtnTask) {
        task.ModifyStyle(0, BS_BITMAP);
        task.SetBitmap(m_bmpGlyph);
        task.SetHotBitmap(LoadPicture(IDB_TASK_ARROW_HOT));
    }
    for (CZezuriZI_Menu& menu : m_abtnMenu)
        SetUpMenu(&menu);
}

void CGalleryDlg::ShowShadows(BOOL bShow)
{
    for (int nRow = ROW_GLYPH; nRow < ROW_TASK; ++nRow)
        SetShadow(CustomButton<CZezuriZI2_Image>(this, nRow), bShow);
    for (const int nRow : {ROW_TASK, ROW_TASK_DISABLED})
        SetShadow(CustomButton<CZezuriZI2_Task>(this, nRow), bShow);
    for (CZezuriZI_Image& image : m_abtnImage)
        SetShadow(&image, bShow);
    for (CZezuriZI_Task& task : m_abtnTask)
        SetShadow(&task, bShow);
}

void CGalleryDlg::SetStatus(const CString& strText)
{
    ::SetDlgItemTextA(m_hWnd, IDC_GALLERY_STATUS, strText);
}

BOOL CGalleryDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int nID = LOWORD(wParam);
    // A menu command has a zero lParam and is left to the message map.
    if (lParam && HIWORD(wParam) == BN_CLICKED && IsGalleryButton(nID)) {
        const BOOL bCustom = nID < IDC_OWNER_DRAW_FIRST;
        CString strCaption;
        GetDlgItem(nID)->GetWindowText(strCaption);
        CString strStatus = "Clicked: " + Title(strCaption) + (bCustom ? " (custom control)" : " (owner-draw)");
        // For id 1203 the row is 1203 - 1200 = 3, ROW_PUSHLIKE, so the check state is added.
        if (nID - (bCustom ? IDC_CUSTOM_FIRST : IDC_OWNER_DRAW_FIRST) == ROW_PUSHLIKE)
            strStatus += SendDlgItemMessage(nID, BM_GETCHECK) ? ", now on" : ", now off";
        SetStatus(strStatus);
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CGalleryDlg::OnOK() {}

void CGalleryDlg::OnShowShadows()
{
    ShowShadows(SendDlgItemMessage(IDC_GALLERY_SHADOWS, BM_GETCHECK) == BST_CHECKED);
}

void CGalleryDlg::OnMenuCommand(UINT nID)
{
    CString strItem;
    // The item's name is the string resource with the command's own id; if there is none, the
    // status ends after the colon.
    strItem.LoadString(nID);
    SetStatus("Picked from the menu: " + strItem);
}
