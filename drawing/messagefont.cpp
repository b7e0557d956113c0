#include "messagefont.h"

#include <cstddef>

namespace {

// The structure without the padded-border field of later headers: the size
// every Windows version accepts, and the message font is inside it.
const UINT kNonClientMetricsSize = offsetof(NONCLIENTMETRICSA, lfMessageFont) + sizeof(LOGFONTA);
static_assert(kNonClientMetricsSize == 340, "the structure size every Windows version accepts");

}  // namespace

BOOL GetSystemMessageFont(LOGFONTA* plf)
{
    NONCLIENTMETRICSA ncm = {};
    ncm.cbSize = kNonClientMetricsSize;
    if (!::SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, kNonClientMetricsSize, &ncm, 0))
        return FALSE;
    *plf = ncm.lfMessageFont;
    return TRUE;
}
