#pragma once
// One named block of the save files (the seasonal gift's claim day is the game's only one).
#include <string>

#include <nlohmann/json.hpp>

namespace aura {

/// Implemented by whatever owns the block's data. The manager holds blocks by pointer and never owns them: a
/// block must stay alive while registered, or call SaveGameManager::I().Unregister(this) first.
class ISaveData {
public:
    virtual ~ISaveData() = default;

    /// The block's data as a JSON object of its public fields (member name = field name). Called on every
    /// save of the block's registry.
    virtual nlohmann::ordered_json GetData() = 0;
    /// Restores the block from the JSON text GetData() produced; the empty text when neither the file nor its
    /// backup holds a readable entry for the block, in which case the block starts from its fresh state. The
    /// text comes from a file on disk: it may be anything, and must not crash the block.
    virtual void SetData(const std::string& data) = 0;
    /// Registers this block with SaveGameManager under its own name.
    virtual void RegisterSaveData() = 0;

protected:
    ISaveData() = default;
    ISaveData(const ISaveData&) = default;
    ISaveData& operator=(const ISaveData&) = default;
};

}  // namespace aura
