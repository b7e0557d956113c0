// CButtonAccessible: the client object that a screen reader gets for a
// custom-control button of any variant. The system's own proxy for a window
// of an unknown class knows neither the label, nor the states, nor how to
// press it; this object answers them from the button.
//
// It refers to the button by its window and asks afresh at every call, so a
// reader that keeps it past the window's end gets CO_E_OBJNOTCONNECTED.
// Calls from a reader in another thread or process arrive marshalled on the
// button's thread, whose handle map alone knows the button.
#pragma once
#include <afxwin.h>
#include <oleacc.h>

#include <string>

class CZezuriZI2;

class CButtonAccessible final : public IAccessible
{
public:
    // The answer to the button's WM_GETOBJECT: a reference to a new object
    // for OBJID_CLIENT, 0 for any other object (the default processing then
    // answers) or when the object cannot be made.
    static LRESULT AnswerGetObject(CZezuriZI2* pButton, WPARAM wParam, LPARAM lParam);
    // The MSAA state bits of the button: what a reader is told, and what the
    // button compares to raise EVENT_OBJECT_STATECHANGE.
    static DWORD StateOf(CZezuriZI2& button);

    // --- IUnknown ---
    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;

    // --- IDispatch: no type information; readers call the vtable ---
    STDMETHODIMP GetTypeInfoCount(UINT* pctinfo) override;
    STDMETHODIMP GetTypeInfo(UINT iTInfo, LCID lcid, ITypeInfo** ppTInfo) override;
    STDMETHODIMP GetIDsOfNames(REFIID riid, LPOLESTR* rgszNames, UINT cNames, LCID lcid, DISPID* rgDispId) override;
    STDMETHODIMP Invoke(DISPID dispIdMember, REFIID riid, LCID lcid, WORD wFlags, DISPPARAMS* pDispParams,
                        VARIANT* pVarResult, EXCEPINFO* pExcepInfo, UINT* puArgErr) override;

    // --- IAccessible ---
    STDMETHODIMP get_accParent(IDispatch** ppdispParent) override;
    STDMETHODIMP get_accChildCount(long* pcountChildren) override;
    STDMETHODIMP get_accChild(VARIANT varChild, IDispatch** ppdispChild) override;
    STDMETHODIMP get_accName(VARIANT varChild, BSTR* pszName) override;
    STDMETHODIMP get_accValue(VARIANT varChild, BSTR* pszValue) override;
    STDMETHODIMP get_accDescription(VARIANT varChild, BSTR* pszDescription) override;
    STDMETHODIMP get_accRole(VARIANT varChild, VARIANT* pvarRole) override;
    STDMETHODIMP get_accState(VARIANT varChild, VARIANT* pvarState) override;
    STDMETHODIMP get_accHelp(VARIANT varChild, BSTR* pszHelp) override;
    STDMETHODIMP get_accHelpTopic(BSTR* pszHelpFile, VARIANT varChild, long* pidTopic) override;
    STDMETHODIMP get_accKeyboardShortcut(VARIANT varChild, BSTR* pszKeyboardShortcut) override;
    STDMETHODIMP get_accFocus(VARIANT* pvarChild) override;
    STDMETHODIMP get_accSelection(VARIANT* pvarChildren) override;
    STDMETHODIMP get_accDefaultAction(VARIANT varChild, BSTR* pszDefaultAction) override;
    STDMETHODIMP accSelect(long flagsSelect, VARIANT varChild) override;
    STDMETHODIMP accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild) override;
    STDMETHODIMP accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt) override;
    STDMETHODIMP accHitTest(long xLeft, long yTop, VARIANT* pvarChild) override;
    STDMETHODIMP accDoDefaultAction(VARIANT varChild) override;
    STDMETHODIMP put_accName(VARIANT varChild, BSTR szName) override;
    STDMETHODIMP put_accValue(VARIANT varChild, BSTR szValue) override;

private:
    // pStandard: the system's client object of the window, owned, for the
    // place among the other objects (parent, navigation, selection).
    CButtonAccessible(CZezuriZI2* pButton, IAccessible* pStandard);
    ~CButtonAccessible();
    CButtonAccessible(const CButtonAccessible&) = delete;
    CButtonAccessible& operator=(const CButtonAccessible&) = delete;

    // The button while its window lives with it attached, else NULL.
    CZezuriZI2* Button() const;
    // S_OK with the live button for a question about the object itself;
    // E_INVALIDARG for any other child, CO_E_OBJNOTCONNECTED once it is gone.
    HRESULT Check(VARIANT varChild, CZezuriZI2** ppButton) const;
    // Answers a text question: *pszOut the text, or NULL and S_FALSE for none.
    HRESULT AnswerText(VARIANT varChild, BSTR* pszOut, std::wstring (*pfnText)(CZezuriZI2&)) const;
    // Answers a number question (role, state) as a VT_I4 in *pvarOut.
    HRESULT AnswerNumber(VARIANT varChild, VARIANT* pvarOut, LONG (*pfnNumber)(CZezuriZI2&)) const;

    LONG m_nRefs;
    HWND m_hWnd;
    CZezuriZI2* m_pButton;  // only compared, never followed without Button()
    IAccessible* m_pStandard;
};
