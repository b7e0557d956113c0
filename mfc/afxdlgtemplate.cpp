/*
 * Parses a dialog template in memory and uses the offsets it finds to measure the template, read
 * its font or rebuild it with another one. ReadLayout is the single walk over the variable-length
 * fields; sizing and both font operations start from its result, so they agree on where things
 * lie. SetFont assembles a complete new block before it frees the old one, and a failure therefore
 * leaves the current template in place. The object owns its block until Detach hands it over.
 */
#include "afxpriv.h"

#include <string.h>

namespace {

// Fixed parts of the two layouts, in bytes.
struct TemplateFormat {
    size_t nHeader;       // up to the menu field
    size_t nStyleOffset;  // the dialog's style
    size_t nCountOffset;  // the item count
    size_t nFontFixed;    // font fields before the typeface
    size_t nItemFixed;    // one item up to its class field
};
// ReadLayout picks the row: index 0 for the plain layout, 1 for the extended one, so the order
// matters.
const TemplateFormat kFormats[] = {
    {18, 0, 8, 2, 18},   // DLGTEMPLATE: point size
    {26, 12, 16, 6, 24}, // DLGTEMPLATEEX: point size, weight, italic, charset
};
static_assert(sizeof kFormats / sizeof kFormats[0] == 2, "plain and extended layouts");

// Copies the two bytes rather than dereferencing a WORD pointer, so the read needs no particular
// alignment.
WORD ReadWord(const BYTE* p, size_t off)
{
    WORD w;
    memcpy(&w, p + off, sizeof w);
    return w;
}

// Rounds up to a multiple of four: 38 becomes 40, and 40 stays 40.
size_t Align4(size_t n)
{
    return (n + 3) & ~static_cast<size_t>(3);
}

size_t SkipString(const BYTE* p, size_t off)
{
    // An empty string is a lone zero word, so it still advances the offset by two.
    while (ReadWord(p, off) != 0)
        off += 2;
    return off + 2;
}

// A name or an ordinal: 0 (none), 0xFFFF and a number, or a string.
size_t SkipNameOrOrdinal(const BYTE* p, size_t off)
{
    const WORD w = ReadWord(p, off);
    if (w == 0)
        return off + 2;
    // The marker word and the number word together take four bytes, and no terminator follows.
    if (w == 0xFFFF)
        return off + 4;
    return SkipString(p, off);
}

struct TemplateLayout {
    const TemplateFormat* pFormat;
    DWORD dwStyle;
    size_t nFontOffset;  // where the font fields are, or would be
    size_t nFontEnd;
    size_t nItemsStart;
    size_t nItemsEnd;
};

// Offsets count from the start of the template, so they can be applied equally to a copy at
// another address.
TemplateLayout ReadLayout(const DLGTEMPLATE* pTemplate)
{
    const BYTE* p = reinterpret_cast<const BYTE*>(pTemplate);
    // In a plain template these four bytes are the style, so both words are compared before the
    // extended layout is chosen.
    const bool bEx = ReadWord(p, 0) == 1 && ReadWord(p, 2) == 0xFFFF;
    TemplateLayout l;
    l.pFormat = &kFormats[bEx ? 1 : 0];
    memcpy(&l.dwStyle, p + l.pFormat->nStyleOffset, sizeof l.dwStyle);
    size_t off = SkipNameOrOrdinal(p, l.pFormat->nHeader);  // menu
    off = SkipNameOrOrdinal(p, off);                         // class
    off = SkipString(p, off);                                // caption
    l.nFontOffset = off;
    // Without DS_SETFONT the font fields are absent altogether, and nFontEnd equals nFontOffset.
    if (l.dwStyle & DS_SETFONT)
        off = SkipString(p, off + l.pFormat->nFontFixed);
    l.nFontEnd = off;
    l.nItemsStart = Align4(off);
    const WORD nItems = ReadWord(p, l.pFormat->nCountOffset);
    for (WORD i = 0; i < nItems; ++i) {
        // Padding goes before an item, never after the last one, so nItemsEnd is the exact end of
        // the data.
        off = Align4(off) + l.pFormat->nItemFixed;
        off = SkipNameOrOrdinal(p, off);   // class
        off = SkipNameOrOrdinal(p, off);   // text
        off += 2 + ReadWord(p, off);       // creation data after its size
    }
    // With no items the end is the aligned start, which makes the item length zero in SetFont.
    l.nItemsEnd = nItems ? off : l.nItemsStart;
    return l;
}

// GMEM_FIXED makes the handle the address itself; the casts of m_hTemplate elsewhere depend on it.
HGLOBAL CopyToGlobal(const void* pData, size_t cb)
{
    const HGLOBAL h = ::GlobalAlloc(GMEM_FIXED | GMEM_ZEROINIT, cb);
    if (h)
        memcpy(h, pData, cb);
    return h;
}

}  // namespace

CDialogTemplate::CDialogTemplate(const DLGTEMPLATE* pTemplate) : m_hTemplate(NULL), m_dwTemplateSize(0)
{
    if (pTemplate)
        SetTemplate(pTemplate, GetTemplateSize(pTemplate));
}

CDialogTemplate::~CDialogTemplate()
{
    if (m_hTemplate)
        ::GlobalFree(m_hTemplate);
}

BOOL CDialogTemplate::SetTemplate(const DLGTEMPLATE* pTemplate, UINT cb)
{
    // The copy is made before the old block is freed, so a failure keeps the old template and
    // pTemplate may even point into it.
    const HGLOBAL hNew = pTemplate && cb ? CopyToGlobal(pTemplate, cb) : NULL;
    if (!hNew)
        return FALSE;
    if (m_hTemplate)
        ::GlobalFree(m_hTemplate);
    m_hTemplate = hNew;
    m_dwTemplateSize = cb;
    return TRUE;
}

UINT CDialogTemplate::GetTemplateSize(const DLGTEMPLATE* pTemplate)
{
    return pTemplate ? static_cast<UINT>(ReadLayout(pTemplate).nItemsEnd) : 0;
}

BOOL CDialogTemplate::HasFont() const
{
    return m_hTemplate && (ReadLayout(static_cast<const DLGTEMPLATE*>(m_hTemplate)).dwStyle & DS_SETFONT);
}

BOOL CDialogTemplate::GetFont(const DLGTEMPLATE* pTemplate, CString& strFaceName, WORD& nFontSize)
{
    if (!pTemplate)
        return FALSE;
    const TemplateLayout l = ReadLayout(pTemplate);
    if (!(l.dwStyle & DS_SETFONT))
        return FALSE;
    const BYTE* p = reinterpret_cast<const BYTE*>(pTemplate);
    nFontSize = ReadWord(p, l.nFontOffset);
    const LPCWSTR pFace = reinterpret_cast<LPCWSTR>(p + l.nFontOffset + l.pFormat->nFontFixed);
    // The length -1 makes the count include the terminator: "Arial" gives 6, and the string is
    // sized to 5.
    const int nLen = ::WideCharToMultiByte(CP_ACP, 0, pFace, -1, NULL, 0, NULL, NULL);
    LPTSTR pBuf = nLen > 0 ? strFaceName.GetBufferSetLength(nLen - 1) : NULL;
    if (!pBuf)
        return FALSE;
    ::WideCharToMultiByte(CP_ACP, 0, pFace, -1, pBuf, nLen, NULL, NULL);
    strFaceName.ReleaseBuffer();
    return TRUE;
}

BOOL CDialogTemplate::SetFont(LPCTSTR lpFaceName, WORD nFontSize)
{
    if (!m_hTemplate || !lpFaceName)
        return FALSE;
    const BYTE* pOld = static_cast<const BYTE*>(m_hTemplate);
    const TemplateLayout l = ReadLayout(static_cast<const DLGTEMPLATE*>(m_hTemplate));
    const int nFaceChars = ::MultiByteToWideChar(CP_ACP, 0, lpFaceName, -1, NULL, 0);
    if (nFaceChars <= 0)
        return FALSE;
    const size_t nFixed = l.pFormat->nFontFixed;
    const size_t nFontEnd = l.nFontOffset + nFixed + static_cast<size_t>(nFaceChars) * sizeof(WCHAR);
    const size_t nItemsLen = l.nItemsEnd - l.nItemsStart;
    // Items must start on a four-byte boundary after the new typeface. With the font fields at 24
    // in a plain template, "Arial" ends at 24 + 2 + 12 = 38, so the items go to 40.
    const size_t cbNew = Align4(nFontEnd) + nItemsLen;
    // Zeroed memory supplies the padding before the items and, for a newly added extended font,
    // the italic byte.
    const HGLOBAL hNew = ::GlobalAlloc(GMEM_FIXED | GMEM_ZEROINIT, cbNew);
    if (!hNew)
        return FALSE;
    BYTE* pNew = static_cast<BYTE*>(hNew);

    // Everything before the font moves unchanged; the style is then patched so that readers of the
    // template expect font fields.
    memcpy(pNew, pOld, l.nFontOffset);
    const DWORD dwStyle = l.dwStyle | DS_SETFONT;
    memcpy(pNew + l.pFormat->nStyleOffset, &dwStyle, sizeof dwStyle);
    // Weight, italic and charset of an extended template stay; a template
    // without a font gets a normal weight in the default charset.
    if (l.dwStyle & DS_SETFONT) {
        memcpy(pNew + l.nFontOffset, pOld + l.nFontOffset, nFixed);
    } else if (nFixed > 2) {
        // Only the extended layout has more than the point size here: weight at +2, italic at +4,
        // charset at +5.
        const WORD wWeight = FW_NORMAL;
        memcpy(pNew + l.nFontOffset + 2, &wWeight, sizeof wWeight);
        pNew[l.nFontOffset + 5] = DEFAULT_CHARSET;
    }
    // Must follow the branch above, which may have copied the old point size into this place.
    memcpy(pNew + l.nFontOffset, &nFontSize, sizeof nFontSize);
    ::MultiByteToWideChar(CP_ACP, 0, lpFaceName, -1, reinterpret_cast<LPWSTR>(pNew + l.nFontOffset + nFixed),
                          nFaceChars);
    // One block copy is enough: both starts are multiples of four, so the padding between items
    // stays right.
    memcpy(pNew + Align4(nFontEnd), pOld + l.nItemsStart, nItemsLen);

    ::GlobalFree(m_hTemplate);
    m_hTemplate = hNew;
    m_dwTemplateSize = static_cast<DWORD>(cbNew);
    return TRUE;
}

HGLOBAL CDialogTemplate::Detach()
{
    // Clearing the member keeps the destructor from freeing memory that now belongs to the caller.
    const HGLOBAL h = m_hTemplate;
    m_hTemplate = NULL;
    m_dwTemplateSize = 0;
    return h;
}
