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
  # The program's own folders (each named tintora, and a folder right inside
  # one, such as doc/tintora/docs) go when nothing else is left in them.
  get_filename_component(folder "${path}" DIRECTORY)
  while(IS_DIRECTORY "${folder}")
    get_filename_component(folder_name "${folder}" NAME)
    get_filename_component(parent "${folder}" DIRECTORY)
    get_filename_component(parent_name "${parent}" NAME)
    if(NOT folder_name STREQUAL "tintora" AND NOT parent_name STREQUAL "tintora")
      break()
    endif()
    file(GLOB left "${folder}/*" "${folder}/.*")
    if(left)
      break()
    endif()
    file(REMOVE_RECURSE "${folder}")
    message(STATUS "Removing: ${folder}")
    set(folder "${parent}")
  endwhile()
endforeach()
file(REMOVE "${MANIFEST}")
