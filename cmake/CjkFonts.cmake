# The CJK fonts cut to the characters that content/ uses (tools/cut-cjk-fonts.py), made at
# build time into the build tree and found by the text module through GS_FONT_DIR. Without
# a Python with fontTools the game uses the full system collections instead.
function(gs_cjk_fonts text_target)
  set(font_dir "${CMAKE_BINARY_DIR}/fonts")
  set(python "")
  foreach(candidate /usr/bin/python3 python3)
    execute_process(COMMAND ${candidate} -c "import fontTools" RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
    if(rc EQUAL 0)
      set(python ${candidate})
      break()
    endif()
  endforeach()
  if(NOT python AND EMSCRIPTEN)
    message(FATAL_ERROR "The browser build needs Python with fontTools (python3-fonttools) to cut the CJK fonts")
  elseif(NOT python)
    message(WARNING "No Python with fontTools (python3-fonttools): the game uses the full CJK fonts")
    return()
  endif()
  file(GLOB_RECURSE content_texts CONFIGURE_DEPENDS
       "${CMAKE_SOURCE_DIR}/content/*.json" "${CMAKE_SOURCE_DIR}/content/*.csv" "${CMAKE_SOURCE_DIR}/content/*.txt")
  set(fonts "")
  foreach(weight Regular Bold)
    foreach(region JP KR SC)
      list(APPEND fonts "${font_dir}/NotoSansCJK${region}-${weight}.otf")
    endforeach()
  endforeach()
  add_custom_command(
    OUTPUT ${fonts}
    COMMAND ${python} "${CMAKE_SOURCE_DIR}/tools/cut-cjk-fonts.py" --content "${CMAKE_SOURCE_DIR}/content" --out "${font_dir}"
    DEPENDS "${CMAKE_SOURCE_DIR}/tools/cut-cjk-fonts.py" ${content_texts}
    COMMENT "Cutting the CJK fonts to the characters of the content"
    VERBATIM)
  add_custom_target(gs_cjk_fonts ALL DEPENDS ${fonts})
  add_dependencies(${text_target} gs_cjk_fonts)
  # The browser build finds them where its data package puts them; the native game finds
  # them next to itself (the build folder's fonts/), tests through GS_FONT_DIR.
  if(GS_WEB_FONT_DIR)
    target_compile_definitions(${text_target} PUBLIC GS_FONT_DIR="${GS_WEB_FONT_DIR}")
  endif()
endfunction()
