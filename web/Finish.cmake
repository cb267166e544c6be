# After each link of the page (cmake -P, with SOURCE, ASSETS and PAGE): the manifest, the icons
# from the game's own art, and the service worker stamped with a version of the files it caches.
file(COPY ${SOURCE}/manifest.webmanifest DESTINATION ${PAGE})

# The icons: the program's own (assets/icon/orvel.svg), as the desktop has it.
set(icon_svg ${ASSETS}/icon/orvel.svg)
if(NOT EXISTS ${PAGE}/icon-512.png OR ${icon_svg} IS_NEWER_THAN ${PAGE}/icon-512.png)
    find_program(RSVG rsvg-convert REQUIRED)
    foreach(size 192 512)
        execute_process(COMMAND ${RSVG} -w ${size} -h ${size} ${icon_svg} -o ${PAGE}/icon-${size}.png
                        RESULT_VARIABLE failed)
        if(failed)
            message(FATAL_ERROR "rsvg-convert could not draw the icon")
        endif()
    endforeach()
endif()

set(stamp "")
foreach(f orvel.html orvel.js orvel.wasm orvel.data manifest.webmanifest icon-192.png icon-512.png)
    file(SHA256 ${PAGE}/${f} h)
    string(APPEND stamp ${h})
endforeach()
string(SHA256 stamp "${stamp}")
string(SUBSTRING ${stamp} 0 16 ORVEL_WEB_VERSION)
configure_file(${SOURCE}/sw.js.in ${PAGE}/sw.js @ONLY)
