# How a folder becomes a target.

# tarnwick_library(NAME FOLDER <arguments of target_link_libraries>): every source but main.cpp.
function(tarnwick_library name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  cmake_path(GET folder PARENT_PATH include_root)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/${include_root})
  target_link_libraries(${name} ${ARGN})
  set_target_properties(${name} PROPERTIES OPTIMIZE_DEPENDENCIES ON)
endfunction()

# tarnwick_program(NAME FOLDER LIBRARY...): the folder's main.cpp.
function(tarnwick_program name folder)
  add_executable(${name} ${PROJECT_SOURCE_DIR}/${folder}/main.cpp)
  target_link_libraries(${name} PRIVATE ${ARGN})
  target_compile_definitions(${name} PRIVATE TARNWICK_VERSION="${PROJECT_VERSION}")
endfunction()
