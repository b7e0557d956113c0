// CString keeps one pointer: to the characters of a heap block that starts
// with a small header, or to a shared empty string that is never written.
#include <cstdio>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <cctype>
#include <climits>
#include <new>
#include <utility>
#include "afx.h"

// Header and characters share one malloc block, so m_pchData serves directly as a C string and its
// header is found by stepping back one Data.
struct CString::Data
{
    // The stored length lets a string contain '\0' characters, though the C library calls below
    // that rely on a terminator stop at the first one.
    int nDataLength;
    int nAllocLength;  // characters, the terminator not counted

    LPTSTR Chars() { return reinterpret_cast<LPTSTR>(this + 1); }
    static Data* FromChars(LPTSTR pch) { return reinterpret_cast<Data*>(pch) - 1; }
};

namespace {

TCHAR g_chNil = '\0';

int SafeLength(LPCTSTR lpsz)
{
    return lpsz == NULL ? 0 : static_cast<int>(strlen(lpsz));
}

bool IsSpace(TCHAR ch)
{
    // isspace accepts only unsigned char values and EOF; a negative char passed without the cast
    // would be undefined behaviour.
    return isspace(static_cast<unsigned char>(ch)) != 0;
}

int ClampIndex(int n, int nMax)
{
    // Both 0 and nMax are possible results, so this suits positions as well as counts.
    return n < 0 ? 0 : (n > nMax ? nMax : n);
}

}  // namespace

// ---- storage ---------------------------------------------------------------

CString::Data* CString::GetData() const
{
    // The shared empty string has no header, so it must be recognised by address before stepping
    // back.
    return m_pchData == &g_chNil ? NULL : Data::FromChars(m_pchData);
}

// Answers an empty, terminated block that belongs to the caller until Install takes it, or NULL
// when the length is negative or too large or malloc fails.
LPTSTR CString::NewBuffer(int nAllocLength)
{
    // Keeps the header, the characters and the terminator together within INT_MAX bytes.
    const size_t nMaxChars = (size_t(INT_MAX) - sizeof(Data)) / sizeof(TCHAR) - 1;
    if (nAllocLength < 0 || size_t(nAllocLength) > nMaxChars)
        return NULL;
    // With an 8-byte header, room for 5 one-byte characters takes 8 + 6 = 14 bytes.
    Data* pData = static_cast<Data*>(malloc(sizeof(Data) + (nAllocLength + 1) * sizeof(TCHAR)));
    if (pData == NULL)
        return NULL;
    pData->nDataLength = 0;
    pData->nAllocLength = nAllocLength;
    pData->Chars()[0] = '\0';
    return pData->Chars();
}

// Takes ownership of pchNew and frees the present block, so whatever is still needed from the old
// block must be copied before the call. NULL makes the string empty.
void CString::Install(LPTSTR pchNew)
{
    if (Data* pData = GetData())
        free(pData);
    m_pchData = pchNew != NULL ? pchNew : &g_chNil;
}

// Makes the block private with room for nAllocLength characters, keeping
// the contents.
bool CString::Reserve(int nAllocLength)
{
    Data* pData = GetData();
    // A block that is large enough is kept, so this never shrinks. The shared empty string gets a
    // real block even for a length of 0, which is why callers may write and use GetData() after
    // success.
    if (pData != NULL && pData->nAllocLength >= nAllocLength)
        return true;
    LPTSTR pchNew = NewBuffer(nAllocLength);
    if (pchNew == NULL)
        return false;
    int nLength = GetLength();
    // The extra character is the terminator; for the shared empty string it is all that gets
    // copied.
    memcpy(pchNew, m_pchData, (nLength + 1) * sizeof(TCHAR));
    Data::FromChars(pchNew)->nDataLength = nLength;
    Install(pchNew);
    return true;
}

// The source may lie inside this string: it is copied before the old
// block is freed.
bool CString::AssignCopy(LPCTSTR lpch, int nLength)
{
    if (nLength <= 0 || lpch == NULL)
    {
        Empty();
        return true;
    }
    // If this fails, the old contents stay as they were.
    LPTSTR pchNew = NewBuffer(nLength);
    if (pchNew == NULL)
        return false;
    memcpy(pchNew, lpch, nLength * sizeof(TCHAR));
    pchNew[nLength] = '\0';
    Data::FromChars(pchNew)->nDataLength = nLength;
    Install(pchNew);
    return true;
}

bool CString::ConcatInPlace(LPCTSTR lpch, int nLength)
{
    if (nLength <= 0 || lpch == NULL)
        return true;
    int nOld = GetLength();
    // Written as a subtraction so that the sum cannot overflow. It also keeps 2 * nOld within int
    // below, because a longer nOld makes the right side negative and the append is refused.
    if (nLength > INT_MAX / 2 - nOld)
        return false;
    int nNew = nOld + nLength;
    Data* pData = GetData();
    // Example: 10 characters plus 3 need 13, but 20 are allocated, so 7 more fit in place. Adding
    // 15 to 10 needs 25, which is above 20, so exactly 25 are allocated.
    if (pData == NULL || pData->nAllocLength < nNew)
    {
        // Geometric growth keeps repeated appends linear; the old block
        // (which may hold lpch) lives until the copy is done.
        LPTSTR pchNew = NewBuffer(nNew < 2 * nOld ? 2 * nOld : nNew);
        if (pchNew == NULL)
            return false;
        memcpy(pchNew, m_pchData, nOld * sizeof(TCHAR));
        memcpy(pchNew + nOld, lpch, nLength * sizeof(TCHAR));
        Install(pchNew);
    }
    else
    {
        // Appending never overlaps the existing characters.
        memcpy(m_pchData + nOld, lpch, nLength * sizeof(TCHAR));
    }
    // The header is fetched again because Install may have changed the block.
    GetData()->nDataLength = nNew;
    m_pchData[nNew] = '\0';
    return true;
}

void CString::AssignPointer(LPCTSTR lpsz)
{
    // A non-NULL pointer value below 0x10000 is a MAKEINTRESOURCE id, so it names a string
    // resource and must not be read as an address.
    if (lpsz != NULL && IS_INTRESOURCE(lpsz))
        LoadString(LOWORD(reinterpret_cast<ULONG_PTR>(lpsz)));
    else
        AssignCopy(lpsz, SafeLength(lpsz));
}

// ---- construction and assignment -------------------------------------------

CString::CString() : m_pchData(&g_chNil) { }

// Every copy gets its own block; characters are not shared between strings. If the allocation
// fails, the new string is empty.
CString::CString(const CString& stringSrc) : m_pchData(&g_chNil)
{
    AssignCopy(stringSrc.m_pchData, stringSrc.GetLength());
}

CString::CString(CString&& stringSrc) noexcept : m_pchData(stringSrc.m_pchData)
{
    // The source must let go of the block, or both destructors would free it.
    stringSrc.m_pchData = &g_chNil;
}

CString::CString(LPCTSTR lpsz) : m_pchData(&g_chNil)
{
    AssignPointer(lpsz);
}

CString::CString(LPCTSTR lpch, int nLength) : m_pchData(&g_chNil)
{
    AssignCopy(lpch, nLength);
}

CString::CString(TCHAR ch, int nRepeat) : m_pchData(&g_chNil)
{
    // A count of zero or less, or a failed allocation, leaves the string empty.
    if (nRepeat > 0 && Reserve(nRepeat))
    {
        memset(m_pchData, ch, nRepeat);
        m_pchData[nRepeat] = '\0';
        GetData()->nDataLength = nRepeat;
    }
}

CString::~CString()
{
    Install(NULL);
}

CString& CString::operator=(const CString& stringSrc)
{
    // AssignCopy would cope with self-assignment; the test spares an allocation.
    if (this != &stringSrc)
        AssignCopy(stringSrc.m_pchData, stringSrc.GetLength());
    return *this;
}

CString& CString::operator=(CString&& stringSrc) noexcept
{
    // The source receives the old block and frees it when it ends, so nothing is allocated or
    // copied here.
    std::swap(m_pchData, stringSrc.m_pchData);
    return *this;
}

CString& CString::operator=(LPCTSTR lpsz)
{
    AssignPointer(lpsz);
    return *this;
}

CString& CString::operator=(TCHAR ch)
{
    AssignCopy(&ch, 1);
    return *this;
}

// ---- attributes -------------------------------------------------------------

int CString::GetLength() const
{
    Data* pData = GetData();
    return pData == NULL ? 0 : pData->nDataLength;
}

BOOL CString::IsEmpty() const
{
    return GetLength() == 0;
}

void CString::Empty()
{
    Install(NULL);
}

TCHAR CString::GetAt(int nIndex) const
{
    // The position of the terminator, nIndex == GetLength(), counts as out of range too and gives
    // the same '\0'.
    return nIndex >= 0 && nIndex < GetLength() ? m_pchData[nIndex] : '\0';
}

TCHAR CString::operator[](int nIndex) const
{
    return GetAt(nIndex);
}

void CString::SetAt(int nIndex, TCHAR ch)
{
    // The range test also protects the shared empty string: its length is 0, so no index passes.
    if (nIndex >= 0 && nIndex < GetLength())
        m_pchData[nIndex] = ch;
}

CString::operator LPCTSTR() const
{
    // Never NULL. The pointer belongs to this string and goes stale as soon as the block is
    // replaced or freed.
    return m_pchData;
}

// ---- concatenation ----------------------------------------------------------

CString& CString::operator+=(const CString& string)
{
    // Adding a string to itself works: the source characters stay readable until the copy is done.
    // An append that cannot be carried out leaves the contents unchanged.
    ConcatInPlace(string.m_pchData, string.GetLength());
    return *this;
}

CString& CString::operator+=(LPCTSTR lpsz)
{
    ConcatInPlace(lpsz, SafeLength(lpsz));
    return *this;
}

CString& CString::operator+=(TCHAR ch)
{
    ConcatInPlace(&ch, 1);
    return *this;
}

CString operator+(const CString& string1, const CString& string2)
{
    CString s(string1);
    s += string2;
    return s;
}

CString operator+(const CString& string, LPCTSTR lpsz)
{
    CString s(string);
    s += lpsz;
    return s;
}

CString operator+(LPCTSTR lpsz, const CString& string)
{
    CString s(lpsz, SafeLength(lpsz));
    s += string;
    return s;
}

CString operator+(const CString& string, TCHAR ch)
{
    CString s(string);
    s += ch;
    return s;
}

CString operator+(TCHAR ch, const CString& string)
{
    CString s(ch);
    s += string;
    return s;
}

// ---- comparison -------------------------------------------------------------

int CString::Compare(LPCTSTR lpsz) const
{
    // NULL compares like an empty string. Characters after an embedded '\0' take no part.
    return strcmp(m_pchData, lpsz != NULL ? lpsz : "");
}

int CString::CompareNoCase(LPCTSTR lpsz) const
{
    return _stricmp(m_pchData, lpsz != NULL ? lpsz : "");
}

// The third form calls Compare on the right operand, so zero goes on the left to keep the
// direction. For "a" < s2 with s2 holding "b", s2.Compare("a") is positive and 0 < positive is
// true.
#define ZZ_CSTRING_COMPARISON(op) \
    bool operator op(const CString& s1, const CString& s2) { return s1.Compare(s2) op 0; } \
    bool operator op(const CString& s1, LPCTSTR s2) { return s1.Compare(s2) op 0; } \
    bool operator op(LPCTSTR s1, const CString& s2) { return 0 op s2.Compare(s1); }
ZZ_CSTRING_COMPARISON(==)
ZZ_CSTRING_COMPARISON(!=)
ZZ_CSTRING_COMPARISON(<)
ZZ_CSTRING_COMPARISON(>)
ZZ_CSTRING_COMPARISON(<=)
ZZ_CSTRING_COMPARISON(>=)
#undef ZZ_CSTRING_COMPARISON

// ---- extraction and search --------------------------------------------------

CString CString::Mid(int nFirst) const
{
    // The full length is more than enough as a count; the other overload cuts it to what remains.
    return Mid(nFirst, GetLength());
}

CString CString::Mid(int nFirst, int nCount) const
{
    int nLength = GetLength();
    // The start is clamped first because the count depends on it. For "hello", Mid(3, 10) has 5 -
    // 3 = 2 characters left and gives "lo"; a negative start becomes 0 without reducing the count.
    nFirst = ClampIndex(nFirst, nLength);
    nCount = ClampIndex(nCount, nLength - nFirst);
    return CString(m_pchData + nFirst, nCount);
}

CString CString::Left(int nCount) const
{
    return Mid(0, nCount);
}

CString CString::Right(int nCount) const
{
    int nLength = GetLength();
    nCount = ClampIndex(nCount, nLength);
    // Right(2) of "hello" starts at 5 - 2 = 3 and gives "lo".
    return CString(m_pchData + nLength - nCount, nCount);
}

int CString::Find(TCHAR ch) const
{
    return Find(ch, 0);
}

int CString::Find(TCHAR ch, int nStart) const
{
    int nLength = GetLength();
    // Searching for '\0' finds nothing, even when the string contains one.
    if (ch == '\0' || nStart >= nLength)
        return -1;
    nStart = ClampIndex(nStart, nLength);
    const void* p = memchr(m_pchData + nStart, ch, nLength - nStart);
    // The index counts from the start of the string, not from nStart: looking for 'a' in "abcabc"
    // from 1 gives 3.
    return p == NULL ? -1 : static_cast<int>(static_cast<LPCTSTR>(p) - m_pchData);
}

int CString::Find(LPCTSTR lpszSub) const
{
    return Find(lpszSub, 0);
}

int CString::Find(LPCTSTR lpszSub, int nStart) const
{
    int nLength = GetLength();
    // A start equal to the length is allowed here. The search then sees only the terminator, which
    // lets Replace continue after a match at the very end.
    if (lpszSub == NULL || nStart > nLength)
        return -1;
    nStart = ClampIndex(nStart, nLength);
    LPCTSTR p = strstr(m_pchData + nStart, lpszSub);
    return p == NULL ? -1 : static_cast<int>(p - m_pchData);
}

// ---- editing ----------------------------------------------------------------

int CString::Replace(TCHAR chOld, TCHAR chNew)
{
    // Single characters are exchanged in place, so the length stays the same and no block is
    // allocated.
    if (chOld == chNew || chOld == '\0')
        return 0;
    int nCount = 0;
    for (int i = 0, n = GetLength(); i < n; ++i)
    {
        if (m_pchData[i] == chOld)
        {
            m_pchData[i] = chNew;
            ++nCount;
        }
    }
    return nCount;
}

// Works in two passes: the first counts the matches to size the result, the second builds it in a
// separate string. Since this string is untouched until the final move, both arguments may point
// into it. Answers 0 with the contents unchanged if the result is too long or cannot be allocated.
int CString::Replace(LPCTSTR lpszOld, LPCTSTR lpszNew)
{
    int nOld = SafeLength(lpszOld);
    if (nOld == 0)
        return 0;
    int nNew = SafeLength(lpszNew);
    int nCount = 0;
    // The search resumes behind each match, so matches do not overlap: "aa" occurs once in "aaa".
    for (int i = Find(lpszOld); i >= 0; i = Find(lpszOld, i + nOld))
        ++nCount;
    if (nCount == 0)
        return 0;

    // Replacing "X" with "yy" in "aXbX" gives 4 + 2 * (2 - 1) = 6. The sum is formed in long long
    // because the product may exceed int.
    long long nResult = GetLength() + static_cast<long long>(nCount) * (nNew - nOld);
    if (nResult > INT_MAX / 2)
        return 0;
    CString result;
    // Room for the whole result is taken at once, so the appends below neither reallocate nor
    // fail.
    if (!result.Reserve(static_cast<int>(nResult)))
        return 0;
    int nDone = 0;
    for (int i = Find(lpszOld); i >= 0; i = Find(lpszOld, nDone))
    {
        // nDone is the end of the last match. For "aXbX" the loop appends "a", "yy", "b", "yy",
        // and the tail after it is empty.
        result.ConcatInPlace(m_pchData + nDone, i - nDone);
        result.ConcatInPlace(lpszNew, nNew);
        nDone = i + nOld;
    }
    result.ConcatInPlace(m_pchData + nDone, GetLength() - nDone);
    *this = std::move(result);
    return nCount;
}

namespace {

template <class Pred>
void TrimLeading(CString& string, Pred matches)
{
    int nLength = string.GetLength();
    LPCTSTR pch = string;
    int nCut = 0;
    // The bound comes first, so a string made up entirely of matches stops at its end.
    while (nCut < nLength && matches(pch[nCut]))
        ++nCut;
    if (nCut == 0)
        return;
    // The buffer is already private and large enough: no allocation.
    LPTSTR pchBuffer = string.GetBuffer(nLength);
    // The two ranges can overlap, hence memmove. For "  ab" the cut is 2 and the last 2 characters
    // move to the front.
    memmove(pchBuffer, pchBuffer + nCut, (nLength - nCut) * sizeof(TCHAR));
    string.ReleaseBuffer(nLength - nCut);
}

template <class Pred>
void TrimTrailing(CString& string, Pred matches)
{
    int nLength = string.GetLength();
    LPCTSTR pch = string;
    while (nLength > 0 && matches(pch[nLength - 1]))
        --nLength;
    // Shortening reuses the block, so this cannot fail for lack of memory. A string that is
    // trimmed away completely has length 0 but keeps its block.
    if (nLength < string.GetLength())
        string.GetBufferSetLength(nLength);
}

}  // namespace

void CString::TrimLeft()
{
    TrimLeading(*this, IsSpace);
}

void CString::TrimLeft(TCHAR chTarget)
{
    TrimLeading(*this, [chTarget](TCHAR ch) { return ch == chTarget; });
}

void CString::TrimRight()
{
    TrimTrailing(*this, IsSpace);
}

void CString::TrimRight(TCHAR chTarget)
{
    TrimTrailing(*this, [chTarget](TCHAR ch) { return ch == chTarget; });
}

// ---- raw buffer ---------------------------------------------------------------

LPTSTR CString::GetBuffer(int nMinBufLength)
{
    int nLength = GetLength();
    // A request below the present length does not cut the string. The result is a writable block
    // even for an empty string, or NULL if none could be allocated. After writing a different
    // length, the caller must call ReleaseBuffer to record it.
    return Reserve(nMinBufLength > nLength ? nMinBufLength : nLength) ? m_pchData : NULL;
}

LPTSTR CString::GetBufferSetLength(int nNewLength)
{
    if (nNewLength < 0)
        nNewLength = 0;
    int nOld = GetLength();
    if (GetBuffer(nNewLength) == NULL)
        return NULL;
    // Characters beyond the old length are uninitialised or left over from earlier contents, so
    // they are cleared before they become part of the string.
    if (nNewLength > nOld)
        memset(m_pchData + nOld, 0, (nNewLength - nOld) * sizeof(TCHAR));
    GetData()->nDataLength = nNewLength;
    m_pchData[nNewLength] = '\0';
    return m_pchData;
}

void CString::ReleaseBuffer(int nNewLength)
{
    Data* pData = GetData();
    if (pData == NULL)
        return;
    // A length of -1 asks for the terminator to be looked for, but no further than the block
    // reaches, in case the caller filled it completely.
    if (nNewLength == -1)
        nNewLength = static_cast<int>(strnlen(m_pchData, pData->nAllocLength));
    // Any other length is forced into the block: larger ones become nAllocLength, and negative
    // ones become 0.
    nNewLength = ClampIndex(nNewLength, pData->nAllocLength);
    pData->nDataLength = nNewLength;
    m_pchData[nNewLength] = '\0';
}

// ---- formatting and resources ----------------------------------------------

void CString::Format(LPCTSTR lpszFormat, ...)
{
    if (lpszFormat == NULL)
    {
        Empty();
        return;
    }
    va_list args;
    va_start(args, lpszFormat);
    // A va_list can be walked only once, so measuring uses a copy and leaves args for the real
    // formatting.
    va_list argsMeasure;
    va_copy(argsMeasure, args);
    // With no buffer the call only answers the length needed, without the terminator; a negative
    // answer means an error.
    int nLength = __mingw_vsnprintf(NULL, 0, lpszFormat, argsMeasure);
    va_end(argsMeasure);

    // The arguments may point into this string: format into a new block.
    LPTSTR pchNew = nLength > 0 ? NewBuffer(nLength) : NULL;
    if (pchNew != NULL)
    {
        __mingw_vsnprintf(pchNew, nLength + 1, lpszFormat, args);
        Data::FromChars(pchNew)->nDataLength = nLength;
    }
    va_end(args);
    // An empty result or a formatting error empties the string. If only the allocation failed, the
    // old contents stay.
    if (pchNew != NULL || nLength <= 0)
        Install(pchNew);
}

namespace {

// A string table is stored in blocks of 16 entries (block id = id / 16 + 1),
// each entry a WORD count of UTF-16 units followed by the units.
bool FindStringEntry(HINSTANCE hInst, UINT nID, LPCWSTR* ppch, int* pnLength)
{
    // Example: id 18 lies in block (18 >> 4) + 1 = 2, at entry 18 & 15 = 2.
    HRSRC hRes = ::FindResourceA(hInst, MAKEINTRESOURCEA((nID >> 4) + 1), MAKEINTRESOURCEA(6) /* RT_STRING */);
    HGLOBAL hGlobal = hRes != NULL ? ::LoadResource(hInst, hRes) : NULL;
    LPCWSTR p = hGlobal != NULL ? static_cast<LPCWSTR>(::LockResource(hGlobal)) : NULL;
    if (p == NULL)
        return false;
    // The resource size is in bytes, while the walk below counts 16-bit units.
    LPCWSTR pEnd = p + ::SizeofResource(hInst, hRes) / sizeof(WCHAR);
    // Unused entries still take up one WORD with count 0, so every step moves at least one unit.
    for (UINT i = 0; i < (nID & 15) && p < pEnd; ++i)
        p += 1 + *p;
    // The entry must lie wholly inside the resource: its count may not exceed the units left after
    // the count itself.
    if (p >= pEnd || *p > pEnd - p - 1)
        return false;
    *pnLength = *p;
    *ppch = p + 1;
    return true;
}

}  // namespace

BOOL CString::LoadString(UINT nID)
{
    LPCWSTR pwch = NULL;
    int nUnits = 0;
    // A count of 0 is how a block marks an id without a string, so it is treated as not found.
    if (!FindStringEntry(AfxGetResourceHandle(), nID, &pwch, &nUnits) || nUnits == 0)
    {
        Empty();
        return FALSE;
    }
    // The ANSI text may need more bytes than there are UTF-16 units, so a first call measures it.
    int nLength = ::WideCharToMultiByte(CP_ACP, 0, pwch, nUnits, NULL, 0, NULL, NULL);
    LPTSTR pchNew = nLength > 0 ? NewBuffer(nLength) : NULL;
    if (pchNew == NULL)
    {
        Empty();
        return FALSE;
    }
    ::WideCharToMultiByte(CP_ACP, 0, pwch, nUnits, pchNew, nLength, NULL, NULL);
    // Given an explicit unit count, the conversion writes no terminator. NewBuffer left room for
    // it.
    pchNew[nLength] = '\0';
    Data::FromChars(pchNew)->nDataLength = nLength;
    Install(pchNew);
    return TRUE;
}

// ---- arrays ---------------------------------------------------------------------

template <class TYPE>
CArrayStore<TYPE>::CArrayStore() : m_pData(NULL), m_nSize(0), m_nMaxSize(0) { }

template <class TYPE>
CArrayStore<TYPE>::~CArrayStore()
{
    RemoveAll();
}

template <class TYPE>
BOOL CArrayStore<TYPE>::Reserve(int nCapacity)
{
    // Zero and negative capacities end here too. The store never shrinks except through RemoveAll.
    if (nCapacity <= m_nMaxSize)
        return TRUE;
    if (size_t(nCapacity) > size_t(INT_MAX) / sizeof(TYPE))
        return FALSE;
    TYPE* pNew = static_cast<TYPE*>(malloc(nCapacity * sizeof(TYPE)));
    if (pNew == NULL)
        return FALSE;
    for (int i = 0; i < m_nSize; ++i)
    {
        // The new block is raw memory, so each element is constructed in it by a move and the old
        // one destroyed. The free below runs no destructors.
        new (&pNew[i]) TYPE(std::move(m_pData[i]));
        m_pData[i].~TYPE();
    }
    free(m_pData);
    m_pData = pNew;
    m_nMaxSize = nCapacity;
    return TRUE;
}

template <class TYPE>
BOOL CArrayStore<TYPE>::SetSize(int nNewSize)
{
    if (nNewSize < 0)
        nNewSize = 0;
    // Growth is to the exact size, without spare room. On failure the size and the elements stay
    // as they were.
    if (!Reserve(nNewSize))
        return FALSE;
    // New elements are value-initialised: an empty CString, or 0 for a WORD.
    for (int i = m_nSize; i < nNewSize; ++i)
        new (&m_pData[i]) TYPE();
    // When shrinking, the slots past the new size go back to raw memory, and the capacity is kept
    // for later use.
    for (int i = nNewSize; i < m_nSize; ++i)
        m_pData[i].~TYPE();
    m_nSize = nNewSize;
    return TRUE;
}

template <class TYPE>
int CArrayStore<TYPE>::Add(const TYPE& newElement)
{
    // Copied first: newElement may be an element of this array.
    TYPE element(newElement);
    if (m_nSize == m_nMaxSize)
    {
        // Capacity goes 0, 4, 8, 16, so repeated adds rarely reallocate; after SetSize(5) the next
        // add makes it 10. The first test keeps the doubling within int.
        if (m_nMaxSize > INT_MAX / 2 || !Reserve(m_nMaxSize < 4 ? 4 : 2 * m_nMaxSize))
            return -1;
    }
    // The slot is raw memory, so the element is constructed there, not assigned.
    new (&m_pData[m_nSize]) TYPE(std::move(element));
    return m_nSize++;
}

template <class TYPE>
void CArrayStore<TYPE>::RemoveAll()
{
    // Only the first m_nSize slots hold live elements; the rest were never constructed or are
    // already destroyed.
    for (int i = 0; i < m_nSize; ++i)
        m_pData[i].~TYPE();
    free(m_pData);
    m_pData = NULL;
    m_nSize = 0;
    m_nMaxSize = 0;
}

// The template bodies are in this source file, so each element type used elsewhere needs an
// explicit instantiation here.
template class CArrayStore<CString>;
template class CArrayStore<WORD>;

IMPLEMENT_DYNAMIC(CStringArray, CObject)

CStringArray::CStringArray() { }
CStringArray::~CStringArray() { }

int CStringArray::GetSize() const { return m_store.GetSize(); }
// An empty array answers -1, so a loop up to and including this bound does not run.
int CStringArray::GetUpperBound() const { return m_store.GetSize() - 1; }
// The second argument is ignored; the store decides its own growth.
void CStringArray::SetSize(int nNewSize, int) { m_store.SetSize(nNewSize); }
void CStringArray::RemoveAll() { m_store.RemoveAll(); }

CString CStringArray::GetAt(int nIndex) const
{
    // Answers a copy, or an empty string when the index is out of range.
    return nIndex >= 0 && nIndex < GetSize() ? m_store.GetData()[nIndex] : CString();
}

void CStringArray::SetAt(int nIndex, LPCTSTR newElement)
{
    // The assignment goes through CString's pointer handling, so a MAKEINTRESOURCE id stores the
    // loaded resource string. An index out of range changes nothing.
    if (nIndex >= 0 && nIndex < GetSize())
        m_store.GetData()[nIndex] = newElement;
}

CString& CStringArray::ElementAt(int nIndex)
{
    // The index must be valid, because a reference cannot stand for a missing element. The
    // reference goes stale when the array reallocates or drops the element.
    ASSERT(nIndex >= 0 && nIndex < GetSize());
    return m_store.GetData()[nIndex];
}

CString CStringArray::operator[](int nIndex) const { return GetAt(nIndex); }
CString& CStringArray::operator[](int nIndex) { return ElementAt(nIndex); }
// The temporary CString resolves a resource id or NULL before the store copies it. Answers the new
// index, or -1 if the store cannot grow.
int CStringArray::Add(LPCTSTR newElement) { return m_store.Add(CString(newElement)); }
int CStringArray::Add(const CString& newElement) { return m_store.Add(newElement); }

IMPLEMENT_DYNAMIC(CWordArray, CObject)

CWordArray::CWordArray() { }
CWordArray::~CWordArray() { }

int CWordArray::GetSize() const { return m_store.GetSize(); }
int CWordArray::GetUpperBound() const { return m_store.GetSize() - 1; }
void CWordArray::SetSize(int nNewSize, int) { m_store.SetSize(nNewSize); }
void CWordArray::RemoveAll() { m_store.RemoveAll(); }

WORD CWordArray::GetAt(int nIndex) const
{
    // An index out of range gives 0, which looks the same as a stored 0.
    return nIndex >= 0 && nIndex < GetSize() ? m_store.GetData()[nIndex] : 0;
}

void CWordArray::SetAt(int nIndex, WORD newElement)
{
    if (nIndex >= 0 && nIndex < GetSize())
        m_store.GetData()[nIndex] = newElement;
}

WORD& CWordArray::ElementAt(int nIndex)
{
    // Same rules as CStringArray::ElementAt: a valid index, and no use of the reference after the
    // array has grown.
    ASSERT(nIndex >= 0 && nIndex < GetSize());
    return m_store.GetData()[nIndex];
}

WORD CWordArray::operator[](int nIndex) const { return GetAt(nIndex); }
WORD& CWordArray::operator[](int nIndex) { return ElementAt(nIndex); }
int CWordArray::Add(WORD newElement) { return m_store.Add(newElement); }
