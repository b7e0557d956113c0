// afxstring.h: narrow strings and the two arrays the library keeps.
//   CString        a growable NUL-terminated string of TCHAR (char)
//   CStringArray   an array of CString
//   CWordArray     an array of WORD
//
// Memory: nothing here throws. When an allocation fails a CString keeps
// its previous value (GetBuffer and GetBufferSetLength then answer NULL)
// and an array keeps its previous size (Add answers -1).
#include "afx.h"
#ifndef ZZ_MFC_AFXSTRING_H
#define ZZ_MFC_AFXSTRING_H

class CString
{
public:
    CString();
    CString(const CString& stringSrc);
    CString(CString&& stringSrc) noexcept;
    // NULL gives an empty string; a value below 0x10000 is a string-table
    // id, loaded from AfxGetResourceHandle() (empty when absent).
    CString(LPCTSTR lpsz);
    CString(LPCTSTR lpch, int nLength);
    CString(TCHAR ch, int nRepeat = 1);
    ~CString();

    // Attributes
    int GetLength() const;
    BOOL IsEmpty() const;
    void Empty();
    // Out-of-range indexes read as '\0' and write nothing.
    TCHAR GetAt(int nIndex) const;
    TCHAR operator[](int nIndex) const;
    void SetAt(int nIndex, TCHAR ch);
    operator LPCTSTR() const;

    // Assignment and concatenation
    CString& operator=(const CString& stringSrc);
    CString& operator=(CString&& stringSrc) noexcept;
    CString& operator=(LPCTSTR lpsz);
    CString& operator=(TCHAR ch);
    CString& operator+=(const CString& string);
    CString& operator+=(LPCTSTR lpsz);
    CString& operator+=(TCHAR ch);
    friend CString operator+(const CString& string1, const CString& string2);
    friend CString operator+(const CString& string, LPCTSTR lpsz);
    friend CString operator+(LPCTSTR lpsz, const CString& string);
    friend CString operator+(const CString& string, TCHAR ch);
    friend CString operator+(TCHAR ch, const CString& string);

    // Comparison: NULL compares as the empty string.
    int Compare(LPCTSTR lpsz) const;
    int CompareNoCase(LPCTSTR lpsz) const;

    // Extraction: counts and positions are clamped to the string.
    CString Mid(int nFirst) const;
    CString Mid(int nFirst, int nCount) const;
    CString Left(int nCount) const;
    CString Right(int nCount) const;

    // Searching: the index of the first match at or after nStart, or -1.
    int Find(TCHAR ch) const;
    int Find(TCHAR ch, int nStart) const;
    int Find(LPCTSTR lpszSub) const;
    int Find(LPCTSTR lpszSub, int nStart) const;

    // Editing: Replace answers the number of replacements.
    int Replace(TCHAR chOld, TCHAR chNew);
    int Replace(LPCTSTR lpszOld, LPCTSTR lpszNew);
    void TrimLeft();
    void TrimLeft(TCHAR chTarget);
    void TrimRight();
    void TrimRight(TCHAR chTarget);

    // Formatting and resources
    void Format(LPCTSTR lpszFormat, ...) __attribute__((format(gnu_printf, 2, 3)));
    BOOL LoadString(UINT nID);

    // Raw access: room for nMinBufLength characters plus the terminator.
    // ReleaseBuffer(-1) takes the length up to the first NUL (never past the
    // buffer); another value cuts or extends the string to that length.
    LPTSTR GetBuffer(int nMinBufLength);
    LPTSTR GetBufferSetLength(int nNewLength);
    void ReleaseBuffer(int nNewLength = -1);

private:
    struct Data;
    Data* GetData() const;  // NULL for the shared empty string
    static LPTSTR NewBuffer(int nAllocLength);
    void Install(LPTSTR pchNew);
    bool Reserve(int nAllocLength);
    bool AssignCopy(LPCTSTR lpch, int nLength);
    bool ConcatInPlace(LPCTSTR lpch, int nLength);
    void AssignPointer(LPCTSTR lpsz);

    LPTSTR m_pchData;
};

bool operator==(const CString& s1, const CString& s2);
bool operator==(const CString& s1, LPCTSTR s2);
bool operator==(LPCTSTR s1, const CString& s2);
bool operator!=(const CString& s1, const CString& s2);
bool operator!=(const CString& s1, LPCTSTR s2);
bool operator!=(LPCTSTR s1, const CString& s2);
bool operator<(const CString& s1, const CString& s2);
bool operator<(const CString& s1, LPCTSTR s2);
bool operator<(LPCTSTR s1, const CString& s2);
bool operator>(const CString& s1, const CString& s2);
bool operator>(const CString& s1, LPCTSTR s2);
bool operator>(LPCTSTR s1, const CString& s2);
bool operator<=(const CString& s1, const CString& s2);
bool operator<=(const CString& s1, LPCTSTR s2);
bool operator<=(LPCTSTR s1, const CString& s2);
bool operator>=(const CString& s1, const CString& s2);
bool operator>=(const CString& s1, LPCTSTR s2);
bool operator>=(LPCTSTR s1, const CString& s2);

// Storage shared by the arrays; instantiated for CString and WORD only.
template <class TYPE>
class CArrayStore
{
public:
    CArrayStore();
    ~CArrayStore();
    int GetSize() const { return m_nSize; }
    BOOL SetSize(int nNewSize);
    int Add(const TYPE& newElement);
    void RemoveAll();
    TYPE* GetData() const { return m_pData; }

private:
    BOOL Reserve(int nCapacity);

    TYPE* m_pData;
    int m_nSize;
    int m_nMaxSize;

    CArrayStore(const CArrayStore&) = delete;
    CArrayStore& operator=(const CArrayStore&) = delete;
};

class CStringArray : public CObject
{
    DECLARE_DYNAMIC(CStringArray)
public:
    CStringArray();
    ~CStringArray() override;

    int GetSize() const;
    int GetUpperBound() const;
    // nGrowBy is accepted for the familiar signature; growth is geometric.
    void SetSize(int nNewSize, int nGrowBy = -1);
    void RemoveAll();

    // GetAt of an index out of range answers an empty string.
    CString GetAt(int nIndex) const;
    void SetAt(int nIndex, LPCTSTR newElement);
    CString& ElementAt(int nIndex);
    CString operator[](int nIndex) const;
    CString& operator[](int nIndex);

    int Add(LPCTSTR newElement);
    int Add(const CString& newElement);

private:
    CArrayStore<CString> m_store;
};

class CWordArray : public CObject
{
    DECLARE_DYNAMIC(CWordArray)
public:
    CWordArray();
    ~CWordArray() override;

    int GetSize() const;
    int GetUpperBound() const;
    void SetSize(int nNewSize, int nGrowBy = -1);
    void RemoveAll();

    // GetAt of an index out of range answers 0.
    WORD GetAt(int nIndex) const;
    void SetAt(int nIndex, WORD newElement);
    WORD& ElementAt(int nIndex);
    WORD operator[](int nIndex) const;
    WORD& operator[](int nIndex);

    int Add(WORD newElement);

private:
    CArrayStore<WORD> m_store;
};

#endif
