# make deb: a Debian package of what cmake --install puts in place, made by CPack.
# Its dependencies: the libraries the game links (found by dpkg-shlibdeps) and the ones it
# opens by name at run time, which no scanner sees (the mixer and the picture library are
# loaded only when a run first plays a sound or saves a picture; ALSA's library is looked up
# to quieten it once SDL has loaded it).
set(GS_RUNTIME_LOADED_LIBRARIES "libSDL2_mixer-2.0.so.0" "libSDL2_image-2.0.so.0" "libasound.so.2")

# The Debian package that holds each of them on this machine.
set(gs_loaded_packages "")
find_program(GS_DPKG_QUERY dpkg-query)
foreach(library IN LISTS GS_RUNTIME_LOADED_LIBRARIES)
  set(owner "")
  if(GS_DPKG_QUERY)
    execute_process(COMMAND ${GS_DPKG_QUERY} -S "*/${library}" OUTPUT_VARIABLE owner
                    ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
    string(REGEX REPLACE ":.*" "" owner "${owner}")
  endif()
  if(owner)
    list(APPEND gs_loaded_packages "${owner}")
  else()
    message(WARNING "No Debian package holds ${library}: make deb will not depend on it")
  endif()
endforeach()
list(REMOVE_DUPLICATES gs_loaded_packages)
list(JOIN gs_loaded_packages ", " gs_loaded_depends)

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "gassy-street")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "The Gassy Street developers")
set(CPACK_PACKAGE_CONTACT "The Gassy Street developers <packages@gassy-street.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "casual street game: let one go while the traffic covers it")
# One string: a semicolon would split a CMake list.
set(CPACK_PACKAGE_DESCRIPTION "A character stands at the roadside: cars pass, animals walk \
the pavement and a bystander waits nearby. Hold the fart button while a car's noise covers \
it to earn points. Fart with no car on the road and you are caught. Level games, record \
games, characters and outfits, a coin store and 13 languages.")
set(CPACK_RESOURCE_FILE_LICENSE "${CMAKE_SOURCE_DIR}/LICENSE")
set(CPACK_PACKAGE_FILE_NAME "gassy-street_${PROJECT_VERSION}")
set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://gassy-street.example/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${gs_loaded_depends}")
# The binary's files only; a packager's strip keeps the package small.
set(CPACK_STRIP_FILES ON)
set(CPACK_SOURCE_IGNORE_FILES "/build/;/\\\\.git/")
include(CPack)
