# Everything here comes from the Debian packages listed in packages.txt.

find_package(Qt5 5.15 REQUIRED COMPONENTS Core Gui Widgets Network UiTools WebEngineWidgets)
# Qt Test's headers look at this module's macro, which would keep the tests from sharing a precompiled header.
set_property(TARGET Qt5::Network PROPERTY INTERFACE_COMPILE_DEFINITIONS "")
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(JsonCpp REQUIRED IMPORTED_TARGET jsoncpp)
find_path(RAPIDXML_INCLUDE_DIR rapidxml/rapidxml.hpp REQUIRED)

# For the development host only. Debian's MuPDF is static, and its pkg-config file misses some of what it needs.
find_library(MUPDF_LIBRARY mupdf REQUIRED)
add_library(MuPDF::MuPDF STATIC IMPORTED)
set_target_properties(MuPDF::MuPDF PROPERTIES
    IMPORTED_LOCATION "${MUPDF_LIBRARY}"
    INTERFACE_LINK_LIBRARIES "mupdf-third;freetype;gumbo;harfbuzz;jbig2dec;jpeg;mujs;openjp2;z")

if(BUILD_TESTING)
    find_package(Qt5 5.15 REQUIRED COMPONENTS Test)
    # Qt would put the build folder's path on every command line, which defeats the compiler cache.
    set_property(TARGET Qt5::Test PROPERTY INTERFACE_COMPILE_DEFINITIONS QT_TESTLIB_LIB)
    find_package(GTest REQUIRED)
    find_package(benchmark REQUIRED)
endif()
