# The interface pictures: the picture painter draws them at build time from
# the catalogue in shell/core/InterfacePictures.h, and rcc compiles them into the
# base library, where the program reads them as ":/Resources/<name>.png".

set(HOLDVEX_PAINTER_DIR ${CMAKE_SOURCE_DIR}/tools/picture_painter)
file(GLOB painter_sources CONFIGURE_DEPENDS ${HOLDVEX_PAINTER_DIR}/*.cpp ${HOLDVEX_PAINTER_DIR}/*.h)
add_executable(picture_painter ${painter_sources})
# A tool of the build, never part of the program: the sanitizer build keeps
# its checks off it, which would only slow its compile and its painting.
# Every compile of the base layer waits for its pictures, so it is built
# unoptimised: Qt does the drawing, and it paints them in a second.
target_link_libraries(picture_painter PRIVATE holdvex_plain_settings Qt6::Gui)
set_target_properties(picture_painter PROPERTIES COMPILE_OPTIONS "-O0;-g0" AUTOMOC OFF)

set(HOLDVEX_PICTURES_DIR ${CMAKE_CURRENT_BINARY_DIR}/interface_pictures)
set(HOLDVEX_PICTURES_SOURCE ${CMAKE_CURRENT_BINARY_DIR}/interface_pictures_rcc.cpp)
add_custom_command(
  OUTPUT ${HOLDVEX_PICTURES_SOURCE}
  COMMAND picture_painter ${HOLDVEX_PICTURES_DIR}
  COMMAND Qt6::rcc --name interface_pictures --no-compress
          --output ${HOLDVEX_PICTURES_SOURCE} ${HOLDVEX_PICTURES_DIR}/interface_pictures.qrc
  DEPENDS picture_painter
  COMMENT "Painting the interface pictures"
  VERBATIM)
set_source_files_properties(${HOLDVEX_PICTURES_SOURCE} PROPERTIES SKIP_AUTOMOC ON SKIP_AUTOUIC ON)
target_sources(holdvex_base PRIVATE ${HOLDVEX_PICTURES_SOURCE})
