// The station's food and oxygen reserves: one Reserve each, consumed by every living crew
// member at a rate that follows from the reserve's setting in months.
#pragma once

#include "ui/StationSettings.h"

#include <algorithm>

// Percent of a full reserve per second per living crew member, divided by the setting in
// months.
constexpr double kOxygenRatePerMonth = 4.75e-6;
constexpr double kFoodRatePerMonth = 4.748e-6;
constexpr double kReserveKgPerPercent = 24.0;
constexpr double kReserveFullPercent = 100.0;
constexpr double kDefaultConsumptionMonths = 6.0;
// The smallest setting that is saved as more than 0.00; a smaller one is taken as 0.
constexpr double kLeastConsumptionMonths = 0.005;

class Reserve {
  public:
    explicit constexpr Reserve(double ratePerMonth) : ratePerMonth_(ratePerMonth) {}

    // Full, consuming at the default setting; no use measured and no warning running.
    void Start();
    // The setting in months, brought into 0..kMaxConsumptionMonths, with its rate; 0, or
    // anything below kLeastConsumptionMonths, switches consumption off. NaN changes nothing.
    void SetMonths(double months);
    // After the scenario block has stored its values: level and setting brought into
    // range, the rate derived again.
    void ClampAfterLoad();

    void SetLevel(double percent) { level_ = percent; }
    // Refilled by `percent`, taken from cargo.
    void AddPercent(double percent) { level_ += percent; }
    // What a full reserve holds beyond the current level.
    double MissingKg() const { return (kReserveFullPercent - level_) * kReserveKgPerPercent; }
    // The use of one step, as a step that used this much leaves it.
    void SetUsedLastStep(double percent) { usedLastStep_ = percent; }

    // One step of consumption by `livingCrew` members: Drain lowers the level, notes the
    // step's use and answers the level before it; ClampLevel then brings the level back
    // into 0..100. When crew die of the step, NoteUse counts the step's use again with
    // the crew still living. A reserve switched off takes part in none of them.
    bool Consumes() const { return months_ > 0; }
    double Drain(double stepLength, int livingCrew) {
        const double before = level_;
        level_ = before - rate_ * stepLength * livingCrew;
        usedLastStep_ = rate_ * stepLength * livingCrew;
        return before;
    }
    void NoteUse(double stepLength, int livingCrew) {
        usedLastStep_ = rate_ * stepLength * livingCrew;
    }
    void ClampLevel() { level_ = std::clamp(level_, 0.0, kReserveFullPercent); }

    // The low-reserve warning on the debug line runs until this simulation time; 0 = none.
    void StartWarning(double until) { warningUntil_ = until; }
    void EndWarning() { warningUntil_ = 0; }
    double WarningUntil() const { return warningUntil_; }

    double Level() const { return level_; }               // percent
    double Months() const { return months_; }             // 0 = consumption off
    double Rate() const { return rate_; }                 // percent per second per living member
    double UsedLastStep() const { return usedLastStep_; } // percent

    // The variables the saved-variable registry reads into and writes from.
    double* LevelVariable() { return &level_; }
    double* MonthsVariable() { return &months_; }

  private:
    // White-box tests stage a rate that no setting gives, through StationTestAccess.
    friend struct StationTestAccess;

    double ratePerMonth_;
    double months_ = kDefaultConsumptionMonths;
    double rate_ = ratePerMonth_ / kDefaultConsumptionMonths;
    double level_ = kReserveFullPercent;
    double usedLastStep_ = 0;
    double warningUntil_ = 0;
};
