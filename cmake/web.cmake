# The browser's build, configured by emcmake. Emscripten's own ports (its SDL2, zlib, ...) would
# be downloaded, so nothing here uses them: the web platform stands on emscripten's HTML5, WebGL,
# Web Audio and IDBFS, which ship with the compiler.
if(NOT EMSCRIPTEN)
  message(FATAL_ERROR "GLEAMORE_PLATFORM=web builds with emscripten: configure with emcmake cmake")
endif()

# The game reports failures by exception (the script runner, the loader's guards).
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# The JSON library is header-only, and Debian keeps it among the Linux headers: only its own
# folder is shown to emscripten, through a link in the build (adding /usr/include itself would put
# the host's C library before emscripten's).
set(json_include ${CMAKE_BINARY_DIR}/json-include)
if(NOT EXISTS /usr/include/nlohmann/json.hpp)
  message(FATAL_ERROR "nlohmann/json.hpp is missing: run scripts/setup.sh")
endif()
file(MAKE_DIRECTORY ${json_include})
file(CREATE_LINK /usr/include/nlohmann ${json_include}/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${json_include})

# The browser's window, sound, files and OS services, on the shared GL renderer and fonts.
function(gleamore_web_platform)
  gleamore_library(gleamore_web platform/web)
  target_link_options(gleamore_web INTERFACE
    --js-library ${PROJECT_SOURCE_DIR}/platform/web/web_platform.js -lidbfs.js)
  set_property(TARGET gleamore_web APPEND PROPERTY INTERFACE_LINK_DEPENDS
    ${PROJECT_SOURCE_DIR}/platform/web/web_platform.js)
endfunction()
