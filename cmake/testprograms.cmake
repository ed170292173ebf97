# One test program per folder of tests, each test class a command of it.
#
# pennolo_test(NAME SOURCE... LINK LIBRARY...) adds the test class in SOURCE to its folder's
# program, tests_<folder>, and a test NAME that runs it. Compiling and linking a program for
# every class cost more than the classes themselves; a folder's classes now share one program,
# one link and one generated main, and each class stays a test of its own for ctest (-R, times,
# failures).
#
# NAME is also a target: an object library holding the class's own sources, compiled with the
# libraries it names, so that target_compile_definitions(NAME ...) and add_dependencies(NAME ...)
# concern that class alone. Its QTEST_MAIN (or QTEST_GUILESS_MAIN, QTEST_APPLESS_MAIN) is left as
# it is written: the class's main function is compiled under the name pennolo_test_main_NAME (the
# file includes <QTest> or <QtTest>, which tests/support/testmain extends to rename it; a main
# left with its name fails the link), and the folder's generated main calls the one named by
#   - the name the program was started under: the build links bin/NAME to the folder's program,
#     so `bin/NAME [QTest arguments]` runs the class as before, and ctest starts it that way;
#   - or its first argument: `tests_<folder> NAME [QTest arguments]`.
# Either way the class sees NAME as the program's name (Qt names settings after it).
#
# The classes of a folder share one program: whatever a test file defines besides its class
# belongs in an anonymous namespace, as the files do today. Headers among the sources are
# compiled once, in the folder's program.

# With PENNOLO_TEST_CLASSES off (a tree that only checks the built program as a learner runs it,
# while another tree runs the classes) the classes are not built and their tests say so: they are
# listed as disabled. A test that runs a class its own way names it with pennolo_class_tests().

# pennolo_class_tests(TEST...): tests that run a test class, disabled where classes are not built;
# called in the folder that adds them.
function(pennolo_class_tests)
    if(NOT PENNOLO_TEST_CLASSES)
        set_tests_properties(${ARGN} PROPERTIES DISABLED TRUE)
    endif()
endfunction()

# pennolo_test_program(NAME SOURCE... LINK LIBRARY...): the class without a test, for tests that
# run it their own way (see pennolo_test_path).
function(pennolo_test_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINK")
    if(NOT name MATCHES "^[A-Za-z_][A-Za-z0-9_]*$")
        message(FATAL_ERROR "pennolo_test: ${name} is not a valid C++ name")
    endif()
    get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    set(program tests_${folder})

    set(sources ${arg_UNPARSED_ARGUMENTS})
    set(headers ${sources})
    list(FILTER sources INCLUDE REGEX "\\.(cpp|cc|cxx)$")
    list(FILTER headers EXCLUDE REGEX "\\.(cpp|cc|cxx)$")
    add_library(${name} OBJECT ${sources})
    set_target_properties(${name} PROPERTIES UNITY_BUILD OFF)
    if(NOT PENNOLO_TEST_CLASSES)
        set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL ON)
    endif()
    # Each file that holds a class includes its own moc output, made by moc straight from the file:
    # the target needs none of the automatic moc's scanning, nor its moc file to compile.
    set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF)
    set(moc_dir ${CMAKE_CURRENT_BINARY_DIR}/${name}_moc)
    foreach(source IN LISTS sources)
        get_filename_component(path ${source} ABSOLUTE)
        get_filename_component(base ${source} NAME_WE)
        file(STRINGS ${path} includes_moc REGEX "#include \"${base}\\.moc\"")
        if(includes_moc)
            qt_generate_moc(${path} ${moc_dir}/${base}.moc TARGET ${name})
            target_sources(${name} PRIVATE ${moc_dir}/${base}.moc)
        endif()
    endforeach()
    target_include_directories(${name} PRIVATE ${moc_dir})
    target_link_libraries(${name} PUBLIC ${arg_LINK} Qt6::Test)
    # <QTest> and <QtTest> come through tests/support/testmain, which renames the class's main.
    target_include_directories(${name} BEFORE PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/testmain)
    target_compile_definitions(${name} PRIVATE PENNOLO_TEST_MAIN=pennolo_test_main_${name})

    set(main_source ${CMAKE_CURRENT_BINARY_DIR}/${program}_main.cpp)
    if(NOT TARGET ${program})
        qt_add_executable(${program} ${main_source})
        # The generated main and the folder's headers hold no class for moc.
        set_target_properties(${program} PROPERTIES UNITY_BUILD OFF AUTOMOC OFF AUTOUIC OFF)
        if(NOT PENNOLO_TEST_CLASSES)
            set_target_properties(${program} PROPERTIES EXCLUDE_FROM_ALL ON)
        endif()
        set_source_files_properties(${main_source} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
        # Test programs read the program's data files from their own directory.
        add_dependencies(${program} pennolo_data)
    endif()
    target_sources(${program} PRIVATE ${headers})
    target_link_libraries(${program} PRIVATE ${name})
    add_custom_command(TARGET ${program} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E create_symlink $<TARGET_FILE_NAME:${program}>
                $<TARGET_FILE_DIR:${program}>/${name}
        VERBATIM)

    set_property(TARGET ${program} APPEND PROPERTY PENNOLO_TEST_CLASSES ${name})
    get_target_property(names ${program} PENNOLO_TEST_CLASSES)
    set(declarations "")
    set(entries "")
    foreach(each IN LISTS names)
        string(APPEND declarations "int pennolo_test_main_${each}(int argc, char* argv[]);\n")
        string(APPEND entries "    {\"${each}\", pennolo_test_main_${each}},\n")
    endforeach()
    file(CONFIGURE OUTPUT ${main_source} @ONLY CONTENT [=[
// Generated by cmake/testprograms.cmake: runs one of this folder's test classes.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

@declarations@
namespace {

struct TestClass
{
    const char* name;
    int (*run)(int argc, char* argv[]);
};

const TestClass classes[] = {
@entries@};

const TestClass* find(const char* name)
{
    for (const TestClass& each : classes)
        if (std::strcmp(each.name, name) == 0)
            return &each;
    return nullptr;
}

} // namespace

int main(int argc, char* argv[])
{
    const char* slash = std::strrchr(argv[0], '/');
    const char* base = slash ? slash + 1 : argv[0];
    if (const TestClass* test = find(base))
        return test->run(argc, argv);
    if (argc > 1) {
        if (const TestClass* test = find(argv[1])) {
            // The class runs under its own name, as when started through its link.
            std::string self = std::string(argv[0], std::size_t(base - argv[0])) + test->name;
            std::vector<char*> args{self.data()};
            args.insert(args.end(), argv + 2, argv + argc);
            args.push_back(nullptr);
            return test->run(int(args.size()) - 1, args.data());
        }
    }
    std::fprintf(stderr, "usage: %s TEST [QTEST ARGUMENTS]\nwhere TEST is one of:\n", argv[0]);
    for (const TestClass& each : classes)
        std::fprintf(stderr, "  %s\n", each.name);
    return 2;
}
]=])
endfunction()

# pennolo_test_path(VAR NAME): where the link that runs test class NAME is, for a test's command.
function(pennolo_test_path out name)
    set(${out} ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${name} PARENT_SCOPE)
endfunction()

# pennolo_test(NAME SOURCE... LINK LIBRARY...): a test class linking the libraries it tests, run
# offscreen.
function(pennolo_test name)
    pennolo_test_program(${ARGV})
    pennolo_test_path(command ${name})
    add_test(NAME ${name} COMMAND ${command})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    pennolo_class_tests(${name})
endfunction()
