# cmake --install (make install PREFIX=...): the game, its content and the fonts it draws
# with under one prefix. The game finds them from its own folder: <prefix>/bin/gassy-street
# reads <prefix>/share/gassy-street/content and .../fonts.
set(GS_SHARE_DIR "share/gassy-street")
install(TARGETS gassy-street RUNTIME DESTINATION bin)
install(DIRECTORY "${CMAKE_SOURCE_DIR}/content/" DESTINATION "${GS_SHARE_DIR}/content")
# The CJK fonts cut for the content (when the build made them) and Debian's Noto faces.
install(DIRECTORY "${CMAKE_BINARY_DIR}/fonts/" DESTINATION "${GS_SHARE_DIR}/fonts" OPTIONAL)
set(gs_noto_fonts "")
foreach(family NotoSans NotoSansArabic NotoSansHebrew)
  foreach(weight Regular Bold)
    list(APPEND gs_noto_fonts "/usr/share/fonts/truetype/noto/${family}-${weight}.ttf")
  endforeach()
endforeach()
install(FILES ${gs_noto_fonts} DESTINATION "${GS_SHARE_DIR}/fonts")
