# After each link of the page (cmake -P, with SOURCE, ASSETS, SHOTS and PAGE): the manifest, the
# icons from the game's own art, the manifest's screenshot, and the service worker stamped with
# the files it caches.
file(COPY ${SOURCE}/manifest.webmanifest DESTINATION ${PAGE})
configure_file(${SHOTS}/phone-battle.png ${PAGE}/screenshot-phone.png COPYONLY)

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
set(mask_svg ${ASSETS}/icon/orvel-maskable.svg)
if(NOT EXISTS ${PAGE}/icon-maskable-512.png OR ${mask_svg} IS_NEWER_THAN ${PAGE}/icon-maskable-512.png)
    find_program(RSVG rsvg-convert REQUIRED)
    execute_process(COMMAND ${RSVG} -w 512 -h 512 ${mask_svg} -o ${PAGE}/icon-maskable-512.png RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "rsvg-convert could not draw the maskable icon")
    endif()
endif()

# The build's list for the worker, on one line: {"version": ..., "files": {name: sha256, ...}}.
set(stamp "")
set(files "")
foreach(f orvel.html orvel.js orvel.wasm orvel.data manifest.webmanifest icon-192.png icon-512.png icon-maskable-512.png
          screenshot-phone.png)
    file(SHA256 ${PAGE}/${f} h)
    string(APPEND stamp ${h})
    if(files)
        string(APPEND files ", ")
    endif()
    string(APPEND files "\"${f}\": \"${h}\"")
endforeach()
string(SHA256 stamp "${stamp}")
string(SUBSTRING ${stamp} 0 16 version)
set(ORVEL_WEB_BUILD "{\"version\": \"${version}\", \"files\": {${files}}}")
configure_file(${SOURCE}/sw.js.in ${PAGE}/sw.js @ONLY)
