// Feeds any bytes to the saved-file parser. Whatever it keeps must come back unchanged and clean
// through serialise and parse, or a saved game would change (or look damaged) on its next load.
#include "core/store.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::map<std::string, int> values;
    eng::Store::parse(text, values);
    std::map<std::string, int> back;
    const eng::Store::Parsed again = eng::Store::parse(eng::Store::serialise(values), back);
    if (!again.clean() || back != values || again.kept != static_cast<int>(values.size())) __builtin_trap();
    return 0;
}
