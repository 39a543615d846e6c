// Writes the level and path files of the design and checks that the design holds together:
// every level's board passes the geometry checks in its mirroring, boards are first used
// unmirrored, and the manifest lists exactly the boards and elements the levels name.
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include "tools/contentgen/gen_levels.h"
#include "tools/contentgen/gen_levels_table.h"
#include "content/level_write.h"
#include "content/manifest.h"
#include "content/path_write.h"

namespace {
constexpr int kSegmentsMax = 200; // segment tables a level may need (the game caps them at 256)

// Reflects across the middle of the 800-pixel-wide screen when LV_MIRROR_X is set, so x 100
// becomes 700; Mirror_Y does the same across the 600-pixel height.
int Mirror_X(int x, int mirror) {
    return mirror & LV_MIRROR_X ? 800 - x : x;
}
int Mirror_Y(int y, int mirror) {
    return mirror & LV_MIRROR_Y ? 600 - y : y;
}

// The last point at least `left` units before the hole, kept inside [lo, pts - 2].
int Mark(const Lv_Curve& c, double left, int lo) {
    // best takes the highest index whose remaining length is still at least left, and the last
    // point is never tested. With length 1000 and left 330, that is the last point with arc at
    // most 670. If no point qualifies, best stays lo, and on a curve so short that lo exceeds n -
    // 2 the upper clamp wins.
    int n = int(c.pts.size()), best = lo;
    for (int i = 0; i < n - 1; ++i)
        if (c.length - c.pts[i].arc >= left) best = std::max(best, i);
    return std::min(best, n - 2);
}

void Write_Track(std::string& s, const Lv_Track& t, const Lv_Params& p, int tracks) {
    Lv_Curve c = Lv_MakeCurve(t);
    // Two tracks bring pearls toward the gun at once: each rolls at half speed after its
    // entry and carries a thinner share of the waves, or the board fills twice as fast.
    bool shared = tracks > 1;
    int speed = shared ? p.speed / 2 : p.speed, speed_end = shared ? p.speed_end / 2 : p.speed_end;
    auto out = std::make_unique<PathFile_Track>();
    out->alarm = Mark(c, p.alarm_left, 2);
    // The end zone always ends up at least one point before the alarm mark, even when both
    // searches land on the same point.
    out->end_zone = std::min(Mark(c, p.end_zone_left, 1), out->alarm - 1);
    for (const Lv_Point& q : c.pts) {
        if (out->pts_count == PATH_POINTS_MAX) break; // the design check keeps boards far below it
        // The first point and the points inside the rush share take the entry speed, points from
        // 80% of the length on take the end speed, and the rest take the main one. With length
        // 2000 and rush 0.25, that is arc below 500, then up to 1600, then beyond. Only the main
        // and end speeds are halved on a shared track.
        int spd = out->pts_count == 0 || q.arc < p.rush * c.length ? p.speed_entry
                  : q.arc >= 0.8 * c.length                        ? speed_end
                                                                   : speed;
        out->pts[out->pts_count++] = {int(q.x),     int(q.y),     q.z,          int(q.bz1_x),
                                      int(q.bz1_y), int(q.bz2_x), int(q.bz2_y), spd};
    }
    double share = shared ? 0.42 : 1.0;
    for (int w = 0; w < p.waves && w < PATH_BURSTS_MAX; ++w) {
        // Waves grow by balls_step and never drop below 8. With balls_first 30 and balls_step 5,
        // wave 2 has 40 pearls on a lone track or int(40 * 0.42) = 16 on a shared one.
        int balls = std::max(8, int((p.balls_first + p.balls_step * w) * share));
        // The first burst waits half the delay, and waves beyond PATH_BURSTS_MAX are not written.
        out->bursts[out->bursts_count++] = {balls, w == 0 ? p.delay / 2 : p.delay, p.min_pieces};
    }
    for (size_t i = 0; i < c.elems.size() && i < PATH_GELEMS_MAX; ++i)
        out->elems[out->elems_count++] = {c.elems[i].x, c.elems[i].y, c.elems[i].z, c.elems[i].img};
    Path_Text_Write_Track(s, *out);
}

std::string Path_Text(const Lv_Board& b, const Lv_Params& p) {
    std::string s;
    for (const Lv_Track& t : b.tracks)
        Write_Track(s, t, p, int(b.tracks.size()));
    return s;
}

// Artefact places of each board, found once.
const std::vector<std::pair<int, int>>& Spots(int pack, int board) {
    static std::mutex m;
    static std::map<std::pair<int, int>, std::vector<std::pair<int, int>>> cache;
    // The lock spans both the lookup and the spot search, so no board is searched twice. The
    // returned reference outlives the lock because std::map never moves its entries and none is
    // erased.
    std::lock_guard<std::mutex> lock(m);
    auto it = cache.find({pack, board});
    if (it == cache.end())
        it = cache.emplace(std::make_pair(pack, board), Lv_ArtefactSpots(*Lv_BoardOf(pack, board), 4)).first;
    return it->second;
}

std::string Level_Text(int pack, const Lv_Row& row, const Lv_Board& b, const Lv_Params& p) {
    LevelFile_Data d;
    d.board = row.board;
    d.mirror = row.mirror;
    d.gun_x = Mirror_X(b.gun_x, row.mirror);
    d.gun_y = Mirror_Y(b.gun_y, row.mirror);
    d.win_points = p.win_points;
    for (int k = 0; k < PCMOD_KINDS; ++k)
        d.mod_percent[k] = p.mods[k];
    d.joker_on_path = p.joker_path;
    d.joker_on_gun = p.joker_gun;
    const std::vector<std::pair<int, int>>& spots = Spots(pack, row.board);
    // Spots are found once per board on the unmirrored board and reflected here with the row's
    // mirroring, like the gun. At most p.artefacts of them are written, fewer when the board's
    // spots or ART_POS_MAX run short.
    for (int i = 0; i < p.artefacts && i < int(spots.size()) && i < ART_POS_MAX; ++i)
        d.art[d.art_count++] = {Mirror_X(spots[i].first, row.mirror), Mirror_Y(spots[i].second, row.mirror)};
    d.no_coins = p.no_coins;
    d.no_hammer = p.no_hammer;
    for (size_t i = 0; i < p.colors.size() && i < LEVEL_COLORS_MAX; ++i)
        d.colors[d.colors_count++] = p.colors[i];
    return Level_Text_Write(d);
}

bool Check_Pack(int pack, std::string& err) {
    const char* name = kManifestPacks[pack].name;
    auto fail = [&](const std::string& what) {
        err = std::string(name) + ": " + what;
        return false;
    };
    if (Lv_BoardCount(pack) != Manifest_BoardCount(pack))
        return fail("board count differs from the manifest");
    std::map<int, bool> used;
    std::map<std::pair<int, int>, bool> checked;
    for (int n = 1; n <= kManifestPacks[pack].levels; ++n) {
        const Lv_Row* row = Lv_RowOf(pack, n);
        std::string lv = "level " + std::to_string(n) + ": ";
        if (!row || !Lv_BoardOf(pack, row->board)) return fail(lv + "no row or no such board");
        // used starts empty, so the first level in table order that names a board must leave it
        // unmirrored.
        if (!used[row->board] && row->mirror != 0) return fail(lv + "first use of a board is mirrored");
        used[row->board] = true;
        // Each pair of board and mirroring goes through Lv_CheckBoard only once.
        if (checked.count({row->board, row->mirror})) continue;
        checked[{row->board, row->mirror}] = true;
        std::string why;
        if (!Lv_CheckBoard(*Lv_BoardOf(pack, row->board), row->mirror, why))
            return fail(lv + "board " + std::to_string(row->board) + ": " + why);
    }
    if (Lv_RowOf(pack, kManifestPacks[pack].levels + 1)) return fail("more rows than levels");
    for (int bd = 1; bd <= Lv_BoardCount(pack); ++bd) {
        const Lv_Board& b = *Lv_BoardOf(pack, bd);
        int elems = 0, segs = 0;
        for (const Lv_Track& t : b.tracks)
            elems += int(t.elems.size()), segs += int(t.way.size()) - 1;
        std::string bs = "board " + std::to_string(bd) + ": ";
        // Every board must be named by some level, must match the manifest's element count, and
        // must keep within kSegmentsMax, counted as waypoints minus one per track.
        if (!used[bd]) return fail(bs + "no level uses it");
        if (elems != Manifest_BoardElemCount(pack, bd))
            return fail(bs + "element count differs from the manifest");
        if (segs > kSegmentsMax) return fail(bs + "too many segments");
    }
    return true;
}
} // namespace

bool Gen_LevelText(int pack, int number, bool path, std::string& out, std::string& err) {
    const Lv_Row* row = Lv_RowOf(pack, number);
    const Lv_Board* b = row ? Lv_BoardOf(pack, row->board) : nullptr;
    if (!b) {
        err = "no level design for this level";
        return false;
    }
    Lv_Params p = Lv_ParamsOf(pack, number);
    // out changes only on success; path selects the path file over the level file.
    out = path ? Path_Text(*b, p) : Level_Text(pack, *row, *b, p);
    return true;
}

bool Gen_LevelsCheck(std::string& err) {
    // Stops at the first failing pack, whose message is left in err.
    for (int p = 0; p < kManifestPackCount; ++p)
        if (!Check_Pack(p, err)) return false;
    return true;
}
