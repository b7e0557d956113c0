# zz_library(TARGET [NAME]): TARGET, a static library of the directory being
# read, becomes one of the libraries that programs use: the imported target
# ZezuriZI::NAME (NAME: TARGET when not given) of the installed package, the
# same alias inside a tree that adds this project with add_subdirectory, the
# file libzezurizi-NAME.a, and its directory's headers with the others under
# include/ZezuriZI.
function(zz_library target)
  set(name ${target})
  if(ARGC GREATER 1)
    set(name ${ARGV1})
  endif()
  set_target_properties(${target} PROPERTIES OUTPUT_NAME zezurizi-${name} EXPORT_NAME ${name})
  target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}>
                                              $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/ZezuriZI>)
  add_library(ZezuriZI::${name} ALIAS ${target})
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  set_property(GLOBAL APPEND PROPERTY ZZ_LIBRARIES ${target})
  set_property(GLOBAL APPEND PROPERTY ZZ_HEADERS ${headers})
endfunction()
