#pragma once

#include <string_view>

#include "board/play_manager.h"
#include "engine/io/result.h"

// Reads the catalogue's JSON straight into its records in one pass of the
// parser's event interface, without building a tree of the whole document
// first: the shipped catalogue is close to a megabyte, and its tree cost
// several times the records it fills. The answer is the engine's record
// reader's to the letter: the same values, the same refusals of documents
// nested too deep or with too many keys, the same syntax messages, and for a
// value that does not fit its field the same message naming the same key
// (the first field in declaration order of the first level that fails; a
// repeated key counts by its last value).
class LevelCatalogueReader {
  public:
    LevelCatalogueReader() = delete;

    static engine::Result<PlayManager::myworld> Read(std::string_view text);
};
