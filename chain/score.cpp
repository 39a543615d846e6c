// Score, chain and combo arithmetic, the gauge and extra lives.
#include "chain/score.h"
#include <algorithm>
#include <cstdint>
#include "chain/piece.h"
#include "chain/fx_calls.h"
#include "chain/level_state.h"
#include "shell/random.h"
#include "shell/texts.h"

namespace {
constexpr int kPopupFont = 6;

// Shows nothing when the pearl is already gone (null). Otherwise the text appears at the pearl's
// place with a random whole angle from Rand(0, 360).
void Popup(const std::string& text, const Piece* at, int value) {
    if (!at) return;
    FX_TextPopup(text, kPopupFont, at->x, at->y, static_cast<float>(Rand(0, 360)), value);
}

// v + points kept within 0..hi, added without overflow.
int Add_Bounded(int v, int64_t points, int hi) {
    // The sum is taken in 64 bits, so v + points cannot wrap. A negative hi counts as 0. Example:
    // v 5, points -20, hi 100 gives -15, which is clamped to 0.
    return static_cast<int>(std::clamp<int64_t>(v + points, 0, std::max(0, hi)));
}
} // namespace

void Score_Add(int points, int to_gauge) {
    // The clamp keeps the later negation in WinPoints_Sub within int range.
    points = std::clamp(points, -SCORE_MAX, SCORE_MAX);
    // The bound SCORE_MAX - ScoreStartLevel keeps Score = ScoreStartLevel + LevelScore at
    // SCORE_MAX or below. Example: ScoreStartLevel 999999000 lets LevelScore reach only 999.
    LevelScore = Add_Bounded(LevelScore, points, SCORE_MAX - ScoreStartLevel);
    HammerScore = Add_Bounded(HammerScore, points, SCORE_MAX);
    if (to_gauge == 1) WinPoints_Sub(points);
    // The band is taken before the update, so each call gives at most one life. Example: 29990 +
    // 20 moves band 0 to band 1 and gives a life; 0 + 65000 also gives just one.
    int old_band = Score / EXTRA_LIFE_BAND;
    Score = ScoreStartLevel + LevelScore;
    if (Score / EXTRA_LIFE_BAND > old_band) {
        Lives += 1;
        FX_NewLife();
    }
}

int Score_Points(int n) {
    if (PcModScore3xCnt > 0) return n * 30;
    if (PcModScore2xCnt > 0) return n * 20;
    return n * 10;
}

void Score_Chain(int n, const Piece* first) {
    int p = Score_Points(n);
    ScoreChainCnt += 1;
    // The counter rises before the test, so the fourth chain step in a row is the first to earn
    // CHAIN_BONUS on top of Score_Points(n).
    if (ScoreChainCnt >= CHAIN_BONUS_FROM) {
        ChainScore = Add_Bounded(ChainScore, CHAIN_BONUS, SCORE_MAX);
        LongestChain = std::max(LongestChain, ScoreChainCnt);
        p += CHAIN_BONUS;
        Popup(TxtChain, first, CHAIN_BONUS);
    }
    Score_Add(p, 1);
}

void Score_Combo(int n, const Piece* first) {
    int p = Score_Points(n);
    ScoreComboCnt += 1;
    // The award grows with the combo count. Example: n 3 with no modifier gives p 30, and the
    // third combo pays 90. ComboScore keeps only the part above p (here 60), so a first combo adds
    // 0 to it.
    int64_t award = std::min<int64_t>(int64_t{p} * ScoreComboCnt, SCORE_MAX);
    ComboScore = Add_Bounded(ComboScore, award - p, SCORE_MAX);
    Score_Add(static_cast<int>(award), 1);
    LongestCombo = std::max(LongestCombo, ScoreComboCnt);
    // The popup shows the running ComboScore, not this award.
    if (ComboScore > 0) Popup(TxtCombo, first, ComboScore);
}

void Score_ChainReset() {
    ScoreChainCnt = 0;
}

void Score_ComboReset() {
    ScoreComboCnt = 0;
}

void Set_WinPoints(int v) {
    WinPoints = WinPointsStart = v;
}

void WinPoints_Sub(int v) {
    WinPoints = Add_Bounded(WinPoints, -int64_t{v}, SCORE_MAX);
}

void Score_LevelReset() {
    LevelScore = 0;
    // The next level's score counts from 0 on top of the match score reached so far.
    ScoreStartLevel = Score;
    ChainScore = ComboScore = 0;
    ScoreChainCnt = ScoreComboCnt = 0;
}
