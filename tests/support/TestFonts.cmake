# The fonts every test draws with, the same on any Debian machine: a
# fontconfig file of the tests' own (FONTCONFIG_FILE) that names the font
# files of the packages scripts/install-deps installs, file by file, and
# Debian's default rendering and family choices. The machine's own font
# folders, its local and user configuration are not read: a font package
# installed besides (a newer Liberation, say) changes no pixel of a test.
#
# Sets TINTORA_TEST_FONTCONFIG to the generated file.

# The faces the window and the tests ask for: DejaVu as the desktop's sans
# serif, Liberation for Arial, IPA and VL Gothic for the Japanese faces.
set(test_font_packages fonts-dejavu-core fonts-liberation fonts-ipafont-gothic fonts-vlgothic)
# fontconfig's own rules, as Debian enables them by default, without the
# user's and the machine's local files.
set(test_font_rules 10-hinting-slight 10-yes-antialias 11-lcdfilter-default 30-metric-aliases
  40-nonlatin 45-generic 45-latin 48-spacing 49-sansserif 60-generic 60-latin 65-nonlatin 90-synthetic)

set(test_fonts ${CMAKE_BINARY_DIR}/test-fonts)
file(REMOVE_RECURSE ${test_fonts}/files)

# The files of a package, as dpkg lists them.
function(test_font_package_files package out)
  execute_process(COMMAND dpkg-query -L ${package} OUTPUT_VARIABLE files RESULT_VARIABLE failed
    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(failed)
    message(FATAL_ERROR "The tests draw with the fonts of ${package}; scripts/install-deps installs it.")
  endif()
  string(REPLACE "\n" ";" files "${files}")
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# The rule files of a package's conf.avail, by the names in `rules`.
function(test_font_rules files rules out)
  set(includes "")
  foreach(rule ${rules})
    set(found "")
    foreach(file ${files})
      if(file MATCHES "/conf\\.avail/${rule}$")
        set(found ${file})
      endif()
    endforeach()
    if(NOT found)
      message(FATAL_ERROR "No fontconfig rule ${rule} among the files of its package")
    endif()
    string(APPEND includes "  <include>${found}</include>\n")
  endforeach()
  set(${out} "${${out}}${includes}" PARENT_SCOPE)
endfunction()

set(test_font_dirs "")
set(test_font_includes "")
test_font_package_files(fontconfig-config files)
list(TRANSFORM test_font_rules APPEND .conf)
test_font_rules("${files}" "${test_font_rules}" test_font_includes)
foreach(package ${test_font_packages})
  test_font_package_files(${package} files)
  # Each font file linked into a folder of the package's own, so that no
  # other file of a shared system folder is seen; the rules the package
  # enables (DejaVu's) read as well.
  set(folder ${test_fonts}/files/${package})
  file(MAKE_DIRECTORY ${folder})
  set(enabled "")
  foreach(file ${files})
    if(file MATCHES "\\.(ttf|otf|ttc)$" AND NOT IS_DIRECTORY ${file})
      get_filename_component(name ${file} NAME)
      file(CREATE_LINK ${file} ${folder}/${name} SYMBOLIC)
    elseif(file MATCHES "/conf\\.d/([^/]+\\.conf)$")
      list(APPEND enabled ${CMAKE_MATCH_1})
    endif()
  endforeach()
  test_font_rules("${files}" "${enabled}" test_font_includes)
  string(APPEND test_font_dirs "  <dir>${folder}</dir>\n")
endforeach()
set(TINTORA_TEST_FONTCONFIG ${test_fonts}/fonts.conf)
configure_file(${CMAKE_CURRENT_LIST_DIR}/fonts.conf.in ${TINTORA_TEST_FONTCONFIG} @ONLY)
# The cache written once here, not by the first tests at the same time.
execute_process(COMMAND ${CMAKE_COMMAND} -E env FONTCONFIG_FILE=${TINTORA_TEST_FONTCONFIG} fc-cache
  RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "fc-cache could not read ${TINTORA_TEST_FONTCONFIG}")
endif()
