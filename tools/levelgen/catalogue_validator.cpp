/*
 * Parses the catalogue and then the tutorial table, returning a single message as soon as one
 * fails, because the later checks need both values. Format problems come first in the result and
 * design problems after them, so one run reports both kinds.
 */
#include "levelgen/catalogue_validator.h"

#include "board/bubble_tutorial_table.h"
#include "levelgen/bubble_tutorials.h"
#include "levelgen/catalogue_design_check.h"
#include "levelgen/catalogue_text.h"
#include "levelgen/level_format_check.h"
#include "levelgen/special_schedule.h"

std::vector<std::string> ValidateCatalogue(std::string_view catalogueText, std::string_view tutorialsText) {
    const auto world = CatalogueText::Read(catalogueText);
    if (!world.ok()) return {"the catalogue does not parse: " + world.error()};
    const auto tutorials = BubbleTutorialTable::Read(tutorialsText);
    if (!tutorials.ok()) return {"the tutorial table does not parse: " + tutorials.error()};
    std::vector<std::string> problems =
        LevelFormatCheck::CheckCatalogue(world.value(), SpecialSchedule::kLevelCount);
    const auto design = CatalogueDesignCheck::Check(world.value(), tutorials.value());
    problems.insert(problems.end(), design.begin(), design.end());
    return problems;
}
