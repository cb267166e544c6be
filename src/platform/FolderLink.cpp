#include "platform/FolderLink.h"

#include <cstdio>
#include <filesystem>

#include "platform/Files.h"

namespace browser {

std::string folderURL(const std::string& absolutePath) {
    if (absolutePath.empty() || absolutePath[0] != '/') return {};
    std::string url = "file://";
    for (const char ch : absolutePath) {
        // A plain char may be signed; a UTF-8 byte such as C3 would then reach snprintf as a
        // negative int and print as FFFFFFC3.
        const auto c = static_cast<unsigned char>(ch);
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '.' || c == '_' || c == '~' || c == '/';
        if (plain) {
            url += ch;
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            url += hex;
        }
    }
    if (url.back() != '/') url += '/';
    return url;
}

bool openFolder(const std::string& path) {
    if (!kOpensFolders || path.empty()) return false;
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    if (ec) return false;
    const std::string url = folderURL(absolute.lexically_normal().string());
    return !url.empty() && openURL(url);
}

}  // namespace browser
