# cmake --install: the libraries, their headers, the task dialog's DLL, the
# CMake package (find_package(ZezuriZI CONFIG)), one pkg-config file per
# library and the toolchain files, for programs of other projects.
include(CMakePackageConfigHelpers)
include(${CMAKE_CURRENT_LIST_DIR}/pkgconfig.cmake)

get_property(libraries GLOBAL PROPERTY ZZ_LIBRARIES)
get_property(headers GLOBAL PROPERTY ZZ_HEADERS)
list(REMOVE_DUPLICATES headers)
set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/ZezuriZI)

install(TARGETS ${libraries} EXPORT ZezuriZITargets ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
# TaskDialogQK.dll and its import library, for programs of any language.
install(TARGETS taskdialogqk_dll RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(FILES ${headers} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/ZezuriZI)
install(EXPORT ZezuriZITargets NAMESPACE ZezuriZI:: DESTINATION ${package_dir})

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/ZezuriZIConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/ZezuriZIConfig.cmake INSTALL_DESTINATION ${package_dir})
# The version file also refuses a consumer of the other architecture.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/ZezuriZIConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/ZezuriZIConfig.cmake ${PROJECT_BINARY_DIR}/ZezuriZIConfigVersion.cmake
        DESTINATION ${package_dir})

foreach(target IN LISTS libraries)
  zz_pkg_config(${target} ${PROJECT_BINARY_DIR}/pkgconfig)
endforeach()
install(DIRECTORY ${PROJECT_BINARY_DIR}/pkgconfig/ DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

# A consumer configures with the same compilers.
install(FILES ${PROJECT_SOURCE_DIR}/cmake/mingw-i686.cmake ${PROJECT_SOURCE_DIR}/cmake/mingw-x86_64.cmake
        DESTINATION ${CMAKE_INSTALL_DATADIR}/ZezuriZI)
