# The metainfo speaks every language the window speaks: for each translation
# but English (translations/tintora_<language>.ts), a summary and each
# paragraph of the description in that language.
# Usage: cmake -DSOURCE=source-folder -P MetainfoLanguages.cmake
file(READ ${SOURCE}/resources/io.github.tintora.Tintora.metainfo.xml.in metainfo)
# The program's description: from its first <description> to the first end.
string(FIND "${metainfo}" "<description>" start)
string(FIND "${metainfo}" "</description>" end)
math(EXPR length "${end} - ${start}")
string(SUBSTRING "${metainfo}" ${start} ${length} description)
string(REGEX MATCHALL "<p>" untagged "${description}")
list(LENGTH untagged paragraphs)

file(GLOB files ${SOURCE}/translations/tintora_*.ts)
foreach(file ${files})
  string(REGEX MATCH "tintora_([^.]*)\\.ts$" _ "${file}")
  set(language "${CMAKE_MATCH_1}")
  if(language STREQUAL "en")
    continue()
  endif()
  if(NOT metainfo MATCHES "<summary xml:lang=\"${language}\">")
    message(FATAL_ERROR "the metainfo has no summary in '${language}'")
  endif()
  string(REGEX MATCHALL "<p xml:lang=\"${language}\">" tagged "${description}")
  list(LENGTH tagged count)
  if(NOT count EQUAL paragraphs)
    message(FATAL_ERROR "the description has ${count} paragraphs in '${language}', ${paragraphs} in English")
  endif()
  message(STATUS "metainfo in '${language}': the summary and ${count} paragraphs")
endforeach()
