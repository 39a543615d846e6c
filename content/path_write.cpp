// Path file writing.
#include "content/path_write.h"
#include <cstdio>

namespace {
// Writes the PT line for point i. END_ZONE and ALARM go on the point whose index equals the
// track's mark, so a mark of -1 writes neither. The reader's Points_So_Far turns them back into
// the same index.
void Point_Line(std::string& s, const PathFile_Track& t, int i) {
    const PathFile_Point& q = t.pts[i];
    char buf[200];
    std::snprintf(buf, sizeof buf, "PT: COORD=%d,%d,%d BZ1=%d,%d BZ2=%d,%d SPD=%d%s%s ENDPT\r\n", q.x, q.y,
                  q.z, q.bz1_x, q.bz1_y, q.bz2_x, q.bz2_y, q.speed, i == t.end_zone ? " END_ZONE" : "",
                  i == t.alarm ? " ALARM" : "");
    s += buf;
}
} // namespace

void Path_Text_Write_Track(std::string& s, const PathFile_Track& t) {
    char buf[160];
    s += "PATH\r\n";
    // Each loop stops at its pool size as well as at the count, so a count that is too large never
    // reads past the arrays.
    for (int i = 0; i < t.pts_count && i < PATH_POINTS_MAX; ++i)
        Point_Line(s, t, i);
    for (int i = 0; i < t.bursts_count && i < PATH_BURSTS_MAX; ++i) {
        const Burst& b = t.bursts[i];
        // pieces_count, delay_after and delay_pc are written as BALLS, DELAY and MIN_PIECES, the
        // order in which the reader stores them back.
        std::snprintf(buf, sizeof buf, "BURST: BALLS=%d DELAY=%d MIN_PIECES=%d ENDBURST\r\n", b.pieces_count,
                      b.delay_after, b.delay_pc);
        s += buf;
    }
    for (int i = 0; i < t.elems_count && i < PATH_GELEMS_MAX; ++i) {
        const PathFile_Elem& e = t.elems[i];
        std::snprintf(buf, sizeof buf, "GRAPHIC_ELEM: COORD=%d,%d,%d IMG_FILE=%d ENDGE\r\n", e.x, e.y, e.z,
                      e.img);
        s += buf;
    }
    s += "ENDPATH\r\n\r\n";
}

std::string Path_Text_Write(const PathFile_Data& d) {
    std::string s;
    for (int i = 0; i < d.count && i < PATHS_MAX; ++i)
        Path_Text_Write_Track(s, d.tracks[i]);
    return s;
}
