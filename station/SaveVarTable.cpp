// Saved-variable registry: registration, the named and packed scenario lines, and the
// conversion of read values into the registered variables.
#include "station/SaveVarTable.h"

#include "platform/BoundedText.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// Shared by every station of the module: all calls come on the simulator's one thread.
char gWorkingBuffer[kSaveVarBufferChars];

bool IsValueKind(uint8_t kind) {
    return kind >= SaveVarInt && kind <= SaveVarInt2;
}

// Decimal integer: leading white space skipped, stops at the first non-digit, 0 when
// there is none. Values beyond 32 bits are held at the nearest bound instead of wrapping.
int32_t ToInt(const char* text) {
    static_assert(sizeof(int) == sizeof(int32_t), "the reader saturates at the range of int");
    return platform::ReadLeadingInteger(text, nullptr, /*anyWhitespace=*/true);
}

// A decimal number that the text begins with (leading blanks skipped). False when the
// text holds no number, or only NaN, which no clamp can order: the variable then keeps
// what it holds, rather than becoming 0 or NaN and carrying that into levels and
// settings. Infinities and values beyond a double are numbers and are kept as the
// conversion gives them, for the clamps of their users to bound like any large value.
bool ReadNumber(const char* text, double* value) {
    char* end = nullptr;
    const double number = std::strtod(text, &end);
    if (end == text || std::isnan(number)) return false;
    *value = number;
    return true;
}

// Stores text into a variable by its kind. A text is stored only whole: complete is
// false when the source was cut before it reached here, and a text that does not fit its
// destination with its terminator is refused.
void StoreValue(const SaveVarTable::Variable& variable, const char* text, bool complete) {
    double number = 0;
    switch (variable.kind) {
    case SaveVarInt:
    case SaveVarInt2:
        *static_cast<int32_t*>(variable.address) = ToInt(text);
        break;
    case SaveVarFloat:
        // A value a float cannot hold is kept out as well: narrowed, it would not be the
        // number that was read.
        if (!ReadNumber(text, &number) || !(std::fabs(number) <= FLT_MAX)) break;
        *static_cast<float*>(variable.address) = static_cast<float>(number);
        break;
    case SaveVarDouble:
        if (!ReadNumber(text, &number)) break;
        *static_cast<double*>(variable.address) = number;
        break;
    case SaveVarText:
        if (!complete || std::strlen(text) + 1 > variable.textSize) break;
        platform::CopyText(static_cast<char*>(variable.address), variable.textSize, text);
        break;
    default:
        break;
    }
}

// Formats a variable's value into out. False when it cannot be written so that it reads
// back as it is: a text without its terminator inside its buffer, one that would break
// the scenario line, or one longer than out.
bool FormatValue(const SaveVarTable::Variable& variable, char* out, size_t size) {
    switch (variable.kind) {
    case SaveVarInt:
    case SaveVarInt2:
        platform::FormatText(out, size, "%i", *static_cast<const int32_t*>(variable.address));
        return true;
    case SaveVarFloat:
        platform::FormatText(out, size, "%.2f",
                             static_cast<double>(*static_cast<const float*>(variable.address)));
        return true;
    case SaveVarDouble:
        platform::FormatText(out, size, "%.2f", *static_cast<const double*>(variable.address));
        return true;
    case SaveVarText: {
        const char* text = static_cast<const char*>(variable.address);
        const size_t length = platform::BoundedLength(text, variable.textSize);
        if (length >= variable.textSize || length >= size) return false;
        if (std::memchr(text, '\n', length) || std::memchr(text, '\r', length)) return false;
        platform::CopyText(out, size, text);
        return true;
    }
    default:
        return false;
    }
}

void WritePackedLine(FILEHANDLE scn, int lineNumber) {
    char key[kSaveVarNameChars + 1];
    platform::FormatText(key, sizeof key, "SAVEVAR%02i", lineNumber);
    oapiWriteScenario_string(scn, key, gWorkingBuffer);
}

} // namespace

void SaveVarTable::ClearVariables() {
    for (auto& slot : slots_)
        slot = Variable{};
    slotCount_ = 0;
    for (auto& entry : named_)
        entry = NamedVariable{};
    namedCount_ = 0;
    gWorkingBuffer[0] = '\0';
}

void SaveVarTable::RegisterNamed(const char* name, void* address, uint8_t kind, size_t textSize) {
    if (namedCount_ >= kSaveVarNamedEntries || !name || !address) return;
    if (platform::BoundedLength(name, kSaveVarMinNameChars) < kSaveVarMinNameChars) return;
    NamedVariable& entry = named_[namedCount_++];
    platform::CopyText(entry.name, sizeof entry.name, name, kSaveVarNameChars);
    entry.variable = Variable{address, static_cast<uint32_t>(textSize), kind};
}

void SaveVarTable::RegisterSlot(int index, void* address, uint8_t kind, size_t textSize) {
    if (index < 0 || index >= kSaveVarSlots || !address) return;
    slots_[index] = Variable{address, static_cast<uint32_t>(textSize), kind};
    if (index >= slotCount_) slotCount_ = index + 1;
}

void SaveVarTable::RegisterDouble(const char* name, double* address) {
    RegisterNamed(name, address, SaveVarDouble, 0);
}

void SaveVarTable::RegisterFloat(const char* name, float* address) {
    RegisterNamed(name, address, SaveVarFloat, 0);
}

void SaveVarTable::RegisterInt(const char* name, int32_t* address, SaveVarKind kind) {
    if (kind != SaveVarInt && kind != SaveVarInt2) return;
    RegisterNamed(name, address, kind, 0);
}

void SaveVarTable::RegisterText(const char* name, char* address, size_t size) {
    if (size == 0 || size > UINT32_MAX) return;
    RegisterNamed(name, address, SaveVarText, size);
}

void SaveVarTable::RegisterSlotDouble(int index, double* address) {
    RegisterSlot(index, address, SaveVarDouble, 0);
}

void SaveVarTable::RegisterSlotFloat(int index, float* address) {
    RegisterSlot(index, address, SaveVarFloat, 0);
}

void SaveVarTable::RegisterSlotInt(int index, int32_t* address, SaveVarKind kind) {
    if (kind != SaveVarInt && kind != SaveVarInt2) return;
    RegisterSlot(index, address, kind, 0);
}

void SaveVarTable::RegisterSlotText(int index, char* address, size_t size) {
    if (size == 0 || size > UINT32_MAX) return;
    RegisterSlot(index, address, SaveVarText, size);
}

void SaveVarTable::WriteVariables(FILEHANDLE scn) {
    gWorkingBuffer[0] = '\0';
    for (int i = 0; i < namedCount_; ++i) {
        NamedVariable& entry = named_[i];
        if (!entry.variable.address || !IsValueKind(entry.variable.kind)) continue;
        if (!FormatValue(entry.variable, gWorkingBuffer, sizeof gWorkingBuffer)) continue;
        oapiWriteScenario_string(scn, entry.name, gWorkingBuffer);
    }

    // The length check comes before each slot, so a line may pass 200 characters by one
    // item, and a slot that adds nothing still closes a full line.
    gWorkingBuffer[0] = '\0';
    int lineNumber = 0;
    for (int i = 0; i < slotCount_; ++i) {
        if (platform::BoundedLength(gWorkingBuffer, sizeof gWorkingBuffer) >
            kSaveVarLineFlushChars) {
            WritePackedLine(scn, lineNumber++);
            gWorkingBuffer[0] = '\0';
            // A key past "SAVEVAR99" would not read back: its third digit would be taken
            // for the first slot index. What does not fit in 100 lines is not saved.
            if (lineNumber >= kSaveVarPackedLines) return;
        }
        const Variable& slot = slots_[i];
        if (!slot.address || !IsValueKind(slot.kind)) continue;

        char value[kSaveVarBufferChars];
        if (!FormatValue(slot, value, sizeof value)) continue;
        // An item is read back through a window of 79 characters and ends at its first
        // comma: one that is longer, or a text that holds a comma, would come back cut
        // and take the rest of its line with it, so it is not written.
        if (slot.kind == SaveVarText && std::strchr(value, ',')) continue;
        char item[kSaveVarBufferChars];
        const size_t itemLength =
            platform::FormatText(item, sizeof item, "%i%c%s,", i, kSaveVarSeparator, value);
        if (itemLength > static_cast<size_t>(kSaveVarItemChars)) continue;
        platform::AppendText(gWorkingBuffer, sizeof gWorkingBuffer, item);
    }
    if (platform::BoundedLength(gWorkingBuffer, sizeof gWorkingBuffer) >= 3)
        WritePackedLine(scn, lineNumber);
}

int SaveVarTable::ParsePackedItems(const char* text, bool textCut) {
    const size_t length = std::strlen(text);
    size_t position = 0;
    int itemNumber = 0;
    while (position < length) {
        ++itemNumber;
        const size_t remaining = length - position;
        char item[kSaveVarItemChars + 1];
        platform::CopyText(item, sizeof item, text + position, kSaveVarItemChars);
        char* comma = std::strchr(item, ',');
        const bool hadComma = comma != nullptr;
        if (comma) *comma = '\0';

        const int32_t index = ToInt(item);
        const char* separator = std::strchr(item, kSaveVarSeparator);
        if (!separator || index < 0 || index >= kSaveVarSlots) return itemNumber;

        const Variable& slot = slots_[index];
        if (slot.address) {
            // The item is whole when it ended at a comma, or when it is the end of a line
            // that was not itself cut.
            const bool complete =
                hadComma || (remaining <= static_cast<size_t>(kSaveVarItemChars) && !textCut);
            StoreValue(slot, separator + 1, complete);
        }
        if (!hadComma) return 0;
        position += std::strlen(item) + 1;
    }
    return 0;
}

int SaveVarTable::ReadVariableLine(const char* line, SaveVarLineReport* report) {
    SaveVarLineReport scratch;
    SaveVarLineReport& r = report ? *report : scratch;
    r = SaveVarLineReport{};
    if (!line) return 0;
    const size_t lineLength = std::strlen(line);

    // "SAVEVAR" and two digits of line number, then the items.
    if (platform::CompareNoCase(line, "SAVEVAR", 7) == 0) {
        const char* items = lineLength > 9 ? line + 9 : "";
        const bool cut = std::strlen(items) >= sizeof gWorkingBuffer;
        platform::CopyText(gWorkingBuffer, sizeof gWorkingBuffer, items);
        r.name = "SAVEVAR";
        r.badItem = ParsePackedItems(gWorkingBuffer, cut);
        return 1;
    }

    for (int i = 0; i < namedCount_; ++i) {
        const NamedVariable& entry = named_[i];
        const size_t nameLength = std::strlen(entry.name);
        if (platform::CompareNoCase(line, entry.name, nameLength) != 0) continue;

        // One separator character after the name, whatever it is.
        const char* value = line[nameLength] != '\0' ? line + nameLength + 1 : line + nameLength;
        const bool cut = std::strlen(value) >= sizeof gWorkingBuffer;
        platform::CopyText(gWorkingBuffer, sizeof gWorkingBuffer, value);
        r.name = entry.name;
        r.exactKey =
            line[nameLength] == '\0' || line[nameLength] == ' ' || line[nameLength] == '\t';
        r.number = ReadNumber(gWorkingBuffer, &r.value);
        if (!entry.variable.address || !IsValueKind(entry.variable.kind)) return 0;
        StoreValue(entry.variable, gWorkingBuffer, !cut);
        return 1;
    }
    return 0;
}
