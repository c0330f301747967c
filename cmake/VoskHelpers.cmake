# vosk_library(<name> [LIBS ...] [EXTRA_SOURCES ...]): a static library from every .cpp/.h in
# the current folder (not its subfolders). LIBS names what the folder's code uses: the lower
# libraries of the program and the Qt modules or system libraries, nothing more. They are
# public, so whoever links the library gets its dependencies too. A call upwards does not
# link: a test or tool that only pulls in the lower libraries fails to build.
function(vosk_library name)
  cmake_parse_arguments(ARG "" "" "EXTRA_SOURCES;LIBS" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER _src EXCLUDE REGEX "/main\\.cpp$")
  if(NOT _src AND NOT ARG_EXTRA_SOURCES)
    set(_src ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${name} STATIC ${_src} ${ARG_EXTRA_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
endfunction()

# vosk_tests([RESOURCES] LIBS ...): one Qt Test executable per tst_*.cpp in the current
# folder, each a CTest test running offscreen with its settings in a private temporary home.
# Each links the libraries in LIBS (the highest the folder's tests exercise) plus those in
# the variable <test>_LIBS (e.g. tst_foo_LIBS) when one test needs more than its folder.
# RESOURCES hands the compiled resources (icons, translations, font) to the tests.
function(vosk_tests)
  cmake_parse_arguments(ARG "RESOURCES" "" "LIBS" ${ARGN})
  file(GLOB _tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
  file(RELATIVE_PATH _rel ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" _prefix "${_rel}")
  foreach(_t ${_tests})
    get_filename_component(_n ${_t} NAME_WE)
    set(_target "${_prefix}_${_n}")
    set(_libs ${ARG_LIBS} ${${_n}_LIBS})
    add_executable(${_target} ${_t})
    target_link_libraries(${_target} PRIVATE ${_libs} vosk_testsupport Qt5::Test)
    if(ARG_RESOURCES)
      target_sources(${_target} PRIVATE $<TARGET_OBJECTS:vosk_resources>)
    endif()
    # A test that brings up the shell gets its web check pointed at a closed local port.
    if("vosk_app" IN_LIST _libs OR "vosk_all" IN_LIST _libs)
      target_sources(${_target} PRIVATE $<TARGET_OBJECTS:vosk_testsupport_app>)
    endif()
    set_target_properties(${_target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    add_test(NAME ${_target} COMMAND ${_target})
    set(_env "QT_QPA_PLATFORM=offscreen;VOSK_UNATTENDED_DIALOGS=1;VOSK_EXTRA_PORTS=;QT_LOGGING_RULES=*.debug=false")
    # Sanitizer builds hand their options (suppressions, stop on the first finding) to every test.
    if(VOSK_SANITIZER_TEST_ENV)
      list(APPEND _env ${VOSK_SANITIZER_TEST_ENV})
    endif()
    set_tests_properties(${_target} PROPERTIES ENVIRONMENT "${_env}" TIMEOUT 300)
  endforeach()
endfunction()
