# The program itself: wxWidgets dialogs on top of the configuration core.
find_package(wxWidgets 3.2 REQUIRED COMPONENTS core base)
include(${wxWidgets_USE_FILE})
