add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
if(VARDEL_WARNINGS_AS_ERRORS)
    add_compile_options(-Werror)
endif()
add_compile_definitions(QT_NO_KEYWORDS)

# vardel_library(<name> [PUBLIC <library>...] [PRIVATE <library>...])
# The library vardel_<name>, made of every source file under the current folder.
function(vardel_library name)
    cmake_parse_arguments(PARSE_ARGV 1 link "" "" "PUBLIC;PRIVATE")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    # A module's source makes a library of its own, which the program loads when it needs it.
    list(FILTER sources EXCLUDE REGEX "_module\\.cpp$")
    add_library(vardel_${name} STATIC ${sources})
    set_target_properties(vardel_${name} PROPERTIES LINKER_LANGUAGE CXX)
    target_include_directories(vardel_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(vardel_${name} PUBLIC ${link_PUBLIC} PRIVATE ${link_PRIVATE})
endfunction()

# vardel_tests([SCREENS] <library>...)
# The program <folder>_tests, made of every *_test.cpp and fixture under the current folder.
# Its tests carry the folder's name as their CTest label. With SCREENS they play the user of modal forms.
function(vardel_tests)
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME label)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    cmake_parse_arguments(PARSE_ARGV 0 tests SCREENS "" "")
    if(tests_SCREENS)
        set(main screen_main.cpp)
        set(support vardel_screen_support)
    else()
        set(main main.cpp)
        set(support vardel_test_support)
    endif()
    add_executable(${label}_tests ${sources} ${PROJECT_SOURCE_DIR}/tests/support/${main})
    target_link_libraries(${label}_tests PRIVATE ${support} ${tests_UNPARSED_ARGUMENTS})
    # Beside the programs' folder, like them one folder below the build's, where the modules are found.
    set_target_properties(${label}_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    # Optimising the tests' own code would only make the build longer.
    target_compile_options(${label}_tests PRIVATE -O0)
    gtest_discover_tests(${label}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES LABELS ${label} TIMEOUT 300)
endfunction()

# vardel_benchmark(<name> <library>...)
# The program bench/<name>, made of <name>.cpp. It is built only with the target "benchmarks".
function(vardel_benchmark name)
    add_executable(bench_${name} EXCLUDE_FROM_ALL ${name}.cpp)
    set_target_properties(bench_${name} PROPERTIES OUTPUT_NAME ${name})
    target_link_libraries(bench_${name} PRIVATE ${ARGN})
    add_dependencies(benchmarks bench_${name})
endfunction()

# Adds the folders that exist among those named.
function(vardel_folders)
    foreach(folder IN LISTS ARGN)
        file(GLOB present CONFIGURE_DEPENDS ${folder}/CMakeLists.txt)
        if(present)
            add_subdirectory(${folder})
        endif()
    endforeach()
endfunction()
