// The catalogue of cargo files on disk, listed once when the cargo system starts, the
// operator's stepping through it with its display line, and adding the selected cargo
// to a slot.
#include "cargo/CargoFiles.h"
#include "cargo/CargoManager.h"

#include "platform/BoundedText.h"
#include "platform/FileSearch.h"

#include <cstring>
#include <string>

void CargoManager::BuildCatalogue() {
    catalogueCount_ = 0;
    selectedCatalogueEntry_ = -1;
    platform::CopyText(catalogueLine_, sizeof catalogueLine_, "none");

    char pattern[64];
    static_assert(std::char_traits<char>::length(kCargoFolder) +
                      std::char_traits<char>::length(kCatalogueFiles) <
                  sizeof pattern);
    platform::FormatText(pattern, sizeof pattern, "%s%s", kCargoFolder, kCatalogueFiles);
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(pattern, &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        platform::CopyText(catalogue_[catalogueCount_], sizeof catalogue_[catalogueCount_],
                           found.cFileName, kCatalogueEntryChars);
        ++catalogueCount_;
    } while (catalogueCount_ < kCatalogueEntries && FindNextFileA(search, &found));
    // Entry 0 is selected at start; its line is built but not shown.
    SelectNextCatalogueCargo();
    FindClose(search);
}

const char* CargoManager::SelectNextCatalogueCargo() {
    platform::CopyText(catalogueLine_, sizeof catalogueLine_, "none");
    if (!systemPresent_ || catalogueCount_ <= 0) return catalogueLine_;

    const int entry =
        selectedCatalogueEntry_ + 1 < catalogueCount_ ? selectedCatalogueEntry_ + 1 : 0;
    selectedCatalogueEntry_ = entry;

    // A file gone since the start shows "none"; the selection has still moved on.
    CatalogueLineValues values;
    if (!ReadCatalogueLineValues(catalogue_[entry], &values)) return catalogueLine_;

    const char* fileName = catalogue_[entry];
    const char* dot = std::strchr(fileName, '.');
    const int stemChars = static_cast<int>(dot ? dot - fileName : std::strlen(fileName));
    platform::FormatText(catalogueLine_, sizeof catalogueLine_, "%i-%s mass:%ikg [%.*s]", entry,
                         values.description, values.massKg, stemChars, fileName);
    return catalogueLine_;
}

CargoLoadResult CargoManager::AddSelectedCargo(int slot) {
    if (slot < -1 || slot >= kCargoSlots || !systemPresent_ || selectedCatalogueEntry_ < 0 ||
        selectedCatalogueEntry_ >= catalogueCount_)
        return CargoLoadResult::NotLoaded;
    if (slot == -1) {
        slot = FirstFreeUsableSlot();
        if (slot == -1) return CargoLoadResult::NotLoaded;
    }
    // The entry carries its extension, so the file opened is exactly the one listed.
    return LoadCargoIntoSlot(catalogue_[selectedCatalogueEntry_], slot);
}
