# Run by the per-user installation after the program is in lib/tintora/:
# the link bin/tintora and the desktop entry that names the real executable.
# Both go into the install manifest, so that the uninstall removes them.

set(exe "${CMAKE_INSTALL_PREFIX}/lib/tintora/tintora")

set(link "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/bin/tintora")
message(STATUS "Installing: ${link} -> ../lib/tintora/tintora")
file(MAKE_DIRECTORY "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/bin")
file(REMOVE "${link}")
file(CREATE_LINK ../lib/tintora/tintora "${link}" SYMBOLIC)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${CMAKE_INSTALL_PREFIX}/bin/tintora")

# Inside a quoted Exec argument \ " ` $ take a backslash; the entry's string
# syntax then doubles every backslash.
string(REGEX REPLACE "([\\\\\"`$])" "\\\\\\1" quoted "${exe}")
string(REPLACE "\\" "\\\\" quoted "${quoted}")
file(READ "${TINTORA_ENTRY_SOURCE}" entry)
# The program's own line and the one of the action that picks at once.
string(REPLACE "\nExec=tintora\n" "\nExec=\"${quoted}\"\n" entry "${entry}")
string(REPLACE "\nExec=tintora --pick\n" "\nExec=\"${quoted}\" --pick\n" entry "${entry}")
if(NOT entry MATCHES "\nExec=\"")
  message(FATAL_ERROR "${TINTORA_ENTRY_SOURCE} has no line Exec=tintora")
endif()
if(entry MATCHES "\nExec=tintora")
  message(FATAL_ERROR "${TINTORA_ENTRY_SOURCE} has an Exec line this installation cannot rewrite")
endif()
file(WRITE "${TINTORA_ENTRY_STAGING}" "${entry}")
file(INSTALL "${TINTORA_ENTRY_STAGING}" DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications")
