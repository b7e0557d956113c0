# zz_pkg_config(TARGET DIR): writes DIR/zezurizi-NAME.pc for the installed
# library ZezuriZI::NAME from the target's own usage requirements, so that
# a make user's pkg-config line gives what the CMake package gives: the
# include path, the definitions, the link options, the system libraries in
# the target's order, and the project's libraries it needs as Requires.
function(zz_pkg_config target dir)
  get_target_property(name ${target} EXPORT_NAME)
  get_target_property(file ${target} OUTPUT_NAME)
  set(cflags "-I\${includedir}/ZezuriZI")
  get_target_property(definitions ${target} INTERFACE_COMPILE_DEFINITIONS)
  foreach(definition IN LISTS definitions)
    if(definition)
      string(APPEND cflags " -D${definition}")
    endif()
  endforeach()

  set(libs "-L\${libdir}")
  get_target_property(options ${target} INTERFACE_LINK_OPTIONS)
  foreach(option IN LISTS options)
    if(option)
      string(REGEX REPLACE "^LINKER:" "-Wl," option "${option}")
      string(APPEND libs " ${option}")
    endif()
  endforeach()
  string(APPEND libs " -l${file}")
  set(requires "")
  get_target_property(dependencies ${target} INTERFACE_LINK_LIBRARIES)
  foreach(dependency IN LISTS dependencies)
    if(TARGET ${dependency})
      get_target_property(dependency_name ${dependency} EXPORT_NAME)
      list(APPEND requires zezurizi-${dependency_name})
    elseif(dependency)
      string(APPEND libs " -l${dependency}")
    endif()
  endforeach()
  list(JOIN requires ", " requires)

  file(WRITE ${dir}/zezurizi-${name}.pc "\
prefix=\${pcfiledir}/../..
includedir=\${prefix}/${CMAKE_INSTALL_INCLUDEDIR}
libdir=\${prefix}/${CMAKE_INSTALL_LIBDIR}

Name: zezurizi-${name}
Description: ZezuriZI controls: ${name} (${CMAKE_SYSTEM_PROCESSOR} Windows, ANSI, static)
Version: ${PROJECT_VERSION}
Requires: ${requires}
Cflags: ${cflags}
Libs: ${libs}
")
endfunction()
