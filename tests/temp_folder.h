// A fresh folder under the temporary folder for one test, removed afterwards.
#pragma once
#include <stdlib.h>

#include <filesystem>
#include <string>

struct temp_folder {
    std::filesystem::path path;
    explicit temp_folder(const char* tag) {
        std::string tmpl = std::string("/tmp/") + tag + ".XXXXXX";
        if (::mkdtemp(tmpl.data())) path = tmpl;
    }
    ~temp_folder() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
    temp_folder(const temp_folder&) = delete;
    temp_folder& operator=(const temp_folder&) = delete;
};
