#pragma once
// The harvest levels (7, 17, 27), where the harvester takes the place of the tractor.
namespace tf {

constexpr bool IsHarvestLevel(int levelNumber) { return levelNumber == 7 || levelNumber == 17 || levelNumber == 27; }

} // namespace tf
