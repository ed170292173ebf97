# Files compiled on their own in a unity build (PENNOLO_UNITY): their file-local names (in an
# anonymous namespace) would clash with another file's of the same library. A file that fails to
# compile in a unity build with "redefinition of" a file-local name belongs here.
set(pennolo_unity_alone
    codes/hoistrules.cpp
    drill/examsheet.cpp
    hoists/hoistswindow.cpp
    info/tarnwicklegals.cpp
    info/tarnwicksoft.cpp
    practice/feedbackview.cpp
    practice/practicewindow.cpp
    printing/cards.cpp
    printing/hoistpage.cpp
    settings/preferencesdialog.cpp)
foreach(file IN LISTS pennolo_unity_alone)
    get_filename_component(dir ${file} DIRECTORY)
    set_source_files_properties(${file} DIRECTORY ${dir} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endforeach()
