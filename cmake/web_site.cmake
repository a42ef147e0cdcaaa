# The browser's game and the site around it, written to GLEAMORE_SITE_DIR: the page, the .js and
# .wasm, the fonts, the manifest and the service worker. The icons come from a native tool (the
# Makefile's `web` target draws them with the game's art registry on the build machine).
set(GLEAMORE_SITE_DIR ${PROJECT_SOURCE_DIR}/build/web CACHE PATH "Where the web site is written")
set(site_sources ${PROJECT_SOURCE_DIR}/platform/web/site)

add_executable(gleamore web_main.cpp)
target_link_libraries(gleamore PRIVATE gleamore_app)
set_target_properties(gleamore PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${GLEAMORE_SITE_DIR} SUFFIX .js)
target_link_options(gleamore PRIVATE
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=33554432
  -sMIN_WEBGL_VERSION=1
  -sMAX_WEBGL_VERSION=2
  -sFORCE_FILESYSTEM=1
  -sEXIT_RUNTIME=0
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free
  -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString,stringToUTF8,lengthBytesUTF8)

# Copied at every build, so an edit of the page needs no relink.
set(site_files index.html site.js site.css sw.js manifest.webmanifest)
set(copy_commands COMMAND ${CMAKE_COMMAND} -E make_directory ${GLEAMORE_SITE_DIR}/fonts)
foreach(file ${site_files})
  list(APPEND copy_commands
       COMMAND ${CMAKE_COMMAND} -E copy_if_different ${site_sources}/${file} ${GLEAMORE_SITE_DIR}/)
endforeach()
foreach(font ${GLEAMORE_FONTS})
  list(APPEND copy_commands COMMAND ${CMAKE_COMMAND} -E copy_if_different
       ${GLEAMORE_FONT_DIR}/${font} ${GLEAMORE_SITE_DIR}/fonts/)
endforeach()
add_custom_target(gleamore_site ALL ${copy_commands} DEPENDS gleamore VERBATIM)
