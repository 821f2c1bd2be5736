# The program itself: wxWidgets dialogs on top of the configuration core.
find_package(wxWidgets 3.2 REQUIRED COMPONENTS core base)
include(${wxWidgets_USE_FILE})

add_library(quillion_gui STATIC
  app/EditActionsApp.cpp
  app/Language.cpp
  app/GameFolder.cpp
  dialogs/GamePicker.cpp
  dialogs/GameChooser.cpp
  dialogs/FilePlace.cpp
  dialogs/ActionCatalogue.cpp
  dialogs/ControlSpec.cpp
  dialogs/LayoutScale.cpp
  dialogs/InkMeasure.cpp
  dialogs/ControlCreation.cpp
  dialogs/EditActionsControls.cpp
  dialogs/EditActionsDlg.cpp
  dialogs/LoadSettings.cpp
  dialogs/SaveSettings.cpp
  dialogs/RestoreDefaults.cpp
  dialogs/MessageBox.cpp
  dialogs/helpDlg.cpp
  dialogs/helpDlgControls.cpp
  dialogs/LayoutGrowth.cpp
  dialogs/ControlPlacement.cpp
  resources/QuillionIcon.cpp
  platform/Accessibility_${PLATFORM_SUFFIX}.cpp
  platform/Catalogues_${PLATFORM_SUFFIX}.cpp
  platform/CompactLook_${PLATFORM_SUFFIX}.cpp
  platform/TextInk_${PLATFORM_SUFFIX}.cpp
  platform/ControlFont_${PLATFORM_SUFFIX}.cpp
  platform/Process_${PLATFORM_SUFFIX}.cpp
  platform/GameSearch_${PLATFORM_SUFFIX}.cpp
  platform/Folders_${PLATFORM_SUFFIX}.cpp
  platform/UserSettings_${PLATFORM_SUFFIX}.cpp)
target_link_libraries(quillion_gui PUBLIC quillion_config ${wxWidgets_LIBRARIES})

if(NOT WIN32)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(GTK3 REQUIRED IMPORTED_TARGET gtk+-3.0 fontconfig pangoft2)
  # Texts are drawn ahead in a thread of their own.
  find_package(Threads REQUIRED)
  target_link_libraries(quillion_gui PRIVATE PkgConfig::GTK3 Threads::Threads)
endif()

if(WIN32)
  # Process entry through the toolkit's WinMain, GUI subsystem; resources.
  set(icon ${CMAKE_CURRENT_BINARY_DIR}/quillion.ico)
  add_custom_command(OUTPUT ${icon}
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/resources/make_windows_icon ${icon}
    DEPENDS resources/make_windows_icon resources/make_icon.py)
  configure_file(resources/quillion.manifest.in ${CMAKE_BINARY_DIR}/generated/quillion.manifest @ONLY)
  set_source_files_properties(resources/quillion.rc PROPERTIES
    OBJECT_DEPENDS "${icon};${CMAKE_BINARY_DIR}/generated/quillion.manifest;${CMAKE_BINARY_DIR}/generated/Version.h;${QUILLION_CATALOGUES_RC};${QUILLION_CATALOGUES}")
  add_executable(quillion WIN32 app/main.cpp resources/quillion.rc)
  target_include_directories(quillion PRIVATE ${CMAKE_CURRENT_BINARY_DIR} ${CMAKE_BINARY_DIR}/generated
                             ${CMAKE_CURRENT_SOURCE_DIR}/resources
                             ${wxWidgets_INCLUDE_DIRS})
else()
  add_executable(quillion app/main.cpp)
endif()
target_link_libraries(quillion PRIVATE quillion_gui)
add_dependencies(quillion catalogues)

if(QUILLION_PORTABLE)
  # Linked against the static toolkit: only the sections the program uses,
  # and only the system libraries it calls into.
  target_link_options(quillion PRIVATE -Wl,--gc-sections -Wl,--as-needed)
endif()
