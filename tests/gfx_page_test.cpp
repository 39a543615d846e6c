// Where image frames land on texture pages: filtered images share atlas pages laid out for
// mip-maps (frames on 8-texel boundaries inside a 4-texel repeated edge), unfiltered ones share
// pages of their own, and a page that gains frames after its texture was made is refreshed.
#include <gtest/gtest.h>
#include <vector>
#include "engine/gfx.h"
#include "engine/gfx_page.h"

namespace {
// Images freed when the test ends (a page goes with its last image).
struct Images {
    std::vector<TImage*> list;
    ~Images() {
        for (TImage* i : list)
            Gfx_FreeImage(i);
    }
    TImage* Add(TImage* i) {
        list.push_back(i);
        return i;
    }
};

TEST(GfxPage, FilteredFramesShareAMipLayoutPageAndUnfilteredOnesAnother) {
    struct Case {
        int w, h, frames, flags;
        bool mips;
    };
    const Case cases[] = {
        {64, 64, 4, GFX_DEFAULT_FLAGS, true}, // a strip: every frame on the same page
        {13, 7, 1, GFX_DEFAULT_FLAGS, true},  // odd sizes still start on 8-texel boundaries
        {30, 30, 2, 0, false},                // unfiltered: plain 1-texel edge, no mip-maps
    };
    Gfx_Page* filtered_page = nullptr;
    Images images;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " flags " << c.flags);
        TImage* image = images.Add(Gfx_CreateImage(c.w, c.h, c.frames, c.flags));
        ASSERT_TRUE(image);
        Gfx_Page* page = image->frames[0].page;
        ASSERT_TRUE(page);
        EXPECT_TRUE(page->shared);
        EXPECT_EQ(page->mips_needed, c.mips);
        EXPECT_EQ(page->gutter, c.mips ? kPageMipGutter : kPageGutter);
        EXPECT_TRUE(page->dirty);
        for (const Gfx_Frame& f : image->frames) {
            EXPECT_EQ(f.page, page);
            if (c.mips) {
                EXPECT_EQ((f.page_x - kPageMipGutter) % (1 << kPageMipLevels), 0);
                EXPECT_EQ((f.page_y - kPageMipGutter) % (1 << kPageMipLevels), 0);
            }
        }
        if (filtered_page) {
            EXPECT_EQ(page == filtered_page, c.mips);
        }
        if (c.mips) filtered_page = page;
    }
}

TEST(GfxPage, ALoneFrameJoinsTheSharedPageOfItsSampling) {
    Images images;
    TImage* image = images.Add(Gfx_CreateImage(20, 20));
    ASSERT_TRUE(image);
    Gfx_Page* page = image->frames[0].page;
    page->dirty = false; // as if its texture had been made
    Gfx_Frame glyphs;
    glyphs.w = glyphs.h = 64;
    glyphs.pixels.assign(64 * 64, 0);
    Page_PlaceFrame(glyphs);
    EXPECT_EQ(glyphs.page, page);
    EXPECT_TRUE(page->dirty) << "the texture must take in the new frame";
    Page_Remove(glyphs);
    EXPECT_EQ(glyphs.page, nullptr);
}
} // namespace
