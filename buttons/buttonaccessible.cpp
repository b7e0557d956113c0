#include "buttonaccessible.h"

#include <algorithm>
#include <new>

#include "buttonbehaviour.h"
#include "buttonpaint.h"
#include "taskface.h"
#include "widetext.h"
#include "zezurizi2.h"
#include "zezurizi2_menu.h"
#include "zezurizi2_task.h"

namespace {

// The system's own words for a push button's action.
const WCHAR kPressAction[] = L"Press";
const WCHAR kShortcutPrefix[] = L"Alt+";

typedef CTaskFace<CZezuriZI2_Task, CZezuriZI2_Image> TaskFace;

bool IsSelf(const VARIANT& varChild)
{
    return varChild.vt == VT_I4 && varChild.lVal == CHILDID_SELF;
}

void SetSelf(VARIANT* pvar)
{
    pvar->vt = VT_I4;
    pvar->lVal = CHILDID_SELF;
}

// The label in UTF-16, as the window keeps it: CWnd::GetWindowText reads it
// through the ANSI code page, which turns every character outside it into
// '?'.
std::wstring Caption(CZezuriZI2& button) { return GetWindowTextWide(button.m_hWnd); }

// A task button's caption lines as they are drawn, the note set by message
// included, without their markers. An empty line between two others is a
// line all the same.
std::vector<CaptionLine> TaskLines(CZezuriZI2_Task& task)
{
    CDC dc;
    if (!dc.CreateCompatibleDC(NULL))
        return std::vector<CaptionLine>();
    const RECT rcAny = {0, 0, 0, 0};
    return TaskFace::SplitCaption(&task, &dc, task.WithNote(Caption(task)), rcAny,
                                  task.CaptionFormat(ButtonPaint::TextFormat(task.GetStyle())));
}

// A task button's title line; any other button's whole label, its lines
// read as one.
std::wstring NameOf(CZezuriZI2& button)
{
    if (CZezuriZI2_Task* pTask = dynamic_cast<CZezuriZI2_Task*>(&button)) {
        const std::vector<CaptionLine> lines = TaskLines(*pTask);
        return lines.empty() ? std::wstring() : lines[0].strPlain;
    }
    std::wstring strName = ButtonPaint::StripAccelerators(Caption(button));
    std::replace(strName.begin(), strName.end(), L'\n', L' ');
    return strName;
}

// A task button's note lines, one after the other, as they are drawn: an
// empty line is not drawn, and the notes after it are; nothing for the
// other buttons.
std::wstring DescriptionOf(CZezuriZI2& button)
{
    std::wstring strNote;
    CZezuriZI2_Task* pTask = dynamic_cast<CZezuriZI2_Task*>(&button);
    const std::vector<CaptionLine> lines = pTask ? TaskLines(*pTask) : std::vector<CaptionLine>();
    for (size_t nLine = 1; nLine < lines.size(); ++nLine) {
        if (lines[nLine].strPlain.empty())
            continue;
        if (!strNote.empty())
            strNote += L' ';
        strNote += lines[nLine].strPlain;
    }
    return strNote;
}

// "Alt+" and the character after the first lone ampersand, as the dialog
// manager matches it (a surrogate pair whole); nothing when the label has
// none.
std::wstring ShortcutOf(CZezuriZI2& button)
{
    const std::wstring strText = Caption(button);
    for (size_t i = 0; i + 1 < strText.size(); ++i) {
        if (strText[i] != L'&')
            continue;
        if (strText[i + 1] != L'&') {
            const bool bPair = IS_HIGH_SURROGATE(strText[i + 1]) && i + 2 < strText.size() &&
                               IS_LOW_SURROGATE(strText[i + 2]);
            WCHAR szKey[3] = {strText[i + 1], bPair ? strText[i + 2] : L'\0', L'\0'};
            ::CharUpperW(szKey);
            return kShortcutPrefix + std::wstring(szKey);
        }
        ++i;
    }
    return std::wstring();
}

}  // namespace

LRESULT CButtonAccessible::AnswerGetObject(CZezuriZI2* pButton, WPARAM wParam, LPARAM lParam)
{
    if (static_cast<LONG>(lParam) != OBJID_CLIENT)
        return 0;
    IAccessible* pStandard = NULL;
    if (FAILED(::CreateStdAccessibleObject(pButton->m_hWnd, OBJID_CLIENT, IID_IAccessible,
                                           reinterpret_cast<void**>(&pStandard))))
        pStandard = NULL;
    CButtonAccessible* pObject = new (std::nothrow) CButtonAccessible(pButton, pStandard);
    if (!pObject) {
        if (pStandard)
            pStandard->Release();
        return 0;
    }
    const LRESULT lResult = ::LresultFromObject(IID_IAccessible, wParam, pObject);
    pObject->Release();
    return lResult > 0 ? lResult : 0;
}

DWORD CButtonAccessible::StateOf(CZezuriZI2& button)
{
    DWORD dwState = 0;
    if (!button.IsWindowVisible())
        dwState |= STATE_SYSTEM_INVISIBLE;
    if (!button.IsWindowEnabled())
        dwState |= STATE_SYSTEM_UNAVAILABLE;
    else
        dwState |= STATE_SYSTEM_FOCUSABLE;
    if (button.m_bFocused)
        dwState |= STATE_SYSTEM_FOCUSED;
    if (button.m_nPushed)
        dwState |= STATE_SYSTEM_PRESSED;
    if (button.m_bDefault)
        dwState |= STATE_SYSTEM_DEFAULT;
    if (button.m_bHot)
        dwState |= STATE_SYSTEM_HOTTRACKED;
    if ((button.GetStyle() & BS_PUSHLIKE) && button.m_nCheck)
        dwState |= STATE_SYSTEM_CHECKED;
    if (dynamic_cast<CZezuriZI2_Menu*>(&button))
        dwState |= STATE_SYSTEM_HASPOPUP;
    return dwState;
}

CButtonAccessible::CButtonAccessible(CZezuriZI2* pButton, IAccessible* pStandard)
    : m_nRefs(1), m_hWnd(pButton->m_hWnd), m_pButton(pButton), m_pStandard(pStandard)
{
}

CButtonAccessible::~CButtonAccessible()
{
    if (m_pStandard)
        m_pStandard->Release();
}

CZezuriZI2* CButtonAccessible::Button() const
{
    return IsStillAttached(m_hWnd, m_pButton) ? m_pButton : NULL;
}

HRESULT CButtonAccessible::Check(VARIANT varChild, CZezuriZI2** ppButton) const
{
    *ppButton = Button();
    if (!*ppButton)
        return CO_E_OBJNOTCONNECTED;
    return IsSelf(varChild) ? S_OK : E_INVALIDARG;
}

HRESULT CButtonAccessible::AnswerText(VARIANT varChild, BSTR* pszOut, std::wstring (*pfnText)(CZezuriZI2&)) const
{
    if (!pszOut)
        return E_POINTER;
    *pszOut = NULL;
    CZezuriZI2* pButton;
    const HRESULT hr = Check(varChild, &pButton);
    if (FAILED(hr))
        return hr;
    const std::wstring strText = pfnText(*pButton);
    if (strText.empty())
        return S_FALSE;
    *pszOut = ::SysAllocStringLen(strText.data(), static_cast<UINT>(strText.size()));
    return *pszOut ? S_OK : E_OUTOFMEMORY;
}

HRESULT CButtonAccessible::AnswerNumber(VARIANT varChild, VARIANT* pvarOut, LONG (*pfnNumber)(CZezuriZI2&)) const
{
    if (!pvarOut)
        return E_POINTER;
    ::VariantInit(pvarOut);
    CZezuriZI2* pButton;
    const HRESULT hr = Check(varChild, &pButton);
    if (FAILED(hr))
        return hr;
    pvarOut->vt = VT_I4;
    pvarOut->lVal = pfnNumber(*pButton);
    return S_OK;
}

// --- IUnknown ---

STDMETHODIMP CButtonAccessible::QueryInterface(REFIID riid, void** ppv)
{
    if (!ppv)
        return E_POINTER;
    if (riid == IID_IUnknown || riid == IID_IDispatch || riid == IID_IAccessible) {
        *ppv = static_cast<IAccessible*>(this);
        AddRef();
        return S_OK;
    }
    *ppv = NULL;
    return E_NOINTERFACE;
}

STDMETHODIMP_(ULONG) CButtonAccessible::AddRef() { return ::InterlockedIncrement(&m_nRefs); }

STDMETHODIMP_(ULONG) CButtonAccessible::Release()
{
    const LONG nRefs = ::InterlockedDecrement(&m_nRefs);
    if (nRefs == 0)
        delete this;
    return nRefs;
}

// --- IDispatch ---

STDMETHODIMP CButtonAccessible::GetTypeInfoCount(UINT* pctinfo)
{
    if (!pctinfo)
        return E_POINTER;
    *pctinfo = 0;
    return S_OK;
}

STDMETHODIMP CButtonAccessible::GetTypeInfo(UINT, LCID, ITypeInfo** ppTInfo)
{
    if (ppTInfo)
        *ppTInfo = NULL;
    return E_NOTIMPL;
}

STDMETHODIMP CButtonAccessible::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) { return E_NOTIMPL; }

STDMETHODIMP CButtonAccessible::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*)
{
    return E_NOTIMPL;
}

// --- IAccessible ---

STDMETHODIMP CButtonAccessible::get_accParent(IDispatch** ppdispParent)
{
    if (!ppdispParent)
        return E_POINTER;
    *ppdispParent = NULL;
    if (!Button())
        return CO_E_OBJNOTCONNECTED;
    return m_pStandard ? m_pStandard->get_accParent(ppdispParent) : S_FALSE;
}

STDMETHODIMP CButtonAccessible::get_accChildCount(long* pcountChildren)
{
    if (!pcountChildren)
        return E_POINTER;
    *pcountChildren = 0;
    return Button() ? S_OK : CO_E_OBJNOTCONNECTED;
}

// A button has no children: any id but its own is unknown.
STDMETHODIMP CButtonAccessible::get_accChild(VARIANT varChild, IDispatch** ppdispChild)
{
    if (!ppdispChild)
        return E_POINTER;
    *ppdispChild = NULL;
    CZezuriZI2* pButton;
    const HRESULT hr = Check(varChild, &pButton);
    return FAILED(hr) ? hr : E_INVALIDARG;
}

STDMETHODIMP CButtonAccessible::get_accName(VARIANT varChild, BSTR* pszName)
{
    return AnswerText(varChild, pszName, NameOf);
}

STDMETHODIMP CButtonAccessible::get_accValue(VARIANT varChild, BSTR* pszValue)
{
    return AnswerText(varChild, pszValue, [](CZezuriZI2&) { return std::wstring(); });
}

STDMETHODIMP CButtonAccessible::get_accDescription(VARIANT varChild, BSTR* pszDescription)
{
    return AnswerText(varChild, pszDescription, DescriptionOf);
}

STDMETHODIMP CButtonAccessible::get_accRole(VARIANT varChild, VARIANT* pvarRole)
{
    return AnswerNumber(varChild, pvarRole, [](CZezuriZI2& button) -> LONG {
        return dynamic_cast<CZezuriZI2_Menu*>(&button) ? ROLE_SYSTEM_BUTTONDROPDOWN : ROLE_SYSTEM_PUSHBUTTON;
    });
}

STDMETHODIMP CButtonAccessible::get_accState(VARIANT varChild, VARIANT* pvarState)
{
    return AnswerNumber(varChild, pvarState,
                        [](CZezuriZI2& button) { return static_cast<LONG>(StateOf(button)); });
}

STDMETHODIMP CButtonAccessible::get_accHelp(VARIANT varChild, BSTR* pszHelp)
{
    return AnswerText(varChild, pszHelp, [](CZezuriZI2&) { return std::wstring(); });
}

STDMETHODIMP CButtonAccessible::get_accHelpTopic(BSTR* pszHelpFile, VARIANT varChild, long* pidTopic)
{
    if (!pszHelpFile || !pidTopic)
        return E_POINTER;
    *pszHelpFile = NULL;
    *pidTopic = 0;
    CZezuriZI2* pButton;
    const HRESULT hr = Check(varChild, &pButton);
    return FAILED(hr) ? hr : S_FALSE;
}

STDMETHODIMP CButtonAccessible::get_accKeyboardShortcut(VARIANT varChild, BSTR* pszKeyboardShortcut)
{
    return AnswerText(varChild, pszKeyboardShortcut, ShortcutOf);
}

STDMETHODIMP CButtonAccessible::get_accFocus(VARIANT* pvarChild)
{
    if (!pvarChild)
        return E_POINTER;
    ::VariantInit(pvarChild);
    CZezuriZI2* pButton = Button();
    if (!pButton)
        return CO_E_OBJNOTCONNECTED;
    if (!pButton->m_bFocused)
        return S_FALSE;
    SetSelf(pvarChild);
    return S_OK;
}

STDMETHODIMP CButtonAccessible::get_accSelection(VARIANT* pvarChildren)
{
    if (!pvarChildren)
        return E_POINTER;
    ::VariantInit(pvarChildren);
    return Button() ? S_FALSE : CO_E_OBJNOTCONNECTED;
}

STDMETHODIMP CButtonAccessible::get_accDefaultAction(VARIANT varChild, BSTR* pszDefaultAction)
{
    if (!pszDefaultAction)
        return E_POINTER;
    *pszDefaultAction = NULL;
    CZezuriZI2* pButton;
    const HRESULT hr = Check(varChild, &pButton);
    if (FAILED(hr))
        return hr;
    *pszDefaultAction = ::SysAllocString(kPressAction);
    return *pszDefaultAction ? S_OK : E_OUTOFMEMORY;
}

STDMETHODIMP CButtonAccessible::accSelect(long flagsSelect, VARIANT varChild)
{
    CZezuriZI2* pButton;
    const HRESULT hr = Check(varChild, &pButton);
    if (FAILED(hr))
        return hr;
    return m_pStandard ? m_pStandard->accSelect(flagsSelect, varChild) : S_FALSE;
}

STDMETHODIMP CButtonAccessible::accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight,
                                            VARIANT varChild)
{
    if (!pxLeft || !pyTop || !pcxWidth || !pcyHeight)
        return E_POINTER;
    *pxLeft = *pyTop = *pcxWidth = *pcyHeight = 0;
    CZezuriZI2* pButton;
    const HRESULT hr = Check(varChild, &pButton);
    if (FAILED(hr))
        return hr;
    RECT rc;
    if (!::GetWindowRect(pButton->m_hWnd, &rc))
        return E_FAIL;
    *pxLeft = rc.left;
    *pyTop = rc.top;
    *pcxWidth = rc.right - rc.left;
    *pcyHeight = rc.bottom - rc.top;
    return S_OK;
}

STDMETHODIMP CButtonAccessible::accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt)
{
    if (!pvarEndUpAt)
        return E_POINTER;
    ::VariantInit(pvarEndUpAt);
    CZezuriZI2* pButton;
    const HRESULT hr = Check(varStart, &pButton);
    if (FAILED(hr))
        return hr;
    if (navDir == NAVDIR_FIRSTCHILD || navDir == NAVDIR_LASTCHILD || !m_pStandard)
        return S_FALSE;
    return m_pStandard->accNavigate(navDir, varStart, pvarEndUpAt);
}

STDMETHODIMP CButtonAccessible::accHitTest(long xLeft, long yTop, VARIANT* pvarChild)
{
    if (!pvarChild)
        return E_POINTER;
    ::VariantInit(pvarChild);
    CZezuriZI2* pButton = Button();
    if (!pButton)
        return CO_E_OBJNOTCONNECTED;
    RECT rc;
    const POINT pt = {xLeft, yTop};
    if (!::GetWindowRect(pButton->m_hWnd, &rc) || !::PtInRect(&rc, pt))
        return S_FALSE;
    SetSelf(pvarChild);
    return S_OK;
}

// The press and release that a click of the mouse brings, posted, so that
// the reader is answered before the click (or the menu's loop) runs. The
// menu variant gets the press alone: its menu opens at the press and takes
// the release itself.
STDMETHODIMP CButtonAccessible::accDoDefaultAction(VARIANT varChild)
{
    CZezuriZI2* pButton;
    const HRESULT hr = Check(varChild, &pButton);
    if (FAILED(hr))
        return hr;
    if (!pButton->IsWindowEnabled())
        return E_FAIL;
    RECT rc;
    pButton->GetClientRect(&rc);
    const LPARAM lCentre = MAKELPARAM(rc.right / 2, rc.bottom / 2);
    if (!::PostMessageA(m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, lCentre))
        return E_FAIL;
    if (!dynamic_cast<CZezuriZI2_Menu*>(pButton))
        ::PostMessageA(m_hWnd, WM_LBUTTONUP, 0, lCentre);
    return S_OK;
}

STDMETHODIMP CButtonAccessible::put_accName(VARIANT, BSTR) { return E_NOTIMPL; }
STDMETHODIMP CButtonAccessible::put_accValue(VARIANT, BSTR) { return E_NOTIMPL; }
