# The browser's build, configured by emcmake. Emscripten's own ports (its SDL2, zlib, ...) would
# be downloaded, so nothing here uses them: the web platform stands on emscripten's HTML5, WebGL,
# Web Audio and IDBFS, which ship with the compiler.
if(NOT EMSCRIPTEN)
  message(FATAL_ERROR "GLEAMORE_PLATFORM=web builds with emscripten: configure with emcmake cmake")
endif()

# The game reports failures by exception (the script runner, the loader's guards).
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# Header-only libraries of the build machine reach the compiler through a folder of their own:
# adding /usr/include itself would put the host's C library before emscripten's.
set(GLEAMORE_HOST_HEADERS ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${GLEAMORE_HOST_HEADERS})
foreach(folder nlohmann stb)
  if(NOT EXISTS /usr/include/${folder})
    message(FATAL_ERROR "/usr/include/${folder} is missing: run scripts/setup.sh")
  endif()
  file(CREATE_LINK /usr/include/${folder} ${GLEAMORE_HOST_HEADERS}/${folder} SYMBOLIC)
endforeach()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES ${GLEAMORE_HOST_HEADERS}
  INTERFACE_SYSTEM_INCLUDE_DIRECTORIES ${GLEAMORE_HOST_HEADERS})
add_library(gleamore_host_stb INTERFACE)
target_include_directories(gleamore_host_stb SYSTEM INTERFACE ${GLEAMORE_HOST_HEADERS})

# The GL ES 2 renderer and the font rasteriser (shared with other non-SDL builds), then the
# browser's own window, sound, files and OS services.
function(gleamore_web_platform)
  gleamore_library(gleamore_gl platform/gl)
  gleamore_link(gleamore_gl gleamore_platform gleamore_engine gleamore_host_stb)
  gleamore_library(gleamore_web platform/web)
  gleamore_link(gleamore_web gleamore_gl gleamore_platform gleamore_files gleamore_engine)
  target_link_options(gleamore_web INTERFACE
    --js-library ${PROJECT_SOURCE_DIR}/platform/web/web_platform.js -lidbfs.js)
  set_property(TARGET gleamore_web APPEND PROPERTY INTERFACE_LINK_DEPENDS
    ${PROJECT_SOURCE_DIR}/platform/web/web_platform.js)
endfunction()
