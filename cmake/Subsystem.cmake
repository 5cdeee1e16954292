# One static library per subsystem folder. Sources are picked up from the folder
# so that adding a file needs no edit here; a folder without sources yet becomes
# an interface library, so that dependents link to it all the same.
function(orbelune_subsystem name)
  file(GLOB sources CONFIGURE_DEPENDS
    "${CMAKE_SOURCE_DIR}/${name}/*.cpp"
    "${CMAKE_SOURCE_DIR}/${name}/*.h")
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(cpp ${sources})
  list(FILTER cpp INCLUDE REGEX "\\.cpp$")
  if(cpp)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}/${name}")
    target_link_libraries(${name} PUBLIC ${ARGN})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${CMAKE_SOURCE_DIR}/${name}")
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()
