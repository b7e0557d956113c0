// Median time per call of the image effects and of a constant-alpha blend,
// each next to a plain BitBlt of the same block timed alternately with it in
// the same run (timings under Wine are noisy; only the ratio travels).
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "alphablendapi.h"
#include "benchclock.h"
#include "memorydc.h"

namespace {

// An odd count leaves one middle sample, with 500 on either side of it once sorted.
const int kRuns = 1001;
const int kWarmUp = 20;
const COLORREF kKey = RGB(255, 0, 255);
// The canvas must hold the largest block, 220 x 35, and the 32-pixel picture drawn at (10, 10),
// which reaches 42.
const int kCanvasCx = 300;
const int kCanvasCy = 100;

template <class Fn>
double TimeOneCall(Fn fn)
{
    // GDI may queue drawing calls per thread, so GdiFlush runs before the clock is read again;
    // without it the time could cover only the queueing.
    const double start = Microseconds();
    fn();
    GdiFlush();
    return Microseconds() - start;
}

// A bitmap compatible with the screen, as the controls' memory contexts hold.
class Canvas
{
public:
    explicit Canvas(HDC hScreen, int cx, int cy, COLORREF fill)
        : m_hBitmap(CreateCompatibleBitmap(hScreen, cx, cy)), m_dc(hScreen, m_hBitmap)
    {
        m_dc.FillSolidRect(0, 0, cx, cy, fill);
    }
    ~Canvas() { DeleteObject(m_hBitmap); }
    // A copy would hold the same bitmap handle, and both destructors would delete it.
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    CMemoryDC& Dc() { return m_dc; }

private:
    // Must stay declared before m_dc: members are initialised in declaration order, and m_dc is
    // constructed from this handle.
    HBITMAP m_hBitmap;
    CMemoryDC m_dc;
};

// A picture like the glyphs the buttons show: a disc on the key colour.
class Picture : public Canvas
{
public:
    Picture(HDC hScreen, int side) : Canvas(hScreen, side, side, kKey)
    {
        HBRUSH brush = CreateSolidBrush(RGB(0, 140, 60));
        HGDIOBJ old = SelectObject(Dc().m_hDC, brush);
        // Ellipse leaves out the right and bottom edges of its box, so with side 14 the disc
        // covers pixels 1 to 12 and a one-pixel border of key colour remains.
        Ellipse(Dc().m_hDC, 1, 1, side - 1, side - 1);
        // The brush has to be out of the context before DeleteObject can free it.
        SelectObject(Dc().m_hDC, old);
        DeleteObject(brush);
    }
};

template <class Fn>
void Report(const char* name, int blockCx, int blockCy, CDC& dest, CDC& source, Fn op)
{
    auto blit = [&] { ::BitBlt(dest.m_hDC, 0, 0, blockCx, blockCy, source.m_hDC, 0, 0, SRCCOPY); };
    // These rounds are untimed, so first-call costs stay out of the samples.
    for (int i = 0; i < kWarmUp; ++i) {
        op();
        blit();
    }
    std::vector<double> opTimes;
    std::vector<double> blitTimes;
    for (int i = 0; i < kRuns; ++i) {
        // Taking the two samples in turn spreads any slowdown of the machine over both lists,
        // which keeps the ratio steadier than two separate loops would.
        opTimes.push_back(TimeOneCall(op));
        blitTimes.push_back(TimeOneCall(blit));
    }
    const double opMedian = Median(opTimes);
    const double blitMedian = Median(blitTimes);
    std::printf("%-34s %4d x %-4d %10.1f %10.1f %8.1f\n", name, blockCx, blockCy, opMedian, blitMedian,
                opMedian / blitMedian);
}

void ReportEffects(HDC hScreen, CDC& dest, CDC& source, int side)
{
    Picture picture(hScreen, side);
    CDC* pImage = &picture.Dc();
    char name[64];
    std::snprintf(name, sizeof name, "DrawImageShadow %dx%d", side, side);
    // The BitBlt compared here is 4 pixels larger each way than the picture, 18 x 18 for side 14.
    Report(name, side + 4, side + 4, dest, source,
           [&] { CAlphaBlendApi::DrawImageShadow(&dest, pImage, CPoint(10, 10), side, side, kKey); });
    // The buffer can be reused because Report has already printed the earlier name.
    std::snprintf(name, sizeof name, "DrawTransparentImage %dx%d", side, side);
    Report(name, side, side, dest, source,
           [&] { CAlphaBlendApi::DrawTransparentImage(&dest, pImage, 10, 10, side, side, kKey); });
}

}  // namespace

int main()
{
    // Stays held until the inner block ends, so the canvases made from it are destroyed before
    // ReleaseDC.
    HDC hScreen = GetDC(nullptr);
    {
        Canvas dest(hScreen, kCanvasCx, kCanvasCy, RGB(245, 245, 245));
        Canvas source(hScreen, kCanvasCx, kCanvasCy, RGB(40, 90, 200));
        CAlphaBlendApi api;
        std::printf("median of %d calls, in microseconds\n", kRuns);
        std::printf("%-34s %-11s %10s %10s %8s\n", "operation", "block", "call", "BitBlt", "ratio");
        ReportEffects(hScreen, dest.Dc(), source.Dc(), 14);
        ReportEffects(hScreen, dest.Dc(), source.Dc(), 32);
        const RECT block = {0, 0, 220, 35};
        Report("BlendRect alpha 128", 220, 35, dest.Dc(), source.Dc(),
               [&] { api.BlendRect(dest.Dc().m_hDC, block, source.Dc().m_hDC, block, 128); });
        // GetModuleHandleA finds only a module already loaded in the process and loads nothing
        // itself, so the check is made while api still exists.
        if (!GetModuleHandleA("msimg32.dll"))
            std::printf("(msimg32.dll is missing: BlendRect draws nothing)\n");
    }
    ReleaseDC(nullptr, hScreen);
    return 0;
}
