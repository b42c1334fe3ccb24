# The part of the application without Qt: the shared variables, the print surface and
# what both calculations share. The calculations and printouts build on it alone, and so
# do the tables of debts (debts/), in builds without Qt as well.
add_library(kalvion_app_logic STATIC ${CMAKE_CURRENT_LIST_DIR}/PrintSurface.cpp ${CMAKE_CURRENT_LIST_DIR}/SazbaDruhu.cpp
            ${CMAKE_CURRENT_LIST_DIR}/TabulkaPolozek.cpp)
target_include_directories(kalvion_app_logic PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(kalvion_app_logic PUBLIC kalvion_core)
