# The Windows build's libraries. The JSON library is header-only, and Debian keeps it among the
# Linux headers: only its own folder is shown to the cross compiler, through a link in the build.
set(GLEAMORE_JSON_HEADERS /usr/include/nlohmann CACHE PATH "The nlohmann/json headers")
if(NOT EXISTS ${GLEAMORE_JSON_HEADERS}/json.hpp)
  message(FATAL_ERROR "nlohmann/json.hpp is not in ${GLEAMORE_JSON_HEADERS} (nlohmann-json3-dev)")
endif()
set(json_include ${CMAKE_BINARY_DIR}/json-include)
file(MAKE_DIRECTORY ${json_include})
file(CREATE_LINK ${GLEAMORE_JSON_HEADERS} ${json_include}/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${json_include})

# One file to copy: the C++ runtime and the rest of the toolchain's libraries are linked in.
add_link_options(-static -static-libgcc -static-libstdc++)
# Windows 10's per-monitor DPI awareness, pointer input and their declarations.
add_compile_definitions(_WIN32_WINNT=0x0A00 WINVER=0x0A00 UNICODE _UNICODE WIN32_LEAN_AND_MEAN
                        NOMINMAX)
# MinGW declares the POSIX thread-safe time functions (localtime_r) only when asked.
add_compile_definitions(_POSIX_THREAD_SAFE_FUNCTIONS)

# The icon, manifest and font go into the executable as resources.
enable_language(RC)
