# Precompiled Qt headers shared by every target of the tree (see PENNOLO_PCH in CMakeLists.txt).
#
# Two small donor libraries compile the headers: pennolo_pch_core (Qt Core) and
# pennolo_pch_widgets (Qt Widgets, Gui and Core). pennolo_reuse_qt_pch(), called once every
# target is defined, gives each C++ target that uses Qt the donor that fits the Qt modules it
# compiles against: Core alone, or Gui and above. Targets without Qt get none.
#
# A target still finds a header it names only on its own include path, so a folder that links
# Qt Core alone cannot include a widget's header even though the Widgets donor is never its.

set(pennolo_pch_source ${CMAKE_BINARY_DIR}/pch/pch.cpp)
file(CONFIGURE OUTPUT ${pennolo_pch_source}
     CONTENT "// Compiled only to make the precompiled header.\n")

# What the donors compile: the Qt headers most files of the tree use, not Qt's whole modules
# (whose precompiled form would be a few hundred megabytes that every file loads). A header
# missing here is simply compiled in the files that include it.
set(pennolo_pch_core_headers
    <QByteArray> <QCoreApplication> <QDateTime> <QDir> <QElapsedTimer> <QFile> <QFileInfo>
    <QList> <QObject> <QPointer> <QProcess> <QRegularExpression> <QSet> <QSettings>
    <QStandardPaths> <QString> <QStringList> <QTemporaryDir> <QTimer> <QVariant>
    <algorithm> <array> <functional> <memory> <optional> <string> <vector>)
set(pennolo_pch_widgets_headers ${pennolo_pch_core_headers}
    <QAction> <QApplication> <QCheckBox> <QColor> <QComboBox> <QDialog> <QFont>
    <QFontMetrics> <QFrame> <QGridLayout> <QGuiApplication> <QHBoxLayout> <QIcon> <QImage>
    <QKeyEvent> <QLabel> <QMenu> <QMouseEvent> <QPainter> <QPalette> <QPixmap> <QPushButton>
    <QSpinBox> <QVBoxLayout> <QWidget>)

# The donors see Qt's headers but define none of Qt's module macros (QT_CORE_LIB and the like):
# a precompiled header only serves files that define at least every macro it was made with, and
# Qt's headers do not look at those macros, so files linking any set of modules can share it.
function(pennolo_pch_donor name module)
    add_library(${name} STATIC ${pennolo_pch_source})
    target_include_directories(${name} PRIVATE
        $<TARGET_PROPERTY:Qt6::${module},INTERFACE_INCLUDE_DIRECTORIES>)
    # Qt's headers do look at QT_NO_DEBUG, which Qt sets for every build but a debug one.
    target_compile_definitions(${name} PRIVATE $<$<NOT:$<CONFIG:Debug>>:QT_NO_DEBUG>)
    set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    target_compile_options(${name} PRIVATE -fPIC)
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()
pennolo_pch_donor(pennolo_pch_core Core ${pennolo_pch_core_headers})
pennolo_pch_donor(pennolo_pch_widgets Widgets ${pennolo_pch_widgets_headers})

# Qt's modules by the level of headers they bring: 1 Core only, 2 Gui or above.
function(pennolo_qt_level out item)
    set(level 0)
    if(item MATCHES "^Qt6::(Gui|Widgets|Svg|SvgWidgets|PrintSupport|OpenGL)$")
        set(level 2)
    elseif(item MATCHES "^Qt6::")
        set(level 1)
    endif()
    set(${out} ${level} PARENT_SCOPE)
endfunction()

# The highest level among what `target` compiles against: its own link libraries, and what
# those pass on to it (a library's private dependencies pass on nothing to compile against).
function(pennolo_target_qt_level out target)
    get_property(known GLOBAL PROPERTY pennolo_qt_level_${target} SET)
    if(known)
        get_property(level GLOBAL PROPERTY pennolo_qt_level_${target})
        set(${out} ${level} PARENT_SCOPE)
        return()
    endif()
    set(level 0)
    get_target_property(type ${target} TYPE)
    set(items)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
        get_target_property(own ${target} LINK_LIBRARIES)
        if(own)
            list(APPEND items ${own})
        endif()
    endif()
    get_target_property(passed ${target} INTERFACE_LINK_LIBRARIES)
    if(passed)
        list(APPEND items ${passed})
    endif()
    foreach(item IN LISTS items)
        if(item MATCHES "^\\$<LINK_ONLY:")
            continue()
        endif()
        pennolo_qt_level(item_level "${item}")
        if(item_level EQUAL 0 AND TARGET "${item}" AND NOT item MATCHES "::")
            pennolo_target_qt_level(item_level "${item}")
        endif()
        if(item_level GREATER level)
            set(level ${item_level})
        endif()
    endforeach()
    set_property(GLOBAL PROPERTY pennolo_qt_level_${target} ${level})
    set(${out} ${level} PARENT_SCOPE)
endfunction()

function(pennolo_collect_targets out dir)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(sub IN LISTS subdirs)
        pennolo_collect_targets(sub_targets ${sub})
        list(APPEND targets ${sub_targets})
    endforeach()
    set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(pennolo_reuse_qt_pch)
    pennolo_collect_targets(targets ${PROJECT_SOURCE_DIR})
    foreach(target IN LISTS targets)
        if(target MATCHES "^pennolo_pch_")
            continue()
        endif()
        get_target_property(type ${target} TYPE)
        if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|OBJECT_LIBRARY)$")
            continue()
        endif()
        pennolo_target_qt_level(level ${target})
        # A program's classes are in its own files, which include their moc output: its moc file
        # is empty, and loading the precompiled headers would cost it more than a second. (Should
        # it hold a class after all, it still compiles, only without them.)
        get_target_property(automoc ${target} AUTOMOC)
        if(type STREQUAL "EXECUTABLE" AND automoc)
            get_target_property(binary_dir ${target} BINARY_DIR)
            set_source_files_properties(${binary_dir}/${target}_autogen/mocs_compilation.cpp
                TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
        endif()
        if(level EQUAL 1)
            target_precompile_headers(${target} REUSE_FROM pennolo_pch_core)
        elseif(level EQUAL 2)
            target_precompile_headers(${target} REUSE_FROM pennolo_pch_widgets)
        endif()
    endforeach()
endfunction()
