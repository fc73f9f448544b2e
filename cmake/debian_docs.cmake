# Run by CPack on its staging directory, after the install and before the
# package is made: the documentation in the form Debian's policy asks for.
# Debian compresses man pages and changelogs with gzip -9n: the most
# compression, and no file name or time stamp, so that builds are reproducible.

set(root "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
set(readable OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
set(searchable OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# gzip -9n of FROM into TO, readable by all whatever the umask.
function(compress from to)
  execute_process(COMMAND gzip -9n --stdout "${from}" OUTPUT_FILE "${to}" COMMAND_ERROR_IS_FATAL ANY)
  file(CHMOD "${to}" PERMISSIONS ${readable})
endfunction()

# Every man page of every section, as cmake --install left it.
file(GLOB pages "${root}/${CPACK_HAHMOT_MANDIR}/man*/*")
list(FILTER pages EXCLUDE REGEX "\\.gz$")
if(NOT pages)
  message(FATAL_ERROR "no man page in ${root}/${CPACK_HAHMOT_MANDIR}")
endif()
foreach(page IN LISTS pages)
  compress("${page}" "${page}.gz")
  file(REMOVE "${page}")
endforeach()

set(docdir "${root}/${CPACK_HAHMOT_DOCDIR}")
get_filename_component(docroot "${docdir}" DIRECTORY)
file(MAKE_DIRECTORY "${docdir}")
file(CHMOD "${docroot}" "${docdir}" PERMISSIONS ${searchable})
compress("${CPACK_HAHMOT_SOURCE_DIR}/packaging/changelog" "${docdir}/changelog.gz")
file(COPY_FILE "${CPACK_HAHMOT_SOURCE_DIR}/packaging/copyright" "${docdir}/copyright")
file(CHMOD "${docdir}/copyright" PERMISSIONS ${readable})
