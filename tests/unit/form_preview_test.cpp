/*
 * Compares the text picture of each form page with its stored golden file, and checks that
 * identifiers appear in a picture only when it is asked to be filled. A missing golden file ends
 * the comparison at once, while a differing page is reported and the loop goes on.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "common/form/page_preview.h"
#include "tests/support/text_difference.h"

namespace {

// The golden pictures live beside the tests; rebuild them with
// `build/form_preview tests/golden/form` after a deliberate change to a page.
const std::filesystem::path golden_dir = std::filesystem::path(RPT_SOURCE_DIR) / "tests/golden/form";

TEST(FormPreview, EveryPageMatchesItsGoldenPicture) {
    int pages = 0;
    for (const form_page& p : form_pages()) {
        ++pages;
        const std::filesystem::path file = golden_dir / (page_name(p) + ".txt");
        std::ifstream in(file, std::ios::binary);
        ASSERT_TRUE(in) << "no golden picture " << file;
        std::stringstream golden;
        golden << in.rdbuf();
        const std::string difference = text_difference(golden.str(), preview_text(p));
        EXPECT_TRUE(difference.empty()) << "page " << page_name(p) << " differs from " << file << ":\n" << difference;
    }
    EXPECT_EQ(pages, 55 + 36);
}

TEST(FormPreview, FilledPictureShowsTheIdentifiers) {
    const form_page& subject = form_pages()[0];
    const std::string filled = preview_page(subject, true);
    EXPECT_NE(filled.find("AA-1-23"), std::string::npos);
    // "AA-1-2" is also the start of "AA-1-20" to "AA-1-29", so one search rules out those
    // identifiers as well.
    EXPECT_EQ(preview_page(subject, false).find("AA-1-2"), std::string::npos);
}

}  // namespace
