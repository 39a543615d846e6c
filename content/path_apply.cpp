// The game's tracks built from a path file's records: mirrored into screen units, sampled,
// marks defaulted from the end, board element images loaded.
#include <memory>
#include "content/path_file.h"
#include "chain/level_state.h"
#include "chain/path.h"
#include "shell/app_state.h"
#include "shell/log.h"
#include "shell/resource.h"

namespace {
// Screen coordinates of a file's numbers under the level's mirroring.
struct Mirror {
    bool x, y;
    // Mirroring flips a coordinate against the screen size: x = 100 under MIRROR_X becomes
    // ScreenWidth - 100.
    float X(int a) const { return static_cast<float>(x ? ScreenWidth - a : a); }
    float Y(int a) const { return static_cast<float>(y ? ScreenHeight - a : a); }
};

// Track points and both Bezier control points are mirrored, while z and speed are passed as they
// are. Board element positions go in unmirrored; the mirror value reaches GElem_Load_Images later.
void Fill(Path& p, const PathFile_Track& t, int mirror) {
    Mirror m{(mirror & MIRROR_X) != 0, (mirror & MIRROR_Y) != 0};
    for (int i = 0; i < t.pts_count; ++i) {
        const PathFile_Point& q = t.pts[i];
        p.PPoint_Add(m.X(q.x), m.Y(q.y), q.z, m.X(q.bz1_x), m.Y(q.bz1_y), m.X(q.bz2_x), m.Y(q.bz2_y),
                     q.speed);
    }
    for (int i = 0; i < t.bursts_count; ++i)
        p.Burst_Add(t.bursts[i].pieces_count, t.bursts[i].delay_after, t.bursts[i].delay_pc);
    for (int i = 0; i < t.elems_count; ++i)
        p.GElem_Add(t.elems[i].x, t.elems[i].y, t.elems[i].z, t.elems[i].img);
}
} // namespace

int Path_File_Apply(const PathFile_Data& data, const std::string& name, const Path_File_Context& ctx) {
    int added = 0;
    for (int i = 0; i < data.count; ++i) {
        const PathFile_Track& t = data.tracks[i];
        // When Create returns null, no more tracks can be made. The loop stops there, so every
        // later track in the file is dropped, not only the next one.
        Path* p = Path::Create();
        if (!p) {
            Log_Line("Path file " + name + ": more than 16 tracks, the extra track is ignored");
            break;
        }
        Fill(*p, t, ctx.mirror);
        // Selects wave 0 before the track is sampled and used.
        p->Burst_Set_Crt(0);
        // A track whose sampling fails is removed with Paths_Drop_Last, which relies on it being
        // the track created last. The loop then goes on with the next record.
        if (!p->Samples_Compute()) {
            Log_Line("Path file " + name + ": track " + std::to_string(p->id) +
                     " rejected, too many curve segments");
            Paths_Drop_Last();
            continue;
        }
        p->GElem_Load_Images(ctx.mirror, ctx.board_id, ctx.pack_folder.c_str(), ctx.elem_image);
        // When a mark is absent, the end zone and alarm default to six and three points from the
        // end.
        p->pt_end_zone = PathFile_End_Zone(t);
        p->alarm_pt = PathFile_Alarm(t);
        ++added;
    }
    // Returns the number of tracks kept, which can be less than data.count.
    return added;
}

int Path_File_Parse_Text(const uint8_t* data, size_t size, const std::string& name,
                         const Path_File_Context& ctx) {
    // PathFile_Data holds PATHS_MAX tracks of fixed arrays, so it is allocated on the heap instead
    // of the stack.
    auto records = std::make_unique<PathFile_Data>();
    Path_File_Read(data, size, name, *records);
    return Path_File_Apply(*records, name, ctx);
}

bool Path_File_Parse(const std::string& path, const Path_File_Context& ctx) {
    Resource_Stream s;
    if (!Stream_Open(path, s)) {
        Log_Line("Failed opening path file: " + path);
        return false;
    }
    // Returns true once the file has opened, even when no track was added.
    Path_File_Parse_Text(s.data, s.size, path, ctx);
    return true;
}
