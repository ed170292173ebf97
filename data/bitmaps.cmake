# The forty flag bitmaps, drawn by the same code as the thumbnails. The tool names the files
# after the flag table, so the stamp stands for all of them.
qt_add_executable(makebitmaps ${PROJECT_SOURCE_DIR}/tools/makebitmaps.cpp)
target_link_libraries(makebitmaps PRIVATE pennolo_codes pennolo_pictures)
set_target_properties(makebitmaps PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

set(PENNOLO_BITMAPS_STAMP ${CMAKE_CURRENT_BINARY_DIR}/flag_bitmaps.stamp)
add_custom_command(
    OUTPUT ${PENNOLO_BITMAPS_STAMP}
    COMMAND makebitmaps ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}
    COMMAND ${CMAKE_COMMAND} -E touch ${PENNOLO_BITMAPS_STAMP}
    DEPENDS makebitmaps
    COMMENT "Drawing the flag bitmaps"
    VERBATIM)
add_custom_target(pennolo_bitmaps DEPENDS ${PENNOLO_BITMAPS_STAMP})
add_dependencies(pennolo_data pennolo_bitmaps)
