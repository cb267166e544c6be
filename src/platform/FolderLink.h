#pragma once
// A folder shown in the system's file manager, through the same link opener as the browser's
// (SDL_OpenURL with a file:// address, so no shell ever reads the path). A page in a browser has
// no folders to show.
#include <string>

namespace browser {

#ifdef __EMSCRIPTEN__
constexpr bool kOpensFolders = false;
#else
constexpr bool kOpensFolders = true;
#endif

// "file:///home/a%20b/": every byte of an absolute path but the unreserved ones and '/' is
// percent-encoded. Empty for a path that is not absolute.
std::string folderURL(const std::string& absolutePath);
// A relative path is taken from the working folder. False on the page or when the system could
// not open it.
bool openFolder(const std::string& path);

}  // namespace browser
