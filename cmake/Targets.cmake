# How this project declares its targets.

set(AIASSISTANT_COMMON_HEADERS
    <algorithm> <functional> <map> <memory> <mutex> <optional> <set> <string> <unordered_map> <vector>
    <QApplication> <QBoxLayout> <QDebug> <QDialog> <QDir> <QIcon> <QLabel> <QMenu> <QPainter> <QPointer>
    <QPushButton> <QStyleOption> <QTimer> <QUrl> <QWidget> <QtGui/qevent.h>)

# A target that exists only to own a precompiled header, which other targets then share.
function(aiassistant_add_precompiled_header name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;LIBRARIES")
    file(CONFIGURE OUTPUT "${name}.cpp" CONTENT "")
    add_library(${name} OBJECT "${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp")
    target_link_libraries(${name} PRIVATE Qt5::Widgets ${arg_LIBRARIES})
    target_precompile_headers(${name} PRIVATE ${AIASSISTANT_COMMON_HEADERS} ${arg_HEADERS})
endfunction()

aiassistant_add_precompiled_header(qt_headers)

# Gives a target what all of ours have: includes from the project's root, moc and a precompiled header.
function(aiassistant_configure_target name precompiled_header)
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}" "${PROJECT_BINARY_DIR}/generated")
    target_link_libraries(${name} PUBLIC Qt5::Widgets)
    target_precompile_headers(${name} REUSE_FROM ${precompiled_header})
    set_target_properties(${name} PROPERTIES AUTOMOC ON AUTORCC ON AUTOGEN_ORIGIN_DEPENDS OFF)
endfunction()

# One layer of the plug-in. Layers are object libraries, so that the few calls that reach upwards still link.
function(aiassistant_add_layer name)
    add_library(${name} OBJECT ${ARGN})
    aiassistant_configure_target(${name} qt_headers)
endfunction()
