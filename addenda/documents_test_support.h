// Shared set-up of the documents tests: a headless screen and keys (the text
// field fixture), drive C on a fresh folder with the documents directory
// C:\DOCS\, a loader block whose DOCPATH and report extension point there,
// and helpers to put and read files.
#pragma once
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/documents_file.h"
#include "addenda/field_documents.h"
#include "common/dos_files.h"
#include "common/loader_block.h"
#include "platform/dos.h"
#include "tests/temp_folder.h"
#include "tests/unit/text_field_fixture.h"

namespace documents_tests {

namespace fs = std::filesystem;
using bytes_t = std::vector<uint8_t>;

// Keys that note what row 24 (and the whole screen) showed while each was awaited.
struct noting_source : text_tests::slow_source {
    std::vector<std::string> seen;
    std::vector<std::vector<std::string>> screens;
    bool read_key_word(uint16_t& word) override {
        std::vector<std::string> rows;
        for (int r = 0; r < video::rows; ++r) rows.push_back(screen_text(r));
        seen.push_back(rows[24]);
        screens.push_back(std::move(rows));
        return slow_source::read_key_word(word);
    }
};

struct DocumentsFixture : text_tests::TextField {
    noting_source noted;
    temp_folder tmp{"documents-test"};
    fs::path root = tmp.path;
    std::vector<uint8_t> block = std::vector<uint8_t>(lb::block_size, 0);

    void SetUp() override {
        TextField::SetUp();
        ASSERT_FALSE(root.empty());
        fs::create_directories(root / "DOCS");
        dos::reset();
        dos::map_drive('C', root.string(), false);
        dos::set_drive(2);
        attach_loader_block(block);
        set_block_text(lb::path_drive(DOCPATH), lb::drive_width, "C:");
        set_block_text(lb::path_dir(DOCPATH), lb::dir_width, "\\DOCS\\");
        set_block_text(lb::at(lb::file_type_code), lb::file_type_width, "XYZ");
        keys::set_source(&noted);
        reset_documents_keys();
        reset_documents_context();
    }
    void TearDown() override {
        release_all_documents_files();
        release_all_marks();
        detach_loader_block();
        dos::reset();
        TextField::TearDown();
    }
    void keys_in(std::initializer_list<key_code> list) {
        for (key_code k : list) noted.words.push_back(k);
    }
    void type(const std::string& s) {
        for (char c : s) noted.words.push_back(static_cast<uint8_t>(c));
    }
    fs::path host(const std::string& name) const { return root / "DOCS" / name; }
    void put_file(const std::string& name, const bytes_t& b) const {
        std::ofstream f(host(name), std::ios::binary);
        f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    }
    bytes_t file(const std::string& name) const {
        std::ifstream f(host(name), std::ios::binary);
        return bytes_t(std::istreambuf_iterator<char>(f), {});
    }
    std::vector<document> documents(const std::string& name) const {
        std::vector<document> out;
        parse_documents(file(name), out);
        return out;
    }
};

}  // namespace documents_tests
