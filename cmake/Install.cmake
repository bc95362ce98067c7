# cmake --install (make install PREFIX=..., make deb): the game, its content and the fonts it
# draws with, and what a desktop shows of it (menu entry, icons, store metadata, man page).
# The game finds its files from its own folder: <prefix>/bin/gassy-street reads
# <prefix>/share/gassy-street/content and .../fonts (src/app/GamePaths.cpp).
set(GS_APP_ID "net.gassystreet.GassyStreet")
set(GS_SHARE_DIR "${CMAKE_INSTALL_DATADIR}/gassy-street")
install(TARGETS gassy-street RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
# The developers' notes in content/ are not the game's.
install(DIRECTORY "${CMAKE_SOURCE_DIR}/content/" DESTINATION "${GS_SHARE_DIR}/content"
        PATTERN "*.md" EXCLUDE)
# The CJK fonts cut for the content (when the build made them) and Debian's Noto faces,
# with the licence they come under.
install(DIRECTORY "${CMAKE_BINARY_DIR}/fonts/" DESTINATION "${GS_SHARE_DIR}/fonts" OPTIONAL)
set(gs_noto_fonts "")
foreach(family NotoSans NotoSansArabic NotoSansHebrew)
  foreach(weight Regular Bold)
    list(APPEND gs_noto_fonts "/usr/share/fonts/truetype/noto/${family}-${weight}.ttf")
  endforeach()
endforeach()
install(FILES ${gs_noto_fonts} "${CMAKE_SOURCE_DIR}/packaging/fonts/OFL.txt"
        DESTINATION "${GS_SHARE_DIR}/fonts")
install(FILES "${CMAKE_SOURCE_DIR}/LICENSE" DESTINATION "${CMAKE_INSTALL_DOCDIR}")

install(FILES "${CMAKE_SOURCE_DIR}/packaging/${GS_APP_ID}.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${CMAKE_SOURCE_DIR}/packaging/${GS_APP_ID}.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(DIRECTORY "${CMAKE_SOURCE_DIR}/packaging/icons/hicolor/"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor")
install(FILES "${CMAKE_SOURCE_DIR}/packaging/icons/gassy-street.svg"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps" RENAME "${GS_APP_ID}.svg")
install(FILES "${CMAKE_SOURCE_DIR}/packaging/gassy-street.6" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
