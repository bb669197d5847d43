// A reserve's setting, level and use over a step.
#include "station/Reserve.h"

#include <algorithm>
#include <cmath>

void Reserve::Start() {
    SetMonths(kDefaultConsumptionMonths);
    level_ = kReserveFullPercent;
    usedLastStep_ = 0;
    warningUntil_ = 0;
}

// The one rule from a setting in months to its rate, for the dialogs, the start and the
// load. A setting below what the save writes as 0.00 is taken as 0, consumption off:
// that is how the saved scenario loads again, and a rate divided by a tinier, perhaps
// denormal, value would grow beyond every number and make the reserve NaN.
void Reserve::SetMonths(double months) {
    if (std::isnan(months)) return;
    months = std::clamp(months, 0.0, kMaxConsumptionMonths);
    if (months < kLeastConsumptionMonths) months = 0;
    months_ = months;
    rate_ = months > 0 ? ratePerMonth_ / months : 0;
}

void Reserve::ClampAfterLoad() {
    level_ = std::clamp(level_, 0.0, kReserveFullPercent);
    SetMonths(months_);
}
