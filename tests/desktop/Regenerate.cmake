# Draws the pictures again and compares them byte for byte with the committed ones.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${HUE_TOOL} ${WORK}/hue_strip.bmp RESULT_VARIABLE rc)
if(rc)
  message(FATAL_ERROR "make-hue-strip failed: ${rc}")
endif()
execute_process(COMMAND ${ICON_TOOL} ${WORK}/tintora.ico ${WORK}/tintora-32.png ${WORK}/tintora-16.png
                RESULT_VARIABLE rc)
if(rc)
  message(FATAL_ERROR "make-icon failed: ${rc}")
endif()
foreach(name hue_strip.bmp tintora.ico tintora-32.png tintora-16.png)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/${name} ${SOURCE}/${name}
                  RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "${name} differs from what the tool draws")
  endif()
endforeach()
