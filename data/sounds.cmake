# The three wave files of the Morse sounder, written by tools/makesounds.cpp next to the program.
qt_add_executable(makesounds ${PROJECT_SOURCE_DIR}/tools/makesounds.cpp)
target_link_libraries(makesounds PRIVATE pennolo_morse)

set(pennolo_sound_files Dit.wav Dah.wav Silence.wav)
list(TRANSFORM pennolo_sound_files PREPEND ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/)
add_custom_command(
    OUTPUT ${pennolo_sound_files}
    COMMAND makesounds ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}
    DEPENDS makesounds
    COMMENT "Writing the Morse wave files"
    VERBATIM)
add_custom_target(pennolo_sounds DEPENDS ${pennolo_sound_files})
add_dependencies(pennolo_data pennolo_sounds)
