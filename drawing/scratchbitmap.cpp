#include "scratchbitmap.h"

#include <cstring>

namespace {

const int kKindDevice = 1;
const int kKindDib = 2;
// A DIB of this depth or less carries a colour table, which a kept bitmap
// would have to match as well: such a bitmap is never kept.
const int kLastPalettedDepth = 8;

}  // namespace

CScratchBitmap::CScratchBitmap()
    : m_hBitmap(nullptr), m_hDC(nullptr), m_hOldBitmap(nullptr), m_bLent(false), m_bFreeWhenReturned(false),
      m_cx(0), m_cy(0), m_format()
{
}

CScratchBitmap::~CScratchBitmap()
{
    m_bLent = false;
    Free();
}

void CScratchBitmap::Free()
{
    // Deleting a bitmap that a context of a running paint still holds would
    // fail and leak it.
    if (m_bLent) {
        m_bFreeWhenReturned = true;
        return;
    }
    if (m_hDC) {
        ::SelectObject(m_hDC, m_hOldBitmap);
        ::DeleteDC(m_hDC);
    }
    if (m_hBitmap)
        ::DeleteObject(m_hBitmap);
    m_hBitmap = nullptr;
    m_hDC = nullptr;
    m_hOldBitmap = nullptr;
    m_format = Format();
}

void CScratchBitmap::Prepare(HDC hdcLike, int cx, int cy)
{
    Format format = {};
    const bool bKnown = ReadFormat(hdcLike, &format);
    if (m_hBitmap && bKnown && cx == m_cx && cy == m_cy && SameFormat(format, m_format))
        return;
    Free();
    m_hBitmap = ::CreateCompatibleBitmap(hdcLike, cx, cy);
    m_cx = cx;
    m_cy = cy;
    if (!bKnown || !m_hBitmap)
        return;
    m_format = format;
    m_hDC = ::CreateCompatibleDC(hdcLike);
    m_hOldBitmap = m_hDC ? ::SelectObject(m_hDC, m_hBitmap) : nullptr;
    if (m_hOldBitmap && ::SaveDC(m_hDC))
        return;
    if (m_hDC)
        ::DeleteDC(m_hDC);
    m_hDC = nullptr;
    m_hOldBitmap = nullptr;
}

bool CScratchBitmap::ReadFormat(HDC hdcLike, Format* pFormat)
{
    pFormat->dwLayout = ::GetLayout(hdcLike);
    switch (::GetObjectType(hdcLike)) {
    case OBJ_DC:
        // A window context's compatible bitmap is a device bitmap of the
        // display's depth, as is a memory context's over such a bitmap.
        pFormat->nKind = kKindDevice;
        pFormat->nBitsPixel = ::GetDeviceCaps(hdcLike, BITSPIXEL);
        pFormat->nPlanes = ::GetDeviceCaps(hdcLike, PLANES);
        return true;
    case OBJ_MEMDC: {
        DIBSECTION ds = {};
        const int nSize = ::GetObjectA(::GetCurrentObject(hdcLike, OBJ_BITMAP), sizeof ds, &ds);
        pFormat->nBitsPixel = ds.dsBm.bmBitsPixel;
        pFormat->nPlanes = ds.dsBm.bmPlanes;
        if (nSize == sizeof(BITMAP)) {
            pFormat->nKind = kKindDevice;
            return true;
        }
        if (nSize != sizeof ds || ds.dsBmih.biBitCount <= kLastPalettedDepth)
            return false;
        pFormat->nKind = kKindDib;
        pFormat->dwCompression = ds.dsBmih.biCompression;
        std::memcpy(pFormat->dwMasks, ds.dsBitfields, sizeof pFormat->dwMasks);
        return true;
    }
    default:
        return false;
    }
}

bool CScratchBitmap::SameFormat(const Format& a, const Format& b)
{
    return a.nKind != 0 && a.nKind == b.nKind && a.nBitsPixel == b.nBitsPixel && a.nPlanes == b.nPlanes &&
           a.dwCompression == b.dwCompression && std::memcmp(a.dwMasks, b.dwMasks, sizeof a.dwMasks) == 0 &&
           a.dwLayout == b.dwLayout;
}

CScratchLease::CScratchLease(CScratchBitmap* pScratch, HDC hdcLike, int cx, int cy)
    : m_pScratch(pScratch->m_bLent ? nullptr : pScratch), m_hBitmap(nullptr), m_hDC(nullptr)
{
    if (!m_pScratch) {
        m_hBitmap = ::CreateCompatibleBitmap(hdcLike, cx, cy);
        return;
    }
    m_pScratch->Prepare(hdcLike, cx, cy);
    m_pScratch->m_bLent = true;
    m_hBitmap = m_pScratch->m_hBitmap;
    m_hDC = m_pScratch->m_hDC;
    if (m_hDC) {
        // Back to the state saved after the selection, and saved again.
        ::RestoreDC(m_hDC, -1);
        ::SaveDC(m_hDC);
    }
}

CScratchLease::~CScratchLease()
{
    if (!m_pScratch) {
        if (m_hBitmap)
            ::DeleteObject(m_hBitmap);
        return;
    }
    m_pScratch->m_bLent = false;
    if (m_pScratch->m_bFreeWhenReturned) {
        m_pScratch->m_bFreeWhenReturned = false;
        m_pScratch->Free();
    }
}

HBITMAP CreateCompatibleDib(HDC hdcLike, int cx, int cy)
{
    CScratchBitmap::Format format = {};
    if (!CScratchBitmap::ReadFormat(hdcLike, &format) || format.nBitsPixel <= kLastPalettedDepth ||
        format.nPlanes != 1 || format.dwLayout != 0)
        return ::CreateCompatibleBitmap(hdcLike, cx, cy);
    // A device bitmap of more than 8 bits a pixel holds its pixels as a DIB
    // of the same depth without masks does.
    struct {
        BITMAPINFOHEADER header;
        DWORD dwMasks[3];
    } info = {};
    info.header.biSize = sizeof info.header;
    info.header.biWidth = cx;
    info.header.biHeight = cy;
    info.header.biPlanes = 1;
    info.header.biBitCount = static_cast<WORD>(format.nBitsPixel);
    info.header.biCompression = BI_RGB;
    if (format.nKind == kKindDib && format.dwCompression == BI_BITFIELDS) {
        info.header.biCompression = BI_BITFIELDS;
        std::memcpy(info.dwMasks, format.dwMasks, sizeof info.dwMasks);
    } else if (format.nKind == kKindDib && format.dwCompression != BI_RGB) {
        return ::CreateCompatibleBitmap(hdcLike, cx, cy);
    }
    void* pvBits = nullptr;
    return ::CreateDIBSection(hdcLike, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &pvBits, nullptr, 0);
}

void ClearScratch(HDC hDC, int cx, int cy) { ::PatBlt(hDC, 0, 0, cx, cy, BLACKNESS); }
