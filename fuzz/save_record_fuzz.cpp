// The save record as stored in the key/value store: any text must give a record or a reason, and a
// record it gives must write back out.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_engine.hpp"
#include "save/save_record_text.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_support::RunEngine();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const aura::SaveRecordText::ReadResult result = aura::SaveRecordText::Read(text);
    (void)aura::SaveRecordText::Describe(result.problem);
    if (result.record) (void)aura::SaveRecordText::Write(*result.record);
    return 0;
}
