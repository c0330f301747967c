# vosk_library(<name> [EXTRA_SOURCES ...]): a static library from every .cpp/.h in the
# current folder (not its subfolders).
function(vosk_library name)
  cmake_parse_arguments(ARG "" "" "EXTRA_SOURCES;LIBS" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER _src EXCLUDE REGEX "/main\\.cpp$")
  if(NOT _src AND NOT ARG_EXTRA_SOURCES)
    set(_src ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${name} STATIC ${_src} ${ARG_EXTRA_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC
    Qt5::Core Qt5::Gui Qt5::Widgets Qt5::Network Qt5::SerialPort
    PkgConfig::SERIALPORT OpenSSL::Crypto QCustomPlot::QCustomPlot ${ARG_LIBS})
endfunction()

# vosk_tests(): one Qt Test executable per tst_*.cpp in the current folder, each a CTest
# test running offscreen with its settings in a private temporary home.
function(vosk_tests)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB _tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
  file(RELATIVE_PATH _rel ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" _prefix "${_rel}")
  foreach(_t ${_tests})
    get_filename_component(_n ${_t} NAME_WE)
    set(_target "${_prefix}_${_n}")
    add_executable(${_target} ${_t})
    target_link_libraries(${_target} PRIVATE vosk_all vosk_testsupport vosk_sim_all Qt5::Test ${ARG_LIBS})
    set_target_properties(${_target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    add_test(NAME ${_target} COMMAND ${_target})
    set_tests_properties(${_target} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VOSK_EXTRA_PORTS=;QT_LOGGING_RULES=*.debug=false"
      TIMEOUT 300)
  endforeach()
endfunction()
