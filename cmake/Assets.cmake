# The `assets` target: bakes content/ into assets/ beside the programs.

if(TARNWICK_SANITIZE OR TARNWICK_FUZZ)
  file(CREATE_LINK ../assets ${PROJECT_BINARY_DIR}/assets SYMBOLIC)
  return()
endif()

# The baker finds its sources beside itself, like the assets.
file(CREATE_LINK ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/source SYMBOLIC)

find_file(TYPEFACE BIZUDPGothic-Bold.ttf REQUIRED
  PATHS /usr/share/fonts /usr/local/share/fonts
  PATH_SUFFIXES truetype/bizud-gothic truetype opentype TTF)
configure_file(${TYPEFACE} ${PROJECT_BINARY_DIR}/assets/typeface.ttf COPYONLY)

file(GLOB_RECURSE content CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/*)
add_custom_command(OUTPUT assets/.baked
  COMMAND tarnwick-bake pictures maps audio
  COMMAND ${CMAKE_COMMAND} -E touch assets/.baked
  DEPENDS tarnwick-bake ${content}
  COMMENT "Baking the assets"
  USES_TERMINAL)
add_custom_target(assets DEPENDS assets/.baked)
