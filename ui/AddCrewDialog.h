// The add-crew dialog: three input boxes opened one per simulation step (name, age,
// function), then the new member is added.
#pragma once

#include <cstdint>

constexpr int kDialogTextChars = 40;

enum AddCrewDialogState : uint8_t {
    DialogIdle = 0,
    DialogArmed = 1,
    DialogNameOpen = 2,
    DialogNameReceived = 3,
    DialogAgeOpen = 4,
    DialogAgeReceived = 5,
    DialogFunctionOpen = 6,
    DialogFunctionReceived = 7,
};

struct AddCrewDialog {
    uint8_t state;
    char nameText[kDialogTextChars];
    char ageText[kDialogTextChars];
    char functionText[kDialogTextChars];
};
