#pragma once
// Checks a shipped asset folder against what the game's rules need of it, before a build ships: the five
// data tables, the combat data every fighter names, the stages, the fighter rigs and the skins the data
// asks the rigs for.
#include <filesystem>
#include <set>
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
    /// A skin some data names: the sentence's start ("CharacterInfo/Sefa_2.json: animatorController") and the name.
    struct SkinUse {
        std::string where;
        std::string skin;
    };
    /// A fighter body and the skins it carries.
    struct FighterRig {
        std::string file;
        std::set<std::string> skins;
    };

    void CheckFighters(const Tables& tables);
    void CheckFixedIndexSets(const Tables& tables);
    /// Each fighter record's `skin_name`, the skin its menu figure wears.
    static std::vector<SkinUse> FighterSkinUses(const Tables& tables);
    /// Also gathers each readable level's `animatorController`, the skin its fighter wears at that level.
    std::vector<SkinUse> CheckCombatData();
    void CheckAiLevels(const Tables& tables);
    void CheckGameModes(const Tables& tables);
    void CheckStages(const Tables& tables);
    void CheckStage(const std::string& file);
    /// The rigs that load and are fighter bodies, by file name.
    std::vector<FighterRig> CheckRigs();
    void CheckSkinNames(const std::vector<SkinUse>& uses, const std::vector<FighterRig>& rigs);
    void Fail(std::string sentence);

    std::filesystem::path assetDir_;
    std::vector<std::string> failures_;
};

}  // namespace aura
