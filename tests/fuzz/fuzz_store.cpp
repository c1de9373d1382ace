// Feeds any bytes to the saved-file parser. Whatever it accepts must come back unchanged through
// serialise and parse, or a saved game would change on its next load.
#include "core/store.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::map<std::string, int> values;
    if (!eng::Store::parse(text, values)) return 0;
    std::map<std::string, int> back;
    if (!eng::Store::parse(eng::Store::serialise(values), back) || back != values) __builtin_trap();
    return 0;
}
