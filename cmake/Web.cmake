# The browser build (emscripten). The libraries come from the cache that
# scripts/install-web-deps.sh fills (GS_WEB_PREFIX); each is linked by its .a path, never as
# -lNAME, which emscripten would map to one of its ports and download. Header-only libraries
# (nlohmann-json, fmt) come from the Debian packages the native build uses.
if(NOT GS_WEB_PREFIX OR NOT EXISTS "${GS_WEB_PREFIX}/.complete")
  message(FATAL_ERROR "GS_WEB_PREFIX must name the libraries that scripts/install-web-deps.sh built")
endif()

set(GS_BUILD_TESTS OFF CACHE BOOL "" FORCE)
set(GS_BUILD_BENCH OFF CACHE BOOL "" FORCE)
# In the browser, content/ and the fonts are files of the preloaded data package.
set(GS_CONTENT_DIR "/content")
set(GS_WEB_FONT_DIR "/fonts")

add_compile_options(-fwasm-exceptions)
# The native build (g++) is where warnings are errors; clang here may warn of more, which
# shows in the web build's output without stopping it (and so without stopping CI for
# code that g++ accepts).
add_compile_options(-Wno-error)
# The C++ library of this emscripten has no <coroutine> yet: ours, for this build only.
include_directories(BEFORE SYSTEM "${CMAKE_SOURCE_DIR}/web/compat")

# Debian's header-only libraries without the rest of /usr/include, which is not for wasm.
set(host_include "${CMAKE_BINARY_DIR}/host-include")
file(MAKE_DIRECTORY "${host_include}")
foreach(dir nlohmann fmt)
  file(CREATE_LINK "/usr/include/${dir}" "${host_include}/${dir}" SYMBOLIC)
endforeach()

function(gs_web_library target)
  cmake_parse_arguments(ARG "" "" "INCLUDES;LIBS;DEFINES" ${ARGN})
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  list(TRANSFORM ARG_LIBS PREPEND "${GS_WEB_PREFIX}/lib/lib")
  list(TRANSFORM ARG_LIBS APPEND ".a")
  set_target_properties(${target} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${ARG_INCLUDES}"
    INTERFACE_LINK_LIBRARIES "${ARG_LIBS}"
    INTERFACE_COMPILE_DEFINITIONS "${ARG_DEFINES}")
endfunction()

set(inc "${GS_WEB_PREFIX}/include")
gs_web_library(SQLite::SQLite3 INCLUDES "${inc}" LIBS sqlite3)
gs_web_library(nlohmann_json::nlohmann_json INCLUDES "${host_include}")
gs_web_library(fmt::fmt INCLUDES "${host_include}" DEFINES FMT_HEADER_ONLY=1)
gs_web_library(Threads::Threads)
gs_web_library(PkgConfig::FRIBIDI INCLUDES "${inc}/fribidi" LIBS fribidi)
gs_web_library(PkgConfig::HARFBUZZ INCLUDES "${inc}/harfbuzz" LIBS harfbuzz freetype)
gs_web_library(PkgConfig::SDL2 INCLUDES "${inc}/SDL2;${inc}/freetype2;${inc}/harfbuzz"
  LIBS SDL2_ttf SDL2_image SDL2_mixer SDL2 harfbuzz freetype png z)

# The game's page: its HTML shell, and the data package with content/ and the Latin, Arabic
# and Hebrew faces cut to the blocks a text may use (tools/cut-web-fonts.py). The CJK fonts,
# cut to the characters of the content, stay out of it: the page brings them as files of
# their own (scripts/build-web.sh copies them next to the page) and puts them in the same
# font folder, first for a player of those languages, else while the start-up scene shows.
function(gs_web_page target)
  set(font_dir "${CMAKE_BINARY_DIR}/fonts")
  set(faces "")
  foreach(face NotoSans NotoSansArabic NotoSansHebrew)
    foreach(weight Regular Bold)
      list(APPEND faces "${font_dir}/${face}-${weight}.ttf")
    endforeach()
  endforeach()
  add_custom_command(
    OUTPUT ${faces}
    COMMAND /usr/bin/python3 "${CMAKE_SOURCE_DIR}/tools/cut-web-fonts.py" --out "${font_dir}"
    DEPENDS "${CMAKE_SOURCE_DIR}/tools/cut-web-fonts.py"
    COMMENT "Cutting the page's Latin, Arabic and Hebrew fonts"
    VERBATIM)
  add_custom_target(gs_web_fonts DEPENDS ${faces})
  set_target_properties(${target} PROPERTIES SUFFIX ".html" OUTPUT_NAME "index")
  target_sources(${target} PRIVATE "${CMAKE_SOURCE_DIR}/web/shell.html")
  set_source_files_properties("${CMAKE_SOURCE_DIR}/web/shell.html" PROPERTIES HEADER_FILE_ONLY ON)
  target_link_options(${target} PRIVATE
    -fwasm-exceptions
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=67108864
    -sENVIRONMENT=web,node
    -sEXIT_RUNTIME=1
    -sFORCE_FILESYSTEM=1
    -lidbfs.js
    # The shared leaderboard's requests.
    -sFETCH=1
    -sMINIFY_HTML=0
    # SDL's audio calls these JavaScript functions; the list is a file because the build
    # tools would double the dollar signs of the names.
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library-funcs.json"
    "-sEXPORTED_RUNTIME_METHODS=['callMain','FS']"
    -lnodefs.js
    "SHELL:--shell-file ${CMAKE_SOURCE_DIR}/web/shell.html"
    "SHELL:--extern-pre-js ${CMAKE_SOURCE_DIR}/web/node-start.js"
    "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/node-files.js"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/content"
    "SHELL:--exclude-file */NotoSansCJK*"
    "SHELL:--preload-file ${font_dir}@${GS_WEB_FONT_DIR}")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS
    "${CMAKE_SOURCE_DIR}/web/shell.html" "${CMAKE_SOURCE_DIR}/web/node-files.js"
    "${CMAKE_SOURCE_DIR}/web/node-start.js"
    "${CMAKE_SOURCE_DIR}/web/library-funcs.json")
  add_dependencies(${target} gs_cjk_fonts gs_web_fonts)
endfunction()
