# Removes exactly what an installation wrote, as its install manifest lists
# it. The settings file was never installed, so it stays, and with it the
# program's folder.
# Usage: cmake -DMANIFEST=build/install_manifest.txt -P packaging/Uninstall.cmake
if(NOT MANIFEST OR NOT EXISTS "${MANIFEST}")
  message(FATAL_ERROR "No install manifest at '${MANIFEST}': nothing is known to be installed from this build folder.")
endif()
file(STRINGS "${MANIFEST}" files)
foreach(file IN LISTS files)
  set(path "$ENV{DESTDIR}${file}")
  if(EXISTS "${path}" OR IS_SYMLINK "${path}")
    message(STATUS "Removing: ${path}")
    file(REMOVE "${path}")
  endif()
  # The program's own folder goes when nothing else is left in it.
  get_filename_component(folder "${path}" DIRECTORY)
  get_filename_component(folder_name "${folder}" NAME)
  if(folder_name STREQUAL "tintora" AND IS_DIRECTORY "${folder}")
    file(GLOB left "${folder}/*" "${folder}/.*")
    if(NOT left)
      file(REMOVE_RECURSE "${folder}")
      message(STATUS "Removing: ${folder}")
    endif()
  endif()
endforeach()
file(REMOVE "${MANIFEST}")
