# Helpers shared by every folder's CMakeLists.

# Adds each named subdirectory that has a CMakeLists.txt, so that folders can
# appear one at a time without editing their parent.
function(velkan_add_present_subdirs)
  foreach(d ${ARGN})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${d}/CMakeLists.txt)
      add_subdirectory(${d})
    endif()
  endforeach()
endfunction()

# Adds every subdirectory that has a CMakeLists.txt.
function(velkan_add_all_subdirs)
  file(GLOB children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(d ${children})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${d} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${d}/CMakeLists.txt)
      add_subdirectory(${d})
    endif()
  endforeach()
endfunction()

# velkan_glob_sources(<out-var> <dir> [EXCLUDE <regex>...])
# Sources (.cpp .c .h .ui) under <dir>, recursively.
function(velkan_glob_sources out dir)
  cmake_parse_arguments(G "" "" "EXCLUDE" ${ARGN})
  file(GLOB_RECURSE found CONFIGURE_DEPENDS
       ${dir}/*.cpp ${dir}/*.c ${dir}/*.h ${dir}/*.ui)
  foreach(rx ${G_EXCLUDE})
    list(FILTER found EXCLUDE REGEX "${rx}")
  endforeach()
  list(SORT found)
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# velkan_library(<name> <STATIC|SHARED|OBJECT> DIRS <dir>... [EXCLUDE <regex>...]
#                [QT] [PUBLIC_INCLUDES <dir>...] [LIBS <lib>...])
# A library made of everything under its folders. QT turns on moc, uic and rcc.
function(velkan_library name kind)
  cmake_parse_arguments(L "QT" "" "DIRS;EXCLUDE;PUBLIC_INCLUDES;LIBS" ${ARGN})
  set(all)
  foreach(d ${L_DIRS})
    velkan_glob_sources(s ${d} EXCLUDE ${L_EXCLUDE})
    list(APPEND all ${s})
  endforeach()
  set(has_cpp FALSE)
  foreach(f ${all})
    if(f MATCHES "\\.(cpp|c)$")
      set(has_cpp TRUE)
    endif()
  endforeach()
  if(NOT has_cpp)
    set(stub ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    if(NOT EXISTS ${stub})
      file(WRITE ${stub} "// placeholder while the folder has no sources\n")
    endif()
    list(APPEND all ${stub})
  endif()
  add_library(${name} ${kind} ${all})
  if(L_QT)
    # Ninja reruns AUTOMOC/AUTOUIC only when a file of its depfile changes, and
    # a source that is new since the last run is not in it yet. The listfiles
    # read are, so the source list is kept in one that changes with it.
    set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_sources.cmake)
    string(REPLACE ";" "\n#   " listed "${all}")
    set(content "# Sources of ${name}; rewritten when they change.\n#   ${listed}\n")
    set(old_content "")
    if(EXISTS ${list_file})
      file(READ ${list_file} old_content)
    endif()
    if(NOT old_content STREQUAL content)
      file(WRITE ${list_file} "${content}")
    endif()
    include(${list_file})
    set_target_properties(${name} PROPERTIES AUTOMOC ON AUTOUIC ON AUTORCC ON)
    set(uidirs)
    foreach(d ${L_DIRS})
      file(GLOB_RECURSE uis CONFIGURE_DEPENDS ${d}/*.ui)
      foreach(u ${uis})
        get_filename_component(ud ${u} DIRECTORY)
        list(APPEND uidirs ${ud})
      endforeach()
    endforeach()
    if(uidirs)
      list(REMOVE_DUPLICATES uidirs)
      set_target_properties(${name} PROPERTIES AUTOUIC_SEARCH_PATHS "${uidirs}")
    endif()
  endif()
  if(L_PUBLIC_INCLUDES)
    target_include_directories(${name} PUBLIC ${L_PUBLIC_INCLUDES})
  endif()
  if(L_LIBS)
    target_link_libraries(${name} PUBLIC ${L_LIBS})
  endif()
endfunction()

set(VELKAN_TEST_RUNNER ${CMAKE_SOURCE_DIR}/tests/run-test.sh CACHE INTERNAL "")

# velkan_add_test(<name> LABEL <unit|widget|x11|e2e|net|audio> SOURCES ... [LIBS ...]
#                 [TIMEOUT s] [ENV VAR=value ...])
# A QtTest executable registered with CTest. Each run gets its own HOME and XDG
# folders (tests/run-test.sh); every label but x11 runs on the offscreen platform.
function(velkan_add_test name)
  cmake_parse_arguments(T "" "LABEL;TIMEOUT" "SOURCES;LIBS;ENV" ${ARGN})
  if(NOT T_LABEL)
    set(T_LABEL unit)
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  # In a shared work tree a test's CMakeLists may land before its source; skip
  # that test loudly instead of breaking everyone's configure.
  foreach(src ${T_SOURCES})
    if(NOT IS_ABSOLUTE ${src})
      set(src ${CMAKE_CURRENT_SOURCE_DIR}/${src})
    endif()
    if(NOT EXISTS ${src})
      message(WARNING "velkan_add_test(${name}): ${src} is missing; test not built")
      return()
    endif()
  endforeach()
  add_executable(${name} ${T_SOURCES})
  set_target_properties(${name} PROPERTIES AUTOMOC ON AUTOUIC ON AUTORCC ON
                        RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
  target_link_libraries(${name} PRIVATE Qt5::Test ${T_LIBS})
  add_test(NAME ${name} COMMAND ${VELKAN_TEST_RUNNER} $<TARGET_FILE:${name}>)
  set(env "VELKAN_TEST_LABEL=${T_LABEL}" "VELKAN_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
          "VELKAN_BIN_DIR=${CMAKE_BINARY_DIR}/bin" ${T_ENV})
  if(NOT T_LABEL STREQUAL "x11")
    list(APPEND env "QT_QPA_PLATFORM=offscreen")
  endif()
  set_tests_properties(${name} PROPERTIES LABELS "${T_LABEL}" TIMEOUT ${T_TIMEOUT}
                       ENVIRONMENT "${env}")
  # x11 tests share one X server: windows of two tests at once would overlap
  # each other's screen grabs and steal focus, so they run one at a time.
  if(T_LABEL STREQUAL "x11")
    set_tests_properties(${name} PROPERTIES RESOURCE_LOCK x11display)
  endif()
endfunction()

