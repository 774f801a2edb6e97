# The version stands in the project, and again where Debian and AppStream read
# it: the top entry of the changelog, the newest release of the metainfo and
# the manual page's header. They must agree.
# Usage: cmake -DVERSION=x.y -DSOURCE=source-folder -P VersionsAgree.cmake
file(STRINGS ${SOURCE}/packaging/changelog top LIMIT_COUNT 1)
string(REGEX MATCH "^tintora \\(([^)]*)\\)" _ "${top}")
set(changelog "${CMAKE_MATCH_1}")

file(READ ${SOURCE}/resources/io.github.tintora.Tintora.metainfo.xml.in metainfo)
string(REGEX MATCH "<release version=\"([^\"]*)\"" _ "${metainfo}")
set(release "${CMAKE_MATCH_1}")

file(STRINGS ${SOURCE}/docs/tintora.1.in header REGEX "^\\.TH ")
string(REGEX MATCH "\"Tintora ([^\"]*)\"" _ "${header}")
set(manual "${CMAKE_MATCH_1}")

foreach(place changelog release manual)
  if(NOT "${${place}}" STREQUAL "${VERSION}")
    message(FATAL_ERROR "the ${place} says version '${${place}}', the project ${VERSION}")
  endif()
endforeach()
message(STATUS "changelog, metainfo and manual page: version ${VERSION}")
