// Finding the shipped level whose figures are nearest to a rated level's.
#include "editor/shipped_ratings.h"
#include <cmath>
#include "content/level_catalogue.h"
#include "editor/editor_rating.h"

namespace {
constexpr double kFar = 0.5; // a distance past which no shipped level is alike

double Rate(int won, int tries) {
    return tries > 0 ? static_cast<double>(won) / tries : 0;
}

// Distance between the rated figures and one shipped level. The win rates differ by at
// most 1 each; the times count a quarter for each doubling, and only when both won.
double Distance(const Editor_Rating_Figures& expert, const Editor_Rating_Figures& casual,
                const Shipped_Rating& s) {
    double d = 2 * std::fabs(Rate(casual.won, casual.tries) - Rate(s.casual_won, s.tries)) +
               std::fabs(Rate(expert.won, expert.tries) - Rate(s.expert_won, s.tries));
    if (casual.won > 0 && casual.win_ms > 0 && s.casual_win_ds > 0)
        d += 0.25 * std::fabs(std::log2(casual.win_ms / (100.0 * s.casual_win_ds)));
    return d;
}

// Index of the shipped level nearest to the rating's figures and its distance; -1 when the
// rating lacks the figures of either player.
int Nearest(const Editor_Rating& r, double& distance) {
    const Editor_Rating_Figures& expert = r.figures[EDITOR_RATE_EXPERT];
    const Editor_Rating_Figures& casual = r.figures[EDITOR_RATE_CASUAL];
    if (!expert.ok || !casual.ok || expert.tries <= 0 || casual.tries <= 0) return -1;
    int best = -1;
    for (int i = 0; i < Shipped_Ratings_Count; ++i) {
        double d = Distance(expert, casual, Shipped_Ratings[i]);
        if (best < 0 || d < distance) best = i, distance = d;
    }
    return best;
}
} // namespace

int Editor_Nearest_Shipped(const Editor_Rating& r) {
    double distance = 0;
    int i = Nearest(r, distance);
    return i < 0 ? 0 : Shipped_Ratings[i].level;
}

std::string Editor_Compare_Text(const Editor_Rating& r) {
    double distance = 0;
    int i = Nearest(r, distance);
    const LevelInfo* info = i < 0 ? nullptr : Level_Info(Shipped_Ratings[i].level);
    if (!info) return "";
    const Shipped_Rating& s = Shipped_Ratings[i];
    // Far from even the nearest: the level is beyond the shipped ones, harder or easier.
    if (distance > kFar) {
        const Editor_Rating_Figures& expert = r.figures[EDITOR_RATE_EXPERT];
        const Editor_Rating_Figures& casual = r.figures[EDITOR_RATE_CASUAL];
        double own = 2 * Rate(casual.won, casual.tries) + Rate(expert.won, expert.tries);
        double ship = 2 * Rate(s.casual_won, s.tries) + Rate(s.expert_won, s.tries);
        return std::string(own < ship ? "Harder" : "Easier") + " than every shipped level";
    }
    int pack = info->pack_id >= 0 && info->pack_id < PACKS_COUNT ? info->pack_id : 0;
    return "Plays like " + std::string(PackNames[pack]) + " level " + std::to_string(info->pack_index + 1) +
           " (casual " + std::to_string(s.casual_won) + "/" + std::to_string(s.tries) + ", expert " +
           std::to_string(s.expert_won) + "/" + std::to_string(s.tries) + ")";
}
