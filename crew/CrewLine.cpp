// Reading a crew line's value field by field, and the text forms of a member's name and
// function code. A line is taken only when every field is in range; nothing is clamped
// on the way in.
#include "crew/CrewLine.h"

#include "crew/CrewLimits.h"

#include "platform/BoundedText.h"

#include <cstring>

namespace {

constexpr size_t kValueChars = 399;
constexpr size_t kNumberChars = 5;

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Reads the number after a "-": at most kNumberChars characters, ending at the next "-".
// Leading blanks and a sign are allowed and reading stops at the first other character;
// no digits read as 0.
int ReadNumberField(const char* field) {
    char text[kNumberChars + 1];
    size_t n = 0;
    while (n < kNumberChars && field[n] != '\0' && field[n] != '-') {
        text[n] = field[n];
        ++n;
    }
    text[n] = '\0';

    return platform::ReadLeadingInteger(text, nullptr, /*anyWhitespace=*/true);
}

// The next number field after the "-" at `dash`; false when there is no further "-".
bool NextNumber(const char*& dash, int& value) {
    dash = std::strchr(dash + 1, '-');
    if (!dash) return false;
    value = ReadNumberField(dash + 1);
    return true;
}

} // namespace

void SanitizeCrewName(char* text) {
    if (!text) return;
    for (; *text; ++text) {
        const unsigned char c = static_cast<unsigned char>(*text);
        const bool keep =
            (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (!keep) *text = ' ';
    }
}

void SpacesToUnderscores(char* text) {
    for (; *text; ++text)
        if (*text == ' ') *text = '_';
}

void UnderscoresToSpaces(char* text) {
    for (; *text; ++text)
        if (*text == '_') *text = ' ';
}

void WriteFunctionCode(const char* code, char* out, size_t size) {
    platform::CopyText(out, size, code ? code : "");
    for (char* c = out; *c; ++c)
        if (*c == '-' || *c == ';' || IsBlank(*c)) *c = '_';
}

CrewLineFault ReadCrewLine(const char* line, CrewMember& member, CrewLineReport* report) {
    CrewLineReport scratch;
    CrewLineReport& r = report ? *report : scratch;
    r = CrewLineReport{};
    auto finish = [&](CrewLineFault fault) {
        r.fault = fault;
        r.member = member;
        return fault;
    };

    member = CrewMember{};
    if (!line || platform::BoundedLength(line, kCrewLineKeyChars) < kCrewLineKeyChars)
        return finish(CrewLineFault::NotCrewLine);
    const char* p = line + kCrewLineKeyChars;
    while (IsBlank(*p))
        ++p;
    char value[kValueChars + 1];
    size_t length = 0;
    while (length < kValueChars && p[length] != '\0' && !IsBlank(p[length])) {
        value[length] = p[length];
        ++length;
    }
    value[length] = '\0';

    if (value[0] != '-') {
        size_t n = 0;
        while (n < kCrewCodeChars && value[n] != '\0' && value[n] != '-') {
            member.functionCode[n] = value[n];
            ++n;
        }
        member.functionCode[n] = '\0';
        r.codeCut = value[n] != '\0' && value[n] != '-';
    }

    const char* dash = std::strchr(value, '-');
    if (!dash) return finish(CrewLineFault::NoDash);
    size_t n = 0;
    const char* c = dash + 1;
    for (; n < kCrewNameChars && *c != '\0' && *c != '-'; ++c)
        member.name[n++] = *c;
    member.name[n] = '\0';
    r.nameCut = *c != '\0' && *c != '-';
    UnderscoresToSpaces(member.name);
    SanitizeCrewName(member.name);
    if (member.name[0] == '\0') return finish(CrewLineFault::EmptyName);

    int age = 0, pulse = 0, weight = 0;
    if (!NextNumber(dash, age)) return finish(CrewLineFault::NoAge);
    member.age = age;
    if (age < kCrewAgeMin || age > kCrewAgeMax) return finish(CrewLineFault::AgeOutOfRange);
    if (!NextNumber(dash, pulse)) return finish(CrewLineFault::NoPulse);
    member.pulse = pulse;
    const bool dead = pulse == 0;
    if ((pulse < kCrewLinePulseMin && !dead) || pulse > kCrewPulseMax)
        return finish(CrewLineFault::PulseOutOfRange);
    if (!NextNumber(dash, weight)) return finish(CrewLineFault::NoWeight);
    member.weight = weight;
    if (weight < kCrewWeightMin || weight > kCrewWeightMax)
        return finish(CrewLineFault::WeightOutOfRange);
    // A pulse of 0 is a dead member, who is not brought back aboard; every other field of
    // his line is read all the same.
    if (dead) return finish(CrewLineFault::PulseOutOfRange);
    return finish(CrewLineFault::None);
}
