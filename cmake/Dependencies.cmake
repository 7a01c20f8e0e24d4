# Everything here comes from the Debian packages listed in packages.txt.

find_package(Qt5 5.15 REQUIRED COMPONENTS Core Gui Widgets Network UiTools WebEngineWidgets)
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(JsonCpp REQUIRED IMPORTED_TARGET jsoncpp)
find_path(RAPIDXML_INCLUDE_DIR rapidxml/rapidxml.hpp REQUIRED)

if(BUILD_TESTING)
    find_package(Qt5 5.15 REQUIRED COMPONENTS Test)
    find_package(GTest REQUIRED)
endif()
