// validate-assets [ASSET_DIR]: checks the shipped assets before a build goes out. Prints one sentence per
// problem and exits 1, or exits 0 when the folder is clean.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "asset_validator.hpp"


int main(int argc, char** argv) {
    if (argc > 2) {
        std::fprintf(stderr, "usage: validate-assets [ASSET_DIR]\n");
        return 2;
    }
    const std::filesystem::path assetDir = argc == 2 ? std::filesystem::path(argv[1]) : std::filesystem::path(AURA_ASSET_DIR);
    const std::vector<std::string> failures = aura::AssetValidator(assetDir).Run();
    for (const std::string& failure : failures) std::printf("%s\n", failure.c_str());
    if (failures.empty()) std::printf("%s: all assets are consistent.\n", assetDir.string().c_str());
    return failures.empty() ? 0 : 1;
}
