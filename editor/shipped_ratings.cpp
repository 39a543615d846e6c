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
} // namespace

int Editor_Nearest_Shipped(const Editor_Rating& r) {
    const Editor_Rating_Figures& expert = r.figures[EDITOR_RATE_EXPERT];
    const Editor_Rating_Figures& casual = r.figures[EDITOR_RATE_CASUAL];
    if (!expert.ok || !casual.ok || expert.tries <= 0 || casual.tries <= 0) return 0;
    int best = 0;
    double best_d = 0;
    for (int i = 0; i < Shipped_Ratings_Count; ++i) {
        double d = Distance(expert, casual, Shipped_Ratings[i]);
        if (best == 0 || d < best_d) best = Shipped_Ratings[i].level, best_d = d;
    }
    return best;
}

std::string Editor_Compare_Text(const Editor_Rating& r) {
    int level = Editor_Nearest_Shipped(r);
    const LevelInfo* info = level > 0 ? Level_Info(level) : nullptr;
    if (!info) return "";
    const Shipped_Rating* s = &Shipped_Ratings[0];
    for (int i = 0; i < Shipped_Ratings_Count; ++i)
        if (Shipped_Ratings[i].level == level) s = &Shipped_Ratings[i];
    int pack = info->pack_id >= 0 && info->pack_id < PACKS_COUNT ? info->pack_id : 0;
    std::string name = std::string(PackNames[pack]) + " level " + std::to_string(info->pack_index + 1);
    const Editor_Rating_Figures& expert = r.figures[EDITOR_RATE_EXPERT];
    const Editor_Rating_Figures& casual = r.figures[EDITOR_RATE_CASUAL];
    // Far from even the nearest: the level is beyond the shipped ones, harder or easier.
    if (Distance(expert, casual, *s) > kFar) {
        double own = 2 * Rate(casual.won, casual.tries) + Rate(expert.won, expert.tries);
        double ship = 2 * Rate(s->casual_won, s->tries) + Rate(s->expert_won, s->tries);
        return std::string(own < ship ? "Harder" : "Easier") + " than every shipped level";
    }
    return "Plays like " + name + " (casual " + std::to_string(s->casual_won) + "/" +
           std::to_string(s->tries) + ", expert " + std::to_string(s->expert_won) + "/" +
           std::to_string(s->tries) + ")";
}
