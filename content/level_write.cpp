// Level file writing.
#include "content/level_write.h"
#include "chain/level_state.h"

namespace {
void Line(std::string& s, const std::string& text) {
    s += text;
    s += "\r\n";
}

void Pair(std::string& s, const std::string& key, int a, int b) {
    Line(s, key + std::to_string(a) + "," + std::to_string(b));
}

// Writes nothing when the value is 0 or below. For example, JOKER_ON_GUN= with 25 gives
// "JOKER_ON_GUN=25", and with 0 gives no line at all.
void Value_If_Set(std::string& s, const char* key, int value) {
    if (value > 0) Line(s, key + std::to_string(value));
}
} // namespace

// Keys come out in a fixed order, one per line. The mirror value is written as separate flag
// words, so mirror 3 gives both MIRRORED_X and MIRRORED_Y.
std::string Level_Text_Write(const LevelFile_Data& d) {
    std::string s;
    Line(s, "BOARD=" + std::to_string(d.board));
    if (d.pack >= 0) Line(s, "PACK=" + std::to_string(d.pack));
    if (d.mirror & MIRROR_X) Line(s, "MIRRORED_X");
    if (d.mirror & MIRROR_Y) Line(s, "MIRRORED_Y");
    Pair(s, "GUN_POS=", d.gun_x, d.gun_y);
    Line(s, "WIN_POINTS=" + std::to_string(d.win_points));
    Pair(s, "SHADOW_OFFSET=", d.shadow_x, d.shadow_y);
    for (int k = 0; k < PCMOD_KINDS; ++k)
        Value_If_Set(s, LevelModKeys[k], d.mod_percent[k]);
    Value_If_Set(s, "JOKER_ON_PATH=", d.joker_on_path);
    Value_If_Set(s, "JOKER_ON_GUN=", d.joker_on_gun);
    // The loop is bounded by both art_count and ART_POS_MAX, so it never reads past art. Artefact
    // i is written under the key ARTEFACT_POS<i>=.
    for (int i = 0; i < d.art_count && i < ART_POS_MAX; ++i)
        Pair(s, "ARTEFACT_POS" + std::to_string(i) + "=", d.art[i].x, d.art[i].y);
    if (d.no_coins) Line(s, "NO_COINS");
    if (d.no_hammer) Line(s, "NO_HAMMER");
    // With no colours the COLORS line is left out entirely rather than written empty.
    if (d.colors_count <= 0) return s;
    std::string colors = "COLORS=";
    for (int i = 0; i < d.colors_count && i < LEVEL_COLORS_MAX; ++i)
        colors += (i ? "," : "") + std::to_string(d.colors[i]);
    Line(s, colors);
    return s;
}
