# SPDX-License-Identifier: GPL-3.0-or-later
# The helpers the tests, the benchmarks and the fuzz targets share, as one header-only library:
# they include them as "tests/support/....h" and link krivella_test_support. Every folder that
# uses them includes this file; the first to do so defines the target.
include_guard(GLOBAL)

add_library(krivella_test_support INTERFACE)
block()
    cmake_path(SET root NORMALIZE ${CMAKE_CURRENT_LIST_DIR}/../..)
    target_sources(krivella_test_support INTERFACE
        FILE_SET HEADERS BASE_DIRS ${root} FILES
            ${CMAKE_CURRENT_LIST_DIR}/crowded_curves.h
            ${CMAKE_CURRENT_LIST_DIR}/family_curve.h
            ${CMAKE_CURRENT_LIST_DIR}/layer_inspection.h
            ${CMAKE_CURRENT_LIST_DIR}/picture_inspection.h
            ${CMAKE_CURRENT_LIST_DIR}/recording_dialogs.h
            ${CMAKE_CURRENT_LIST_DIR}/scripted_file_dialogs.h
            ${CMAKE_CURRENT_LIST_DIR}/term_builder.h
            ${CMAKE_CURRENT_LIST_DIR}/test_name.h)
endblock()
# The window helpers (recording_dialogs.h, scripted_file_dialogs.h) build on krivella_ui and the
# picture helpers (picture_inspection.h) on krivella_picture, which whatever uses them links
# already; they are left out here so that the core-only and fuzz builds, which have no Qt, can use
# the rest.
target_link_libraries(krivella_test_support INTERFACE plot)
