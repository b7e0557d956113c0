// The image effects of CAlphaBlendApi: transparent copy, engraved disabled
// look and drop shadow, and their two helpers.
#include "alphablendapi.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "dpiscale.h"
#include "memorydc.h"
#include "scratchbitmap.h"

namespace {

const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kWhite = RGB(255, 255, 255);

// Ternary raster operations: brush where the source is black, destination
// where it is white; and destination AND NOT source.
const DWORD kRopFillThroughMask = 0x00B8074A;
const DWORD kRopDestAndNotSource = 0x00220326;

// The shadow: a mid-grey silhouette on white, blurred by a 5 x 5 kernel and
// used as a per-pixel brightness factor for what lies under it.
const COLORREF kShadowColor = RGB(128, 128, 128);
const int kCanvasMargin = 4;
const int kKernelRadius = 2;
// How far the silhouette falls right of and below the picture, pixels.
const int kShadowOffset = 1;
const int kKernelSide = 2 * kKernelRadius + 1;
constexpr int kKernel[kKernelSide][kKernelSide] = {
    {1, 2, 3, 2, 1},
    {2, 4, 6, 4, 2},
    {3, 6, 8, 6, 3},
    {2, 4, 6, 4, 2},
    {1, 2, 3, 2, 1},
};
const int kKernelDivisor = 80;
const int kChannelMax = 255;
const int kBytesPerPixel = 4;

constexpr int KernelSum()
{
    int sum = 0;
    for (const auto& row : kKernel)
        for (int weight : row)
            sum += weight;
    return sum;
}
static_assert(sizeof kKernel / sizeof kKernel[0][0] == kKernelSide * kKernelSide, "the kernel is 5 x 5");
static_assert(KernelSum() == kKernelDivisor, "the kernel's weights sum to its divisor");

// The room callers of ReadBitmapBits give. GetDIBits writes a colour table
// after the header for bitmaps of 8 bits or fewer (up to 256 entries) and,
// asked for BI_BITFIELDS, three masks: it always gets this larger header.
const size_t kCallerRoom = sizeof(BITMAPINFOHEADER) + sizeof(RGBQUAD);
static_assert(kCallerRoom == 44, "callers give a header and one colour");
struct FullBitmapInfo {
    BITMAPINFOHEADER header;
    RGBQUAD colors[256];
};

struct FreeBits {
    void operator()(void* p) const { std::free(p); }
};
typedef std::unique_ptr<BYTE, FreeBits> Bits;

// Selects an object into a context for the life of the scope.
class CSelection
{
public:
    CSelection(CDC* pDC, HGDIOBJ hObject) : m_pDC(pDC), m_hOld(pDC->SelectObject(hObject)) {}
    ~CSelection()
    {
        if (m_hOld)
            m_pDC->SelectObject(m_hOld);
    }
    CSelection(const CSelection&) = delete;
    CSelection& operator=(const CSelection&) = delete;

private:
    CDC* m_pDC;
    HGDIOBJ m_hOld;
};

// The monochrome mask of a picture: white (bit 1) where the image context
// holds the key colour, black (bit 0) where it holds the picture. GDI's
// colour-to-monochrome copy maps the source's background colour to white.
class CKeyMask
{
public:
    CKeyMask(CDC* pDC, CDC* pImageDC, int cx, int cy, COLORREF crKey) : m_dc(pDC->GetSafeHdc(), MakeMask(cx, cy))
    {
        pImageDC->SetBkColor(crKey);
        m_dc.BitBlt(0, 0, cx, cy, pImageDC, 0, 0, SRCCOPY);
    }

    // Without a mask no effect draws: blits through the context's default
    // one-pixel bitmap would leave stray pixels.
    bool IsMade() const { return m_bitmap.m_hObject && m_dc.m_hDC; }
    CDC* Dc() { return &m_dc; }

private:
    HBITMAP MakeMask(int cx, int cy)
    {
        m_bitmap.CreateBitmap(cx, cy, 1, 1, nullptr);
        return static_cast<HBITMAP>(m_bitmap.m_hObject);
    }

    CBitmap m_bitmap;
    CMemoryDC m_dc;
};

// Narrows cx by cy to the bitmap the image context really holds, so that no
// effect reads past the picture. False when either context is missing or
// nothing is left to draw.
bool ClipToPicture(CDC* pDC, CDC* pImageDC, int& cx, int& cy)
{
    const HDC hImage = pImageDC->GetSafeHdc();
    BITMAP bm = {};
    if (!pDC->GetSafeHdc() || !hImage ||
        ::GetObjectA(::GetCurrentObject(hImage, OBJ_BITMAP), sizeof bm, &bm) != sizeof bm)
        return false;
    cx = std::min(cx, static_cast<int>(bm.bmWidth));
    cy = std::min(cy, static_cast<int>(bm.bmHeight));
    return cx > 0 && cy > 0;
}

void SetMaskColors(CDC* pDC)
{
    pDC->SetTextColor(kBlack);
    pDC->SetBkColor(kWhite);
}

// One of the shadow's W x H 32-bit scratch bitmaps, bottom-up as GetDIBits
// would give its pixels, which are read in place: no copy of them is made.
class CCanvas
{
public:
    CCanvas(HDC hDC, int cx, int cy)
    {
        BITMAPINFOHEADER& h = m_info.bmiHeader;
        h.biSize = sizeof h;
        h.biWidth = cx;
        h.biHeight = cy;
        h.biPlanes = 1;
        h.biBitCount = 32;
        h.biCompression = BI_RGB;
        void* pv = nullptr;
        m_bitmap.Attach(::CreateDIBSection(hDC, &m_info, DIB_RGB_COLORS, &pv, nullptr, 0));
        m_pBits = static_cast<BYTE*>(pv);
    }
    CCanvas(const CCanvas&) = delete;
    CCanvas& operator=(const CCanvas&) = delete;

    bool IsMade() const { return m_bitmap.m_hObject && m_pBits; }
    CBitmap* Bitmap() { return &m_bitmap; }
    BYTE* Bits() const { return m_pBits; }
    const BITMAPINFO* Info() const { return &m_info; }

private:
    BITMAPINFO m_info = {};
    CBitmap m_bitmap;
    BYTE* m_pBits = nullptr;
};

// Darkens the block of background pixels B under the blurred canvas A, both
// S pixels a row; the kernel stays inside the buffers, since the block keeps
// a margin of kKernelRadius on every side.
void DarkenUnderShadow(const BYTE* a, BYTE* b, int stride, int cx, int cy)
{
    const int first = kKernelRadius;
    for (int r = first; r < first + cy + 2 * kKernelRadius; ++r)
        for (int c = first; c < first + cx + 2 * kKernelRadius; ++c) {
            int sum = 0;
            for (int dy = -kKernelRadius; dy <= kKernelRadius; ++dy)
                for (int dx = -kKernelRadius; dx <= kKernelRadius; ++dx)
                    sum += kKernel[dy + kKernelRadius][dx + kKernelRadius] *
                           a[((r + dy) * stride + c + dx) * kBytesPerPixel];
            int x = sum / kKernelDivisor;
            if (x > kChannelMax)
                x = kChannelMax;
            BYTE* p = b + (r * stride + c) * kBytesPerPixel;
            for (int channel = 0; channel < 3; ++channel)
                p[channel] = static_cast<BYTE>(p[channel] * x / kChannelMax);
            p[3] = 0;
        }
}

}  // namespace

void CAlphaBlendApi::FillThroughMask(CDC* pDC, CDC* pMaskDC, int x, int y, int cx, int cy, COLORREF crFill)
{
    if (!pDC->GetSafeHdc() || !pMaskDC->GetSafeHdc())
        return;
    CBrush brush(crFill);
    if (!brush.m_hObject)
        return;
    CSelection selection(pDC, brush.m_hObject);
    SetMaskColors(pDC);
    pDC->BitBlt(x, y, cx, cy, pMaskDC, 0, 0, kRopFillThroughMask);
}

void CAlphaBlendApi::DrawDisabledImage(CDC* pDC, CDC* pImageDC, int x, int y, int cx, int cy, COLORREF crKey)
{
    if (!ClipToPicture(pDC, pImageDC, cx, cy))
        return;
    CKeyMask mask(pDC, pImageDC, cx, cy, crKey);
    if (!mask.IsMade())
        return;
    FillThroughMask(pDC, mask.Dc(), x + 1, y + 1, cx, cy, ::GetSysColor(COLOR_BTNHIGHLIGHT));
    FillThroughMask(pDC, mask.Dc(), x, y, cx, cy, ::GetSysColor(COLOR_BTNSHADOW));
}

void CAlphaBlendApi::DrawTransparentImage(CDC* pDC, CDC* pImageDC, int x, int y, int cx, int cy, COLORREF crKey)
{
    if (!ClipToPicture(pDC, pImageDC, cx, cy))
        return;
    CKeyMask mask(pDC, pImageDC, cx, cy, crKey);
    CBitmap copyBitmap;
    copyBitmap.Attach(CreateCompatibleDib(pDC->GetSafeHdc(), cx, cy));
    CMemoryDC copy(pDC->GetSafeHdc(), &copyBitmap);
    // Blackening the picture's pixels without a copy to fill them again would
    // leave a black silhouette: without either, nothing is drawn.
    if (!mask.IsMade() || !copyBitmap.m_hObject || !copy.m_hDC)
        return;
    copy.BitBlt(0, 0, cx, cy, pImageDC, 0, 0, SRCCOPY);
    copy.BitBlt(0, 0, cx, cy, mask.Dc(), 0, 0, kRopDestAndNotSource);
    SetMaskColors(pDC);
    pDC->BitBlt(x, y, cx, cy, mask.Dc(), 0, 0, SRCAND);
    pDC->BitBlt(x, y, cx, cy, &copy, 0, 0, SRCPAINT);
}

CPoint CAlphaBlendApi::ShadowOrigin(int x, int y)
{
    // DrawImageShadow lays the silhouette (kCanvasMargin - kKernelRadius) past pt.
    const int nOffset = ScaleToDpi(kShadowOffset) - (kCanvasMargin - kKernelRadius);
    return CPoint(x + nOffset, y + nOffset);
}

void CAlphaBlendApi::DrawImageShadow(CDC* pDC, CDC* pImageDC, CPoint pt, int cx, int cy, COLORREF crKey)
{
    if (!ClipToPicture(pDC, pImageDC, cx, cy))
        return;
    const int w = cx + 2 * kCanvasMargin;
    const int h = cy + 2 * kCanvasMargin;
    const HDC hDC = pDC->GetSafeHdc();
    CKeyMask mask(pDC, pImageDC, cx, cy, crKey);
    CCanvas canvas(hDC, w, h);
    CCanvas background(hDC, w, h);
    if (!mask.IsMade() || !canvas.IsMade() || !background.IsMade())
        return;
    {
        CMemoryDC dc(hDC, canvas.Bitmap());
        dc.FillSolidRect(0, 0, w, h, kWhite);
        FillThroughMask(&dc, mask.Dc(), kCanvasMargin, kCanvasMargin, cx, cy, kShadowColor);
    }
    {
        CMemoryDC dc(hDC, background.Bitmap());
        dc.BitBlt(0, 0, w, h, pDC, pt.x - kKernelRadius, pt.y - kKernelRadius, SRCCOPY);
    }
    // The drawing must have reached the pixels before they are read.
    ::GdiFlush();
    DarkenUnderShadow(canvas.Bits(), background.Bits(), w, cx, cy);
    const int blockCx = cx + 2 * kKernelRadius;
    const int blockCy = cy + 2 * kKernelRadius;
    ::StretchDIBits(hDC, pt.x, pt.y, blockCx, blockCy, kKernelRadius, kKernelRadius, blockCx, blockCy,
                    background.Bits(), background.Info(), DIB_RGB_COLORS, SRCCOPY);
}

int CAlphaBlendApi::ReadBitmapBits(HDC hDC, HBITMAP hBitmap, BITMAPINFO* pbmi, void** ppBits)
{
    FullBitmapInfo info = {};
    BITMAPINFOHEADER& h = info.header;
    h.biSize = sizeof h;
    h.biCompression = BI_RGB;
    BITMAPINFO* pInfo = reinterpret_cast<BITMAPINFO*>(&info);
    if (!::GetDIBits(hDC, hBitmap, 0, 0, nullptr, pInfo, DIB_RGB_COLORS) || h.biWidth <= 0)
        return 0;
    const unsigned stride = (static_cast<unsigned>(h.biBitCount) * h.biWidth + 31) / 32;
    const unsigned lines = static_cast<unsigned>(std::abs(h.biHeight));
    const size_t size = static_cast<size_t>(stride) * 4 * lines;
    if (h.biSizeImage == 0)
        h.biSizeImage = static_cast<DWORD>(size);
    if (ppBits) {
        // The query may report BI_BITFIELDS; the pixels are read as BI_RGB.
        Bits bits(static_cast<BYTE*>(std::malloc(size)));
        h.biSize = sizeof h;
        h.biCompression = BI_RGB;
        if (!bits || !::GetDIBits(hDC, hBitmap, 0, lines, bits.get(), pInfo, DIB_RGB_COLORS))
            return 0;
        *ppBits = bits.release();
    }
    std::memcpy(pbmi, &info, kCallerRoom);
    return static_cast<int>(stride);
}
