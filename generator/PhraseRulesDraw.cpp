// SPDX-License-Identifier: MIT
#include "generator/PhraseRulesDraw.h"

#include "generator/RandomSource.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <tuple>
#include <utility>

namespace kw {
namespace {

// Whole phrases tried first when at least this share of them meets the rules, as the rules'
// character draw does.
constexpr double kRejectionShare = 1.0 / 2;
// Where at least half of all phrases meet the rules, 64 tries in a row fail with a chance of at
// most 2^-64, so the exact draw is hardly ever reached.
constexpr int kRejectionTries = 64;

// A draw that breaks the rules is a fault in the counting: stop rather than print it.
void Require(bool holds)
{
    if (!holds) {
        std::fputs("keywright: a phrase drawn under the rules does not meet them\n", stderr);
        std::abort();
    }
}

}  // namespace

// The steps depend on each other. BuildRuns numbers the run states that BuildMoves looks up; the
// numbers of moves and extras feed the estimate in Sized; Sized sets m_States, by which
// CountPhrases lays out its tables. A step that fails leaves its reason in m_Problem and ends
// construction, so the members for drawing are set up only when at least one phrase meets the
// rules.
CPhraseRulesDraw::CPhraseRulesDraw(TPhraseRulesPlan plan, int words, std::size_t workLimit,
                                   int rejectionTries)
    : m_Plan(std::move(plan))
    , m_Words(words)
{
    // One bit a group: three groups give 7, and a phrase is complete when all its bits are set.
    m_AllGroups = (1u << m_Plan.Characters.GroupCount()) - 1;
    m_AllPlaced = m_Plan.EveryClass ? 3 : 0;
    // Lengths run from 0 to the longest allowed, so a maximum of 20 needs 21 states. Without a
    // maximum they stop at the shortest allowed, where Lengthen caps them.
    m_LengthStates = (m_Plan.MaxLength ? *m_Plan.MaxLength : m_Plan.MinLength) + 1;
    // A plan that was refused has nothing to count.
    if (m_Plan.Forms.Size() == 0 || words < kMinimumPhraseWords || words > kMaximumPhraseWords) {
        m_Problem.Kind = TPhraseRulesProblem::EKind::NoWordAllowed;
        return;
    }
    BuildRuns();
    m_First = BuildMoves(m_Plan.Alone);
    m_Later = BuildMoves(m_Plan.After);
    BuildExtras();
    if (!Sized(workLimit))
        return;
    CountPhrases();
    if (m_Problem.Kind != TPhraseRulesProblem::EKind::None)
        return;

    const std::size_t forms = m_Plan.Forms.Size();
    m_AnyForm = CUniformIndex(forms);
    m_AnyPlace = CUniformIndex(static_cast<std::size_t>(words));
    double freeBits = words * std::log2(static_cast<double>(forms));
    if (m_Plan.EveryClass) {
        m_AnyNumeral = CUniformIndex(m_Plan.Numerals.size());
        m_AnySymbol = CUniformIndex(m_Plan.Symbols.size());
        freeBits += 2 * std::log2(static_cast<double>(words)) +
                    std::log2(static_cast<double>(m_Plan.Numerals.size())) +
                    std::log2(static_cast<double>(m_Plan.Symbols.size()));
    }
    // freeBits is the log of all the phrases DrawFree can make, so the difference is the log of
    // the share that meets the rules; the threshold of one half is -1.
    if (rejectionTries == kAutomatic)
        rejectionTries =
            m_Count.Log2() - freeBits >= std::log2(kRejectionShare) ? kRejectionTries : 0;
    m_RejectionTries = rejectionTries;
    const std::size_t units = m_Plan.Forms.Text.size();
    // The mean form length is rounded up: 100 units in 30 forms count as 4 a word, so six words
    // with a separator of one unit come to 24 + 5 = 29, or 31 with EveryClass.
    m_TypicalLength = (units + forms - 1) / forms * static_cast<std::size_t>(words) +
                      static_cast<std::size_t>(words - 1) * m_Plan.Separator.size() +
                      (m_Plan.EveryClass ? 2 : 0);
}

void CPhraseRulesDraw::BuildRuns()
{
    const int maxRun = m_Plan.MaxRun;
    if (maxRun == 0 || m_Words < 2)
        return;
    // A run of r matters before a piece that starts with the same unit when the piece is that
    // unit alone (it carries the run on) or its own first run could take it past the limit.
    std::map<char16_t, int> from;
    for (const TPieceShape& shape : m_Plan.After) {
        if (!shape.Valid)
            continue;
        // This is the shortest earlier run that matters to the piece. With a limit of 3 and a
        // leading run of 2 it is 2, since 2 + 2 passes the limit and 1 + 2 does not. The least
        // over all pieces is kept for each unit.
        const int need = shape.Uniform() ? 1 : maxRun - shape.Lead + 1;
        auto [it, added] = from.emplace(shape.First, need);
        if (!added)
            it->second = std::min(it->second, need);
    }
    // Only runs that some piece ends with are ever met.
    std::map<char16_t, int> ended;
    for (const auto* shapes : {&m_Plan.Alone, &m_Plan.After}) {
        for (const TPieceShape& shape : *shapes) {
            const auto it = from.find(shape.Last);
            if (shape.Valid && it != from.end() && shape.Trail >= it->second)
                ended[shape.Last] = it->second;
        }
    }
    // The map yields its units in ascending order, which RunState needs for its binary search, and
    // the bases ascend with them, as After needs. Each unit gets one state for each run from its
    // least relevant one up to the limit: from 2 under a limit of 3, two states.
    for (const auto& [unit, run] : ended) {
        m_RunUnits.push_back(unit);
        m_RunFrom.push_back(run);
        m_RunBase.push_back(m_RunStates);
        m_RunStates += maxRun - run + 1;
    }
}

// State 0 stands for a run that cannot matter, because the unit is not tracked or the run is too
// short. The run must not pass MaxRun, or the result would fall among another unit's states.
int CPhraseRulesDraw::RunState(char16_t unit, int run) const
{
    const auto it = std::lower_bound(m_RunUnits.begin(), m_RunUnits.end(), unit);
    if (it == m_RunUnits.end() || *it != unit)
        return 0;
    const auto i = static_cast<std::size_t>(it - m_RunUnits.begin());
    return run < m_RunFrom[i] ? 0 : m_RunBase[i] + run - m_RunFrom[i];
}

// Forms that change the state in the same way are gathered into one move, so the counting goes
// through kinds of form rather than single words. The index i is kept as the form's number, which
// DrawExact uses to look up its text, so the shapes must stand in the same order as the forms.
std::vector<CPhraseRulesDraw::TMove>
CPhraseRulesDraw::BuildMoves(const std::vector<TPieceShape>& shapes) const
{
    // The test is by address, so m_Plan.Alone itself must be passed, not a copy. A first word has
    // no earlier run to join.
    const bool first = &shapes == &m_Plan.Alone;
    std::vector<TMove> moves;
    std::map<std::tuple<int, std::uint16_t, bool, char16_t, int, bool, int>, std::size_t> index;
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const TPieceShape& shape = shapes[i];
        if (!shape.Valid)
            continue;
        TMove move;
        move.Length = shape.Length;
        move.Groups = shape.Groups;
        // The longest run of a tracked unit has a state of its own, so this asks whether the unit
        // is tracked at all. If not, the fields below keep their defaults and forms differing only
        // there share a move.
        move.Joins = !first && RunState(shape.First, m_Plan.MaxRun) != 0;
        if (move.Joins) {
            move.First = shape.First;
            move.Lead = shape.Lead;
            move.Uniform = shape.Uniform();
        }
        move.Out = RunState(shape.Last, shape.Trail);
        const auto key = std::make_tuple(move.Length, move.Groups, move.Joins, move.First,
                                         move.Lead, move.Uniform, move.Out);
        const auto [it, added] = index.emplace(key, moves.size());
        if (added)
            moves.push_back(std::move(move));
        moves[it->second].Forms.push_back(static_cast<std::uint32_t>(i));
    }
    // The picks wait until every form is sorted in, because each needs its move's final size.
    for (TMove& move : moves)
        move.Pick = CUniformIndex(move.Forms.size());
    return moves;
}

void CPhraseRulesDraw::BuildExtras()
{
    // The first entry puts nothing in after a word; the loop below skips that pair so that it is
    // not counted twice.
    m_Extras.push_back({});
    if (!m_Plan.EveryClass)
        return;
    // Numerals and symbols by the groups they meet: only those tell them apart in the counts.
    auto split = [&](const std::u16string& units, std::vector<std::u16string>& groups,
                     std::vector<CUniformIndex>& picks) {
        // One numeral group and two symbol groups give six extras: nothing, the numeral alone,
        // either symbol group alone, and the numeral with either. Ways holds how many actual
        // characters each stands for.
        std::map<std::uint16_t, std::u16string> byGroups;
        for (const char16_t unit : units)
            byGroups[m_Plan.Characters.GroupsOf(unit)] += unit;
        for (auto& [mask, members] : byGroups) {
            picks.emplace_back(members.size());
            groups.push_back(std::move(members));
        }
    };
    split(m_Plan.Numerals, m_NumeralGroups, m_NumeralPick);
    split(m_Plan.Symbols, m_SymbolGroups, m_SymbolPick);
    const int numerals = static_cast<int>(m_NumeralGroups.size());
    const int symbols = static_cast<int>(m_SymbolGroups.size());
    for (int n = -1; n < numerals; ++n) {
        for (int s = -1; s < symbols; ++s) {
            if (n < 0 && s < 0)
                continue;
            TExtra extra{n, s, 1};
            if (n >= 0)
                extra.Ways *= m_NumeralGroups[static_cast<std::size_t>(n)].size();
            if (s >= 0)
                extra.Ways *= m_SymbolGroups[static_cast<std::size_t>(s)].size();
            m_Extras.push_back(extra);
        }
    }
}

bool CPhraseRulesDraw::Sized(std::size_t workLimit)
{
    // The sizes are worked out in floating point so that a large plan cannot overflow before it is
    // compared with the limits. Length 20, three groups, one run state and EveryClass give 21 * 8
    // * 1 * 4 = 672 states; six words need 13 tables of them.
    const double states = static_cast<double>(m_LengthStates) * (m_AllGroups + 1.0) * m_RunStates *
                          (m_AllPlaced + 1.0);
    const double tables = m_Words + 1.0 + (m_Plan.EveryClass ? m_Words : 0);
    const double moves = static_cast<double>(std::max(m_First.size(), m_Later.size()));
    const double work = m_Words * states * (moves + static_cast<double>(m_Extras.size()));
    if (states * tables > static_cast<double>(kPhraseRulesCounts) ||
        work > static_cast<double>(workLimit)) {
        m_Problem.Kind = TPhraseRulesProblem::EKind::TooLarge;
        return false;
    }
    m_States = static_cast<std::size_t>(states);
    return true;
}

// A state is written as one number with Placed as its lowest digit, then Run, Groups and Length.
// With 8 group masks, one run state and 4 placements, length 2, groups 3 and placed 1 give (2 * 8
// + 3) * 4 + 1 = 77. StateOf undoes this and must change with it. The empty state is 0, which
// CountPhrases relies on.
std::size_t CPhraseRulesDraw::Index(const TState& state) const
{
    return ((static_cast<std::size_t>(state.Length) * (m_AllGroups + 1) + state.Groups) *
                static_cast<std::size_t>(m_RunStates) +
            static_cast<std::size_t>(state.Run)) *
               (m_AllPlaced + 1) +
           state.Placed;
}

CPhraseRulesDraw::TState CPhraseRulesDraw::StateOf(std::size_t index) const
{
    TState state;
    state.Placed = static_cast<unsigned>(index % (m_AllPlaced + 1));
    index /= m_AllPlaced + 1;
    state.Run = static_cast<int>(index % static_cast<std::size_t>(m_RunStates));
    index /= static_cast<std::size_t>(m_RunStates);
    state.Groups = static_cast<unsigned>(index % (m_AllGroups + 1));
    state.Length = static_cast<int>(index / (m_AllGroups + 1));
    return state;
}

namespace {

// The length state after adding units: capped at the shortest length allowed where no longest
// is set, since from there on every length is as good.
bool Lengthen(int& length, int units, const TPhraseRulesPlan& plan)
{
    length += units;
    if (plan.MaxLength)
        return length <= *plan.MaxLength;
    // With a minimum of 12, a length of 10 plus 5 is kept as 12.
    length = std::min(length, plan.MinLength);
    return true;
}

}  // namespace

// Gives the state after one more word, or nothing when the phrase would grow too long or a run
// would pass the limit. Counting and drawing both go through here, so they agree on what is
// allowed.
std::optional<CPhraseRulesDraw::TState> CPhraseRulesDraw::After(const TState& state,
                                                                const TMove& move) const
{
    TState next = state;
    if (!Lengthen(next.Length, move.Length, m_Plan))
        return std::nullopt;
    next.Groups |= move.Groups;
    next.Run = move.Out;
    if (state.Run != 0 && move.Joins) {
        // The last base not above the state number belongs to the unit whose run it is; the offset
        // from that base gives back the run's length.
        const auto it = std::upper_bound(m_RunBase.begin(), m_RunBase.end(), state.Run);
        const auto i = static_cast<std::size_t>(it - m_RunBase.begin()) - 1;
        if (m_RunUnits[i] == move.First) {
            const int run = state.Run - m_RunBase[i] + m_RunFrom[i];
            if (run + move.Lead > m_Plan.MaxRun)
                return std::nullopt;
            // A piece made of a single repeated unit carries the earlier run on through its whole
            // length; with other pieces the run at their end, already in move.Out, is what counts.
            if (move.Uniform)
                next.Run = RunState(move.First, run + move.Length);
        }
    }
    return next;
}

// Refuses a numeral or symbol that the phrase already has, so each goes in at most once, and
// Finished sees to it that both are there at the end. The first character of a group can speak for
// the whole group, since BuildExtras sorted them by the rule groups they meet. The extra that puts
// nothing in leaves the state as it was.
std::optional<CPhraseRulesDraw::TState> CPhraseRulesDraw::After(const TState& state,
                                                                const TExtra& extra) const
{
    TState next = state;
    const unsigned placed = (extra.Numeral >= 0 ? 1u : 0u) | (extra.Symbol >= 0 ? 2u : 0u);
    if ((state.Placed & placed) != 0 || !Lengthen(next.Length, std::popcount(placed), m_Plan))
        return std::nullopt;
    if (extra.Numeral >= 0)
        next.Groups |=
            m_Plan.Characters.GroupsOf(m_NumeralGroups[static_cast<std::size_t>(extra.Numeral)][0]);
    if (extra.Symbol >= 0)
        next.Groups |=
            m_Plan.Characters.GroupsOf(m_SymbolGroups[static_cast<std::size_t>(extra.Symbol)][0]);
    next.Placed |= placed;
    // No piece starts with a numeral or a symbol put in: the run ends there.
    if (placed != 0)
        next.Run = 0;
    return next;
}

// The longest length needs no test here, as both forms of After refuse to pass it.
bool CPhraseRulesDraw::Finished(const TState& state) const
{
    return state.Length >= m_Plan.MinLength && state.Groups == m_AllGroups &&
           state.Placed == m_AllPlaced;
}

// Counts backwards from the end. m_Before[k][s] is the number of ways to finish a phrase that is
// in state s before word k, and m_Middle[k][s] the same once word k is in but its extra is not yet
// chosen. After the last word a finished state has one way and the others none; each earlier entry
// sums the entries its choices lead to. DrawExact uses the same tables as weights.
void CPhraseRulesDraw::CountPhrases()
{
    auto words = static_cast<std::size_t>(m_Words);
    m_Before.assign(words + 1, std::vector<CBigCount>(m_States));
    m_Middle.assign(m_Plan.EveryClass ? words : 0, std::vector<CBigCount>(m_States));
    for (std::size_t s = 0; s < m_States; ++s) {
        if (Finished(StateOf(s)))
            m_Before[words][s] = CBigCount(1);
    }
    for (std::size_t k = words; k-- > 0;) {
        const std::vector<CBigCount>& next = m_Before[k + 1];
        if (m_Plan.EveryClass) {
            for (std::size_t s = 0; s < m_States; ++s) {
                const TState from = StateOf(s);
                CBigCount ways;
                for (const TExtra& extra : m_Extras) {
                    const auto to = After(from, extra);
                    if (to && !next[Index(*to)].IsZero())
                        ways += next[Index(*to)].Times(extra.Ways);
                }
                m_Middle[k][s] = std::move(ways);
            }
        }
        const std::vector<CBigCount>& middle = m_Plan.EveryClass ? m_Middle[k] : next;
        const std::vector<TMove>& moves = k == 0 ? m_First : m_Later;
        // The first word starts from nothing: only that state is counted.
        for (std::size_t s = 0; s < (k == 0 ? 1 : m_States); ++s) {
            const TState from = StateOf(s);
            CBigCount ways;
            for (const TMove& move : moves) {
                const auto to = After(from, move);
                // A move stands for all its forms, so its ways are multiplied by their number; the
                // total counts phrases, not moves.
                if (to && !middle[Index(*to)].IsZero())
                    ways += middle[Index(*to)].Times(move.Forms.size());
            }
            m_Before[k][s] = std::move(ways);
        }
    }
    m_Count = m_Before[0][0];
    if (!m_Count.IsZero())
        return;

    // Why not: the lengths the list's phrases can have, or something else.
    int shortest = m_Plan.Alone.front().Length;
    int longest = shortest;
    for (const TPieceShape& shape : m_Plan.Alone) {
        shortest = std::min(shortest, shape.Length);
        longest = std::max(longest, shape.Length);
    }
    // Three words of 4 to 8 units with a separator of one and EveryClass add 2 + 2, so phrases run
    // from 16 to 28 units; a minimum of 30 is then reported as a length that cannot fit.
    const int joins =
        (m_Words - 1) * static_cast<int>(m_Plan.Separator.size()) + (m_Plan.EveryClass ? 2 : 0);
    shortest = m_Words * shortest + joins;
    longest = m_Words * longest + joins;
    m_Problem.Kind = TPhraseRulesProblem::EKind::NoPhrase;
    if (longest < m_Plan.MinLength || (m_Plan.MaxLength && shortest > *m_Plan.MaxLength))
        m_Problem = {TPhraseRulesProblem::EKind::NoLengthFits,
                     0,
                     TPhraseRulesProblem::EFix::None,
                     shortest,
                     longest,
                     {}};
}

TStrength CPhraseRulesDraw::Strength() const
{
    TStrength strength;
    if (m_Problem.Kind != TPhraseRulesProblem::EKind::None)
        return strength;
    strength.Kind = TStrength::EKind::Bits;
    strength.EntropyBits = m_Count.Log2();
    // Both ways of drawing give each counted phrase the same chance, so the likeliest phrase is no
    // likelier than the average and the two figures agree.
    strength.GuessingFloorBits = strength.EntropyBits;
    return strength;
}

// Reads the finished text alone, without the states or tables, so it also serves as an independent
// check on the counting.
bool CPhraseRulesDraw::MeetsRules(std::u16string_view phrase) const
{
    const auto length = static_cast<int>(phrase.size());
    if (length < m_Plan.MinLength || (m_Plan.MaxLength && length > *m_Plan.MaxLength))
        return false;
    unsigned groups = 0;
    int run = 0;
    for (std::size_t i = 0; i < phrase.size(); ++i) {
        if (!m_Plan.Characters.Allowed(phrase[i]))
            return false;
        groups |= m_Plan.Characters.GroupsOf(phrase[i]);
        run = i > 0 && phrase[i] == phrase[i - 1] ? run + 1 : 1;
        if (m_Plan.MaxRun > 0 && run > m_Plan.MaxRun)
            return false;
    }
    return groups == m_AllGroups;
}

// Keeping only the free draws that meet the rules leaves those phrases equally likely, just as
// DrawExact does, so switching between the two does not skew the result. DrawFree has already
// tested what it accepts; only the exact draw needs Require.
void CPhraseRulesDraw::Draw(IRandomSource& random, std::u16string& phrase) const
{
    for (int tries = 0; tries < m_RejectionTries; ++tries) {
        if (DrawFree(random, phrase))
            return;
    }
    DrawExact(random, phrase);
    Require(MeetsRules(phrase));
}

bool CPhraseRulesDraw::DrawFree(IRandomSource& random, std::u16string& phrase) const
{
    phrase.clear();
    // This lies past the last word number, so nothing is put in unless EveryClass sets a real
    // place.
    std::size_t numeralAfter = kMaximumPhraseWords;
    std::size_t symbolAfter = kMaximumPhraseWords;
    char16_t numeral = 0;
    char16_t symbol = 0;
    if (m_Plan.EveryClass) {
        numeral = m_Plan.Numerals[m_AnyNumeral.Draw(random)];
        numeralAfter = m_AnyPlace.Draw(random);
        symbol = m_Plan.Symbols[m_AnySymbol.Draw(random)];
        symbolAfter = m_AnyPlace.Draw(random);
    }
    for (std::size_t k = 0; k < static_cast<std::size_t>(m_Words); ++k) {
        if (k != 0)
            phrase += m_Plan.Separator;
        phrase += m_Plan.Forms[m_AnyForm.Draw(random)];
        if (k == numeralAfter)
            phrase += numeral;
        if (k == symbolAfter)
            phrase += symbol;
    }
    return MeetsRules(phrase);
}

void CPhraseRulesDraw::DrawExact(IRandomSource& random, std::u16string& phrase) const
{
    phrase.clear();
    TState state;
    std::vector<CBigCount> fresh;
    // Draws one of the choices by the ways to finish after it, and moves the state on. The
    // weights of a state met before are kept, as far as the cache's bound lets them.
    auto choose = [&](std::size_t step, const auto& choices, const std::vector<CBigCount>& then,
                      auto waysOf) {
        // Words use the even steps and extras the odd ones, so the same state at different points
        // of the phrase has its own row.
        const std::size_t key = step * m_States + Index(state);
        auto row = m_Rows.find(key);
        const std::vector<CBigCount>* ends = row == m_Rows.end() ? nullptr : &row->second;
        if (ends == nullptr) {
            fresh.assign(choices.size(), CBigCount());
            CBigCount sum;
            for (std::size_t i = 0; i < choices.size(); ++i) {
                const auto to = After(state, choices[i]);
                if (to && !then[Index(*to)].IsZero())
                    sum += then[Index(*to)].Times(waysOf(choices[i]));
                // The entries are running sums: weights of 3, 0 and 5 give 3, 3 and 8. A choice
                // that leads nowhere has an interval of no width.
                fresh[i] = sum;
            }
            ends = &fresh;
            // Once the cache is full, the weights serve this one draw and are worked out again
            // next time. This const method still writes to m_Rows, so two threads must not draw
            // from one object at once.
            if (m_RowEntries + fresh.size() <= kPhraseRulesCounts) {
                m_RowEntries += fresh.size();
                ends = &m_Rows.emplace(key, std::move(fresh)).first->second;
            }
        }
        const std::size_t i = CBigCount::DrawInterval(random, ends->data(), ends->size());
        // A chosen entry has a weight above zero, so After gives a state here, and one from which
        // the phrase can still be finished.
        state = *After(state, choices[i]);
        return i;
    };
    for (std::size_t k = 0; k < static_cast<std::size_t>(m_Words); ++k) {
        const std::vector<TMove>& moves = k == 0 ? m_First : m_Later;
        const std::vector<CBigCount>& middle = m_Plan.EveryClass ? m_Middle[k] : m_Before[k + 1];
        const TMove& move = moves[choose(2 * k, moves, middle, [](const TMove& m) {
            return static_cast<std::uint64_t>(m.Forms.size());
        })];
        if (k != 0)
            phrase += m_Plan.Separator;
        // The move was weighted by its number of forms, so an even pick within it makes every form
        // of it as likely as its ways to finish warrant.
        phrase += m_Plan.Forms[move.Forms[move.Pick.Draw(random)]];
        if (!m_Plan.EveryClass)
            continue;
        const TExtra& extra = m_Extras[choose(2 * k + 1, m_Extras, m_Before[k + 1],
                                              [](const TExtra& e) { return e.Ways; })];
        if (extra.Numeral >= 0) {
            const auto n = static_cast<std::size_t>(extra.Numeral);
            phrase += m_NumeralGroups[n][m_NumeralPick[n].Draw(random)];
        }
        if (extra.Symbol >= 0) {
            const auto s = static_cast<std::size_t>(extra.Symbol);
            phrase += m_SymbolGroups[s][m_SymbolPick[s].Draw(random)];
        }
    }
}

// Tries each number of words from the fewest up, counting its phrases in full, and returns the
// first whose strength reaches bits. An empty result has two meanings: with problem set, the
// counting grew too large before an answer was found; with problem left cleared, no number of
// words tried was enough.
std::optional<int> FewestPhraseWords(const TPhraseRulesPlan& plan, double bits,
                                     TPhraseRulesProblem& problem)
{
    problem = {};
    for (int words = kMinimumPhraseWords; words <= kMaximumPhraseWords; ++words) {
        const CPhraseRulesDraw draw(plan, words);
        if (draw.Problem().Kind == TPhraseRulesProblem::EKind::TooLarge) {
            problem = draw.Problem();
            return std::nullopt;
        }
        // The zero test comes first because a count of zero has no logarithm to compare.
        if (!draw.Count().IsZero() && draw.Count().Log2() >= bits)
            return words;
        // Past the longest length every phrase is too long, and longer ones more so.
        if (draw.Problem().Kind == TPhraseRulesProblem::EKind::NoLengthFits && plan.MaxLength &&
            draw.Problem().Shortest > *plan.MaxLength)
            break;
    }
    return std::nullopt;
}

}  // namespace kw
