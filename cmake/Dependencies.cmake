# Everything here comes from the Debian packages listed in packages.txt.

find_package(Qt5 5.15 REQUIRED COMPONENTS Core Gui Widgets Network UiTools WebEngineWidgets)
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(JsonCpp REQUIRED IMPORTED_TARGET jsoncpp)
find_path(RAPIDXML_INCLUDE_DIR rapidxml/rapidxml.hpp REQUIRED)

if(BUILD_TESTING)
    find_package(Qt5 5.15 REQUIRED COMPONENTS Test)
    # Qt would put the build folder's path on every command line, which defeats the compiler cache.
    set_property(TARGET Qt5::Test PROPERTY INTERFACE_COMPILE_DEFINITIONS QT_TESTLIB_LIB)
    find_package(GTest REQUIRED)
    find_package(benchmark REQUIRED)
endif()
