// Writing and reading the edited level's texts, and copying a shipped level.
#include "editor/editor_texts.h"
#include "content/level_catalogue.h"
#include "content/level_write.h"
#include "content/path_file.h"
#include "content/path_write.h"
#include "shell/resource.h"

namespace {
// The gun and artefact places moved between board units and the level file's screen units
// (the same move both ways).
void Mirror_Places(LevelFile_Data& d) {
    // Uses d.mirror, so the settings' own mirror must already be set when this runs.
    d.gun_x = Editor_Mirror_X(d.gun_x, d.mirror);
    d.gun_y = Editor_Mirror_Y(d.gun_y, d.mirror);
    for (int i = 0; i < d.art_count; ++i)
        d.art[i] = {Editor_Mirror_X(d.art[i].x, d.mirror), Editor_Mirror_Y(d.art[i].y, d.mirror)};
}

std::string Where(const std::string& file, const Text_Problems& p) {
    return file + (p.first_line > 0 ? " line " + std::to_string(p.first_line) : "") + ": " + p.first;
}

// A mark past a track's last point marks nothing the editor can show: it goes back to the
// default, and message says so when nothing was said before.
void Drop_Stray_Marks(PathFile_Data& d, const std::string& path_name, std::string& message) {
    for (int i = 0; i < d.count; ++i) {
        PathFile_Track& t = d.tracks[i];
        // Both the end zone and the alarm are checked. A mark at or past pts_count is set to -1: a
        // track of 5 points with alarm 7 gets alarm -1.
        for (int* mark : {&t.end_zone, &t.alarm})
            if (*mark >= t.pts_count) {
                *mark = -1;
                // Only the first such problem is reported, and a message the readers gave before
                // is kept.
                if (message.empty())
                    message =
                        path_name + ": track " + std::to_string(i + 1) + " marks a point it does not have";
            }
    }
}

bool Read_Stream(const std::string& name, std::string& out) {
    Resource_Stream s;
    if (!Stream_Open(Asset_Path(name), s)) return false;
    // The stream's whole contents become the text; false only when the asset can't be opened.
    out.assign(reinterpret_cast<const char*>(s.data), s.size);
    return true;
}
} // namespace

void Editor_Write_Texts(const Editor_Level& level, std::string& level_text, std::string& path_text) {
    // A copy is mirrored, so writing never moves the places of the level being edited.
    LevelFile_Data d = level.settings;
    Mirror_Places(d);
    level_text = Level_Text_Write(d);
    path_text = Path_Text_Write(level.paths);
}

bool Editor_Read_Texts(const std::string& level_text, const std::string& path_text,
                       const std::string& level_name, const std::string& path_name, Editor_Level& out,
                       std::string& message) {
    // Cleared first so nothing of the previous level carries over into out.
    Editor_Clear(out);
    message.clear();
    Text_Problems level_problems, path_problems;
    // Problems in the level file never make this fail; only a part of the path file left out does.
    Level_File_Parse(level_text.data(), level_text.size(), level_name, out.settings, &level_problems);
    Path_File_Read(reinterpret_cast<const uint8_t*>(path_text.data()), path_text.size(), path_name, out.paths,
                   &path_problems);
    // Returns before the places are mirrored and before any level file problem is named.
    if (path_problems.lost) {
        message = Where(path_name, path_problems);
        return false;
    }
    Mirror_Places(out.settings);
    // A level file problem is named in preference to a path file one.
    if (level_problems.count > 0)
        message = Where(level_name, level_problems);
    else if (path_problems.count > 0)
        message = Where(path_name, path_problems);
    Drop_Stray_Marks(out.paths, path_name, message);
    return true;
}

bool Editor_From_Shipped(int n, Editor_Level& out, std::string& message) {
    const LevelInfo* info = Level_Info(n);
    if (!info) {
        message = "There is no level " + std::to_string(n) + ".";
        return false;
    }
    std::string level_name = Level_ContentName(n, "level_"), path_name = Level_ContentName(n, "path_");
    std::string level_text, path_text;
    if (!Read_Stream(level_name, level_text) || !Read_Stream(path_name, path_text)) {
        message = "The files of level " + std::to_string(n) + " can't be read.";
        return false;
    }
    if (!Editor_Read_Texts(level_text, path_text, level_name, path_name, out, message)) return false;
    out.settings.pack = info->pack_id;
    // The file's mirror was used while reading to move the places into board units; with mirror 0
    // the copy keeps the board in its own orientation.
    out.settings.mirror = 0;
    return true;
}
