# The Debian package, built by CPack from the install rules:
#   cpack --config <build>/CPackConfig.cmake      ->  zebcalc_2.1.02-1_amd64.deb
# Besides what `cmake --install` puts under the prefix (program, desktop entry, icons,
# document type, metainfo, manual page), the package carries the Debian documents
# (copyright, changelog) and lintian's notes. Its dependencies are computed by
# dpkg-shlibdeps from the libraries the program links. No maintainer scripts: the
# desktop, MIME and icon caches are refreshed by the triggers of the packages that own
# them (desktop-file-utils, shared-mime-info, hicolor-icon-theme).

# Compressed as Debian wants them: gzip -9, without the name and time stamp.
set(ZEB_PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)
set(ZEB_GZIPPED)
foreach(source zebcalc.1 changelog.Debian)
  add_custom_command(OUTPUT ${ZEB_PACKAGING_OUT}/${source}.gz
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${ZEB_PACKAGING_OUT}
                     COMMAND gzip -9n -c ${CMAKE_CURRENT_LIST_DIR}/${source} > ${ZEB_PACKAGING_OUT}/${source}.gz
                     DEPENDS ${CMAKE_CURRENT_LIST_DIR}/${source} VERBATIM)
  list(APPEND ZEB_GZIPPED ${ZEB_PACKAGING_OUT}/${source}.gz)
endforeach()
add_custom_target(zebcalc_documents ALL DEPENDS ${ZEB_GZIPPED})

install(FILES ${ZEB_PACKAGING_OUT}/zebcalc.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# Only in the package: the Debian documents and lintian's overrides.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${ZEB_PACKAGING_OUT}/changelog.Debian.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/zebcalc COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/zebcalc.lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME zebcalc
        COMPONENT debian EXCLUDE_FROM_ALL)

# The program stripped as Debian strips it: also without the compilers' notes.
install(CODE [[
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND objcopy --remove-section=.comment --remove-section=.note
                            "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/bin/zebcalc"
                    RESULT_VARIABLE stripped)
    if(NOT stripped EQUAL 0)
      message(FATAL_ERROR "objcopy could not strip bin/zebcalc")
    endif()
  endif()
]] COMPONENT debian EXCLUDE_FROM_ALL)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zebcalc)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Quorvane)
set(CPACK_PACKAGE_CONTACT "ZEB Devovederi Dunmarrow team <maintainers@quorvane.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The ordinary install rules and the package's own documents.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};Unspecified;/"
                                 "${CMAKE_BINARY_DIR};${PROJECT_NAME};debian;/")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # name_version-release_architecture.deb
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.quorvane.example/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "loan and investment calculators for commercial real estate
ZEB Devovederi Dunmarrow is the calculator suite that the lender Quorvane hands
to the borrowers it finances. One window holds quick loan solvers, amortization
schedules with extra payments, the Tabulon what-if grid, loan comparisons,
refinancing savings with closing costs, future values, rates of return, net
present values, capitalization rates and depreciation schedules.
All calculators are saved together into one Dunmarrow document (*.dmw) and
print as formatted reports; five of them also draw their figures as charts.")
include(CPack)
