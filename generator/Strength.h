// SPDX-License-Identifier: MIT
#pragma once

#include "generator/PasswordRules.h"

#include <string>

namespace kw {

// The strength of one result of CPassword::Generate, worked out exactly (never sampled) from the
// distribution that Generate draws from: its pool with duplicates, the dubious exclusion, the
// pronounceable rules and the draw limit for the first character.
struct TStrength {
    enum class EKind {
        Bits,        // the options make passwords: the figures below hold
        NoPassword,  // Generate returns the empty string
        ErrorText,   // Generate returns ErrorText and nothing else
    };

    EKind Kind = EKind::NoPassword;
    // Shannon entropy of one result, -sum p log2 p, in bits.
    double EntropyBits = 0;
    // Min-entropy, -log2 of the probability of the most likely result, in bits.
    double GuessingFloorBits = 0;
    // The error text: the only result for EKind::ErrorText; with EKind::Bits it is
    // "ERROR: WRONG OPTIONS", which comes with ErrorTextChance when almost every pool entry is a
    // dubious symbol that is excluded and all 255 draws for the first character fail.
    std::u16string ErrorText;
    double ErrorTextChance = 0;
};

// The same ten options as CPassword::Generate, in the same order. Time grows with the length
// and with the size of the pool. EveryClass: the figures of the passwords that hold every chosen
// class at least once (CEveryClassDraw), NoPassword when none can.
TStrength MeasureStrength(int LengthValue, int UpperCaseChecked, int LowerCaseChecked,
                          int NumeralsChecked, int DubiousChecked, int SpecialChecked,
                          int OtherChecked, std::u16string OtherStringsValue, int PrononceChecked,
                          int PrononceValue, bool EveryClass = false);

// The same for a plan, which may have been changed since PlanPassword made it (an exclusion).
TStrength MeasurePlanStrength(const TPasswordPlan& plan, bool EveryClass = false);

// The chance that a password drawn by plan (Outcome Draw, some entry not excluded) holds every
// class in plan.ClassesOn: 0 when none can.
double EveryClassChance(const TPasswordPlan& plan);

// One line for people, the figures to one decimal: "Each password: 28.2 bits of entropy
// (guessing floor 28.2 bits)", or what the options make in place of a password.
std::string DescribeStrength(const TStrength& strength);

}  // namespace kw
