// The page's downloads and chosen files: a Blob behind a link the page clicks, and an
// <input type=file> whose file is read in the browser and handed over between two frames.
#include <emscripten.h>

#include <functional>
#include <string>

#include "platform/FileExchange.h"

namespace {
std::function<void(const exchange::Chosen&)> g_chosen;

// clang-format off
EM_JS(void, offerBlob, (const char* name, const char* bytes, int length), {
    var data = HEAPU8.slice(bytes, bytes + length);
    var url = URL.createObjectURL(new Blob([data], { type: 'application/octet-stream' }));
    var link = document.createElement('a');
    link.href = url;
    link.download = UTF8ToString(name);
    link.style.display = 'none';
    document.body.appendChild(link);
    link.click();
    link.remove();
    // The browser has the file once the click is handled; the address can go after that.
    setTimeout(function () { URL.revokeObjectURL(url); }, 60000);
});

// The chooser opens only within a moment of the player's touch, which the game's frame is.
EM_JS(void, openChooser, (const char* extension, double maxBytes), {
    var input = document.getElementById('orvel-file-input');
    if (!input) {
        input = document.createElement('input');
        input.type = 'file';
        input.id = 'orvel-file-input';
        input.style.display = 'none';
        document.body.appendChild(input);
    }
    input.accept = UTF8ToString(extension);
    input.value = '';
    input.onchange = function () {
        var file = input.files && input.files[0];
        if (!file) return;
        var deliver = function (bytes, tooLarge) {
            Module.orvelChosenFile = { name: file.name, bytes: bytes };
            _orvel_file_chosen(bytes.length, tooLarge ? 1 : 0);
            Module.orvelChosenFile = null;
        };
        if (file.size > maxBytes) { deliver(new Uint8Array(0), true); return; }
        file.arrayBuffer().then(function (b) { deliver(new Uint8Array(b), false); },
                                function () { deliver(new Uint8Array(0), true); });
    };
    input.click();
});
// clang-format on
}  // namespace

// The page has the chosen file in Module.orvelChosenFile while it calls this.
extern "C" EMSCRIPTEN_KEEPALIVE void orvel_file_chosen(int length, int tooLarge) {
    if (!g_chosen) return;
    exchange::Chosen file;
    file.tooLarge = tooLarge != 0;
    if (!file.tooLarge && length > 0) {
        file.bytes.resize(static_cast<size_t>(length));
        EM_ASM({ HEAPU8.set(Module.orvelChosenFile.bytes, $0); }, file.bytes.data());
    }
    const int nameBytes = EM_ASM_INT({ return lengthBytesUTF8(Module.orvelChosenFile.name); });
    std::string name(static_cast<size_t>(nameBytes) + 1, '\0');
    EM_ASM({ stringToUTF8(Module.orvelChosenFile.name, $0, $1); }, name.data(), nameBytes + 1);
    name.resize(static_cast<size_t>(nameBytes));
    file.name = name;
    auto call = g_chosen;  // the call may ask for another file
    call(file);
}

namespace exchange {

bool pageOfferDownload(const std::string& name, const std::string& bytes) {
    offerBlob(name.c_str(), bytes.data(), static_cast<int>(bytes.size()));
    return true;
}

bool pageChooseFile(const std::string& extension, size_t maxBytes, std::function<void(const Chosen&)> chosen) {
    g_chosen = std::move(chosen);
    openChooser(extension.c_str(), static_cast<double>(maxBytes));
    return true;
}

}  // namespace exchange
