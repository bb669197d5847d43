// The catalogue of cargo files on disk, stepped through by the operator, and adding the
// selected cargo. Until it is built the catalogue stays empty, so nothing is selected
// and nothing can be added from it.
#include "cargo/CargoManager.h"

#include "platform/BoundedText.h"

void CargoManager::BuildCatalogue() {
    catalogueCount_ = 0;
    selectedCatalogueEntry_ = -1;
}

const char* CargoManager::SelectNextCatalogueCargo() {
    platform::CopyText(catalogueLine_, sizeof catalogueLine_, "none");
    return catalogueLine_;
}

int CargoManager::AddSelectedCargo(int) {
    return CargoNotLoaded;
}
