#pragma once
// Checks a shipped asset folder against what the game's rules need of it, before a build ships: the five
// data tables, the combat data every fighter names, the stages and the fighter rigs.
#include <filesystem>
#include <string>
#include <vector>

namespace aura {

/// Reads the assets under one folder and reports every problem as one plain sentence naming the file and
/// the field. Owns nothing beyond the sentences; the folder is read again on every `Run`.
class AssetValidator {
public:
    /// `assetDir` is the folder holding DataTable/, CharacterInfo/, Map/ and Rigs/.
    explicit AssetValidator(std::filesystem::path assetDir);

    /// Runs every check; the failures in check order, empty when the folder is clean. Never throws on bad
    /// input: a missing or malformed file is itself a failure.
    std::vector<std::string> Run();

private:
    struct Tables;

    void CheckFighters(const Tables& tables);
    void CheckFixedIndexSets(const Tables& tables);
    void CheckCombatData();
    void CheckAiLevels(const Tables& tables);
    void CheckGameModes(const Tables& tables);
    void CheckStages(const Tables& tables);
    void CheckStage(const std::string& file);
    void CheckRigs();
    void Fail(std::string sentence);

    std::filesystem::path assetDir_;
    std::vector<std::string> failures_;
};

}  // namespace aura
