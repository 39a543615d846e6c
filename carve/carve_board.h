// A level's board art carved from its tracks, the way every shipped board is drawn: the pack's
// ground in the board's layout, a groove along each track (shadow, rim with a lit edge,
// channel, floor, glow) with a mouth where pearls come in and a hole at the end, a vignette;
// and the element images (bridges) that cover a track where it passes under. Plain records
// in, pixels out: nothing here reads or writes a file.
#pragma once
#include <cstdint>
#include <map>
#include <vector>
#include "content/path_data.h"

constexpr int CARVE_BOARD_W = 800, CARVE_BOARD_H = 600; // board picture, pixels
constexpr int CARVE_ELEM_W = 160, CARVE_ELEM_H = 100;   // element image, pixels

// Pixels of a carved picture.
struct Carve_Picture {
    int w = 0, h = 0;
    std::vector<uint32_t> argb; // w * h straight (not premultiplied) 0xAARRGGBB, rows from the top
    bool operator==(const Carve_Picture&) const = default;
};

// What a level's art is carved from. The tracks are in board units, before the level's
// mirroring: a mirrored level flips its pictures when it loads them, as it flips a shipped board.
struct Carve_Input {
    int pack = 0;                         // theme 0..4 (Neutral, Water, Ice, Fire, Precious); others: 0
    int board = 1;                        // board number in the pack: picks the ground's layout
    const PathFile_Data* paths = nullptr; // the tracks; null: a board without tracks
};

// The opaque CARVE_BOARD_W x CARVE_BOARD_H board picture.
void Carve_Board(const Carve_Input& in, Carve_Picture& out);
// Element image number `img` (a GRAPHIC_ELEM's IMG_FILE), CARVE_ELEM_W x CARVE_ELEM_H and
// transparent around a bridge laid across the track nearest to the first element of that
// number; at the image's centre, level, when no element has that number.
void Carve_Elem(const Carve_Input& in, int img, Carve_Picture& out);

// Every element image the tracks name, by IMG_FILE number.
void Carve_Elems(const Carve_Input& in, std::map<int, Carve_Picture>& out);

// A level's whole art: its board and one picture per element image number its tracks name.
struct Carve_Art {
    Carve_Picture board;
    std::map<int, Carve_Picture> elems; // by IMG_FILE number
};
void Carve_Level(const Carve_Input& in, Carve_Art& out);
// A fingerprint of everything the art depends on (theme, board, the tracks' points and
// elements; not their layers, speeds or waves): equal inputs give equal keys.
uint64_t Carve_Key(const Carve_Input& in);
