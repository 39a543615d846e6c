// The built-in players' figures of the shipped levels (written by scripts/rate-shipped.sh),
// and the shipped level a rated level of the player's own plays most like.
#pragma once
#include <string>

struct Editor_Rating;

// One shipped level: wins of the expert and the casual player over `tries` tries each, and
// their median time to win in tenths of a second (-1 when never won).
struct Shipped_Rating {
    int level;
    int expert_won, expert_win_ds;
    int casual_won, casual_win_ds;
    int tries;
};
extern const Shipped_Rating Shipped_Ratings[];
extern const int Shipped_Ratings_Count;

// The shipped level nearest to the rating's figures: the casual player's win rate counts
// most, then the expert's, then the casual player's time to win. 0 when the rating has no
// figures of both players or there is no table.
int Editor_Nearest_Shipped(const Editor_Rating& r);
// "Plays like Water level 12 (casual 2/4, expert 4/4)" for the nearest shipped level; "Harder
// (Easier) than every shipped level" when even that one is far off; "" with no figures.
std::string Editor_Compare_Text(const Editor_Rating& r);
