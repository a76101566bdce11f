# The targets zlib and libpng, both static. libpng is compiled here, in its standard configuration.
find_library(ZLIB_ARCHIVE libz.a REQUIRED)
add_library(zlib INTERFACE)
target_link_libraries(zlib INTERFACE ${ZLIB_ARCHIVE})

block()
  execute_process(COMMAND ${PROJECT_SOURCE_DIR}/scripts/lib/libpng-source
    OUTPUT_VARIABLE folder OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  configure_file(${folder}/scripts/pnglibconf.h.prebuilt libpng/pnglibconf.h COPYONLY)

  file(GLOB sources ${folder}/png*.c)
  list(REMOVE_ITEM sources ${folder}/pngtest.c)
  add_library(libpng STATIC ${sources})
  target_compile_options(libpng PRIVATE -O2 -msse2 -mfpmath=sse)
  target_include_directories(libpng SYSTEM PUBLIC ${folder} ${PROJECT_BINARY_DIR}/libpng)
  target_link_libraries(libpng PUBLIC zlib)
endblock()
