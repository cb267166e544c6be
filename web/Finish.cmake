# After each link of the page (cmake -P, with SOURCE, ASSETS and PAGE): the manifest, the icons
# from the game's own art, and the service worker stamped with a version of the files it caches.
file(COPY ${SOURCE}/manifest.webmanifest DESTINATION ${PAGE})

# The icon: the knight on a plain round backdrop, inside the middle of the square so that a
# launcher's mask never cuts him.
set(icon_svg ${PAGE}/icon.svg)
if(NOT EXISTS ${PAGE}/icon-512.png OR ${ASSETS}/sprites/heroes/0.svg IS_NEWER_THAN ${PAGE}/icon-512.png)
    file(READ ${ASSETS}/sprites/heroes/0.svg hero)
    string(REGEX MATCH "viewBox=\"[^\"]*\"" view_box "${hero}")
    string(REGEX REPLACE "^.*<svg[^>]*>" "" hero "${hero}")
    string(REGEX REPLACE "</svg>[ \t\r\n]*$" "" hero "${hero}")
    file(WRITE ${icon_svg}
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"512\" height=\"512\" viewBox=\"0 0 512 512\">"
        "<rect width=\"512\" height=\"512\" fill=\"#1d2540\"/>"
        "<circle cx=\"256\" cy=\"256\" r=\"200\" fill=\"#2f3d66\"/>"
        "<svg x=\"96\" y=\"86\" width=\"320\" height=\"320\" ${view_box}>${hero}</svg></svg>\n")
    find_program(RSVG rsvg-convert REQUIRED)
    foreach(size 192 512)
        execute_process(COMMAND ${RSVG} -w ${size} -h ${size} ${icon_svg} -o ${PAGE}/icon-${size}.png
                        RESULT_VARIABLE failed)
        if(failed)
            message(FATAL_ERROR "rsvg-convert could not draw the icon")
        endif()
    endforeach()
    file(REMOVE ${icon_svg})
endif()

set(stamp "")
foreach(f orvel.html orvel.js orvel.wasm orvel.data manifest.webmanifest icon-192.png icon-512.png)
    file(SHA256 ${PAGE}/${f} h)
    string(APPEND stamp ${h})
endforeach()
string(SHA256 stamp "${stamp}")
string(SUBSTRING ${stamp} 0 16 ORVEL_WEB_VERSION)
configure_file(${SOURCE}/sw.js.in ${PAGE}/sw.js @ONLY)
