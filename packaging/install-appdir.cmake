# Runs at install time. Copies the files the program reads from its own directory (the flag
# bitmaps and the wave files generated beside it in the build) into its installed folder, and links
# the binary directory to the installed program with a relative link, so that the link stays
# right under DESTDIR and in a package.
#
# Set by the caller: PENNOLO_RUNTIME_DIR (the build's runtime directory), PENNOLO_APPDIR and
# PENNOLO_BINDIR (install directories, relative to the prefix or absolute).

function(pennolo_full_path out dir)
    if(IS_ABSOLUTE "${dir}")
        set(${out} "${dir}" PARENT_SCOPE)
    else()
        set(${out} "${CMAKE_INSTALL_PREFIX}/${dir}" PARENT_SCOPE)
    endif()
endfunction()

pennolo_full_path(appdir "${PENNOLO_APPDIR}")
pennolo_full_path(bindir "${PENNOLO_BINDIR}")

file(GLOB bitmaps LIST_DIRECTORIES false "${PENNOLO_RUNTIME_DIR}/*.bmp")
file(GLOB sounds LIST_DIRECTORIES false "${PENNOLO_RUNTIME_DIR}/*.wav")
list(LENGTH bitmaps bitmap_count)
list(LENGTH sounds sound_count)
if(bitmap_count LESS 40 OR sound_count LESS 3)
    message(FATAL_ERROR "Found ${bitmap_count} flag bitmaps and ${sound_count} wave files in "
                        "${PENNOLO_RUNTIME_DIR}, expected 40 and 3: build the project first.")
endif()
file(INSTALL ${bitmaps} ${sounds} DESTINATION "${appdir}"
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

file(RELATIVE_PATH target "${bindir}" "${appdir}/pennolo")
set(link "$ENV{DESTDIR}${bindir}/pennolo")
message(STATUS "Installing: ${link} -> ${target}")
file(MAKE_DIRECTORY "$ENV{DESTDIR}${bindir}")
file(CREATE_LINK "${target}" "${link}" SYMBOLIC)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${bindir}/pennolo")
