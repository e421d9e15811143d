#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "DataExchangeText.h"

// Feeds arbitrary edit box texts to the dialog number readers: they must never yield NaN, and an
// integer they take must read as the same real number.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<double> real = ParseExchangeDouble(text);
    if (real && std::isnan(*real)) {
        std::abort();
    }
    const std::optional<int> integer = ParseExchangeInt(text);
    if (integer) {
        if (!real) {
            std::abort();
        }
        const bool saturated = *integer == INT32_MAX || *integer == INT32_MIN;
        if (!saturated && *real != static_cast<double>(*integer)) {
            std::abort();
        }
    }
    return 0;
}
