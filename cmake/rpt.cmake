# Build helpers: source discovery by folder so that adding a file never means
# editing a shared list.

# One static library per folder, linked to the libraries of the folders it
# stands on (USES, nearest first). A library names only what its own files
# call, so a call the wrong way up the layers is left undefined: the link
# check below turns it into a link error.
function(rpt_library name dir)
  cmake_parse_arguments(arg "" "" "USES" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  list(FILTER srcs EXCLUDE REGEX "_(main|test|fuzz)\\.cpp$")
  if(NOT srcs)
    set(srcs ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(rpt_${name} STATIC ${srcs})
  target_include_directories(rpt_${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_compile_options(rpt_${name} PRIVATE ${RPT_WARNINGS})
  foreach(used ${arg_USES})
    target_link_libraries(rpt_${name} PUBLIC rpt_${used})
  endforeach()
  # Every object of the library linked whole against what it uses: a symbol
  # that only a higher layer defines fails this link.
  add_executable(rpt_${name}_link_check ${CMAKE_SOURCE_DIR}/cmake/link_check_main.cpp)
  target_link_libraries(rpt_${name}_link_check PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,rpt_${name}>")
endfunction()

# Programs: every *_main.cpp of a folder becomes the program named before
# "_main", linked to the folder's libraries given (the top one brings the rest).
function(rpt_programs dir)
  file(GLOB_RECURSE mains CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*_main.cpp)
  foreach(src ${mains})
    get_filename_component(base ${src} NAME_WE)
    string(REGEX REPLACE "_main$" "" prog ${base})
    add_executable(${prog} ${src})
    target_compile_options(${prog} PRIVATE ${RPT_WARNINGS})
    target_include_directories(${prog} PRIVATE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${prog} PRIVATE ${ARGN})
  endforeach()
endfunction()

# A test or benchmark program of one source, told where the source and build
# folders are, linked to the libraries given.
function(rpt_test_program name src)
  add_executable(${name} ${src})
  target_compile_options(${name} PRIVATE ${RPT_WARNINGS})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE
    RPT_SOURCE_DIR="${CMAKE_SOURCE_DIR}" RPT_BINARY_DIR="${CMAKE_BINARY_DIR}")
  target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()

# Unit tests: every *_test.cpp of a folder, linked to the libraries given
# (tests may reach above their own folder's layer through their fixtures).
function(rpt_unit_tests dir)
  include(GoogleTest)
  file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*_test.cpp)
  foreach(src ${tests})
    get_filename_component(base ${src} NAME_WE)
    rpt_test_program(${base} ${src} ${ARGN} GTest::gtest GTest::gtest_main)
    gtest_discover_tests(${base} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS unit)
  endforeach()
endfunction()

function(rpt_fuzzers dir)
  file(GLOB fuzzers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*_fuzz.cpp)
  foreach(src ${fuzzers})
    get_filename_component(base ${src} NAME_WE)
    add_executable(${base} ${src})
    target_include_directories(${base} PRIVATE ${CMAKE_SOURCE_DIR})
    target_link_options(${base} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(${base} PRIVATE ${ARGN})
  endforeach()
endfunction()
