// Path file reader: tokens, numbers and the track-block state machine, into plain records.
#include "content/path_file.h"
#include "content/text_int.h"
#include <cstring>
#include "shell/log.h"

namespace {
// Tokens are split at these characters only, so "COORD=1,2,3" gives four tokens, and a tab stays
// inside a token.
bool Is_Separator(char c) {
    return c == '=' || c == ':' || c == ',' || c == ' ' || c == '\r' || c == '\n';
}

// Where the reader stands: outside any PATH, inside a track, or inside a PT, BURST or GRAPHIC_ELEM
// block. Each block's end word returns it to Track.
enum class St { Outside, Track, Point, Burst, Element };

// Values persist from the opening of the file across points, blocks and tracks.
struct Values {
    // A key missing from a block keeps the value read last, so a PT without SPD takes the speed of
    // the point before it. At BURST only delay and min_pieces are reset, not balls.
    int x = 0, y = 0, z = 0, bz1_x = 0, bz1_y = 0, bz2_x = 0, bz2_y = 0, spd = 0;
    int balls = 0, delay = 0, min_pieces = 0;
    int ge_x = 0, ge_y = 0, ge_z = 0, img_file = 0;
};

// Reads the text in one pass. Run pulls each token and hands it to the step of the current state.
// The step reads its numbers with Value, and at the block's end word it stores a record into the
// track that Ensure_Track opened.
struct Parser {
    const char* text;
    size_t size;
    const std::string& name;
    PathFile_Data& out;
    Text_Problems* problems;
    size_t pos = 0;
    Values v;
    St st = St::Outside;
    PathFile_Track* track = nullptr; // track of the current block, once created
    // Set when the pool was full at this track, so the track's later records are dropped without a
    // new note. ENDPATH clears it.
    bool track_refused = false;
    bool track_overflow = false; // a record of this block's track was past its pool
    // The index of the point being built when END_ZONE or ALARM was met. It is -1 when neither has
    // been met since the last PATH.
    int end_zone_mark = -1, alarm_mark = -1;
    int clamped_line = 0; // line of the first clamped number, 0 when none
    int line = 1;         // line of line_pos
    size_t line_pos = 0;

    // Line of byte at; tokens move forward only, so the count goes on from the last call.
    int Line_At(size_t at) {
        // line_pos stops at size, so an at past the text gives the last line.
        for (; line_pos < at && line_pos < size; ++line_pos)
            if (text[line_pos] == '\n') ++line;
        return line;
    }
    void Note(const std::string& what, bool dropped) {
        int here = Line_At(pos);
        Log_Line("Path file " + name + ": line " + std::to_string(here) + ": " + what);
        // Each problem is logged, and problems keeps only the first.
        if (problems) problems->Add(here, what, dropped);
    }
    bool Next(Path_Token& tok) {
        tok = Token_Next(text, size, pos);
        // Token_Next gives len 0 both at the text's end and for a last token without two
        // characters after it, so either one ends the read.
        if (tok.len == 0) return false;
        pos = tok.start + tok.len;
        return true;
    }
    bool Is(const Path_Token& tok, const char* word) const {
        size_t n = std::strlen(word);
        // The lengths must match too, so "PT" matches neither "PTX" nor "ENDPT".
        return tok.len == n && std::memcmp(text + tok.start, word, n) == 0;
    }
    // Reads one value token; false at the end of the text.
    bool Value(int& result, int lo, int hi) {
        Path_Token tok;
        // A false here passes through the step to Run and stops its loop.
        if (!Next(tok)) return false;
        int n = Text_ToInt(text + tok.start, tok.len);
        // A value out of range is pulled to the nearer bound: a Z of -3 with lo 0 is stored as 0.
        // Only the first clamp goes to problems, and Run logs one summary line with its line
        // number.
        if (n < lo || n > hi) {
            int fixed = n < lo ? lo : hi;
            if (clamped_line == 0) {
                clamped_line = Line_At(tok.start);
                std::string what = std::string(text + tok.start, tok.len) + " is out of range, clamped to " +
                                   std::to_string(fixed);
                if (problems) problems->Add(clamped_line, what, false);
            }
            n = fixed;
        }
        result = n;
        return true;
    }
    bool Coord(int& result) { return Value(result, -PATH_COORD_LIMIT, PATH_COORD_LIMIT); }

    bool Ensure_Track() {
        if (track) return true;
        if (track_refused) return false;
        // out.count counts finished tracks only, so the slot of a rejected track is reused: the
        // next track opens at the same index and is wiped.
        if (out.count >= PATHS_MAX) {
            Note("more than 16 tracks, the extra track is ignored", true);
            track_refused = true;
            return false;
        }
        track = &out.tracks[out.count];
        *track = PathFile_Track{};
        track_overflow = false;
        return true;
    }
    // A record past its pool is left out; said once per track.
    bool Room(int count, int max, const char* what) {
        if (count < max) return true;
        if (!track_overflow)
            Note("track " + std::to_string(out.count) + " has more than " + std::to_string(max) + " " + what +
                     ", the rest are ignored",
                 true);
        track_overflow = true;
        return false;
    }

    // Dropping the pointer without raising out.count leaves the slot free for the next track.
    void Reject(const char* why) {
        Note("track " + std::to_string(out.count) + " rejected, " + why, true);
        track = nullptr;
    }
    void Finish_Track() {
        if (!track) return;
        // A track whose every record was refused was never opened, so it is neither counted nor
        // noted here.
        if (track->pts_count < 2) return Reject("fewer than two points");
        if (track->bursts_count == 0) return Reject("no BURST");
        // The marks are indices into pts. The writer puts END_ZONE and ALARM back on the point
        // with that index.
        track->end_zone = end_zone_mark;
        track->alarm = alarm_mark;
        track = nullptr;
        ++out.count;
    }
    // Before the first record there is no track yet, and the point being built is index 0. After
    // that, pts_count is the index the next ENDPT fills: END_ZONE in the third PT gives 2.
    int Points_So_Far() const { return track ? track->pts_count : 0; }

    bool Step_Track(const Path_Token& tok);
    bool Step_Point(const Path_Token& tok);
    bool Step_Burst(const Path_Token& tok);
    bool Step_Element(const Path_Token& tok);
    void Run();
};

bool Parser::Step_Track(const Path_Token& tok) {
    // Unknown words in a track are skipped, and this step always returns true.
    if (Is(tok, "PT"))
        st = St::Point;
    else if (Is(tok, "BURST")) {
        v.delay = v.min_pieces = 0;
        st = St::Burst;
    } else if (Is(tok, "GRAPHIC_ELEM"))
        st = St::Element;
    else if (Is(tok, "ENDPATH")) {
        Finish_Track();
        // Clearing the refusal here means that, once the pool is full, each later track gets its
        // own note.
        track_refused = false;
        st = St::Outside;
    }
    return true;
}

bool Parser::Step_Point(const Path_Token& tok) {
    // Z is limited to the layers 0 to ZLIST_LAYERS - 1, and x and y to plus or minus
    // PATH_COORD_LIMIT.
    if (Is(tok, "COORD")) return Coord(v.x) && Coord(v.y) && Value(v.z, 0, ZLIST_LAYERS - 1);
    if (Is(tok, "BZ1")) return Coord(v.bz1_x) && Coord(v.bz1_y);
    if (Is(tok, "BZ2")) return Coord(v.bz2_x) && Coord(v.bz2_y);
    if (Is(tok, "SPD")) return Value(v.spd, 0, PATH_SPEED_LIMIT);
    if (Is(tok, "END_ZONE"))
        end_zone_mark = Points_So_Far();
    else if (Is(tok, "ALARM"))
        alarm_mark = Points_So_Far();
    else if (Is(tok, "ENDPT")) {
        // ENDPT returns to Track whether or not the record fits.
        if (Ensure_Track() && Room(track->pts_count, PATH_POINTS_MAX, "points"))
            track->pts[track->pts_count++] = {v.x, v.y, v.z, v.bz1_x, v.bz1_y, v.bz2_x, v.bz2_y, v.spd};
        st = St::Track;
    }
    return true;
}

bool Parser::Step_Burst(const Path_Token& tok) {
    // These values are stored unclamped. The repair to at least 1 ball and a delay of at least 0
    // is made on copies at ENDBURST, so v keeps the raw values and a later burst that inherits
    // them is noted again.
    if (Is(tok, "BALLS")) return Value(v.balls, INT32_MIN, INT32_MAX);
    if (Is(tok, "DELAY")) return Value(v.delay, INT32_MIN, INT32_MAX);
    if (Is(tok, "MIN_PIECES")) return Value(v.min_pieces, INT32_MIN, INT32_MAX);
    if (Is(tok, "ENDBURST")) {
        int balls = v.balls, delay = v.delay;
        if (balls < 1) {
            Note("BALLS=" + std::to_string(balls) + " read as 1", false);
            balls = 1;
        }
        if (delay < 0) {
            Note("DELAY=" + std::to_string(delay) + " read as 0", false);
            delay = 0;
        }
        if (Ensure_Track() && Room(track->bursts_count, PATH_BURSTS_MAX, "waves"))
            track->bursts[track->bursts_count++] = {balls, delay, v.min_pieces};
        st = St::Track;
    }
    return true;
}

bool Parser::Step_Element(const Path_Token& tok) {
    // Element values are kept apart from the point values, so a GRAPHIC_ELEM does not change the
    // next PT.
    if (Is(tok, "COORD")) return Coord(v.ge_x) && Coord(v.ge_y) && Value(v.ge_z, 0, ZLIST_LAYERS - 1);
    if (Is(tok, "IMG_FILE")) return Value(v.img_file, 0, PATH_IMG_FILE_MAX);
    if (Is(tok, "ENDGE")) {
        if (Ensure_Track() && Room(track->elems_count, PATH_GELEMS_MAX, "board elements"))
            track->elems[track->elems_count++] = {v.ge_x, v.ge_y, v.ge_z, v.img_file};
        st = St::Track;
    }
    return true;
}

void Parser::Run() {
    Path_Token tok;
    bool more = true;
    // more turns false only when a value token was missing at the end of the text.
    while (more && Next(tok)) {
        switch (st) {
        case St::Outside:
            if (Is(tok, "PATH")) {
                // The marks are reset for each track, but the values in v carry over from the
                // track before.
                end_zone_mark = alarm_mark = -1;
                st = St::Track;
            }
            break;
        case St::Track:
            more = Step_Track(tok);
            break;
        case St::Point:
            more = Step_Point(tok);
            break;
        case St::Burst:
            more = Step_Burst(tok);
            break;
        case St::Element:
            more = Step_Element(tok);
            break;
        }
    }
    // Moving pos to the end makes the Note that follows report the last line.
    pos = size;
    // A track still open at the end is left out. A track that never stored a record leaves no
    // note.
    if (track) Reject("no ENDPATH");
    if (clamped_line)
        Log_Line("Path file " + name + ": out-of-range numbers were clamped (the first on line " +
                 std::to_string(clamped_line) + ")");
}
} // namespace

Path_Token Token_Next(const char* text, size_t size, size_t pos) {
    // The text ends at size or at a NUL, whichever comes first.
    while (pos < size && text[pos] != 0 && Is_Separator(text[pos]))
        ++pos;
    size_t start = pos;
    while (pos < size && text[pos] != 0 && !Is_Separator(text[pos]))
        ++pos;
    // text[pos] must be a separator with one more character of the text behind it.
    bool ended = pos < size && text[pos] != 0 && pos + 1 < size && text[pos + 1] != 0;
    // "ENDPATH" with nothing after it gives no token, and neither does "ENDPATH\n" at the end.
    // "ENDPATH\r\n" does give one.
    if (pos == start || !ended) return {};
    return {start, pos - start};
}

int Path_File_Read(const uint8_t* data, size_t size, const std::string& name, PathFile_Data& out,
                   Text_Problems* problems) {
    // Zeroing the count makes the return value cover only this text. Records past the count are
    // not cleared.
    out.count = 0;
    Parser p{reinterpret_cast<const char*>(data), size, name, out, problems, 0, Values{}};
    p.Run();
    return out.count;
}
