// The platform configuration a test program runs under, as the runner set it.
#pragma once
#include <cstdlib>
#include <string>

namespace zz {

inline std::string Config()
{
    const char* c = std::getenv("WINE_RUN_CONFIG");
    return c && *c ? c : "win7";
}

}  // namespace zz
