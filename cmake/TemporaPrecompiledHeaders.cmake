# Precompiled headers: parsing Qt's headers is half of what compiling one of our files
# costs. Three small carrier libraries precompile the headers most of our files include,
# one for each Qt layer (Core, Gui, Widgets); every target of ours reuses the carrier of the
# highest Qt layer it links, so a domain library (QtCore only) still cannot see a widget.
# GCC only: it checks that a reused header was built with matching options (an unusable
# one is an error under -Werror, never a silent slowdown).
option(TEMPORA_PCH "Precompile the common Qt headers (GCC)" ON)

set(tempora_pch_core
    <QByteArray> <QCoreApplication> <QDateTime> <QDir> <QFile> <QFileInfo> <QList> <QLocale>
    <QObject> <QRegularExpression> <QSaveFile> <QString> <QStringList> <QTemporaryDir>
    <QTimeZone> <QTimer>
    <algorithm> <array> <cmath> <cstdio> <cstdlib> <cstring> <functional> <memory>
    <optional> <utility> <vector>)
set(tempora_pch_gui ${tempora_pch_core}
    <QColor> <QFont> <QFontMetrics> <QGuiApplication> <QImage> <QPainter> <QScreen>)
set(tempora_pch_widgets ${tempora_pch_gui}
    <QAction> <QApplication> <QBoxLayout> <QCheckBox> <QComboBox> <QDialog> <QHeaderView>
    <QLabel> <QLineEdit> <QListWidget> <QMenu> <QMessageBox> <QPushButton> <QTableWidget>
    <QWidget>)

# The carriers; call once Qt is found.
function(tempora_add_pch_carriers)
    set(source ${CMAKE_BINARY_DIR}/tempora_pch_carrier.cpp)
    file(WRITE ${source} "// Only here to build the precompiled headers.\n")
    foreach(layer core gui widgets)
        set(carrier tempora_pch_${layer})
        add_library(${carrier} STATIC ${source})
        set(qt_module Core)
        if(layer STREQUAL "gui")
            set(qt_module Gui)
        elseif(layer STREQUAL "widgets")
            set(qt_module Widgets)
        endif()
        target_link_libraries(${carrier} PRIVATE Qt6::${qt_module})
        target_precompile_headers(${carrier} PRIVATE ${tempora_pch_${layer}})
        tempora_set_warnings(${carrier})
    endforeach()
    # Qt Test's headers cost a test file more than its own code; the Core and Widgets
    # layers hold nearly all tests, so they have a carrier with them too (the few Gui
    # tests would not repay a carrier's own compile).
    if(TEMPORA_BUILD_TESTS)
        foreach(layer core widgets)
            set(carrier tempora_pch_test_${layer})
            add_library(${carrier} STATIC ${source})
            get_target_property(qt_links tempora_pch_${layer} LINK_LIBRARIES)
            target_link_libraries(${carrier} PRIVATE ${qt_links} Qt6::Test)
            target_precompile_headers(${carrier} PRIVATE ${tempora_pch_${layer}}
                                      <QSignalSpy> <QTest>)
            tempora_set_warnings(${carrier})
        endforeach()
    endif()
endfunction()

# Whether `target` links Qt Test itself.
function(tempora_links_qt_test target out)
    get_target_property(links ${target} LINK_LIBRARIES)
    if("Qt6::Test" IN_LIST links)
        set(${out} TRUE PARENT_SCOPE)
    else()
        set(${out} FALSE PARENT_SCOPE)
    endif()
endfunction()

# The highest Qt layer `target` links, directly or through our libraries: 0 Core, 1 Gui,
# 2 Widgets; -1 when it uses no Qt.
function(tempora_qt_layer target out)
    set(layer -1)
    get_target_property(imported ${target} IMPORTED)
    set(links "")
    if(NOT imported)
        get_target_property(links ${target} LINK_LIBRARIES)
    endif()
    get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
    foreach(link IN LISTS links interface)
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
        if(link MATCHES "^Qt6::(Widgets|SvgWidgets|PrintSupport)$")
            set(layer 2)
        elseif(link MATCHES "^Qt6::(Gui|Svg|Multimedia|OpenGL)$")
            if(layer LESS 1)
                set(layer 1)
            endif()
        elseif(link MATCHES "^Qt6::")
            if(layer LESS 0)
                set(layer 0)
            endif()
        elseif(TARGET ${link} AND NOT link MATCHES "::")
            tempora_qt_layer(${link} below)
            if(below GREATER layer)
                set(layer ${below})
            endif()
        endif()
    endforeach()
    set(${out} ${layer} PARENT_SCOPE)
endfunction()

# Every C++ target defined in `dir` and below.
function(tempora_collect_targets dir out)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(subdir IN LISTS subdirs)
        tempora_collect_targets(${subdir} below)
        list(APPEND targets ${below})
    endforeach()
    set(${out} ${targets} PARENT_SCOPE)
endfunction()

# A test includes the moc output of its own file, which leaves the moc collection that
# AUTOMOC compiles beside it empty: loading a precompiled header for nothing took longer
# than anything else in such a file.
function(tempora_skip_pch_for_included_mocs target)
    get_target_property(automoc ${target} AUTOMOC)
    get_target_property(source_dir ${target} SOURCE_DIR)
    get_target_property(binary_dir ${target} BINARY_DIR)
    if(automoc AND source_dir MATCHES "^${PROJECT_SOURCE_DIR}/tests(/|$)")
        set_source_files_properties(${binary_dir}/${target}_autogen/mocs_compilation.cpp
                                    TARGET_DIRECTORY ${target}
                                    PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
endfunction()

# Gives every compiled target of the project its carrier; call at the end of the top level.
function(tempora_use_pch)
    if(NOT TEMPORA_PCH OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        return()
    endif()
    tempora_add_pch_carriers()
    set(names core gui widgets)
    tempora_collect_targets(${PROJECT_SOURCE_DIR} targets)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|EXECUTABLE)$"
           OR target MATCHES "^tempora_pch_")
            continue()
        endif()
        tempora_qt_layer(${target} layer)
        if(layer LESS 0)
            continue()
        endif()
        list(GET names ${layer} name)
        tempora_links_qt_test(${target} test)
        if(test AND TARGET tempora_pch_test_${name})
            set(name test_${name})
        endif()
        message(DEBUG "${target}: precompiled ${name} headers")
        target_precompile_headers(${target} REUSE_FROM tempora_pch_${name})
        tempora_skip_pch_for_included_mocs(${target})
    endforeach()
endfunction()
